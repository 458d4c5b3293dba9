/*
 * Tests event rules against the numbers an ICustomEventLib reports at that moment. A check runs
 * downwards: the composed rule tests its Limit, then its lists, a list tests its rules, and each
 * rule reads one metric as a float and compares it with its bounds. No state is kept between
 * checks.
 */
#include "Plinth/Modules/CustomEvents/Rule.h"

#include "Plinth/Modules/CustomEvents/ICustomEventLib.h"
#include "Plinth/StringHelper.h"

#include <algorithm>

namespace Plinth::Modules::CustomEvents {

float Rule::ReadMetric(enum Metric metric, const ICustomEventLib& lib) {
    switch (metric) {
    case Metric::LaunchDays:
        return static_cast<float>(lib.TotalDailySessions());
    case Metric::MinutesPlayed:
        return static_cast<float>(lib.TotalMinutesPlayed());
    case Metric::Launches:
        return static_cast<float>(lib.NumSessionsPlayedSinceInstallation());
    case Metric::EndGameScreen:
        return static_cast<float>(lib.TotalEndGame());
    case Metric::InterstitialRatio:
        return lib.InterstitialRatio();
    case Metric::AllAdsRatio:
        return lib.AllAdsRatio();
    case Metric::DaysAfterInstall:
        return static_cast<float>(lib.NumDaysSinceInstallation());
    // 2,500,000 micros become 2.5, so the bounds of such a rule are in currency units.
    case Metric::AdRevenue:
        // In double first: micros of a large revenue lose their units in a float.
        return static_cast<float>(static_cast<double>(lib.CumulativeLtv()) * FromMicros);
    }
    return -1.0f;
}

bool Rule::Holds(float value, float minValue, float maxValue) {
    if (maxValue <= 0.0f) {
        return value >= minValue;
    }
    // The upper bound is exclusive: with bounds 3 and 5, a value of 3 holds and 5 does not.
    if (minValue > 0.0f) {
        return minValue <= value && value < maxValue;
    }
    return value < maxValue;
}

bool Rule::Check(const ICustomEventLib& lib) const { return Holds(ReadMetric(Metric, lib), MinValue, MaxValue); }

// Stops at the first rule that fails, so later metrics are not read.
bool ListOfRule::Check(const ICustomEventLib& lib) const {
    return std::all_of(Rules.begin(), Rules.end(),
                       [&](const std::optional<Rule>& rule) { return rule && rule->Check(lib); });
}

// An empty Conditions fails, but a Conditions entry that is an empty list holds, which leaves
// Limit as the only test.
bool ComposedRule::Check(const ICustomEventLib& lib) const {
    if (!Limit || !Limit->Check(lib)) {
        return false;
    }
    return std::any_of(Conditions.begin(), Conditions.end(),
                       [&](const std::optional<ListOfRule>& list) { return list && list->Check(lib); });
}

// Conditions and Limit take no part: two rules with one name are equal whatever they test.
bool ComposedRule::operator==(const ComposedRule& other) const { return SameRuleName(Name, other.Name); }

bool SameRuleName(const std::string& a, const std::string& b) { return StringHelper::EqualsIgnoreCaseAscii(a, b); }

bool ContainsRuleName(const std::vector<std::string>& names, const std::string& name) {
    return std::any_of(names.begin(), names.end(), [&](const std::string& entry) { return SameRuleName(entry, name); });
}

} // namespace Plinth::Modules::CustomEvents

namespace Plinth::Serialization {

// Writes the bare array, without an object around it; Read expects the same shape, so the two must
// change together.
Json JsonConverter<Modules::CustomEvents::ListOfRule>::Write(const Modules::CustomEvents::ListOfRule& value) {
    return JsonSerializer::ToJson(value.Rules);
}

void JsonConverter<Modules::CustomEvents::ListOfRule>::Read(const Json& json, Modules::CustomEvents::ListOfRule& value) {
    JsonSerializer::FromJson(json, value.Rules);
}

} // namespace Plinth::Serialization
