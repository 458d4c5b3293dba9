/*
 * Makes poolers from short item lists and checks which copies they hold, what they log and which
 * copy they hand out. The fixture builds each pooler from a definition, and the tests then read
 * the pool back as handles or as a list of names. Since a copy carries the name of its template,
 * one name list shows both the count and the order. The flag cases run one body over several
 * definitions, and the last test counts the orders that many shuffles produce.
 */
#include "game/presentation/Effects/ObjectPooler.h"
#include "game/presentation/PresentationTestSupport.h"
#include "platform/engine/GameObject.h"
#include "support/EngineTestContext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace BlockPuzzle;
using PresentationTest::FakeImage;

// The lambda keeps its own copy of the name, so the template outlives this call and can run once
// for each copy. The FakeImage is what the hand-out test asks the pooler for.
ObjectTemplate Named(std::string name) {
    return [name = std::move(name)](Engine::GameObject* parent) {
        Engine::GameObject* object = Engine::GameObject::Create(name, parent);
        object->AddComponent<FakeImage>();
        return object;
    };
}

// A destroyed copy is listed as "gone" instead of being dereferenced, so the list keeps one entry
// per handle.
std::vector<std::string> NamesOf(const ObjectPooler& pooler) {
    std::vector<std::string> names;
    for (const auto& handle : pooler.GetPooledObjects()) {
        names.push_back(handle.Get() != nullptr ? handle.Get()->GetName() : "gone");
    }
    return names;
}

class ObjectPoolerTest : public ::testing::Test {
protected:
    ObjectPooler* MakePooler(ObjectPoolerDef def) {
        return Engine::GameObject::Create("Pooler")->AddComponent<ObjectPooler>(std::move(def));
    }
    static ObjectPoolerDef TwoItems(bool poolEverything, bool shuffleList) {
        // Unshuffled, this gives five copies: "a" at indexes 0 and 1, "b" at 2 to 4.
        return {poolEverything, shuffleList, {{Named("a"), 2}, {Named("b"), 3}}};
    }

    BpTest::EngineTestContext _engine;
};

TEST_F(ObjectPoolerTest, PoolsEveryItemAsInactiveChildrenAtWakeUp) {
    PresentationTest::LogCapture log;
    ObjectPooler* pooler = MakePooler(TwoItems(true, false));
    EXPECT_EQ(NamesOf(*pooler), (std::vector<std::string>{"a", "a", "b", "b", "b"}));
    for (const auto& handle : pooler->GetPooledObjects()) {
        EXPECT_FALSE(handle.Get()->IsActiveSelf());
        EXPECT_EQ(handle.Get()->GetParent(), pooler->GetGameObject());
    }
    EXPECT_EQ(log.Count("No items to pool"), 0);
    EXPECT_EQ(log.Count("Can't shuffle list because there are no pooled objects"), 1); // not asked to shuffle
}

struct WakeCase {
    const char* name;
    bool poolEverything;
    bool withItems;
    bool shuffleList;
    int noItemsWarnings;
    int noShuffleWarnings;
};

class ObjectPoolerWakeCases : public ObjectPoolerTest, public ::testing::WithParamInterface<WakeCase> {};

TEST_P(ObjectPoolerWakeCases, WarnsWhenItHasNothingToDo) {
    const WakeCase& c = GetParam();
    // The capture has to exist before the pooler is made, because the counted messages are logged
    // while MakePooler runs.
    PresentationTest::LogCapture log;
    ObjectPoolerDef def = TwoItems(c.poolEverything, c.shuffleList);
    if (!c.withItems) {
        def.itemsToPool.clear();
    }
    MakePooler(std::move(def));
    EXPECT_EQ(log.Count("No items to pool"), c.noItemsWarnings);
    EXPECT_EQ(log.Count("Can't shuffle list because there are no pooled objects"), c.noShuffleWarnings);
}

