#pragma once
// The share module, a plain singleton. A share goes straight into the first messenger of
// the configured priority list that is installed; when none is (or a direct share is not
// made), the search goes on down the list and ends in the platform's chooser. The texts come
// from the remote record "SharingConfig" and from localization. Nothing is shared before a
// "SharingConfig" value has been applied.
//
// Main thread: the platform's answers reach it there too.
#include "Plinth/Modules/Sharing/ISharePlatform.h"
#include "Plinth/Modules/Sharing/SharingConfig.h"
#include "Plinth/Singleton.h"
#include "platform/engine/Event.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Plinth::Modules::RemoteConfig {
class IRemoteConfigSystem;
}

namespace Plinth::Modules::Sharing {

class ShareManager : public Singleton<ShareManager> {
public:
    static constexpr const char* RemoteConfigKey = "SharingConfig";
    static constexpr const char* SharePopupDefaultTitle = "Share Via";
    static constexpr const char* DefaultCountryConfigLangPattern = "Default";
    static constexpr const char* DefaultMessageKey = "zelk_share_check_this";
    static constexpr const char* DefaultMessage = "Please check this app: ";

    /// Picks an integer in [min, max), max excluded.
    using RandomRange = std::function<int(int min, int max)>;

    /// Makes the platform's share implementation, keeps `remoteConfigSystem` (may be null),
    /// applies its "SharingConfig" now and again on every OnConfigReady.
    void Initialize(RemoteConfig::IRemoteConfigSystem* remoteConfigSystem);
    /// The same over a given platform (tests).
    void Initialize(RemoteConfig::IRemoteConfigSystem* remoteConfigSystem, std::unique_ptr<ISharePlatform> platform);

    /// Starts a share of `image` (may be null). `onShare` (may be empty) runs once when the
    /// share starts, or at once when nothing can be shared. Empty custom texts mean the
    /// configured ones.
    void Share(const ShareImage& image, const std::function<void()>& onShare = {},
               const std::string& customSharingMessage = {}, const std::string& customSharingPopupTitle = {},
               const std::string& customSharingSubject = {});

    /// The configuration last applied; nullopt until one arrives.
    const std::optional<SharingConfig>& GetConfig() const { return _config; }
    /// The direct-share order chosen for this device when the configuration was applied.
    const std::vector<std::string>& GetAppPriorityList() const { return _appPriorityList; }
    /// The chooser's entry for the system language (by pattern, else the default entry).
    std::optional<SharingCountryConfig> GetCountryConfig() const;
    /// That entry's priority list; empty when there is none.
    std::vector<std::string> GetPriorityList() const;

    /// The message of a share: `custom`, else a configured message picked at random, else
    /// the default text; then the app link.
    std::string CreateSharingMessage(const std::string& custom);
    std::string GetPopupTitle(const std::string& custom) const;
    std::string GetSubject(const std::string& custom) const;

    RemoteConfig::IRemoteConfigSystem* GetRemoteConfigSystem() const { return _remoteConfigSystem; }
    /// The platform's share implementation, for the debug page's direct shares; null before
    /// Initialize.
    ISharePlatform* GetSharePlatform() const { return _sharePlatform.get(); }
    /// Replaces the random source of the message pick (tests); empty: the default one.
    void SetRandomRange(RandomRange randomRange);
    /// Forgets the configuration, the platform, the share in progress and the remote
    /// configuration, as before Initialize (tests, a new engine context).
    void Reset();

private:
    friend class Singleton<ShareManager>;
    ShareManager();

    void UpdateRemoteOnConfig();
    void Search(const std::function<void()>& onShare, const std::string& customMessage, const std::string& customTitle,
                const std::string& customSubject);
    void OnShareCallbackHandler(std::uint64_t shareId, std::size_t triedIndex, bool success);

    std::optional<SharingConfig> _config;
    RemoteConfig::IRemoteConfigSystem* _remoteConfigSystem = nullptr; ///< may be null
    Engine::Subscription _configReady;
    std::vector<std::string> _appPriorityList;
    std::unique_ptr<ISharePlatform> _sharePlatform; ///< null before Initialize
    std::size_t _currentSharingAppIndex = 0;
    ShareImage _currentSharedImage;
    /// Counts the shares started; an answer carries the number of its share and the
    /// position it tried, so a late or repeated answer cannot move a newer search on.
    std::uint64_t _shareId = 0;
    RandomRange _randomRange;
};

} // namespace Plinth::Modules::Sharing
