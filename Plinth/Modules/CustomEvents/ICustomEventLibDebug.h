#pragma once
// The custom event library as its debug page drives it. Main thread.
#include "Plinth/Modules/CustomEvents/CustomEventTrigger.h"

namespace Plinth::Modules::CustomEvents {

class ICustomEventLibDebug {
public:
    virtual ~ICustomEventLibDebug() = default;
    /// Adds `amount` to the counter, saves, and checks the rules when `checkEvents`.
    virtual void IncreaseEventDebug(CustomEventTrigger trigger, int amount, bool checkEvents) = 0;
};

} // namespace Plinth::Modules::CustomEvents
