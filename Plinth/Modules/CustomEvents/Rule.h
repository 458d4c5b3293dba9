#pragma once
// The remote rules of custom events. A Rule is one condition on one metric; a ListOfRule
// holds when all its rules hold; a ComposedRule names one custom event, which fires when
// its Limit holds and at least one of its Conditions lists holds.
//
// Incomplete rules from outside never fire: a composed rule without a Limit, a list given
// as null and a null rule inside a list all fail their test.
#include "Plinth/Modules/CustomEvents/Metric.h"
#include "Plinth/Serialization/JsonSerializer.h"

#include <optional>
#include <string>
#include <vector>

namespace Plinth::Modules::CustomEvents {

class ICustomEventLib;

class Rule {
public:
    /// Micros to currency units, for the AdRevenue metric.
    static constexpr double FromMicros = 0.000001;

    ::Plinth::Modules::CustomEvents::Metric Metric = Metric::LaunchDays;
    float MinValue = -1.0f;
    /// 0 or less: no upper bound.
    float MaxValue = -1.0f;

    Rule() = default;
    Rule(enum Metric metric, int minValue, int maxValue)
        : Metric(metric), MinValue(static_cast<float>(minValue)), MaxValue(static_cast<float>(maxValue)) {}

    /// The metric's current value; -1 for a metric outside the enumeration.
    static float ReadMetric(enum Metric metric, const ICustomEventLib& lib);
    /// Without an upper bound: v >= min. With one: min <= v < max when min is above 0,
    /// else v < max.
    static bool Holds(float value, float minValue, float maxValue);
    bool Check(const ICustomEventLib& lib) const;

    PLINTH_JSON_FIELDS(Metric, MinValue, MaxValue)
};

/// All of its rules, tested in order; an empty list holds. Written as a JSON array.
class ListOfRule {
public:
    std::vector<std::optional<Rule>> Rules; ///< a null entry fails the list

    bool Check(const ICustomEventLib& lib) const;
};

class ComposedRule {
public:
    /// The event name sent to the analytics services and the rule's identity in the lists.
    std::string Name;
    std::vector<std::optional<ListOfRule>> Conditions; ///< alternatives; a null entry never holds
    std::optional<Rule> Limit;                         ///< must hold in any case; none: never fires

    /// Limit first, then the first list of Conditions that holds; no list: fails.
    bool Check(const ICustomEventLib& lib) const;
    /// Both names empty, or both non-empty and equal ignoring case.
    bool operator==(const ComposedRule& other) const;
    /// The text form of a rule is its name.
    const std::string& ToString() const { return Name; }

    PLINTH_JSON_FIELDS(Name, Conditions, Limit)
};

/// Event names compare ignoring (ASCII) case, wherever the library compares them.
bool SameRuleName(const std::string& a, const std::string& b);
/// Whether `names` holds `name`, ignoring case.
bool ContainsRuleName(const std::vector<std::string>& names, const std::string& name);

} // namespace Plinth::Modules::CustomEvents

namespace Plinth::Serialization {

template <>
struct JsonConverter<Modules::CustomEvents::ListOfRule> {
    static Json Write(const Modules::CustomEvents::ListOfRule& value);
    static void Read(const Json& json, Modules::CustomEvents::ListOfRule& value);
};

} // namespace Plinth::Serialization
