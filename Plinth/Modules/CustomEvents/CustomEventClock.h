#pragma once
// The custom event library's clock: every date of the library comes from here. The device
// clock in UTC unless a test sets another. Main thread.
#include "Plinth/Time/DateTime.h"

#include <functional>

namespace Plinth::Modules::CustomEvents {

class CustomEventClock {
public:
    /// The current time, as UTC.
    static Time::DateTime Now();
    /// Replaces the clock; an empty function goes back to the device clock.
    static void Set(std::function<Time::DateTime()> clock);

private:
    static inline std::function<Time::DateTime()> _clock;
};

} // namespace Plinth::Modules::CustomEvents
