#include "Plinth/Modules/Advertisement/AdVisibilityBanManager.h"

#include <algorithm>
#include <map>

namespace Plinth::Modules::Advertisement {
namespace {

std::map<BraskAdType, std::vector<AdVisibilityBanHandle>>& Bans() {
    static std::map<BraskAdType, std::vector<AdVisibilityBanHandle>> bans;
    return bans;
}

} // namespace

bool AdVisibilityBanManager::AddBan(BraskAdType adType, const AdVisibilityBanHandle& ban) {
    if (!ban) {
        return false;
    }
    std::vector<AdVisibilityBanHandle>& bans = Bans()[adType];
    if (std::find(bans.begin(), bans.end(), ban) != bans.end()) {
        return false;
    }
    bans.push_back(ban);
    OnVisibilityBanAdded().Raise(adType, ban);
    return true;
}

bool AdVisibilityBanManager::RemoveBan(BraskAdType adType, const AdVisibilityBanHandle& ban) {
    auto found = Bans().find(adType);
    if (!ban || found == Bans().end()) {
        return false;
    }
    std::vector<AdVisibilityBanHandle>& bans = found->second;
    const auto at = std::find(bans.begin(), bans.end(), ban);
    if (at == bans.end()) {
        return false;
    }
    bans.erase(at);
    OnVisibilityBanRemoved().Raise(adType, ban);
    return true;
}

bool AdVisibilityBanManager::IsBanned(BraskAdType adType) {
    const auto found = Bans().find(adType);
    return found != Bans().end() && !found->second.empty();
}

std::vector<AdVisibilityBanHandle> AdVisibilityBanManager::GetBans(BraskAdType adType) {
    const auto found = Bans().find(adType);
    return found != Bans().end() ? found->second : std::vector<AdVisibilityBanHandle>{};
}

void AdVisibilityBanManager::Clear() { Bans().clear(); }

const AdVisibilityBanHandle& AdVisibilityBanManager::SettingsAdVisibilityBan() {
    static const AdVisibilityBanHandle ban = std::make_shared<const AdVisibilityBan>("App in settings.");
    return ban;
}

Engine::Event<BraskAdType, AdVisibilityBanHandle>& AdVisibilityBanManager::OnVisibilityBanAdded() {
    static Engine::Event<BraskAdType, AdVisibilityBanHandle> event;
    return event;
}

Engine::Event<BraskAdType, AdVisibilityBanHandle>& AdVisibilityBanManager::OnVisibilityBanRemoved() {
    static Engine::Event<BraskAdType, AdVisibilityBanHandle> event;
    return event;
}

} // namespace Plinth::Modules::Advertisement
