#pragma once
// The app rating module. For now it only keeps what it is started with. Its status is set
// from outside (by the start-up). Main thread.
#include "Plinth/Module.h"
#include "Plinth/Modules/AppRating/IAppRating.h"

namespace Plinth::Modules::AppRating {

class AppRatingModule : public Module<AppRatingModule>, public IAppRating {
public:
    void Initialize(bool isHandledManually, IEventManager& eventManager) override;

    bool IsHandledManually() const { return _isHandledManually; }
    IEventManager* GetEventManager() const { return _eventManager; }

private:
    bool _isHandledManually = false;
    IEventManager* _eventManager = nullptr; ///< the hub lives for the whole run
};

} // namespace Plinth::Modules::AppRating
