/*
 * Adds the Android-only settings to the shared ones as plain public data whose defaults stand
 * until an asset overwrites them. AppDeclinationManager owns an instance, fills it on waking and
 * returns it as the base type, so callers holding that reference see the shared fields and the two
 * icon queries, while the fields below need the concrete type.
 */
#pragma once
// The Android app configuration. The ads module reads the ad unit ids; native cloud
// saving reads GoogleDriveEnabled; everything after those is for build tools only.
#include "Plinth/AppDeclinations/AppDeclination.h"

namespace Plinth::AppDeclinations {

class AppDeclinationAndroid final : public AppDeclination {
public:
    std::string AndroidBannerAdUnit;
    std::string AndroidMediumRectAdUnit;
    std::string AndroidInterstitialAdUnit;
    std::string AndroidRewardedVideoAdUnit;
    std::string AndroidFastRewardedVideoAdUnit;
    bool GoogleDriveEnabled = false;
    bool GooglePlayServicesEnabled = false;
    GuidProperty GooglePlayServicesResourcesFile;
    bool ExternalStorageEnabled = false;
    bool UseEngineSplashScreen = false;
    GuidPropertyTexture SplashScreen;
    bool RenderOutsideSafeArea = false;
    GuidPropertyTexture NotificationLargeIcon;
    GuidPropertyTexture NotificationIcon;
    GuidPropertyTexture IconDefault;
    GuidPropertyTexture IconAdaptiveBackground432;
    GuidPropertyTexture IconAdaptiveForeground432;
    GuidPropertyTexture IconRound192;
    GuidPropertyTexture Icon192;
    // This flag and the next start as true, unlike the other switches here, so an asset has to say
    // false to turn them off.
    bool OptimizeAdInitialization = true;
    bool OptimizeAdLoading = true;

    /// IconDefault.
    GuidPropertyTexture GetDefaultIcon() const override;
    /// One element: Icon192.
    std::vector<GuidPropertyTexture> GetIcons() const override;

    // A new field belongs in this list as well as above; the asset text is read by these names,
    // and a field left out would keep its default.
    PLINTH_JSON_FIELDS_WITH_BASE(AppDeclination, AndroidBannerAdUnit, AndroidMediumRectAdUnit,
                                 AndroidInterstitialAdUnit, AndroidRewardedVideoAdUnit,
                                 AndroidFastRewardedVideoAdUnit, GoogleDriveEnabled, GooglePlayServicesEnabled,
                                 GooglePlayServicesResourcesFile, ExternalStorageEnabled, UseEngineSplashScreen,
                                 SplashScreen, RenderOutsideSafeArea, NotificationLargeIcon, NotificationIcon,
                                 IconDefault, IconAdaptiveBackground432, IconAdaptiveForeground432, IconRound192,
                                 Icon192, OptimizeAdInitialization, OptimizeAdLoading)
};

} // namespace Plinth::AppDeclinations
