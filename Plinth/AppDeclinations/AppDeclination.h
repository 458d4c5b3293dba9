#pragma once
// The per-platform app configuration: everything that differs from one app built on the
// framework to the next, and from Android to iOS. The values come from the app's
// configuration assets ("AppDeclination/Android", "AppDeclination/IOS"), which
// AppDeclinationManager loads; a field the asset does not mention keeps the default below.
//
// No key or token lives in the assets: AppsFlyerTracker, FacebookClientToken and AmazonId
// come from settings (see AppDeclinationManager).
#include "Plinth/AppDeclinations/AppDeclinationRecords.h"
#include "Plinth/Serialization/JsonRecord.h"
#include "platform/engine/Application.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Plinth::AppDeclinations {

class AppDeclination {
public:
    virtual ~AppDeclination() = default;

    std::string AppName;               ///< in the contact-us e-mail body
    std::string CompanyName;           ///< in the contact-us e-mail
    std::string ContactUsEmail;        ///< contact-us recipient
    std::string ContactUsSubject;
    std::string BundleId;              ///< the store page of the rating popup
    std::string UserAgreementLink;     ///< terms link of the consent views and legal screen
    std::string PrivacyAndPolicyLink;  ///< privacy link of the same screens
    bool LocalizationOnlyEnglish = false;
    std::vector<std::string> LocalizationFolders;
    bool LocalizationUseFallbackLang = true;
    Engine::SystemLanguage LocalizationFallbackLang = Engine::SystemLanguage::English;
    bool IsGameHandlingAppRatingManually = false;
    bool IsGameHandlingNotificationsManually = false;
    std::int32_t RoundsPlayedBeforePermissionRequest = 7; ///< before the notification permission request
    std::string NotificationTitle;     ///< localization key of the notification title
    std::vector<NotificationTextures> LargeNotificationsIcons;
    std::vector<NotificationTextures> NotificationsIcons;
    std::vector<std::string> NotificationMessages; ///< localization keys
    std::vector<LocalizedNotificationDefinition> NotificationDefinitions; ///< the notifications to schedule
    std::string AppsFlyerTracker;      ///< the attribution service's app key; from a setting
    std::string FacebookAppId;
    std::string FacebookDispayName;
    std::string FacebookClientToken;   ///< from a setting
    std::string GoogleMobileAdsId;
    bool DelayAppMeasurementInit = false;
    GuidProperty FireBaseConfigFile;
    GuidProperty RemoteConfigDefaults;
    bool IsRewardedVideoEnabled = false;
    bool ShowFooterOnAdModuleReady = true; ///< show the footer banner once the ads module is ready
    std::string ShareUrl;
    bool SharingEnabled = false;       ///< the "Sharing" start-up step and the result screen's share button
    bool MiniGamesEnabled = false;
    std::vector<GuidProperty> Scenes;  ///< build tools only
    std::shared_ptr<const Plinth::AppDeclinations::GameProviders> GameProviders; ///< may be null; not in the asset text
    bool EnableAsynchronousInitialization = false; ///< two start-up tables when true
    bool ResetAudioSettingsAfterFullScreenAds = false;
    bool IsAmazonTestModeEnabled = false;
    std::string AmazonId;              ///< from a setting
    std::string AmazonFooterPhoneId;
    std::string AmazonFooterTabletId;
    bool RequestAmazonFooter = true;
    std::string AmazonInterstitialId;
    bool RequestAmazonInterstitial = false;
    bool CloudSyncEnabled = false;
    bool ShowStatusBar = false;        ///< the status bar on notched devices

    /// The app icon (build tools only).
    virtual GuidPropertyTexture GetDefaultIcon() const = 0;
    /// The sized app icons (build tools only).
    virtual std::vector<GuidPropertyTexture> GetIcons() const = 0;

    PLINTH_JSON_FIELDS(AppName, CompanyName, ContactUsEmail, ContactUsSubject, BundleId, UserAgreementLink,
                       PrivacyAndPolicyLink, LocalizationOnlyEnglish, LocalizationFolders,
                       LocalizationUseFallbackLang, LocalizationFallbackLang, IsGameHandlingAppRatingManually,
                       IsGameHandlingNotificationsManually, RoundsPlayedBeforePermissionRequest, NotificationTitle,
                       LargeNotificationsIcons, NotificationsIcons, NotificationMessages, NotificationDefinitions,
                       AppsFlyerTracker, FacebookAppId, FacebookDispayName, FacebookClientToken, GoogleMobileAdsId,
                       DelayAppMeasurementInit, FireBaseConfigFile, RemoteConfigDefaults, IsRewardedVideoEnabled,
                       ShowFooterOnAdModuleReady, ShareUrl, SharingEnabled, MiniGamesEnabled, Scenes,
                       EnableAsynchronousInitialization, ResetAudioSettingsAfterFullScreenAds,
                       IsAmazonTestModeEnabled, AmazonId, AmazonFooterPhoneId, AmazonFooterTabletId,
                       RequestAmazonFooter, AmazonInterstitialId, RequestAmazonInterstitial, CloudSyncEnabled,
                       ShowStatusBar)

protected:
    AppDeclination() = default;
    AppDeclination(const AppDeclination&) = default;
    AppDeclination& operator=(const AppDeclination&) = default;
};

} // namespace Plinth::AppDeclinations
