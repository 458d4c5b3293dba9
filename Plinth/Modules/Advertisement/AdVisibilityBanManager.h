#pragma once
// The visibility bans of each ad format: one answer to "may this banner be visible now?".
// A component that must not be covered by an ad adds its ban while it needs to and removes
// it when it is done; a format may be visible only while it has no ban. The banner
// wrappers of a format hide when a ban arrives and a wanted one shows again once the last
// is lifted (they listen to the two events). The registry lives for the whole run.
// Main thread only.
#include "Plinth/Modules/Advertisement/AdVisibilityBan.h"
#include "Plinth/Modules/Advertisement/BraskAdType.h"
#include "platform/engine/Event.h"

#include <vector>

namespace Plinth::Modules::Advertisement {

class AdVisibilityBanManager {
public:
    /// The predefined bans, made on first use.
    static const AdVisibilityBanHandle& MRecAdVisibilityBan();       ///< "MRec is shown."
    static const AdVisibilityBanHandle& SettingsAdVisibilityBan();   ///< "App in settings."
    static const AdVisibilityBanHandle& TermsAdVisibilityBan();      ///< "Terms not accepted."
    static const AdVisibilityBanHandle& FullscreenAdVisibilityBan(); ///< "Another fullscreen ad playing"
    static const AdVisibilityBanHandle& AppLostFocusBan();           ///< "Application has lost focus."

    /// True when `adType` holds no ban.
    static bool CanBeShown(BraskAdType adType);
    /// Adds `ban` to the bans of `adType`; true and OnVisibilityBanAdded when it was not
    /// there, false and nothing raised when it was already (or `ban` is null).
    static bool AddBan(BraskAdType adType, const AdVisibilityBanHandle& ban);
    /// Removes it; true and OnVisibilityBanRemoved when it was there, else false.
    static bool RemoveBan(BraskAdType adType, const AdVisibilityBanHandle& ban);
    /// Removes every ban of `adType` one by one, one removed event per ban.
    static void RemoveAllBans(BraskAdType adType);
    /// Logs "[BraskAds] Not showing ad because : <reason>" once per ban of `adType`.
    static void LogBanReasonsForType(BraskAdType adType);

    /// The bans of `adType` in the order they were added (the debug pages list them).
    static std::vector<AdVisibilityBanHandle> GetBans(BraskAdType adType);
    /// Drops every ban without raising anything (tests start from a clean registry).
    static void Clear();

    static Engine::Event<BraskAdType, AdVisibilityBanHandle>& OnVisibilityBanAdded();
    static Engine::Event<BraskAdType, AdVisibilityBanHandle>& OnVisibilityBanRemoved();
};

} // namespace Plinth::Modules::Advertisement
