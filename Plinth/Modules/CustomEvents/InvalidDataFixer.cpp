/*
 * Salvages a stored record that no longer reads as a whole. The text is parsed as plain JSON, then
 * both name lists and the counters are read separately, so damage costs only the part it touches.
 * The caller gets a usable record in every case handled here, and nothing is written back to
 * storage.
 */
#include "Plinth/Modules/CustomEvents/InvalidDataFixer.h"

#include "Plinth/DataCache.h"
#include "Plinth/Debug.h"
#include "Plinth/Modules/CustomEvents/CustomEventClock.h"

namespace Plinth::Modules::CustomEvents {

Data InvalidDataFixer::FixData(const std::string& dataKey) {
    // Stays as constructed when no text is stored or the text does not parse.
    Data data;
    try {
        if (const auto text = DataCache::LoadString(dataKey)) {
            // Member by member, so one broken part does not take the others with it.
            const Serialization::Json stored = Serialization::JsonSerializer::Parse(*text);
            // Thrown to reach the outer catch, since members can be looked up only in an object.
            if (!stored.is_object()) {
                throw Serialization::JsonException("the record is not an object");
            }
            PartialData partial;
            const auto take = [&](const char* member, auto& field) {
                const auto found = stored.find(member);
                if (found == stored.end()) {
                    return;
                }
                try {
                    Serialization::JsonSerializer::FromJson(*found, field, member);
                } catch (const std::exception& error) {
                    Debug::LogError(std::string("[CEL] ") + member + " of the stored record is lost: " + error.what());
                }
            };
            take("WaitingToBeSentEvents", partial.WaitingToBeSentEvents);
            take("TriggeredConditions", partial.TriggeredConditions);
            take("Events", partial.Events);
            // Replaces what the constructor set, the first daily session included, with what was
            // read.
            data.WaitingToBeSentEvents = std::move(partial.WaitingToBeSentEvents);
            data.TriggeredConditions = std::move(partial.TriggeredConditions);
            data.Events = std::move(partial.Events);
        }
    } catch (const std::exception& error) {
        // Nothing of the record reads: the counters start again rather than the app failing.
        Debug::LogError(std::string("[CEL] The stored record \"") + dataKey +
                        "\" cannot be read at all, starting a new one: " + error.what());
    }
    // The stored dates are not read, so the day count restarts: a record 30 days old counts 0 days
    // after the repair.
    const Time::DateTime now = CustomEventClock::Now();
    data.InstalationDate = now;
    data.DailySessionTimeStamp = now;
    return data;
}

} // namespace Plinth::Modules::CustomEvents
