#pragma once
// The visibility bans of each ad format. A screen that must not be covered by an ad adds
// its ban while it is open and removes it when it closes; the ad wrappers of that format
// hide while any ban holds and a wanted one shows again once the last is gone (they listen
// to the two events). Main thread only.
#include "Plinth/Modules/Advertisement/AdVisibilityBan.h"
#include "Plinth/Modules/Advertisement/BraskAdType.h"
#include "platform/engine/Event.h"

#include <vector>

namespace Plinth::Modules::Advertisement {

class AdVisibilityBanManager {
public:
    /// Adds `ban` to the bans of `adType`; true and OnVisibilityBanAdded when it was not
    /// there, false when it was already (or `ban` is null).
    static bool AddBan(BraskAdType adType, const AdVisibilityBanHandle& ban);
    /// Removes it; true and OnVisibilityBanRemoved when it was there, else false.
    static bool RemoveBan(BraskAdType adType, const AdVisibilityBanHandle& ban);
    /// True while at least one ban holds for `adType`.
    static bool IsBanned(BraskAdType adType);
    /// The bans of `adType` in the order they were added.
    static std::vector<AdVisibilityBanHandle> GetBans(BraskAdType adType);
    /// Drops every ban without raising anything (a new run, tests).
    static void Clear();

    /// The ban the settings screen shares with whatever it opens: "App in settings.".
    static const AdVisibilityBanHandle& SettingsAdVisibilityBan();

    static Engine::Event<BraskAdType, AdVisibilityBanHandle>& OnVisibilityBanAdded();
    static Engine::Event<BraskAdType, AdVisibilityBanHandle>& OnVisibilityBanRemoved();
};

} // namespace Plinth::Modules::Advertisement
