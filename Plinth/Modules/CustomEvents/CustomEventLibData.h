#pragma once
// The custom event library's records: the stored state (Data, under
// "custom_event_lib_data") and the remote rules (RemoteConfig, the value of
// "custom_events_config"), both in the shared serializer's JSON. Dates are UTC, written as
// round-trip text ("2024-03-01T10:00:00.0000000Z").
#include "Plinth/Modules/CustomEvents/CustomEventTrigger.h"
#include "Plinth/Modules/CustomEvents/Rule.h"
#include "Plinth/Serialization/JsonSerializer.h"
#include "Plinth/Time/DateTime.h"
#include "Plinth/Time/DateTimeJson.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Plinth::Modules::CustomEvents {

class Data {
public:
    /// Names of rules that held and wait until the analytics services take them.
    std::vector<std::string> WaitingToBeSentEvents;
    /// Names every service took; they never fire again.
    std::vector<std::string> TriggeredConditions;
    std::map<CustomEventTrigger, std::int64_t> Events;
    /// When the library first created its record (the stored name has a single l).
    Time::DateTime InstalationDate;
    /// The start that last counted a daily session.
    Time::DateTime DailySessionTimeStamp;

    /// Both dates now (the library's clock); one daily session counted already. A stored
    /// record is read over these values, so a member it lacks keeps them.
    Data();

    /// The counter, 0 when never counted.
    std::int64_t GetCount(CustomEventTrigger trigger) const;

    PLINTH_JSON_FIELDS(WaitingToBeSentEvents, TriggeredConditions, Events, InstalationDate, DailySessionTimeStamp)
};

class RemoteConfig {
public:
    std::vector<ComposedRule> Conditions;

    PLINTH_JSON_FIELDS(Conditions)
};

} // namespace Plinth::Modules::CustomEvents
