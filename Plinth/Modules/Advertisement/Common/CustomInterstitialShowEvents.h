#pragma once
// Counters of named custom show events: every N-th occurrence of a name with a target of N
// lets an interstitial show, and its count starts again. The counts are kept in the data
// cache under "CustomInterstitialShowEvents" (read at construction, written by SaveData).
// Main thread only.
#include "Plinth/Serialization/JsonRecord.h"

#include <cstdint>
#include <map>
#include <string>

namespace Plinth::Modules::Advertisement::Common {

class CustomInterstitialShowEvents {
public:
    static constexpr const char* DataKey = "CustomInterstitialShowEvents";
    /// Names kept from a stored record at most; a record with more is not ours to trust.
    static constexpr std::size_t MaxStoredCounters = 1024;

    struct Data {
        std::map<std::string, std::int32_t> EventCounters;
        PLINTH_JSON_FIELDS(EventCounters)
    };

    /// Keeps the targets (name to occurrences per interstitial), then LoadData.
    explicit CustomInterstitialShowEvents(std::map<std::string, std::int32_t> targetCounters);

    const std::map<std::string, std::int32_t>& GetTargetEventCounters() const { return _targetEventCounters; }
    void SetTargetEventCounters(std::map<std::string, std::int32_t> targets) { _targetEventCounters = std::move(targets); }
    /// Counts since the last interstitial each name triggered.
    const std::map<std::string, std::int32_t>& GetEventCounters() const { return _cache.EventCounters; }

    /// Reads the stored counts when there are any; an unreadable record is logged and the
    /// counts in memory stay.
    void LoadData();
    void SaveData() const;
    /// Counts one occurrence of `eventName`; true when it reached its target (the count
    /// starts again at 0). A name without a target counts nothing and gives false.
    bool RegisterEvent(const std::string& eventName);

private:
    Data _cache;
    std::map<std::string, std::int32_t> _targetEventCounters;
};

} // namespace Plinth::Modules::Advertisement::Common
