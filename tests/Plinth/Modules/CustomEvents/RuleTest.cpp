/*
 * Checks how custom event rules are evaluated against a fake set of counters. It works from the
 * inside out: first the bare bounds check on plain numbers, then reading one counter for a metric,
 * then a single rule that joins the two, and last composed rules with a limit and lists of
 * conditions. The final test reads composed rules from JSON, evaluates them with the same Check
 * and writes them out again.
 */
#include "Plinth/Modules/CustomEvents/Rule.h"

#include "CustomEventsFakes.h"
#include "Plinth/DataCache.h"
#include "Plinth/Modules/CustomEvents/CustomEventLibData.h"

#include <gtest/gtest.h>

#include <limits>

namespace CustomEventsTest {

using Plinth::DataCache;
using Plinth::Modules::CustomEvents::ComposedRule;
using Plinth::Modules::CustomEvents::ListOfRule;
using Plinth::Modules::CustomEvents::Metric;
using Plinth::Modules::CustomEvents::RemoteConfig;
using Plinth::Modules::CustomEvents::Rule;

// One row of the bounds table, filled by position, so the order of the fields matters: {2, 5, 5,
// false} says that a rule from 2 to 5 rejects 5.
struct BoundsCase {
    float Min;
    float Max;
    float Value;
    bool Holds;
};

class RuleBoundsTest : public ::testing::TestWithParam<BoundsCase> {};

// The rows have no names and show up only as numbers in the test output, so the message prints the
// three inputs of a failing row.
TEST_P(RuleBoundsTest, HoldsInsideItsBounds) {
    const BoundsCase& c = GetParam();
    EXPECT_EQ(Rule::Holds(c.Value, c.Min, c.Max), c.Holds)
        << "min " << c.Min << " max " << c.Max << " value " << c.Value;
}

// The minimum is ignored only when it is 0 or less and a positive maximum is set: -100 passes {-3,
// 5}, while -0.5 fails {0, 0}. A maximum of 0 or less means there is none.
INSTANTIATE_TEST_SUITE_P(Table, RuleBoundsTest,
                         ::testing::Values(
                             // No upper bound: v >= min.
                             BoundsCase{3, 0, 3, true}, BoundsCase{3, 0, 2, false}, BoundsCase{3, -1, 3, true},
                             BoundsCase{3, -1, 2, false},
                             // Both bounds: min <= v < max.
                             BoundsCase{2, 5, 2, true}, BoundsCase{2, 5, 4.9f, true}, BoundsCase{2, 5, 5, false},
                             BoundsCase{2, 5, 1.9f, false},
                             // Upper bound only (min 0 or less): v < max, whatever min is.
                             BoundsCase{0, 5, 0, true}, BoundsCase{0, 5, 5, false}, BoundsCase{-3, 5, -1, true},
                             BoundsCase{-3, 5, -100, true},
                             // Both 0: every non-negative value; -1 and -1: every value of -1 or more.
                             BoundsCase{0, 0, 0, true}, BoundsCase{0, 0, -0.5f, false},
                             BoundsCase{-1, -1, -1, true}, BoundsCase{-1, -1, -2, false}));

// Each metric reads its own counter; started games are read by none.
TEST(RuleMetricTest, EachMetricReadsItsValue) {
    FakeMetrics lib;
    // The counters get different numbers, so a metric that reads the wrong one can't pass by
    // chance, and the 99 for started games matches no row.
    lib.DailySessions = 11;
    lib.MinutesPlayed = 12;
    lib.Sessions = 13;
    lib.EndGames = 14;
    lib.Interstitial = 0.25f;
    lib.AllAds = 0.5f;
    lib.DaysSinceInstallation = 16;
    lib.StartGames = 99;
    // Ltv counts in millionths while the metric reads in whole units, so 1'500'000 has to come out
    // as 1.5.
    lib.Ltv = 1'500'000;
    // The last row passes 42 as a metric and expects -1. By the bounds table, a rule with both
    // bounds at -1 would still accept that reading, and one with both at 0 would not.
    const std::vector<std::pair<Metric, float>> table = {
        {Metric::LaunchDays, 11.0f},       {Metric::MinutesPlayed, 12.0f}, {Metric::Launches, 13.0f},
        {Metric::EndGameScreen, 14.0f},    {Metric::InterstitialRatio, 0.25f}, {Metric::AllAdsRatio, 0.5f},
        {Metric::DaysAfterInstall, 16.0f}, {Metric::AdRevenue, 1.5f},      {static_cast<Metric>(42), -1.0f}};
    for (const auto& [metric, expected] : table) {
        EXPECT_FLOAT_EQ(Rule::ReadMetric(metric, lib), expected) << static_cast<int>(metric);
    }
    // The outer parentheses are needed because the macro would otherwise take the commas inside
    // the braces as separators between its own arguments.
    EXPECT_TRUE((Rule{Metric::AdRevenue, 0, 0}.Check(lib)));
    Rule revenue;
    revenue.Metric = Metric::AdRevenue;
    // Only the minimum changes here; the default maximum of -1 leaves the upper side open. Revenue
    // of 1.5 meets 1.5 exactly and misses 1.6, so neither the bound nor the reading may be rounded
    // to a whole number.
    revenue.MinValue = 1.5f;
    EXPECT_TRUE(revenue.Check(lib));
    revenue.MinValue = 1.6f;
    EXPECT_FALSE(revenue.Check(lib));
}

TEST(RuleMetricTest, DefaultRuleHoldsForEveryCounterAndIntegerBoundsAreKept) {
    FakeMetrics lib;
    const Rule defaults;
    EXPECT_EQ(defaults.Metric, Metric::LaunchDays);
    EXPECT_FLOAT_EQ(defaults.MinValue, -1.0f);
    EXPECT_FLOAT_EQ(defaults.MaxValue, -1.0f);
    EXPECT_TRUE(defaults.Check(lib));
    const Rule bounded(Metric::Launches, 2, 5);
    EXPECT_FLOAT_EQ(bounded.MinValue, 2.0f);
    EXPECT_FLOAT_EQ(bounded.MaxValue, 5.0f);
    lib.Sessions = 4;
    EXPECT_TRUE(bounded.Check(lib));
    lib.Sessions = 5;
    EXPECT_FALSE(bounded.Check(lib));
}

// Composed rules: the limit always, then any one of the condition lists, each all of its rules.
class ComposedRuleTest : public ::testing::Test {
protected:
    // A std::nullopt element stands for a rule that the remote value left null.
    static ListOfRule List(std::vector<std::optional<Rule>> rules) { return ListOfRule{std::move(rules)}; }
    static ComposedRule Composed(std::optional<Rule> limit, std::vector<std::optional<ListOfRule>> conditions) {
        ComposedRule rule;
        rule.Name = "event";
        rule.Limit = limit;
        rule.Conditions = std::move(conditions);
        return rule;
    }
    FakeMetrics _lib;
};

TEST_F(ComposedRuleTest, LimitAndAnyConditionList) {
    // These counts decide each case below: 3 launches meet threeLaunches, and 1 finished game
    // misses the 5 of fiveGames.
    _lib.Sessions = 3;
    _lib.EndGames = 1;
    const Rule always;
    const Rule threeLaunches(Metric::Launches, 3, 0);
    const Rule fiveGames(Metric::EndGameScreen, 5, 0);
    const Rule tooManyLaunches(Metric::Launches, 0, 3); // fails at 3

    EXPECT_TRUE(Composed(always, {List({threeLaunches})}).Check(_lib));
    EXPECT_FALSE(Composed(tooManyLaunches, {List({threeLaunches})}).Check(_lib)) << "the limit fails";
    EXPECT_FALSE(Composed(always, {List({threeLaunches, fiveGames})}).Check(_lib)) << "a list needs all rules";
    EXPECT_TRUE(Composed(always, {List({fiveGames}), List({threeLaunches})}).Check(_lib)) << "any list";
    // Any-of over no lists is false, while all-of over no rules is true, so an empty outer list
    // and an empty inner list give opposite answers.
    EXPECT_FALSE(Composed(always, {}).Check(_lib)) << "no list never fires";
    EXPECT_TRUE(Composed(always, {List({})}).Check(_lib)) << "an empty list holds";
    // Incomplete rules never fire.
    EXPECT_FALSE(Composed(std::nullopt, {List({threeLaunches})}).Check(_lib)) << "no limit";
    EXPECT_FALSE(Composed(always, {std::nullopt}).Check(_lib)) << "a null list";
    EXPECT_FALSE(Composed(always, {List({threeLaunches, std::nullopt})}).Check(_lib)) << "a null rule";
    // A null list counts as one that fails; it must not end the search through the lists after it.
    EXPECT_TRUE(Composed(always, {std::nullopt, List({threeLaunches})}).Check(_lib)) << "a later list still counts";
}

TEST_F(ComposedRuleTest, NamesCompareIgnoringCase) {
    ComposedRule a;
    ComposedRule b;
    EXPECT_EQ(a, b) << "both empty";
    a.Name = "Level_Five";
    EXPECT_NE(a, b) << "an empty name never equals a non-empty one";
    b.Name = "level_FIVE";
    EXPECT_EQ(a, b);
    b.Name = "level_six";
    EXPECT_NE(a, b);
    EXPECT_EQ(a.ToString(), "Level_Five");
}

// The remote value as the rules record: member names of the metric (any case) or its
// number, nulls where the remote value leaves something out.
TEST_F(ComposedRuleTest, ReadsTheRemoteForm) {
    const auto config = DataCache::Deserialize<RemoteConfig>(R"({"Conditions":[
        {"Name":"three_launches","Conditions":[[{"Metric":"Launches","MinValue":3,"MaxValue":0}]],
         "Limit":{"Metric":"daysafterinstall","MinValue":0,"MaxValue":30}},
        {"Name":"no_limit","Conditions":[[]]},
        {"Name":"odd","Conditions":[null,[null]],"Limit":{"Metric":7,"MinValue":-1,"MaxValue":-1}}]})");
    // Asserted, not just expected, because the lines below index into the list.
    ASSERT_EQ(config.Conditions.size(), 3u);
    const ComposedRule& first = config.Conditions[0];
    EXPECT_EQ(first.Name, "three_launches");
    ASSERT_TRUE(first.Limit.has_value());
    EXPECT_EQ(first.Limit->Metric, Metric::DaysAfterInstall);
    EXPECT_FLOAT_EQ(first.Limit->MaxValue, 30.0f);
    ASSERT_EQ(first.Conditions.size(), 1u);
    ASSERT_TRUE(first.Conditions[0].has_value());
    ASSERT_EQ(first.Conditions[0]->Rules.size(), 1u);
    EXPECT_EQ(first.Conditions[0]->Rules[0]->Metric, Metric::Launches);
    _lib.Sessions = 3;
    EXPECT_TRUE(first.Check(_lib));
    // This entry has one empty list, which would hold, so the missing limit alone makes the check
    // fail.
    EXPECT_FALSE(config.Conditions[1].Check(_lib)) << "no limit";
    EXPECT_EQ(config.Conditions[2].Limit->Metric, Metric::AdRevenue);
    EXPECT_FALSE(config.Conditions[2].Check(_lib)) << "only null lists and rules";

    // Written back in the same form.
    const auto again = DataCache::Deserialize<RemoteConfig>(DataCache::Serialize(config));
    // Two written texts are compared, as the input is no usable reference: it spells one metric in
    // lower case and gives another as a number, and the parsed enum keeps neither spelling.
    EXPECT_EQ(DataCache::Serialize(again), DataCache::Serialize(config));
}

} // namespace CustomEventsTest
