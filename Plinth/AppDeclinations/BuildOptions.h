#pragma once
// What this build was made with. All switches are fixed when the app is built; in this
// build every one is off and the option list is empty. Main thread.
#include "Plinth/Serialization/JsonRecord.h"

#include <cstdint>
#include <vector>

namespace Plinth::AppDeclinations {

enum class BuildOption : std::uint8_t { DebugMenu = 0, WithoutAds = 1, DoNotFetchRemoteConfig = 2 };
PLINTH_JSON_ENUM(BuildOption, DebugMenu, WithoutAds, DoNotFetchRemoteConfig)

class BuildOptions {
public:
    /// Counts toward the debug-device decision.
    static constexpr bool DebugMenuEnabled = false;
    static constexpr bool WithoutAdsMode = false;
    /// Remote configuration skips its fetch, with a warning, when true.
    static constexpr bool DoNotFetchRemoteConfig = false;

    /// The options of this build: the same list object on every call, created empty on the
    /// first one.
    static std::vector<BuildOption>& GetBuildOptions();
};

} // namespace Plinth::AppDeclinations
