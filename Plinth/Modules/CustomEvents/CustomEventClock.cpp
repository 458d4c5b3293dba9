/*
 * Gives the library one replaceable source of the current UTC time.
 */
#include "Plinth/Modules/CustomEvents/CustomEventClock.h"

#include <utility>

namespace Plinth::Modules::CustomEvents {

Time::DateTime CustomEventClock::Now() {
    // A replacement clock may return local time, so its result is converted here.
    return _clock ? _clock().ToUniversalTime().WithKind(Time::DateTimeKind::Utc) : Time::DateTime::UtcNow();
}

void CustomEventClock::Set(std::function<Time::DateTime()> clock) { _clock = std::move(clock); }

} // namespace Plinth::Modules::CustomEvents
