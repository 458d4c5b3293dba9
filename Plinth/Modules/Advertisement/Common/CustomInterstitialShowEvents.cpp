/*
 * Counts are loaded into `_cache` at construction, and RegisterEvent changes them in memory only:
 * what was counted after the last SaveData is lost when the process ends. The targets are held
 * apart, so replacing them leaves the counts as they were.
 */
#include "Plinth/Modules/Advertisement/Common/CustomInterstitialShowEvents.h"

#include "Plinth/DataCache.h"
#include "Plinth/Debug.h"

#include <cstdint>
#include <exception>

namespace Plinth::Modules::Advertisement::Common {

CustomInterstitialShowEvents::CustomInterstitialShowEvents(std::map<std::string, std::int32_t> targetCounters)
    : _targetEventCounters(std::move(targetCounters)) {
    LoadData();
}

void CustomInterstitialShowEvents::LoadData() {
    if (!DataCache::HasData(DataKey)) {
        return;
    }
    try {
        std::optional<Data> stored = DataCache::LoadData<Data>(DataKey);
        // A load that yields no record becomes an empty one, which clears the counts in memory.
        Data loaded = stored ? std::move(*stored) : Data{};
        if (loaded.EventCounters.size() > MaxStoredCounters) {
            Debug::LogError("[BraskAds] Stored interstitial show event counters are too many; keeping the last good");
            return;
        }
        _cache = std::move(loaded);
    } catch (const std::exception& e) {
        Debug::LogError(std::string("[BraskAds] Stored interstitial show event counters unreadable, kept the last "
                                    "good: ") +
                        e.what());
    }
}

void CustomInterstitialShowEvents::SaveData() const { DataCache::SaveData(DataKey, _cache, true); }

bool CustomInterstitialShowEvents::RegisterEvent(const std::string& eventName) {
    const auto target = _targetEventCounters.find(eventName);
    if (target == _targetEventCounters.end()) {
        return false;
    }
    // A name seen for the first time starts at 0. With a target of 3, three calls count 1, 2 and
    // 3; the third stores 0 and returns true.
    std::int32_t& stored = _cache.EventCounters[eventName];
    // A stored count at the top (a tampered record) must not overflow.
    const std::int32_t count = stored == INT32_MAX ? stored : stored + 1;
    // `>=` also covers a target lowered below the count: with 4 stored and a new target of 2, the
    // next call counts 5 and triggers.
    if (count >= target->second) {
        stored = 0;
        return true;
    }
    stored = count;
    return false;
}

} // namespace Plinth::Modules::Advertisement::Common
