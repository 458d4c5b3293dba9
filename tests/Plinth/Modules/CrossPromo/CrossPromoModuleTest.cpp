// The module's database, build and rotation: duplicate ids, the statuses of a build, and
// the featured-icon rotation over the built list.
#include "CrossPromoTestSupport.h"

#include "Plinth/Modules/CrossPromo/AsIsSortingProvider.h"
#include "Plinth/Modules/CrossPromo/CrossPromo.h"
#include "Plinth/Modules/CrossPromo/IResourceProvider.h"
#include "support/CrossPromoFakes.h"

#include <algorithm>
#include <stdexcept>

namespace CrossPromoTest {
namespace {

// Creates the module only when there is none, so a second Build in the same test sets up the same
// instance again and meets whatever the first one left. With throws set, the provider fails
// instead of delivering its games.
CrossPromo* Build(std::vector<GameEntry> games, bool throws = false) {
    if (CrossPromo::Instance() == nullptr) {
        CrossPromo::CreateInstance();
    }
    return CrossPromo::Builder()
        .SetResourceProvider(std::make_shared<BpTest::ListedGames>(std::move(games), throws))
        .SetSortingProvider(std::make_shared<AsIsSortingProvider>())
        .Initialize();
}

TEST_F(CrossPromoFixture, ADuplicateIdIsSkippedAndTheRestStillMaps) {
    // The third entry repeats "a.a" with another track id. Skipping it moves "c.c" from position 3
    // to 2, so lookups by number follow the kept list and index 3 is already out of range.
    const CrossPromoAssetDatabase database({Game("a.a", "1"), Game("b.b", "2"), Game("a.a", "3"), Game("c.c", "4")});
    EXPECT_EQ(Ids(database.GetEntries()), (std::vector<std::string>{"a.a", "b.b", "c.c"}));
    EXPECT_EQ(database["a.a"].TrackId, "1") << "the first one wins";
    EXPECT_EQ(database["c.c"].TrackId, "4") << "entries after the duplicate still map";
    EXPECT_EQ(database[2].Id, "c.c");
    EXPECT_THROW(database["x.x"], std::out_of_range);
    EXPECT_THROW(database[3], std::out_of_range);
    // Looks for one matching line among all warnings, so other warnings do not break the test.
    const auto warnings = Warnings();
    EXPECT_TRUE(std::any_of(warnings.begin(), warnings.end(),
                            [](const std::string& line) { return line.find("duplicate app id \"a.a\"") != std::string::npos; }));
}

TEST_F(CrossPromoFixture, TheBuildIsReadyWithItsEntriesOrAnErrorWithNone) {
    CrossPromo* module = Build({Game("a.a"), Game("b.b")});
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(module->GetStatus(), Plinth::ModuleStatus::Ready);
    EXPECT_EQ(Ids(module->GetEntries()), (std::vector<std::string>{"a.a", "b.b"}));

    // Runs on the instance that was just built with two games, which is why there is an earlier
    // list to keep.
    CrossPromo* failed = Build({}, true);
    EXPECT_EQ(failed->GetStatus(), Plinth::ModuleStatus::Error);
    EXPECT_EQ(Ids(failed->GetEntries()), (std::vector<std::string>{"a.a", "b.b"})) << "the last good list stays";

    // Calls the module directly, without the builder, to hand it a null provider.
    failed->Initialize(nullptr, std::make_shared<AsIsSortingProvider>());
    EXPECT_EQ(failed->GetStatus(), Plinth::ModuleStatus::Error) << "a missing provider is refused, not a crash";
}

TEST_F(CrossPromoFixture, TheRotationGoesRoundAndWraps) {
    CrossPromo* empty = Build({});
    EXPECT_FALSE(empty->NextEntry().has_value());
    EXPECT_EQ(empty->GetCounter(), 0) << "no games: the rotation does not move";

    CrossPromo* module = Build({Game("a.a"), Game("b.b"), Game("c.c")});
    std::vector<std::string> seen;
    for (int i = 0; i < 5; ++i) {
        // Dereferences the optional unchecked, which holds only because the list has games; with
        // none, NextEntry is empty, as shown above.
        seen.push_back(module->NextEntry()->Id);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"a.a", "b.b", "c.c", "a.a", "b.b"}));
    // Five steps over three games end on "b.b", yet the counter reads 5: the choice of entry
    // wraps, the counter does not.
    EXPECT_EQ(module->GetCounter(), 5);
}

} // namespace
} // namespace CrossPromoTest
