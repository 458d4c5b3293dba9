#pragma once
// The app rating service, registered at start-up in ServiceLocator<IAppRating>.
// Its prompt logic comes with the rest of the module.
namespace Plinth {
class IEventManager;
}

namespace Plinth::Modules::AppRating {

class IAppRating {
public:
    virtual ~IAppRating() = default;
    /// `isHandledManually`: the game decides when to ask; `eventManager` tells when the
    /// user may be interrupted.
    virtual void Initialize(bool isHandledManually, IEventManager& eventManager) = 0;
};

} // namespace Plinth::Modules::AppRating
