#pragma once
// The app rating service, registered at start-up in ServiceLocator<IAppRating>.
namespace Plinth {
class IEventManager;
}

namespace Plinth::Modules::AppRating {

class IAppRating {
public:
    virtual ~IAppRating() = default;
    /// `isHandledManually`: the game reports its own moments through TriggerEvent;
    /// otherwise every "can distract user" moment of `eventManager` counts.
    virtual void Initialize(bool isHandledManually, IEventManager& eventManager) = 0;
    /// Counts one moment in manual mode; an error line in automatic mode.
    virtual void TriggerEvent() = 0;
};

} // namespace Plinth::Modules::AppRating
