#pragma once
// What is left of the older custom event component: its rule and counter types, in the
// engine JSON form (enumerations as numbers) of the files "/conditions.et" and
// "/events.et" that the converter reads, and the component itself, which removes its own
// scene object as soon as it wakes. Main thread.
#include "Plinth/Serialization/JsonUtility.h"
#include "platform/engine/Component.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace OldBraskCustomEvents {

enum class BraskCustomEventTriggerType : std::int32_t {
    ENDGAME = 0,
    INTERSTITIAL = 1,
    STARTSESSION = 2,
    DAILYSESSION = 3,
    SECONDSPLAYED = 4,
};

/// The same numbers as the library's Metric, without ad revenue.
enum class BraskMetric : std::int32_t {
    LAUNCH_DAYS = 0,
    MINUTES_PLAYED = 1,
    LAUNCHES = 2,
    END_GAME_SCREEN = 3,
    INTERSTITIAL_RATIO = 4,
    ALL_ADS_RATIO = 5,
    DAYS_AFTER_INSTALL = 6,
};

class BraskRule {
public:
    BraskMetric metric = BraskMetric::LAUNCH_DAYS;
    float minValue = -1.0f;
    float maxValue = -1.0f;
    PLINTH_JSON_FIELDS(metric, minValue, maxValue)
};

/// A list that keeps its items in the serialized member "values".
class ListOfBraskRule {
public:
    std::vector<BraskRule> values;
    PLINTH_JSON_FIELDS(values)
};

class BraskComposedRule {
public:
    std::string name;
    std::vector<ListOfBraskRule> conditions;
    BraskRule limit;
    /// Names compare exactly.
    bool operator==(const BraskComposedRule& other) const { return name == other.name; }
    PLINTH_JSON_FIELDS(name, conditions, limit)
};

/// A dictionary stored as its keys and values in two lists, paired by position.
template <class K, class V>
class SerializableDictionary {
public:
    std::vector<K> keys;
    std::vector<V> values;

    /// The entries pair by pair, in stored order. Throws std::runtime_error when the two
    /// lists differ in length.
    std::vector<std::pair<K, V>> GetEntries() const;

    PLINTH_JSON_FIELDS(keys, values)
};

/// Every known rule with whether it was triggered: "/conditions.et".
using DictionaryOfBraskComposedRulesBoolean = SerializableDictionary<BraskComposedRule, bool>;
/// The counters: "/events.et".
using DictionaryOfBraskCustomEventTriggerTypeLong = SerializableDictionary<BraskCustomEventTriggerType, std::int64_t>;

/// The older component. It removes its own scene object when it wakes; nothing else of
/// it runs.
class BraskCustomEvents final : public Engine::Component {
public:
    /// The older preference keys, by number.
    enum class BraskCustomPrefsPaths : std::int32_t {
        PrefsTimeDayInstallationCustomEvents = 0,
        PrefsTotalTimePlayed = 1,
        PrefsStartSessionTimeStamp = 2,
        PrefsDailySessionTimeStamp = 3,
    };

protected:
    void Awake() override;
};

// ---------------------------------------------------------------------------------------

template <class K, class V>
std::vector<std::pair<K, V>> SerializableDictionary<K, V>::GetEntries() const {
    if (keys.size() != values.size()) {
        throw std::runtime_error("there are " + std::to_string(keys.size()) + " keys and " +
                                 std::to_string(values.size()) +
                                 " values after deserialization. Make sure that both key and value types are "
                                 "serializable.");
    }
    std::vector<std::pair<K, V>> entries;
    entries.reserve(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        entries.emplace_back(keys[i], values[i]);
    }
    return entries;
}

} // namespace OldBraskCustomEvents
