/*
 * Seeds a new record from the library's clock and reads its counters without changing them.
 */
#include "Plinth/Modules/CustomEvents/CustomEventLibData.h"

#include "Plinth/Modules/CustomEvents/CustomEventClock.h"

namespace Plinth::Modules::CustomEvents {

Data::Data() {
    // Read once, so both dates of a new record are exactly equal.
    const Time::DateTime now = CustomEventClock::Now();
    InstalationDate = now;
    DailySessionTimeStamp = now;
    if (!Events.contains(CustomEventTrigger::DailySession)) {
        Events[CustomEventTrigger::DailySession] = 1;
    }
}

std::int64_t Data::GetCount(CustomEventTrigger trigger) const {
    const auto found = Events.find(trigger);
    return found != Events.end() ? found->second : 0;
}

} // namespace Plinth::Modules::CustomEvents
