#pragma once
// The sorting driven by the remote value "cp_sorting_provider": a JSON object whose member
// names are app ids and whose values say whether the app shows. The members' order in the
// text is the display order. The value is read once, at construction; a missing one keeps
// the local order, an unreadable one too, with a warning. Then the running app goes and
// installed apps move to the end. Main thread.
#include "Plinth/Modules/CrossPromo/InstalledAppsSortingProvider.h"

#include <string>
#include <utility>
#include <vector>

namespace Plinth::Modules::RemoteConfig {
class IRemoteConfigSystem;
}

namespace Plinth::Modules::CrossPromo {

class RemoteConfigSortingProvider final : public InstalledAppsSortingProvider {
public:
    static constexpr const char* RemoteConfigKey = "cp_sorting_provider";
    static constexpr const char* RemoteValueIsNotPresentedInLocalWarningFormat =
        "App id {0} from remote config was not found in local database entries";
    static constexpr const char* LocalValueIsNotPresentedInRemoteWarningFormat =
        "App id {0} from local database was not found in remote config entries";
    /// A longer remote value is refused as unreadable.
    static constexpr std::size_t MaxValueLength = 64 * 1024;

    /// App id to whether it shows, in the order of the JSON text.
    using ConfigData = std::vector<std::pair<std::string, bool>>;

    /// `remoteConfigSystem` may be null (no remote order).
    explicit RemoteConfigSortingProvider(const RemoteConfig::IRemoteConfigSystem* remoteConfigSystem);

    std::vector<GameEntry> Sort(std::vector<GameEntry> entries) const override;

    /// Parses the remote value's text; throws CrossPromoException when it is not an object
    /// of booleans (or is too long, or nested).
    static ConfigData ParseConfigData(const std::string& text);

    const ConfigData& GetRemoteData() const { return _remoteData; }

private:
    std::vector<GameEntry> PrepareGameEntries(std::vector<GameEntry> entries) const;

    ConfigData _remoteData;
};

} // namespace Plinth::Modules::CrossPromo
