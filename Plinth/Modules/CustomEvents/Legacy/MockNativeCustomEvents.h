#pragma once
// A counters-only test double of the custom event library, for the iOS migration: counts
// without checking any rule, saves nothing. Nothing in the app constructs it. Main thread.
#include "Plinth/Modules/CustomEvents/CustomEventLibData.h"
#include "Plinth/Modules/CustomEvents/ICustomEventLibIosMig.h"

#include <cstdint>
#include <string>

namespace Plinth::Modules::CustomEvents {

class MockNativeCustomEvents final : public ICustomEventLibIosMig {
public:
    /// Adds to the counter and logs "[CEL Mock] IncreaseEvent: " with the trigger, the
    /// amount and the game clock.
    void IncreaseEvent(CustomEventTrigger trigger, int amount, bool checkEvents) override;
    void CheckTriggers() {}
    void Save() override {}
    Data& GetData() override { return _data; }

    std::int64_t TotalMinutesPlayed() const { return _data.GetCount(CustomEventTrigger::SecondsPlayed) / 60; }
    std::int64_t TotalDailySessions() const { return _data.GetCount(CustomEventTrigger::DailySession); }
    std::int64_t NumSessionsPlayedSinceInstallation() const { return _data.GetCount(CustomEventTrigger::StartSession); }
    std::int64_t TotalStartGame() const { return _data.GetCount(CustomEventTrigger::StartGame); }
    std::int64_t TotalEndGame() const { return _data.GetCount(CustomEventTrigger::EndGame); }
    std::int32_t NumDaysSinceInstallation() const;
    /// Logs the counters after `extra` and " EventsCounters :".
    void PrintEventCounters(const std::string& extra) const;

private:
    Data _data;
};

} // namespace Plinth::Modules::CustomEvents
