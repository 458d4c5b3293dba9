// The inventory's records: the configuration's JSON forms and the list helpers.
#include "Plinth/Modules/Inventory/Inventory.h"
#include "Plinth/Modules/Inventory/InventoryExtension.h"
#include "Plinth/Modules/Inventory/MockInventory.h"
#include "Plinth/Serialization/DataFormatException.h"
#include "Plinth/Serialization/JsonSerializer.h"

#include <gtest/gtest.h>

namespace InventoryItemsTest {
namespace {

using Plinth::Modules::Inventory::HookConfig;
using Plinth::Modules::Inventory::Inventory;
using Plinth::Modules::Inventory::InventoryExtension;
using Plinth::Modules::Inventory::ItemConfig;
using Plinth::Serialization::JsonException;
using Plinth::Serialization::JsonSerializer;

// An entry that names only its ItemId reads as one permanent item: count 1, seconds 0, flag true.
// Hook data may come in two shapes and ends as text in both: an object is written back without its
// spaces, while a string is unescaped and taken as it is.
TEST(InventoryConfigJsonTest, AbsentMembersKeepTheDefaultsAndHookDataKeepsItsText) {
    const auto config = JsonSerializer::Deserialize<Inventory::Config>(
        R"({"InitialItems":[{"ItemId":"item_coin"}],)"
        R"("Hooks":[{"ItemId":"chest","Hook":"hook_first_not_exist","Data":{"Items": [ {"ItemId":"a"} ]}},)"
        R"({"ItemId":"box","Hook":"hook_first_not_exist","Data":"{\"Items\":[]}"}]})");
    EXPECT_EQ(config.InitialItems, (std::vector<ItemConfig>{{"item_coin", 1, 0, true}}));
    ASSERT_EQ(config.Hooks.size(), 2u);
    EXPECT_EQ(config.Hooks[0].Data, R"({"Items":[{"ItemId":"a"}]})"); // compact
    EXPECT_EQ(config.Hooks[1].Data, R"({"Items":[]})");                // a string holds the text
    EXPECT_TRUE(config.Capacities.empty());
}

// The four inputs lack Data, lack Hook, give a number as ItemId and put null in place of an entry.
// One bad hook entry fails the whole configuration, so a caller never gets a partly read one.
TEST(InventoryConfigJsonTest, AHookEntryNeedsAllThreeMembersAndTextNames) {
    for (const char* json : {R"({"Hooks":[{"ItemId":"a","Hook":"h"}]})", R"({"Hooks":[{"ItemId":"a","Data":{}}]})",
                             R"({"Hooks":[{"ItemId":1,"Hook":"h","Data":{}}]})", R"({"Hooks":[null]})"}) {
        EXPECT_THROW(JsonSerializer::Deserialize<Inventory::Config>(json), JsonException) << json;
    }
}

// Data goes out as an escaped string, a form the reader also accepts. Empty data is written as
// "{}", not as an empty string.
TEST(InventoryConfigJsonTest, AWrittenHookEntryCarriesItsDataAsAString) {
    EXPECT_EQ(JsonSerializer::Serialize(HookConfig{"a", "h", R"({"Items":[]})"}),
              R"({"ItemId":"a","Hook":"h","Data":"{\"Items\":[]}"})");
    EXPECT_EQ(JsonSerializer::Serialize(HookConfig{"a", "h", ""}), R"({"ItemId":"a","Hook":"h","Data":"{}"})");
}

// Counts always add up: a goes 2 + 3 + 1 = 6. Seconds depend on the flag of the incoming entry:
// true extends (10 + 5 = 15), false replaces (15 becomes 4). The flag already in the list stays
// true. For b, added by the second call, 7 + 1 = 8.
TEST(InventoryExtensionTest, ItemConfigListsAddCountsAndSetOrExtendSeconds) {
    std::vector<ItemConfig> items = {{"a", 2, 10, true}};
    InventoryExtension::AddItem(items, "a", 3, 5, true);
    InventoryExtension::AddItem(items, "b", 1, 7, true);
    InventoryExtension::AddItems(items, {{"a", 1, 4, false}, {"b", 1, 1, true}});
    EXPECT_EQ(items, (std::vector<ItemConfig>{{"a", 6, 4, true}, {"b", 2, 8, true}}));
}

// The mock needs no engine, store or Initialize. It still limits counts: 9 gems against a capacity
// of 5 leave 5, so taking 6 is refused and taking 2 works.
TEST(MockInventoryTest, KeepsCountsCapacitiesAndExpiriesWithoutEvents) {
    Plinth::Modules::Inventory::MockInventory inventory;
    int events = 0;
    auto token = inventory.ItemAdded().Subscribe([&](const std::string&, int) { ++events; });
    inventory.SetItemsCapacity("gem", 5);
    inventory.AddItem("gem", 9);
    EXPECT_EQ(inventory.GetItemsCount("gem"), 5);
    EXPECT_FALSE(inventory.RemoveItem("gem", 6));
    EXPECT_TRUE(inventory.RemoveItem("gem", 2));
    inventory.AddItemConfig({"boost", 1, 60, true});
    ASSERT_EQ(inventory.GetTemporaryItems().size(), 1u);
    EXPECT_TRUE(InventoryExtension::HasTemporaryItem(inventory, "boost"));
    EXPECT_TRUE(inventory.RemoveTemporaryItem(inventory.GetTemporaryItems()[0]));
    EXPECT_FALSE(inventory.IsHook("gem"));
    EXPECT_EQ(events, 0);
}

} // namespace
} // namespace InventoryItemsTest
