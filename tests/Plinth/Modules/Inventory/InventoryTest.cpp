// The inventory over the real cloud data store: counts and capacities, temporary items on a
// set clock, the remote configuration, hooks, the merge with the cloud copy and restarts.
#include "InventoryTestSupport.h"

#include "Plinth/DataCacheLite.h"
#include "Plinth/Exceptions.h"
#include "Plinth/Modules/Inventory/ArgumentException.h"
#include "Plinth/Modules/Inventory/InventoryExtension.h"
#include "Plinth/PlinthTestSupport.h"
#include "platform/engine/PlayerPrefs.h"
#include "support/TempFolder.h"

#include <limits>
#include <optional>
#include <stdexcept>

namespace InventoryTest {
namespace {

using Plinth::DataCacheLite;
using Plinth::Modules::Inventory::ArgumentException;
using Plinth::Modules::Inventory::InventoryCoinsExtension;
using Plinth::Modules::Inventory::InventoryExtension;
using Plinth::Modules::Inventory::Item;
using Plinth::Modules::Inventory::TempItem;

// Searches each captured message for a fragment, so a test can check the part that matters without
// spelling out the whole line.
bool LogHas(const PlinthTest::LogCapture& log, const std::string& part) {
    return std::any_of(log.Entries().begin(), log.Entries().end(),
                       [&](const auto& e) { return e.Message.find(part) != std::string::npos; });
}

// Counts and capacities ------------------------------------------------------------------------

struct CapacityCase {
    std::string Name;
    int Capacity; ///< configured after `Held` was granted; 0 or below: no limit
    int Held;
    // Granted after the capacity is in force; this is the step whose result is checked.
    int Add;
    int ExpectedCount;
    // The change of the held count, not the requested amount, so it can be 0 or negative when the
    // capacity cuts in.
    int ExpectedEvent; ///< the count ItemAdded reports
};

// Runs one body over the CapacityCase rows, each on a new fixture and therefore on an empty
// inventory.
class InventoryCapacityTest : public InventoryFixture, public ::testing::WithParamInterface<CapacityCase> {};
class InventoryItemsTest : public InventoryFixture {};

// Held is granted before the capacity is configured, because a grant made afterwards would be cut
// and the row with 12 held against a capacity of 10 could not be set up.
TEST_P(InventoryCapacityTest, AGrantStopsAtTheCapacity) {
    const CapacityCase& row = GetParam();
    if (row.Held > 0) {
        _inventory->AddItem("gem", row.Held);
    }
    ApplyConfig(R"({"Capacities":[{"ItemId":"gem","Capacity":)" + std::to_string(row.Capacity) + "}]}");
    // Forgets the events of the setup grant, so the checks below see only the grant under test.
    ClearRecords();

    _inventory->AddItem("gem", row.Add);

    EXPECT_EQ(_inventory->GetItemsCount("gem"), row.ExpectedCount);
    // ItemAdded is raised exactly once in each row, even when nothing fits: at the capacity it
    // reports 0, and InventoryChanged still follows once.
    EXPECT_EQ(_adds, (Events{{"gem", row.ExpectedEvent}}));
    EXPECT_EQ(_changes, 1);
}

// Doubles as the value GetItemsCapacity reports for an item without a limit.
constexpr int Max = std::numeric_limits<int>::max();

// The reported count is the new count minus the old one. With 9 held, capacity 10 and a grant of
// 3, the sum 12 is cut to 10 and the event says 1. With 12 held and a grant of 1, the count drops
// to 10 and the event says -2, so listeners must not assume a positive number.
INSTANTIATE_TEST_SUITE_P(
    Rows, InventoryCapacityTest,
    ::testing::Values(CapacityCase{"BelowTheCapacity", 10, 7, 2, 9, 2}, CapacityCase{"UpToTheCapacity", 10, 9, 3, 10, 1},
                      CapacityCase{"AtTheCapacity", 10, 10, 1, 10, 0},
                      CapacityCase{"LoweredBelowTheHeldCount", 10, 12, 1, 10, -2},
                      CapacityCase{"ZeroMeansNoLimit", 0, 5, 1000, 1005, 1000},
                      CapacityCase{"NegativeMeansNoLimit", -3, 5, 1000, 1005, 1000},
                      // Added in 64 bits: the sum would wrap in 32.
                      CapacityCase{"NearTheLimitWithoutCapacity", 0, Max - 1, Max, Max, 1},
                      CapacityCase{"LargeGrantOverACapacity", 100, 50, Max, 100, 50}),
    [](const auto& info) { return info.param.Name; });

// A configured capacity of 0 and an item missing from the list give the same answer, the largest
// int, so callers can compare against the result without a special case.
TEST_F(InventoryItemsTest, ReportsTheCapacityOrNoLimit) {
    ApplyConfig(R"({"Capacities":[{"ItemId":"gem","Capacity":10},{"ItemId":"none","Capacity":0}]})");
    EXPECT_EQ(_inventory->GetItemsCapacity("gem"), 10);
    EXPECT_EQ(_inventory->GetItemsCapacity("none"), Max);
    EXPECT_EQ(_inventory->GetItemsCapacity("other"), Max);
}

// A zero grant returns before anything is listed, raised or stored. A zero removal counts as a
// success and is just as silent.
TEST_F(InventoryItemsTest, ZeroCountsChangeNothingAndRemovalsNeedEnough) {
    _inventory->AddItem("gem", 0);
    EXPECT_TRUE(_inventory->GetItems().empty());
    EXPECT_EQ(_changes, 0);
    EXPECT_TRUE(_adds.empty());
    EXPECT_FALSE(_cloud->LoadString(Inventory::DataKey).has_value()); // nothing saved

    _inventory->AddItem("gem", 5);
    ClearRecords();
    EXPECT_TRUE(_inventory->RemoveItem("gem", 0));
    // Removal is all or nothing: asking for 6 of 5 takes none, and an item never held behaves like
    // one with a count of 0.
    EXPECT_FALSE(_inventory->RemoveItem("gem", 6));
    EXPECT_FALSE(_inventory->RemoveItem("absent", 1));
    EXPECT_EQ(_changes, 0);
    EXPECT_TRUE(_inventory->RemoveItem("gem", 5));
    EXPECT_EQ(_removes, (Events{{"gem", 5}}));
    EXPECT_EQ(_changes, 1);
    // Because the entry remains at 0, code that walks GetItems must look at the count and not take
    // presence for possession.
    EXPECT_EQ(_inventory->GetItems(), (std::vector<Item>{{"gem", 0}})); // stays listed
}

// Each refusal must come before any change, which the comparison with the copy taken up front
// proves. An empty id is reported with the wording for a null one.
TEST_F(InventoryItemsTest, BadArgumentsAreRefusedAndLeaveTheRecord) {
    _inventory->AddItem("gem", 1);
    const Inventory::Data before = _inventory->GetData();
    // Fails when the call returns normally. Another exception type is not caught here and fails
    // the test through the framework.
    auto expectArgument = [](const std::function<void()>& call, const std::string& message, const std::string& param) {
        try {
            call();
            ADD_FAILURE() << "no error for " << param;
        } catch (const ArgumentException& error) {
            EXPECT_EQ(error.what(), message);
            EXPECT_EQ(error.GetParamName(), param);
        }
    };
    expectArgument([&] { _inventory->AddItem("", 1); }, "Item id cannot be null", "itemId");
    expectArgument([&] { _inventory->AddItem("gem", -1); }, "Argument cannot be negative", "count");
    expectArgument([&] { _inventory->RemoveItem("gem", -1); }, "Argument cannot be negative", "count");
    expectArgument([&] { _inventory->RemoveItem("", 1); }, "Item id cannot be null", "itemId");
    expectArgument([&] { _inventory->AddTemporaryItem("", 5, true); }, "Item id cannot be null", "itemId");
    expectArgument([&] { (void)_inventory->GetItemsCount(""); }, "Item id cannot be null", "itemId");
    expectArgument([&] { (void)_inventory->IsHook(""); }, "Item id cannot be null", "itemId");
    expectArgument([&] { (void)_inventory->GetHookHandler(""); }, "Item id cannot be null", "itemId");
    // Compares the whole record, temporary items and the initial-items flag included, not just the
    // gem count.
    EXPECT_EQ(_inventory->GetData(), before);
}

// Coins are an ordinary item under the id item_coin, so one coin grant exercises the common save
// path.
TEST_F(InventoryItemsTest, EveryChangeIsSavedAndSynchronized) {
    InventoryCoinsExtension::AddCoins(*_inventory, 30);
    const auto stored = DataCacheLite::Deserialize<Inventory::Data>(*_cloud->LoadString(Inventory::DataKey));
    EXPECT_EQ(stored->Items, (std::vector<Item>{{"item_coin", 30}}));
    EXPECT_TRUE(_cloud->GetCache().SendToCloudQueue.empty()); // pushed at once
    // Pins the exact stored text, including member names and their order. Changing the record's
    // layout breaks this check and should prompt a look at records already saved on devices.
    EXPECT_EQ(*_cloud->LoadString(Inventory::DataKey),
              R"({"InitialItemsAdded":false,"Items":[{"ItemId":"item_coin","Count":30}],"TempItems":[]})");
}

// Holding exactly the price is enough. The refused attempt to spend 31 takes nothing, so the later
// 12 leaves 30 - 12 = 18.
TEST_F(InventoryItemsTest, CoinsAreSpentOnlyWhenEnoughAreHeld) {
    InventoryCoinsExtension::AddCoins(*_inventory, 30);
    EXPECT_TRUE(InventoryCoinsExtension::IsEnoughCoins(*_inventory, 30));
    EXPECT_FALSE(InventoryCoinsExtension::SpendCoins(*_inventory, 31));
    EXPECT_TRUE(InventoryCoinsExtension::SpendCoins(*_inventory, 12));
    EXPECT_EQ(InventoryCoinsExtension::GetCoins(*_inventory), 18);
}

// Creating the instance is allowed on its own, but its operations need Initialize first. A failed
// Initialize with null dependencies must also leave the frame update harmless.
TEST(InventoryWithoutStartTest, UseBeforeInitializeIsRefused) {
    BpTest::EngineTestContext engine;
    Inventory* inventory = Inventory::CreateInstance();
    EXPECT_THROW(inventory->AddItem("gem", 1), Plinth::ModuleNotInitializedException);
    EXPECT_THROW(inventory->ClearInventory(), Plinth::ModuleNotInitializedException);
    EXPECT_THROW(inventory->Initialize(nullptr, nullptr, nullptr), std::invalid_argument);
    engine.Step(); // the expiry check waits for initialization
}

// Temporary items on a set clock ---------------------------------------------------------------------

class InventoryTemporaryTest : public InventoryFixture {
protected:
    // Gives the expiry in the binary form TempItem stores, so expected entries can be written as
    // seconds from the fixture's start.
    std::int64_t Expiry(int secondsAfterStart) const {
        return (StartTime() + std::chrono::seconds(secondsAfterStart)).ToBinary();
    }
};

// With the flag true the seconds go onto an existing entry, here the first: 60 + 30 = 90. With
// false a separate entry is made even though boost is already there, so one id can be listed
// several times. The events report the seconds of each call, not the resulting total.
TEST_F(InventoryTemporaryTest, GrantsExtendsAndExpiresOnTheNextFrame) {
    _inventory->AddTemporaryItem("boost", 60, false);
    _inventory->AddTemporaryItem("boost", 30, true); // extends the first
    _inventory->AddTemporaryItem("boost", 10, false); // a second entry
    EXPECT_EQ(_inventory->GetTemporaryItems(),
              (std::vector<TempItem>{{"boost", Expiry(90)}, {"boost", Expiry(10)}}));
    EXPECT_EQ(_tempAdds, (Events{{"boost", 60}, {"boost", 30}, {"boost", 10}}));
    EXPECT_EQ(_inventory->GetTemporaryItemExpiresIn(_inventory->GetTemporaryItems()[0]), std::chrono::seconds(90));
    EXPECT_TRUE(InventoryExtension::HasTemporaryOrPersistentItem(*_inventory, "boost"));

    // An entry whose expiry equals the current time already counts as expired. The frame drops
    // only that one and keeps the entry with 90.
    SetClock(10); // the second entry expires now
    ClearRecords();
    _engine.Step();
    EXPECT_EQ(_inventory->GetTemporaryItems(), (std::vector<TempItem>{{"boost", Expiry(90)}}));
    EXPECT_EQ(_changes, 1);
    EXPECT_TRUE(_tempRemoves.empty()); // an expiry is not a removal

    // The clock has passed the expiry but no frame has run, so the entry is still listed. The
    // calls below show that it is nevertheless treated as gone: it cannot be removed, its
    // remaining time is 90 - 100 = -10 seconds and the lookup does not find it.
    SetClock(100);
    const TempItem expired = _inventory->GetTemporaryItems()[0];
    EXPECT_FALSE(_inventory->RemoveTemporaryItem(expired));
    EXPECT_LT(_inventory->GetTemporaryItemExpiresIn(expired), Plinth::Time::TimeSpan::zero());
    EXPECT_FALSE(InventoryExtension::HasTemporaryItem(*_inventory, "boost"));
    ClearRecords();
    // Three frames show that the expiry check saves and raises InventoryChanged only when it
    // removed something, not on each frame.
    _engine.Step(3);
    EXPECT_TRUE(_inventory->GetTemporaryItems().empty());
    EXPECT_EQ(_changes, 1); // one save for the frame that removed it, none after
}

// The stored expiry 60 becomes 60 + 30 = 90, not 100 + 30 = 130. As the clock stands at 100, the
// extended entry is still expired and the next frame removes it.
TEST_F(InventoryTemporaryTest, AnExtensionStartsFromTheStoredExpiryEvenInThePast) {
    _inventory->AddTemporaryItem("boost", 60, true);
    SetClock(100);
    // Called before any frame runs, since a frame would first drop the expired entry and the call
    // would then have nothing to extend.
    _inventory->AddTemporaryItem("boost", 30, true);
    EXPECT_EQ(_inventory->GetTemporaryItems(), (std::vector<TempItem>{{"boost", Expiry(90)}}));
    _engine.Step();
    EXPECT_TRUE(_inventory->GetTemporaryItems().empty());
}

// The item passed in is a copy of the listed entry. Once that entry is gone the same copy matches
// nothing, so the second call returns false.
TEST_F(InventoryTemporaryTest, AnExplicitRemovalRaisesItsEvent) {
    _inventory->AddTemporaryItem("boost", 60, false);
    const TempItem item = _inventory->GetTemporaryItems()[0];
    EXPECT_TRUE(_inventory->RemoveTemporaryItem(item));
    EXPECT_EQ(_tempRemoves, std::vector<std::string>({"boost"}));
    EXPECT_FALSE(_inventory->RemoveTemporaryItem(item));
}

// Remote configuration ----------------------------------------------------------------------------------

class InventoryConfigTest : public InventoryFixture {};

// The two boost entries share an id and extend by default, so they merge into a single expiry at
// 60 + 30 = 90 seconds. The grant is remembered in the stored flag InitialItemsAdded, not in the
// configuration.
TEST_F(InventoryConfigTest, InitialItemsAreGrantedOncePerInstallation) {
    const std::string config =
        R"({"InitialItems":[{"ItemId":"item_coin","Count":100},{"ItemId":"boost","Seconds":60},)"
        R"({"ItemId":"boost","Seconds":30}]})";
    ApplyConfig(config);
    EXPECT_EQ(InventoryCoinsExtension::GetCoins(*_inventory), 100);
    EXPECT_EQ(_inventory->GetTemporaryItems(),
              (std::vector<TempItem>{{"boost", (StartTime() + std::chrono::seconds(90)).ToBinary()}}));
    EXPECT_TRUE(_inventory->GetData().InitialItemsAdded);

    InventoryCoinsExtension::SpendCoins(*_inventory, 40);
    // Announces the same configuration again: the flag blocks a second grant, so the balance stays
    // at 100 - 40 = 60 and is not topped up.
    ApplyConfig(config);
    EXPECT_EQ(InventoryCoinsExtension::GetCoins(*_inventory), 60);

    // A merge with a record that says otherwise keeps the local flag.
    Inventory::Data other;
    other.Items = {{"item_coin", 1}};
    auto merged = _inventory->GetData();
    merged.MergeItemsForHigherValue(other);
    EXPECT_TRUE(merged.InitialItemsAdded);

    // Clearing also resets the flag, which is why the next ready event grants the full 100 again.
    _inventory->ClearInventory(); // developer tools start over
    EXPECT_FALSE(_inventory->GetData().InitialItemsAdded);
    ApplyConfig(config);
    EXPECT_EQ(InventoryCoinsExtension::GetCoins(*_inventory), 100);
}

// Entries are granted one by one and a failure is logged for its own entry only. The flag is set
// even though two were skipped, so a corrected configuration will not grant them later on this
// installation.
TEST_F(InventoryConfigTest, ABadInitialItemIsSkippedAndTheOthersAreGranted) {
    // Starts capturing before the configuration is applied, because the messages are logged while
    // it is processed.
    PlinthTest::LogCapture log;
    ApplyConfig(R"({"InitialItems":[{"ItemId":"item_coin","Count":10},{"ItemId":"bad","Count":-1},)"
                R"({"ItemId":"","Count":5},{"ItemId":"gem","Count":3}]})");
    EXPECT_EQ(_inventory->GetItems(), (std::vector<Item>{{"item_coin", 10}, {"gem", 3}}));
    EXPECT_TRUE(_inventory->GetData().InitialItemsAdded);
    EXPECT_TRUE(LogHas(log, "the initial item bad is skipped: Argument cannot be negative"));
    EXPECT_TRUE(LogHas(log, "an initial item without an id is refused"));
}

// Within one configuration the first entry for an id wins, for hooks and for capacities: gem keeps
// 5, not 9. An unknown hook name drops only its own entry, and the item is then treated as an
// ordinary one.
TEST_F(InventoryConfigTest, HooksAndCapacitiesAreRebuiltAtEveryReadyEvent) {
    PlinthTest::LogCapture log;
    ApplyConfig(R"({"Hooks":[{"ItemId":"chest","Hook":"hook_first_not_exist","Data":{"Items":[{"ItemId":"a"}]}},)"
                R"({"ItemId":"odd","Hook":"hook_unknown","Data":{}},)"
                R"({"ItemId":"chest","Hook":"hook_random_not_exist","Data":{}}],)"
                R"("Capacities":[{"ItemId":"gem","Capacity":5},{"ItemId":"gem","Capacity":9}]})");
    EXPECT_TRUE(_inventory->IsHook("chest"));
    EXPECT_FALSE(_inventory->IsHook("odd"));
    // Tells the two kinds of handler apart by their type, as the chest is configured once with
    // each hook name.
    EXPECT_NE(dynamic_cast<Plinth::Modules::Inventory::InventoryHookFirstNotExist*>(_inventory->GetHookHandler("chest")),
              nullptr); // the first entry stays
    EXPECT_EQ(_inventory->GetItemsCapacity("gem"), 5);
    EXPECT_TRUE(log.Contains("No hook handler for hook_unknown"));
    EXPECT_TRUE(LogHas(log, "a second hook for chest is skipped"));
    EXPECT_TRUE(LogHas(log, "a second capacity for gem is skipped"));

    // A new configuration replaces the old set completely. It names no hooks, so the chest stops
    // being a hook item.
    ApplyConfig(R"({"Capacities":[{"ItemId":"gem","Capacity":7}]})");
    EXPECT_FALSE(_inventory->IsHook("chest"));
    EXPECT_EQ(_inventory->GetItemsCapacity("gem"), 7);

    // Unreadable or absent: what was applied stays.
    ApplyConfig(R"({"Hooks":[{"ItemId":"chest","Hook":"hook_first_not_exist"}]})"); // "Data" is required
    // Fails at parsing, while the one before is valid JSON that lacks a required member. In both
    // cases reading fails before the applied set is touched.
    ApplyConfig("not json");
    EXPECT_EQ(_inventory->GetItemsCapacity("gem"), 7);
}

// The ready event has already passed when the inventory starts, so Initialize itself must look at
// the finished configuration. Relying on the event alone would leave a late starter without its
// coins and limits.
TEST(InventoryLateStartTest, AConfigurationActiveBeforeTheStartAppliesAtOnce) {
    BpTest::EngineTestContext engine;
    Plinth::Modules::RemoteConfig::RemoteConfigSystemFake remote;
    remote.Initialize({{Inventory::RemoteConfigKey, R"({"InitialItems":[{"ItemId":"item_coin","Count":25}],)"
                                                    R"("Capacities":[{"ItemId":"gem","Capacity":4}]})"}});
    // The cloud store is initialized first, since the inventory reads its saved record from it
    // during its own Initialize.
    DataCloud* cloud = DataCloud::CreateInstance();
    cloud->Initialize();
    Inventory* inventory = Inventory::CreateInstance();
    inventory->Initialize(cloud, std::make_shared<Plinth::Time::TimeProviderMock>(), &remote);
    EXPECT_EQ(InventoryCoinsExtension::GetCoins(*inventory), 25);
    EXPECT_EQ(inventory->GetItemsCapacity("gem"), 4);
    EXPECT_TRUE(inventory->GetData().InitialItemsAdded);

    remote.NotifyInitializationFinish(); // a later ready event grants nothing twice
    EXPECT_EQ(InventoryCoinsExtension::GetCoins(*inventory), 25);
}

// A remote configuration whose value cannot be read at all: the listener logs and returns.
class ThrowingRemoteConfig final : public Plinth::Modules::RemoteConfig::IRemoteConfigSystem {
public:
    // Hands out the public event below, which lets the test raise it directly.
    Plinth::Modules::RemoteConfig::ConfigReadyEvent& OnConfigReady() override { return Ready; }
    // Reports finished from the outset, so the inventory can meet the unreadable value during
    // Initialize and again at the event.
    bool IsInitializationFinished() const override { return true; }
    bool IsInitialFetchDone() const override { return true; }
    std::vector<std::string> GetKeys() const override { return {}; }
    // Well-formed JSON with a number where the list of capacities belongs, so the failure comes
    // from converting the text and not from parsing it. The requested key is ignored.
    std::optional<std::string> GetValueString(const std::string&) const override { return R"({"Capacities":7})"; }
    Plinth::Modules::RemoteConfig::ConfigReadyEvent Ready;
};

// Both Initialize and the raised event must survive the unreadable value. An exception leaving the
// listener would pass through Raise and end the test.
TEST(InventoryListenerTest, NothingThrowsOutOfTheReadyListener) {
    BpTest::EngineTestContext engine;
    ThrowingRemoteConfig remote;
    DataCloud* cloud = DataCloud::CreateInstance();
    cloud->Initialize();
    Inventory* inventory = Inventory::CreateInstance();
    inventory->Initialize(cloud, std::make_shared<Plinth::Time::TimeProviderMock>(), &remote);
    // Begins only after Initialize, so the message checked below stems from the raised event and
    // not from the start.
    PlinthTest::LogCapture log;
    remote.Ready.Raise();
    EXPECT_TRUE(LogHas(log, "Inventory: InventoryConfig is unreadable"));
    // Nothing was applied, so the flag stays unset and a later readable configuration can still
    // grant the initial items.
    EXPECT_FALSE(inventory->GetData().InitialItemsAdded);
}

// Hooks ---------------------------------------------------------------------------------------------------

class InventoryHookTest : public InventoryFixture {};

// Granting the chest runs its hook instead, which walks the list in order. The sword is held, so
// the first grant gives the shield and the second gives two bows; the amount comes from the hook's
// entry, never from the count passed for the chest.
TEST_F(InventoryHookTest, FirstNotExistGrantsTheFirstItemNotHeld) {
    ApplyConfig(R"({"Hooks":[{"ItemId":"chest","Hook":"hook_first_not_exist","Data":{"Items":[)"
                R"({"ItemId":"sword"},{"ItemId":"shield"},{"ItemId":"bow","Count":2,"Seconds":0}]}}]})");
    _inventory->AddItem("sword", 1);
    ClearRecords();

    _inventory->AddItem("chest", 1);
    EXPECT_EQ(_inventory->GetItemsCount("shield"), 1);
    EXPECT_EQ(_inventory->GetItemsCount("chest"), 0); // the hook item itself is not added
    _inventory->AddItem("chest", -5); // the count of a hook item is not checked
    EXPECT_EQ(_inventory->GetItemsCount("bow"), 2);
    // With all three held the hook finds no candidate. The events checked below therefore end with
    // the bows.
    _inventory->AddItem("chest", 1); // everything held: nothing
    EXPECT_EQ(_adds, (Events{{"shield", 1}, {"bow", 2}}));
}

// The candidates are rebuilt for each grant. From a, b, c index 1 picks b; from a, c index 1 picks
// c; from a alone index 0 picks a. The source gets the number of candidates and must return an
// index below it.
TEST_F(InventoryHookTest, RandomNotExistPicksAmongTheItemsNotHeld) {
    std::vector<std::size_t> asked;
    // Three answers for four grants: the source must not be asked when there are no candidates, as
    // front() on the emptied vector would be undefined.
    std::vector<std::size_t> answers = {1, 1, 0};
    _inventory->SetRandomIndexSource([&](std::size_t count) {
        asked.push_back(count);
        const std::size_t answer = answers.front();
        answers.erase(answers.begin());
        return answer;
    });
    ApplyConfig(R"({"Hooks":[{"ItemId":"chest","Hook":"hook_random_not_exist","Data":{"Items":[)"
                R"({"ItemId":"a"},{"ItemId":"b"},{"ItemId":"c","Seconds":60}]}}]})");

    for (int i = 0; i < 4; ++i) {
        _inventory->AddItem("chest", 1);
    }
    EXPECT_EQ(asked, std::vector<std::size_t>({3, 2, 1})); // the fourth finds everything held
    EXPECT_EQ(_adds, (Events{{"b", 1}, {"a", 1}}));
    // c carries seconds, so it is granted as a temporary item and reported by the other event.
    // Holding it as a temporary item is enough to rule it out in the fourth round.
    EXPECT_EQ(_tempAdds, (Events{{"c", 60}}));
}

// Both runs begin with a cleared inventory and a new generator. Without the clearing, the second
// run would find all four items held and grant nothing.
TEST_F(InventoryHookTest, RandomNotExistWithASeededGeneratorIsRepeatable) {
    auto grants = [this](unsigned seed) {
        _inventory->ClearInventory();
        // Shared ownership keeps the generator alive after this lambda returns, and copies of the
        // source advance the same state.
        auto generator = std::make_shared<std::mt19937>(seed);
        _inventory->SetRandomIndexSource([generator](std::size_t count) {
            // The upper bound is inclusive, hence count - 1. It relies on a count of at least 1,
            // because 0 would wrap round to the largest size_t.
            return std::uniform_int_distribution<std::size_t>(0, count - 1)(*generator);
        });
        ApplyConfig(R"({"Hooks":[{"ItemId":"chest","Hook":"hook_random_not_exist","Data":{"Items":[)"
                    R"({"ItemId":"a"},{"ItemId":"b"},{"ItemId":"c"},{"ItemId":"d"}]}}]})");
        // Leaves only the four hook grants in the returned events.
        ClearRecords();
        for (int i = 0; i < 4; ++i) {
            _inventory->AddItem("chest", 1);
        }
        return _adds;
    };
    const Events first = grants(7);
    // Four grants from four items give four events because held items are left out. Plain random
    // picks could repeat an item.
    EXPECT_EQ(first.size(), 4u); // each item once
    EXPECT_EQ(grants(7), first);
}

// A hook item is never added itself, so it always counts as not held and its hook would pick it
// again without end. This covers a direct loop and a cycle of two items with different hook kinds.
// The guard cuts the nesting after 8 hooks and logs it instead of overflowing the stack.
TEST_F(InventoryHookTest, AHookThatGrantsItselfEndsAtTheDepthGuard) {
    PlinthTest::LogCapture log;
    ApplyConfig(R"({"Hooks":[{"ItemId":"loop","Hook":"hook_first_not_exist","Data":{"Items":[{"ItemId":"loop"}]}},)"
                R"({"ItemId":"ping","Hook":"hook_first_not_exist","Data":{"Items":[{"ItemId":"pong"}]}},)"
                R"({"ItemId":"pong","Hook":"hook_random_not_exist","Data":{"Items":[{"ItemId":"ping"}]}}]})");
    _inventory->AddItem("loop", 1);
    _inventory->AddItem("ping", 1);
    EXPECT_EQ(_inventory->GetItemsCount("loop"), 0);
    EXPECT_EQ(_inventory->GetItemsCount("ping"), 0);
    // Nothing was granted at any level, so no ItemAdded event may appear on the way out either.
    EXPECT_TRUE(_adds.empty());
    EXPECT_TRUE(LogHas(log, "the hook of loop runs inside 8 other hooks"));
    EXPECT_TRUE(LogHas(log, "runs inside 8 other hooks (a hook that grants itself?)"));
}

// The hooks are registered although their data is useless; the trouble shows only when the item is
// granted. Null data and unparsable text yield no items, while an entry with an empty id is
// refused with a message naming both the hook and the hook item.
TEST_F(InventoryHookTest, HookDataWithoutItemsOrIdsDoesNothing) {
    PlinthTest::LogCapture log;
    ApplyConfig(R"({"Hooks":[{"ItemId":"empty","Hook":"hook_first_not_exist","Data":null},)"
                R"({"ItemId":"broken","Hook":"hook_first_not_exist","Data":"{not json"},)"
                R"({"ItemId":"blank","Hook":"hook_random_not_exist","Data":{"Items":[{"ItemId":""}]}}]})");
    _inventory->AddItem("empty", 1);
    _inventory->AddItem("broken", 1);
    _inventory->AddItem("blank", 1);
    EXPECT_TRUE(_inventory->GetItems().empty());
    EXPECT_TRUE(LogHas(log, "an item without an id in the hook hook_random_not_exist for blank is refused"));
}

// Merge with the cloud copy ---------------------------------------------------------------------------------

class InventoryMergeTest : public InventoryFixture {};

// Works on two plain records. Each id takes the larger value from either side: item_coin max(5, 8)
// = 8, shield max(10, 50) = 50. Ids known only to the cloud are appended after the local ones, so
// the local order is kept.
TEST_F(InventoryMergeTest, MergeKeepsTheHigherCountsAndTheLaterExpiries) {
    Inventory::Data local;
    local.InitialItemsAdded = true;
    local.Items = {{"item_coin", 5}, {"gem", 9}};
    // The small numbers stand in the place of binary expiry times; the merge just compares them as
    // numbers.
    local.TempItems = {{"boost", 200}, {"shield", 10}};
    Inventory::Data cloud;
    cloud.Items = {{"item_coin", 8}, {"gem", 2}, {"key", 1}};
    cloud.TempItems = {{"boost", 100}, {"shield", 50}, {"x2", 7}};

    local.MergeItemsForHigherValue(cloud);
    EXPECT_TRUE(local.InitialItemsAdded);
    EXPECT_EQ(local.Items, (std::vector<Item>{{"item_coin", 8}, {"gem", 9}, {"key", 1}}));
    EXPECT_EQ(local.TempItems, (std::vector<TempItem>{{"boost", 200}, {"shield", 50}, {"x2", 7}}));
}

// The cloud holds 8 coins and no gems, the inventory 5 coins and 4 gems. The merge takes 8 coins
// and keeps the gems, so neither side's gain is lost. Merging takes the maximum, not the sum, so
// repeating a sync does not multiply items.
TEST_F(InventoryMergeTest, ANewerCloudCopyIsMergedAndPushedBack) {
    InventoryCoinsExtension::AddCoins(*_inventory, 5);
    _inventory->AddItem("gem", 4);
    Inventory::Data remote;
    // The gem is left out on purpose: its absence in the cloud must not delete the local one.
    remote.Items = {{"item_coin", 8}};
    _cloud->GetCloud()->SetData(
        Inventory::DataKey, DataCacheLite::SerializeAndEncode(DataCloud::DataInfo{
                                Inventory::DataKey, DataCacheLite::Serialize(remote), 40}));
    ClearRecords();

    _cloud->Sync(); // the pull re-enters the store: the inventory saves and syncs inside it

    EXPECT_EQ(InventoryCoinsExtension::GetCoins(*_inventory), 8);
    EXPECT_EQ(_inventory->GetItemsCount("gem"), 4);
    // One sync raises InventoryChanged once, even though the inventory saves and synchronizes
    // again inside it.
    EXPECT_EQ(_changes, 1);
    const auto pushed = DataCacheLite::DecodeAndDeserialize<DataCloud::DataInfo>(
        *_cloud->GetCloud()->GetData(Inventory::DataKey));
    // One above the pulled 40: the merged record has to carry a higher revision than the copy it
    // replaces.
    EXPECT_EQ(pushed->Revision, 41);
    EXPECT_EQ(DataCacheLite::Deserialize<Inventory::Data>(pushed->Data)->Items,
              (std::vector<Item>{{"item_coin", 8}, {"gem", 4}}));
    // The nested save must not leave an entry waiting for a later sync.
    EXPECT_TRUE(_cloud->GetCache().SendToCloudQueue.empty());
}

// The outer DataInfo is well formed and only the record inside it is broken, so the store accepts
// revision 40 and the failure appears when the inventory reads the text. The inventory then keeps
// what it has in memory.
TEST_F(InventoryMergeTest, AnUnreadableCloudCopyKeepsTheLocalRecord) {
    InventoryCoinsExtension::AddCoins(*_inventory, 5);
    _cloud->GetCloud()->SetData(Inventory::DataKey, DataCacheLite::SerializeAndEncode(DataCloud::DataInfo{
                                                        Inventory::DataKey, "{broken", 40}));
    PlinthTest::LogCapture log;
    _cloud->Sync();
    EXPECT_EQ(InventoryCoinsExtension::GetCoins(*_inventory), 5);
    EXPECT_TRUE(LogHas(log, "the stored copy of plinth-inventory-data is unreadable"));
    // The local record went out again over the broken one.
    const auto pushed = DataCacheLite::DecodeAndDeserialize<DataCloud::DataInfo>(
        *_cloud->GetCloud()->GetData(Inventory::DataKey));
    EXPECT_EQ(DataCacheLite::Deserialize<Inventory::Data>(pushed->Data)->Items, (std::vector<Item>{{"item_coin", 5}}));
}

// The inventory's own copy in memory outlives the store's cache, which is what lets it write the
// record back after a sign-out.
TEST_F(InventoryMergeTest, SignOutWritesTheRecordAgainAndSignInMerges) {
    InventoryCoinsExtension::AddCoins(*_inventory, 5);
    _cloud->GetCloud()->AccountChanged().Raise(Plinth::Modules::DataCloud::AccountStatus::LoggedOut);
    // The store dropped its cache; the inventory wrote its record into it again.
    EXPECT_EQ(InventoryCoinsExtension::GetCoins(*_inventory), 5);
    ASSERT_TRUE(_cloud->LoadString(Inventory::DataKey).has_value());
    EXPECT_EQ(DataCacheLite::Deserialize<Inventory::Data>(*_cloud->LoadString(Inventory::DataKey))->Items,
              (std::vector<Item>{{"item_coin", 5}}));
    // Drops the events of the sign-out, so the count below belongs to the sign-in alone.
    ClearRecords();
    _cloud->GetCloud()->AccountChanged().Raise(Plinth::Modules::DataCloud::AccountStatus::LoggedIn);
    // Merging 5 with 5 changes no count, yet a sign-in still raises InventoryChanged once.
    EXPECT_EQ(_changes, 1);
    EXPECT_EQ(InventoryCoinsExtension::GetCoins(*_inventory), 5);
}

// Restarts --------------------------------------------------------------------------------------------------

TEST(InventoryRestartTest, CoinsSurviveASecondStartOverTheSameDataFolder) {
    // Declared outside both blocks, so the folder outlives the first engine and the second one
    // finds the same data.
    BpTest::TempFolder folder("bp-inventory");
    // Switches the preferences to a database in that folder, so that saved values outlast the
    // engine context that wrote them.
    auto onDisk = [&](Engine::EngineContextDef& def) {
        def.DataFolder = folder.Path();
        def.Prefs = Engine::PrefsStorage::Sqlite;
    };
    // Starts the services in the order they depend on each other. The remote object belongs to the
    // caller, because the inventory is given only its address.
    auto start = [](Plinth::Modules::RemoteConfig::RemoteConfigSystemFake& remote) {
        DataCloud* cloud = DataCloud::CreateInstance();
        cloud->Initialize();
        Inventory* inventory = Inventory::CreateInstance();
        inventory->Initialize(cloud, std::make_shared<Plinth::Time::TimeProviderMock>(), &remote);
        return inventory;
    };
    const std::map<std::string, std::string> config = {
        {Inventory::RemoteConfigKey, R"({"InitialItems":[{"ItemId":"item_coin","Count":100}]})"}};
    {
        BpTest::EngineTestContext engine(onDisk);
        Plinth::Modules::RemoteConfig::RemoteConfigSystemFake remote;
        Inventory* inventory = start(remote);
        // Arrives after the start, so the 100 coins come through the ready event; spending 30
        // leaves 70 for the second start.
        remote.Initialize(config);
        InventoryCoinsExtension::SpendCoins(*inventory, 30);
        engine.Step();
    }
    {
        BpTest::EngineTestContext engine(onDisk);
        Plinth::Modules::RemoteConfig::RemoteConfigSystemFake remote;
        Inventory* inventory = start(remote);
        // Read before any configuration has been announced, so the 70 can only come from the
        // stored record.
        EXPECT_EQ(InventoryCoinsExtension::GetCoins(*inventory), 70);
        // The flag InitialItemsAdded was stored together with the coins. Had it been lost, this
        // would give 170.
        remote.Initialize(config); // granted once per installation, not per start
        engine.Step();
        EXPECT_EQ(InventoryCoinsExtension::GetCoins(*inventory), 70);
    }
}

// Falling back to an empty record would let the next save overwrite the player's data. Initialize
// throws instead and the instance stays uninitialized.
TEST(InventoryRestartTest, AnUnreadableStoredRecordFailsTheStartAndStaysUntouched) {
    BpTest::EngineTestContext engine;
    DataCloud* cloud = DataCloud::CreateInstance();
    cloud->Initialize();
    // Stored through the cloud store before the inventory starts, so Initialize finds it as its
    // saved record.
    cloud->SaveString(Inventory::DataKey, "{not a record");
    Plinth::Modules::RemoteConfig::RemoteConfigSystemFake remote;
    Inventory* inventory = Inventory::CreateInstance();
    EXPECT_ANY_THROW(inventory->Initialize(cloud, std::make_shared<Plinth::Time::TimeProviderMock>(), &remote));
    EXPECT_FALSE(inventory->IsInitialized());
    // A ready event and two frames after the failed start are the occasions on which the inventory
    // could otherwise save. Neither may replace the stored text.
    remote.Initialize({{Inventory::RemoteConfigKey, R"({"InitialItems":[{"ItemId":"item_coin"}]})"}});
    engine.Step(2);
    EXPECT_EQ(cloud->LoadString(Inventory::DataKey), "{not a record");
}

} // namespace
} // namespace InventoryTest
