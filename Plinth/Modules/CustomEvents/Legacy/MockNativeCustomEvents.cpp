/*
 * Keeps counters in a plain Data member and logs each increase, so a migration can run against it
 * and be inspected afterwards. PrintEventCounters reads that same record through the header's
 * getters.
 */
#include "Plinth/Modules/CustomEvents/Legacy/MockNativeCustomEvents.h"

#include "Plinth/Debug.h"
#include "Plinth/Modules/CustomEvents/CustomEventClock.h"
#include "Plinth/StringFormat.h"
#include "platform/engine/Time.h"

namespace Plinth::Modules::CustomEvents {

void MockNativeCustomEvents::IncreaseEvent(CustomEventTrigger trigger, int amount, bool /*checkEvents*/) {
    // A trigger without a JSON name is logged as its number.
    const auto name = Serialization::JsonEnumName(trigger);
    Debug::Log("[CEL Mock] IncreaseEvent: " + (name ? std::string(*name) : std::to_string(static_cast<int>(trigger))) +
               " " + std::to_string(amount) + " " + Format("{0}", Engine::Time::GetTime()));
    // A trigger not counted before starts from 0; negative amounts are not filtered here.
    _data.Events[trigger] += amount;
}

std::int32_t MockNativeCustomEvents::NumDaysSinceInstallation() const {
    // Integer division keeps whole days only: 36 hours after installation give 1, and 23 hours
    // give 0.
    return static_cast<std::int32_t>((CustomEventClock::Now() - _data.InstalationDate).count() /
                                     Time::DateTime::TicksPerDay);
}

void MockNativeCustomEvents::PrintEventCounters(const std::string& extra) const {
    Debug::Log(extra + " EventsCounters :" + Format("\nTotalMinutesPlayed {0}", TotalMinutesPlayed()) +
               Format("\nTotalDailySessions {0}", TotalDailySessions()) +
               Format("\nNumSessionsPlayedSinceInstallation {0}", NumSessionsPlayedSinceInstallation()) +
               Format("\nTotalStartGame {0}", TotalStartGame()) + Format("\nTotalEndGame {0}", TotalEndGame()) +
               Format("\nNumDaysSinceInstallation {0}", NumDaysSinceInstallation()));
}

} // namespace Plinth::Modules::CustomEvents
