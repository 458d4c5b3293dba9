/*
 * Checks the helpers for collections, lists and maps. Random picks and shuffles are tested through
 * explicit seeds: equal seeds must give equal results, and a fixed range of seeds must reach the
 * possible outcomes. The map part covers lookups with a fallback, merging in place and building
 * new maps.
 */
#include "Plinth/CollectionHelper.h"

#include <gtest/gtest.h>

#include <forward_list>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

using namespace Plinth;

TEST(CollectionHelperTest, IsNullOrEmpty) {
    // A typed null pointer, as the helper has to know the collection type even when there is no
    // collection.
    const std::vector<int>* none = nullptr;
    EXPECT_TRUE(CollectionHelper::IsNullOrEmpty(none));
    EXPECT_TRUE(CollectionHelper::IsNullOrEmpty(std::vector<int>{}));
    EXPECT_FALSE(CollectionHelper::IsNullOrEmpty(std::vector<int>{1}));
    // A range without a size is asked for its first element.
    EXPECT_TRUE(CollectionHelper::IsNullOrEmpty(std::forward_list<int>{}));
    EXPECT_FALSE(CollectionHelper::IsNullOrEmpty(std::forward_list<int>{4}));
}

TEST(CollectionHelperTest, RandomElements) {
    const std::vector<int>* none = nullptr;
    EXPECT_FALSE(CollectionHelper::RandomElement(none).has_value());
    EXPECT_FALSE(CollectionHelper::RandomElement(std::vector<int>{}).has_value());
    // With one element the unseeded pick has a single possible result, so it can be compared
    // exactly.
    EXPECT_EQ(CollectionHelper::RandomElement(std::vector<int>{9}), 9);

    const std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8};
    std::set<int> seen;
    // The seeds are fixed, so the test does not vary from run to run. 200 draws over 8 elements
    // are meant to reach each one at least once.
    for (std::uint32_t seed = 0; seed < 200; ++seed) {
        auto pick = ListExtensions::RandomElement(list, seed);
        ASSERT_TRUE(pick.has_value());
        EXPECT_EQ(pick, ListExtensions::RandomElement(list, seed)) << "equal seeds, equal choices";
        seen.insert(*pick);
    }
    EXPECT_EQ(seen.size(), list.size()) << "every element can be drawn";
}

TEST(CollectionHelperTest, ShuffleKeepsTheElementsAndCanSwapTwo) {
    bool swapped = false;
    bool kept = false;
    // A pair has two orders, and both must turn up within the 64 seeds. A shuffle that always
    // swapped or never swapped would fail one of the checks.
    for (std::uint32_t seed = 0; seed < 64; ++seed) {
        std::vector<int> pair{1, 2};
        ListExtensions::Shuffle(pair, seed);
        swapped |= pair == std::vector<int>{2, 1};
        kept |= pair == std::vector<int>{1, 2};
    }
    EXPECT_TRUE(swapped);
    EXPECT_TRUE(kept);

    std::vector<int> a{1, 2, 3, 4, 5, 6, 7, 8, 9};
    std::vector<int> b = a;
    ListExtensions::Shuffle(a, 42u);
    ListExtensions::Shuffle(b, 42u);
    EXPECT_EQ(a, b);
    // A multiset ignores the order but counts duplicates, so a lost or doubled element would show.
    std::multiset<int> elements(a.begin(), a.end());
    EXPECT_EQ(elements, (std::multiset<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));

    std::vector<int> empty;
    ListExtensions::Shuffle(empty);
    EXPECT_TRUE(empty.empty());
}

TEST(DictionaryHelperTest, LookupsAndMerges) {
    std::map<std::string, int> counts{{"a", 1}, {"b", 2}};
    EXPECT_EQ(DictionaryHelper::TryGetValue(counts, "a"), 1);
    EXPECT_EQ(DictionaryHelper::TryGetValue(counts, "z"), 0);
    EXPECT_EQ(DictionaryHelper::TryGetValue(counts, "z", -1), -1);

    // Changes counts itself. For the shared key b the incoming 20 replaces 2, and the next step
    // builds on that result.
    DictionaryHelper::MergeFrom(counts, {{"b", 20}, {"c", 3}});
    EXPECT_EQ(counts, (std::map<std::string, int>{{"a", 1}, {"b", 20}, {"c", 3}}));

    // Returns a new map and asks the function about shared keys: a becomes 1 + 10 = 11. The keys
    // found on one side, b, c and d, keep their values.
    auto combined = DictionaryHelper::Combine(counts, {{"a", 10}, {"d", 4}}, [](int soFar, int next) { return soFar + next; });
    EXPECT_EQ(combined, (std::map<std::string, int>{{"a", 11}, {"b", 20}, {"c", 3}, {"d", 4}}));

    std::unordered_map<std::string, int> hours{{"x", 2}};
    auto texts = DictionaryHelper::ConvertValues(hours, [](int v) { return std::to_string(v) + "h"; });
    EXPECT_EQ(texts.at("x"), "2h");
}

} // namespace