// The two numbers are the expected "No items" and "Can't shuffle" warnings. Items that are present
// but not asked for leave the pool just as empty as a cleared list, so both cases expect 1 and 1.
INSTANTIATE_TEST_SUITE_P(Flags, ObjectPoolerWakeCases,
                         ::testing::Values(WakeCase{"PoolAndShuffle", true, true, true, 0, 0},
                                           WakeCase{"PoolWithoutItems", true, false, true, 1, 1},
                                           WakeCase{"NotAskedToPool", false, true, true, 1, 1},
                                           WakeCase{"NothingAsked", false, true, false, 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ObjectPoolerTest, HandsOutTheFirstFreeCopyUntilAllAreBusy) {
    ObjectPooler* pooler = MakePooler(TwoItems(true, false));
    const auto& copies = pooler->GetPooledObjects();
    EXPECT_EQ(pooler->GetPooledObject<FakeImage>(), copies[0].Get()->GetComponent<FakeImage>());

    copies[0].Get()->SetActive(true);
    EXPECT_EQ(pooler->GetPooledObject<FakeImage>(), copies[1].Get()->GetComponent<FakeImage>());

    // Index 0 is busy and index 1 is now gone, so index 2 is next. No engine step comes in
    // between: the copy must be skipped right after Destroy.
    Engine::Destroy(copies[1].Get()); // gone copies are passed over
    EXPECT_EQ(pooler->GetPooledObject<FakeImage>(), copies[2].Get()->GetComponent<FakeImage>());

    for (const auto& handle : copies) {
        if (handle.Get() != nullptr) {
            handle.Get()->SetActive(true);
        }
    }
    // With 0, 2, 3 and 4 active and 1 gone, the answer is null and not a newly made copy.
    EXPECT_EQ(pooler->GetPooledObject<FakeImage>(), nullptr);
    copies[4].Get()->SetActive(false); // freed again
    EXPECT_EQ(pooler->GetPooledObject<FakeImage>(), copies[4].Get()->GetComponent<FakeImage>());
}

TEST_F(ObjectPoolerTest, PicksOneItemOnRequest) {
    PresentationTest::LogCapture log;
    ObjectPooler* pooler = MakePooler(TwoItems(false, false));
    pooler->PickSpecificAndPool(1);
    EXPECT_EQ(NamesOf(*pooler), (std::vector<std::string>{"b", "b", "b"}));
    // Two items make 0 and 1 the valid indexes, so 2 is the first one past the end. Both bad calls
    // leave the three copies alone and log one message each.
    pooler->PickSpecificAndPool(2);  // no such item
    pooler->PickSpecificAndPool(-1);
    EXPECT_EQ(pooler->GetPooledObjects().size(), 3u);
    EXPECT_EQ(log.Count("ObjectPooler: no pool item"), 2);

    pooler->SetRandomSeed(7);
    pooler->PickRandomAndPool();
    const std::size_t size = pooler->GetPooledObjects().size();
    // The pick adds to the three copies already there: "a" gives 3 + 2 = 5, "b" gives 3 + 3 = 6.
    // Accepting both keeps the test independent of what the seed draws.
    EXPECT_TRUE(size == 5u || size == 6u) << size;
}

TEST_F(ObjectPoolerTest, ShuffleGivesEveryOrderAlike) {
    // One copy of each of three names makes the joined names identify the order, with 3! = 6
    // possible keys.
    ObjectPooler* pooler = MakePooler({false, false, {{Named("a"), 1}, {Named("b"), 1}, {Named("c"), 1}}});
    pooler->PoolAll();
    pooler->SetRandomSeed(12345);
    std::map<std::string, int> orders;
    constexpr int Rounds = 60000;
    for (int i = 0; i < Rounds; ++i) {
        pooler->ShufflePooledObjectsList();
        const auto names = NamesOf(*pooler);
        ++orders[names[0] + names[1] + names[2]];
    }
    // The loop below visits just the orders that occurred, so a missing one has to be caught here.
    // Each should come up about 60000 / 6 = 10000 times, give or take 500, which is over five
    // standard deviations for a fair shuffle.
    ASSERT_EQ(orders.size(), 6u);
    for (const auto& [order, count] : orders) {
        // A biased shuffle (swapping with any entry) misses this by far more than 5 %.
        EXPECT_NEAR(count, Rounds / 6, Rounds / 6 / 20) << order;
    }
}

} // namespace
