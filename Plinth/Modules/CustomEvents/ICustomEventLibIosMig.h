#pragma once
// The custom event library as the migrations of older data fill it. Main thread.
#include "Plinth/Modules/CustomEvents/CustomEventTrigger.h"

namespace Plinth::Modules::CustomEvents {

class Data;

class ICustomEventLibIosMig {
public:
    virtual ~ICustomEventLibIosMig() = default;
    /// Adds `amount` to the counter, saves, and checks the rules when `checkEvents`.
    virtual void IncreaseEvent(CustomEventTrigger trigger, int amount, bool checkEvents) = 0;
    /// The record in memory; valid while the library lives.
    virtual Data& GetData() = 0;
    virtual void Save() = 0;
};

} // namespace Plinth::Modules::CustomEvents
