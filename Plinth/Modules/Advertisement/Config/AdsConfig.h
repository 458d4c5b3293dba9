#pragma once
// The resolved ad configuration: the remote "AdsConfig" record joined with the app
// configuration's unit ids and Amazon settings for the platform and device class the app
// runs as. Built whole by FillConfig and never changed afterwards; the ads module swaps in
// a new one each time remote configuration reports ready. Main thread.
#include "Plinth/Modules/Advertisement/Config/AdsConfigRemote.h"

#include <cstddef>
#include <optional>
#include <string>

namespace Plinth::AppDeclinations {
class AppDeclinationManager;
}
namespace Plinth::Modules::RemoteConfig {
class IRemoteConfigSystem;
}

namespace Plinth::Modules::Advertisement {

/// The platform facts the unit ids depend on; Current() asks the native facade.
struct AdsPlatform {
    bool IsAndroid = false;
    bool IsIos = false;
    bool IsTablet = false;
    bool IsPhone = false;

    static AdsPlatform Current();
};

class AdsConfig {
public:
    /// A remote "AdsConfig" text longer than this is refused unread.
    static constexpr std::size_t MaxRemoteTextLength = 64 * 1024;

    std::optional<std::string> AmazonId;
    std::optional<std::string> AmazonContentUrl; ///< iOS only
    bool IsAmazonTestModeEnabled = false;
    std::optional<std::string> AmazonInterstitialId; ///< none unless the app asks for Amazon interstitials
    std::optional<std::string> AmazonFooterId;       ///< for this device class; none unless asked for
    bool IsRewardedVideoEnabled = false;
    bool ShowFooterOnInitialize = false;
    std::optional<std::string> BannerUnitId;
    std::optional<std::string> MrecUnitId;
    std::optional<std::string> InterstitialId;
    std::optional<std::string> RewardedId;
    /// When not empty the rewarded placement offers the on-demand fall-back.
    std::optional<std::string> FastRewardedId;
    AdsConfigRemote Remote;

    /// Resolves a configuration. Either input may be null (no app configuration: no ids;
    /// no remote configuration: the remote defaults). A missing or empty "AdsConfig" gives
    /// the remote defaults; a value that is too long, not JSON, nested too deep or not the
    /// record throws std::exception and nothing is resolved.
    static AdsConfig FillConfig(const AppDeclinations::AppDeclinationManager* declinationManager,
                                const RemoteConfig::IRemoteConfigSystem* remoteConfigSystem,
                                const AdsPlatform& platform = AdsPlatform::Current());
    /// FillConfig, or `previous` unchanged when the remote value cannot be read (one log
    /// line naming the fault).
    static AdsConfig FillConfigOrKeep(const AdsConfig& previous,
                                      const AppDeclinations::AppDeclinationManager* declinationManager,
                                      const RemoteConfig::IRemoteConfigSystem* remoteConfigSystem,
                                      const AdsPlatform& platform = AdsPlatform::Current());
};

} // namespace Plinth::Modules::Advertisement
