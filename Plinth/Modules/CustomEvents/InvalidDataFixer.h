#pragma once
// Rebuilds the custom event library's stored record when the whole no longer reads: the
// lists and counters are taken from what still reads, the dates start again from now.
// Main thread.
#include "Plinth/Modules/CustomEvents/CustomEventLibData.h"

#include <string>

namespace Plinth::Modules::CustomEvents {

class InvalidDataFixer {
public:
    /// The part of the record that is read when the dates are broken.
    class PartialData {
    public:
        std::vector<std::string> WaitingToBeSentEvents;
        std::vector<std::string> TriggeredConditions;
        std::map<CustomEventTrigger, std::int64_t> Events;

        PLINTH_JSON_FIELDS(WaitingToBeSentEvents, TriggeredConditions, Events)
    };

    /// A new record with the lists and counters stored under `dataKey` and both dates now.
    /// Each of the three is taken on its own; one that does not read starts empty (logged),
    /// and when the record is no JSON at all a fresh record is made. Never throws.
    static Data FixData(const std::string& dataKey);
};

} // namespace Plinth::Modules::CustomEvents
