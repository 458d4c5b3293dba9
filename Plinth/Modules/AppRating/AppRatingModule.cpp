#include "Plinth/Modules/AppRating/AppRatingModule.h"

namespace Plinth::Modules::AppRating {

void AppRatingModule::Initialize(bool isHandledManually, IEventManager& eventManager) {
    _isHandledManually = isHandledManually;
    _eventManager = &eventManager;
}

} // namespace Plinth::Modules::AppRating
