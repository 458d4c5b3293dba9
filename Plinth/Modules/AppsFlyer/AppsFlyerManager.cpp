#include "Plinth/Modules/AppsFlyer/AppsFlyerManager.h"

namespace Plinth::Modules::AppsFlyer {

void AppsFlyerManager::Initialize(std::string trackerId, std::optional<std::string> appleId) {
    _trackerId = std::move(trackerId);
    _appleId = std::move(appleId);
}

} // namespace Plinth::Modules::AppsFlyer
