/*
 * Keeps one list of bans per ad format, shared by the whole program, and tells listeners when a
 * list changes. AddBan and RemoveBan change the list first and raise their event afterwards, so a
 * handler that asks CanBeShown gets the new answer. The predefined bans are single handles,
 * because a ban is found again by pointer and not by its text.
 */
#include "Plinth/Modules/Advertisement/AdVisibilityBanManager.h"

#include "Plinth/Debug.h"

#include <algorithm>
#include <map>

namespace Plinth::Modules::Advertisement {
namespace {

// A format's list is made on its first ban and kept, possibly empty.
std::map<BraskAdType, std::vector<AdVisibilityBanHandle>>& BanMap() {
    // Made on first use, so callers running during static initialization still find a constructed
    // map.
    static std::map<BraskAdType, std::vector<AdVisibilityBanHandle>> bans;
    return bans;
}

AdVisibilityBanHandle MakeBan(const char* reason) { return std::make_shared<const AdVisibilityBan>(reason); }

} // namespace

const AdVisibilityBanHandle& AdVisibilityBanManager::MRecAdVisibilityBan() {
    // One handle for the whole run: a removal only matches when it is given the same handle that
    // was added.
    static const AdVisibilityBanHandle ban = MakeBan("MRec is shown.");
    return ban;
}

const AdVisibilityBanHandle& AdVisibilityBanManager::SettingsAdVisibilityBan() {
    static const AdVisibilityBanHandle ban = MakeBan("App in settings.");
    return ban;
}

const AdVisibilityBanHandle& AdVisibilityBanManager::TermsAdVisibilityBan() {
    static const AdVisibilityBanHandle ban = MakeBan("Terms not accepted.");
    return ban;
}

const AdVisibilityBanHandle& AdVisibilityBanManager::FullscreenAdVisibilityBan() {
    static const AdVisibilityBanHandle ban = MakeBan("Another fullscreen ad playing");
    return ban;
}

const AdVisibilityBanHandle& AdVisibilityBanManager::AppLostFocusBan() {
    static const AdVisibilityBanHandle ban = MakeBan("Application has lost focus.");
    return ban;
}

bool AdVisibilityBanManager::CanBeShown(BraskAdType adType) {
    const auto found = BanMap().find(adType);
    // Uses find rather than the index operator, so asking about a format that was never banned
    // does not create a list for it.
    return found == BanMap().end() || found->second.empty();
}

bool AdVisibilityBanManager::AddBan(BraskAdType adType, const AdVisibilityBanHandle& ban) {
    if (!ban) {
        return false;
    }
    std::vector<AdVisibilityBanHandle>& bans = BanMap()[adType];
    // Bans are not counted: adding the same handle twice leaves one entry, and a single removal
    // lifts it.
    if (std::find(bans.begin(), bans.end(), ban) != bans.end()) {
        return false;
    }
    bans.push_back(ban);
    OnVisibilityBanAdded().Raise(adType, ban);
    return true;
}

bool AdVisibilityBanManager::RemoveBan(BraskAdType adType, const AdVisibilityBanHandle& ban) {
    auto found = BanMap().find(adType);
    if (!ban || found == BanMap().end()) {
        return false;
    }
    std::vector<AdVisibilityBanHandle>& bans = found->second;
    const auto at = std::find(bans.begin(), bans.end(), ban);
    if (at == bans.end()) {
        return false;
    }
    bans.erase(at);
    // The handle is used after its entry was erased, so the caller must pass one of its own and
    // not a reference into the list.
    OnVisibilityBanRemoved().Raise(adType, ban);
    return true;
}

// Walks the bans present at the start. One that a handler adds meanwhile stays, and one that a
// handler already removed just gives false here.
void AdVisibilityBanManager::RemoveAllBans(BraskAdType adType) {
    // A copy: each removal raises, and a handler may add or remove bans meanwhile.
    for (const AdVisibilityBanHandle& ban : GetBans(adType)) {
        (void)RemoveBan(adType, ban);
    }
}

void AdVisibilityBanManager::LogBanReasonsForType(BraskAdType adType) {
    for (const AdVisibilityBanHandle& ban : GetBans(adType)) {
        Debug::Log("[BraskAds] Not showing ad because : " + ban->GetBanReason());
    }
}

std::vector<AdVisibilityBanHandle> AdVisibilityBanManager::GetBans(BraskAdType adType) {
    const auto found = BanMap().find(adType);
    return found != BanMap().end() ? found->second : std::vector<AdVisibilityBanHandle>{};
}

// Subscriptions to the two events are kept; their listeners are not told that the bans are gone.
void AdVisibilityBanManager::Clear() { BanMap().clear(); }

Engine::Event<BraskAdType, AdVisibilityBanHandle>& AdVisibilityBanManager::OnVisibilityBanAdded() {
    static Engine::Event<BraskAdType, AdVisibilityBanHandle> event;
    return event;
}

Engine::Event<BraskAdType, AdVisibilityBanHandle>& AdVisibilityBanManager::OnVisibilityBanRemoved() {
    static Engine::Event<BraskAdType, AdVisibilityBanHandle> event;
    return event;
}

} // namespace Plinth::Modules::Advertisement
