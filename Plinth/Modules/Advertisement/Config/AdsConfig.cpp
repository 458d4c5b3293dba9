/*
 * Resolves the ad configuration in two stages: ReadRemote parses the remote record, then
 * FillConfig adds the app configuration's settings and picks the unit ids for the given platform.
 * The remote record can replace only the interstitial id; the other ids come from the app
 * configuration. FillConfig lets a read failure through as an exception, and FillConfigOrKeep
 * turns it into a log line and the earlier configuration.
 */
#include "Plinth/Modules/Advertisement/Config/AdsConfig.h"

#include "Plinth/AppDeclinations/AppDeclinationManager.h"
#include "Plinth/DataCache.h"
#include "Plinth/Debug.h"
#include "Plinth/Modules/Native/Native.h"
#include "Plinth/Modules/RemoteConfig/IRemoteConfigSystem.h"

#include <stdexcept>

namespace Plinth::Modules::Advertisement {

namespace {

std::optional<std::string> NoneWhenEmpty(const std::string& text) {
    return text.empty() ? std::nullopt : std::optional<std::string>(text);
}

// The remote override when it has text, else the app configuration's id.
std::optional<std::string> Override(const std::optional<std::string>& remote, const std::string& local) {
    // Empty remote text counts as no override, so a blank field in the remote record cannot wipe
    // out the app's id.
    if (remote && !remote->empty()) {
        return remote;
    }
    // The local id is returned even when it is empty, so the result then holds empty text instead
    // of none; a test for presence alone does not show that there is an id.
    return local;
}

AdsConfigRemote ReadRemote(const RemoteConfig::IRemoteConfigSystem* remoteConfigSystem) {
    if (remoteConfigSystem == nullptr) {
        return {};
    }
    // Read as text and parsed here, so every remote configuration (the test double too)
    // refuses a bad value the same way, and the size is checked before parsing.
    const auto text = remoteConfigSystem->GetValueString(AdsConfigRemote::KeyName);
    if (!text || text->empty()) {
        return {};
    }
    // Text of exactly 65536 characters still passes; 65537 throws before the parser sees it.
    if (text->size() > AdsConfig::MaxRemoteTextLength) {
        throw std::length_error("the value has " + std::to_string(text->size()) + " characters, more than " +
                                std::to_string(AdsConfig::MaxRemoteTextLength));
    }
    // Parsed as an optional so that a JSON `null` gives the default record instead of an error.
    auto remote = DataCache::Deserialize<std::optional<AdsConfigRemote>>(*text);
    return remote ? std::move(*remote) : AdsConfigRemote{};
}

} // namespace

AdsPlatform AdsPlatform::Current() {
    // The values fill the fields by position, in the order Android, iOS, tablet, phone. All are
    // bools, so a swapped pair would still compile.
    return {Native::Native::IsAndroid(), Native::Native::IsIos(), Native::Native::IsTablet(),
            Native::Native::IsPhone()};
}

AdsConfig AdsConfig::FillConfig(const AppDeclinations::AppDeclinationManager* declinationManager,
                                const RemoteConfig::IRemoteConfigSystem* remoteConfigSystem,
                                const AdsPlatform& platform) {
    AdsConfig config;
    // Read before anything else, so a bad remote value throws even without an app configuration,
    // and a good one is kept in `Remote` even when the next check returns early.
    config.Remote = ReadRemote(remoteConfigSystem);
    if (declinationManager == nullptr) {
        return config;
    }

    // The Amazon settings and flags come from the Android configuration on every platform.
    const auto& android = declinationManager->Android;
    config.AmazonId = android.AmazonId;
    if (android.RequestAmazonFooter) {
        // A device that is not reported as a phone gets the tablet slot.
        config.AmazonFooterId = platform.IsPhone ? android.AmazonFooterPhoneId : android.AmazonFooterTabletId;
    }
    if (android.RequestAmazonInterstitial) {
        config.AmazonInterstitialId = android.AmazonInterstitialId;
    }
    config.IsAmazonTestModeEnabled = android.IsAmazonTestModeEnabled;
    config.IsRewardedVideoEnabled = android.IsRewardedVideoEnabled;
    config.ShowFooterOnInitialize = android.ShowFooterOnAdModuleReady;

    // Android is tested first and wins if both flags are set. With neither set, the unit ids stay
    // none while the Amazon settings and flags above still apply.
    if (platform.IsAndroid) {
        config.InterstitialId = Override(config.Remote.AndroidInterstitialAdUnit, android.AndroidInterstitialAdUnit);
        config.BannerUnitId = android.AndroidBannerAdUnit;
        config.MrecUnitId = android.AndroidMediumRectAdUnit;
        config.RewardedId = android.AndroidRewardedVideoAdUnit;
        config.FastRewardedId = android.AndroidFastRewardedVideoAdUnit;
    } else if (platform.IsIos) {
        const auto& ios = declinationManager->IOS;
        // On iOS the tablet flag decides, not the phone flag: a device reported as neither gets
        // the iPhone ids.
        if (platform.IsTablet) {
            config.InterstitialId = Override(config.Remote.IPadInterstitialAdUnit, ios.IPadInterstitialAdUnit);
            config.BannerUnitId = ios.IPadBannerAdUnit;
            config.MrecUnitId = ios.IPadMediumRectAdUnit;
            config.RewardedId = ios.IPadRewardedAdUnit;
            config.FastRewardedId = ios.IPadFastRewardedVideoAdUnit;
        } else {
            config.InterstitialId = Override(config.Remote.IPhoneInterstitialAdUnit, ios.IPhoneInterstitialAdUnit);
            config.BannerUnitId = ios.IPhoneBannerAdUnit;
            config.MrecUnitId = ios.IPhoneMediumRectAdUnit;
            config.RewardedId = ios.IPhoneRewardedVideoAdUnit;
            config.FastRewardedId = ios.IPhoneFastRewardedVideoAdUnit;
        }
        config.AmazonContentUrl = NoneWhenEmpty(ios.AmazonContentUrl);
    }
    return config;
}

AdsConfig AdsConfig::FillConfigOrKeep(const AdsConfig& previous,
                                      const AppDeclinations::AppDeclinationManager* declinationManager,
                                      const RemoteConfig::IRemoteConfigSystem* remoteConfigSystem,
                                      const AdsPlatform& platform) {
    try {
        // The new configuration is built as a separate value, so a throw halfway cannot leave a
        // mix of old and new settings.
        return FillConfig(declinationManager, remoteConfigSystem, platform);
    } catch (const std::exception& error) {
        Debug::LogErrorFormat("[BraskAds]: remote \"{0}\" could not be read ({1}); the previous ad configuration stays",
                              AdsConfigRemote::KeyName, error.what());
        return previous;
    }
}

} // namespace Plinth::Modules::Advertisement
