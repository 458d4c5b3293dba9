#include "Plinth/Modules/CustomEvents/InvalidDataFixer.h"

#include "Plinth/DataCache.h"
#include "Plinth/Debug.h"
#include "Plinth/Modules/CustomEvents/CustomEventClock.h"

namespace Plinth::Modules::CustomEvents {

Data InvalidDataFixer::FixData(const std::string& dataKey) {
    Data data;
    try {
        if (const auto partial = DataCache::LoadData<PartialData>(dataKey)) {
            data.WaitingToBeSentEvents = partial->WaitingToBeSentEvents;
            data.TriggeredConditions = partial->TriggeredConditions;
            data.Events = partial->Events;
        }
    } catch (const std::exception& error) {
        // Nothing of the record reads: the counters start again rather than the app failing.
        Debug::LogError(std::string("[CEL] The stored record \"") + dataKey +
                        "\" cannot be read at all, starting a new one: " + error.what());
    }
    const Time::DateTime now = CustomEventClock::Now();
    data.InstalationDate = now;
    data.DailySessionTimeStamp = now;
    return data;
}

} // namespace Plinth::Modules::CustomEvents
