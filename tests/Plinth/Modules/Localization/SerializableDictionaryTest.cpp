/*
 * Checks a dictionary that keeps its entries in insertion order and can be stored as two parallel
 * arrays, one of keys and one of values. OnBeforeSerialize fills the arrays from the map, and
 * OnAfterDeserialize rebuilds the map from them and then drops them. The arrays are optionals, so
 * a missing array can be told from an empty one. Arrays that don't pair up leave the map as it
 * was.
 */
#include "Plinth/Modules/Localization/SerializableDictionary.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using RevizIvuvo::Localization::Helpers::SerializableDictionary;
using RevizIvuvo::Localization::Helpers::StringStringDictionary;

std::vector<std::pair<std::string, std::string>> Entries(const StringStringDictionary& d) {
    return {d.begin(), d.end()};
}

TEST(SerializableDictionaryTest, KeepsInsertionOrderAndOverwritesInPlace) {
    StringStringDictionary d;
    d.Set("b", "1");
    d.Set("a", "2");
    // Setting "b" again replaces its value but keeps its first position, so "b" still comes before
    // "a".
    d.Set("b", "3");
    EXPECT_EQ(Entries(d), (std::vector<std::pair<std::string, std::string>>{{"b", "3"}, {"a", "2"}}));
    ASSERT_NE(d.Find("a"), nullptr);
    EXPECT_EQ(*d.Find("a"), "2");
    EXPECT_EQ(d.Find("c"), nullptr);
}

TEST(SerializableDictionaryTest, StoredFormRoundTrips) {
    StringStringDictionary d;
    d.Set("x", "1");
    d.Set("y", "2");
    d.OnBeforeSerialize();
    EXPECT_EQ(d.m_keys, (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(d.m_values, (std::vector<std::string>{"1", "2"}));

    StringStringDictionary loaded;
    // The key "k" is stored twice: the later value wins while the first position stays, which
    // gives k=later, then j=j.
    loaded.m_keys = std::vector<std::string>{"k", "j", "k"};
    loaded.m_values = std::vector<std::string>{"first", "j", "later"};
    loaded.OnAfterDeserialize();
    EXPECT_EQ(Entries(loaded), (std::vector<std::pair<std::string, std::string>>{{"k", "later"}, {"j", "j"}}));
    EXPECT_FALSE(loaded.m_keys.has_value()) << "arrays are dropped once read";
    EXPECT_FALSE(loaded.m_values.has_value());

    loaded.OnAfterDeserialize(); // nothing stored: the map stays
    EXPECT_EQ(loaded.Count(), 2u);
}

TEST(SerializableDictionaryTest, MismatchedStoredArraysLeaveEverythingAlone) {
    StringStringDictionary d;
    d.Set("old", "value");
    // Three keys against two values cannot be paired, so neither the map nor the arrays change.
    d.m_keys = std::vector<std::string>{"a", "b", "c"};
    d.m_values = std::vector<std::string>{"1", "2"};
    d.OnAfterDeserialize();
    EXPECT_EQ(Entries(d), (std::vector<std::pair<std::string, std::string>>{{"old", "value"}}));
    EXPECT_EQ(d.m_keys->size(), 3u);
    EXPECT_EQ(d.m_values->size(), 2u);

    // With only the keys present the load is skipped as well, and the old entry survives.
    d.m_values.reset();
    d.OnAfterDeserialize();
    EXPECT_EQ(d.Count(), 1u);
}

TEST(SerializableDictionaryTest, CopiesKeepOrder) {
    SerializableDictionary<int, std::string> source;
    source.Set(3, "c");
    source.Set(1, "a");
    SerializableDictionary<int, std::string> copy(source);
    SerializableDictionary<int, std::string> target;
    target.Set(9, "z");
    // CopyFrom replaces the target's contents instead of merging, so key 9 is gone afterwards. Key
    // 3 comes first in both copies, where a map sorted by key would begin with 1.
    target.CopyFrom(source);
    for (const auto* d : {&copy, &target}) {
        ASSERT_EQ(d->Count(), 2u);
        EXPECT_EQ(d->begin()->first, 3);
        EXPECT_EQ(*d->Find(1), "a");
        EXPECT_FALSE(d->Contains(9));
    }
}

} // namespace
