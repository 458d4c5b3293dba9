/*
 * Checks how a score and a random number turn into block shapes. Bands are written into a fake
 * remote configuration, loaded by GameConfig and read by BlocksProbabilitiesLoader, which yields
 * id strings; ProbabilitiesBasedBlockShapesProvider turns those into shapes and copes with ids it
 * cannot convert. A scripted random source makes each draw predictable. New bands reach a loader
 * or provider only after it has been told to read again. The uniform provider and the seeded
 * random source are tested separately at the end.
 */
#include "game/rules/BlocksProbabilitiesLoader.h"
#include "game/rules/GameConfig.h"
#include "game/rules/ProbabilitiesBasedBlockShapesProvider.h"
#include "game/rules/RandomBlockShapesProvider.h"

#include "Plinth/Modules/RemoteConfig/RemoteConfigSystemFake.h"
#include "tests/support/BoardScenarios/BoardLogCapture.h"
#include "tests/support/Generator/GeneratorScenarios.h"
#include "tests/support/Generator/ScopedRemoteDefaults.h"

#include <gtest/gtest.h>

namespace BlockPuzzle {
namespace {

using Testing::BoardLogCapture;
using Testing::ScriptedRandomSource;

// A configuration holding only the given bands (and the small configuration's shapes and
// level), stored as a first load without usable defaults stores it, so the provider meets
// broken bands too.
class ShapeProvidersTest : public ::testing::Test {
protected:
    void SetUp() override {
        // With usable defaults in place the broken bands would not survive loading, so a test must
        // not go on unless the scope that removes them is active.
        ASSERT_TRUE(_noDefaults.IsInstance());
        _config.SetRemoteConfigSystem(&_remote);
    }

    // Replaces only the distribution and passes through JSON text, as a remote value would. It may
    // be called again within a test, but a loader or provider made earlier keeps its old bands
    // until it reloads.
    void UseBands(std::vector<ScoreEntry> bands) {
        GameConfigObject record = Testing::SmallGameConfig();
        record.block_distribution = std::move(bands);
        _remote.Initialize({{"game_config", Testing::ToJsonText(record)}});
        _config.Load();
    }

    // Declared first, so it is in force before the configuration is constructed and until after it
    // is destroyed.
    Testing::ScopedRemoteDefaults _noDefaults;
    Plinth::Modules::RemoteConfig::RemoteConfigSystemFake _remote;
    GameConfig _config;
    ScriptedRandomSource _random;
};

TEST_F(ShapeProvidersTest, TheScoresBandDecides) {
    UseBands({{0, {{"A", 1.0f}}}, {100, {{"B", 0.5f}, {"C", 0.5f}}}});
    BlocksProbabilitiesLoader loader(_config, _random);
    loader.Initialize();
    // One number is used per call, in this order. At score 100 the running sum is 0.5 after B and
    // 1.0 after C, so 0.5 still gives B and 0.51 gives C. Score 99 stays in band 0, and 5000 stays
    // in the highest band.
    _random.PushFloats({1.0f, 0.0f, 0.5f, 0.51f, 1.0f});
    EXPECT_EQ(loader.GetNextShapeIdString(99), "A");
    EXPECT_EQ(loader.GetNextShapeIdString(99), "A");
    EXPECT_EQ(loader.GetNextShapeIdString(100), "B");
    EXPECT_EQ(loader.GetNextShapeIdString(100), "C");
    EXPECT_EQ(loader.GetNextShapeIdString(5000), "C");
}

TEST_F(ShapeProvidersTest, ABandThatFallsShortPassesTheDrawToTheBandBelow) {
    UseBands({{0, {{"A", 1.0f}}}, {100, {{"B", 0.4f}}}});
    BlocksProbabilitiesLoader loader(_config, _random);
    loader.Initialize();
    // 0.4 is just covered by B. 0.41 is not, so the same number is tried in band 0, where the sum
    // starts from zero again and A's 1.0 covers it.
    _random.PushFloats({0.4f, 0.41f, 1.0f});
    EXPECT_EQ(loader.GetNextShapeIdString(150), "B");
    EXPECT_EQ(loader.GetNextShapeIdString(150), "A");
    EXPECT_EQ(loader.GetNextShapeIdString(150), "A");
}

TEST_F(ShapeProvidersTest, AChanceIsReachedWhenTheSumEqualsTheDraw) {
    UseBands({{0, {{"C", 0.5f}, {"B", 0.5f}}}});
    BlocksProbabilitiesLoader loader(_config, _random);
    loader.Initialize();
    _random.PushFloats({0.5f});
    EXPECT_EQ(loader.GetNextShapeIdString(0), "C");
}

TEST_F(ShapeProvidersTest, ChancesAndPossibleShapesWalkTheBandsThatApply) {
    UseBands({{0, {{"9", 0.2f}, {"A", 0.8f}}}, {100, {{"B", 0.5f}, {"A", 0.5f}}}, {300, {{"CC", 1.0f}}}});
    BlocksProbabilitiesLoader loader(_config, _random);
    loader.Initialize();
    // Bands are searched from the highest floor that applies, and the first hit counts: A gives
    // 0.5 from band 100, not 0.8 from band 0. Ids are compared as written, so "G" finds nothing
    // even though "9" becomes Shape::G in the provider below.
    EXPECT_FLOAT_EQ(loader.GetShapeChance("9", 150), 0.2f);
    EXPECT_FLOAT_EQ(loader.GetShapeChance("A", 150), 0.5f);
    EXPECT_FLOAT_EQ(loader.GetShapeChance("G", 150), 0.0f);
    // A shape present in two bands is listed twice, and band 300 is left out because 150 does not
    // reach it.
    EXPECT_EQ(loader.GetShapeIdStringsForScoreLevel(150), (std::vector<std::string>{"B", "A", "9", "A"}));

    ProbabilitiesBasedBlockShapesProvider provider(_config, _random, [] { return 150; });
    EXPECT_EQ(provider.GetPossibleShapes(150), (std::vector<Shape>{Shape::B, Shape::A, Shape::G, Shape::A}));
    // Band 100 adds up to 1, so nothing of band 0 can be drawn at 150.
    EXPECT_EQ(provider.GetDrawableShapes(150), (std::vector<Shape>{Shape::B, Shape::A}));
    EXPECT_EQ(provider.GetDrawableShapes(0), (std::vector<Shape>{Shape::G, Shape::A}));
}

TEST_F(ShapeProvidersTest, DrawableShapesFollowWhatTheDrawCanReach) {
    UseBands({{0, {{"A", 1.0f}}}, {100, {{"C", 0.0f}, {"B", 0.4f}}}});
    BlocksProbabilitiesLoader loader(_config, _random);
    loader.Initialize();
    // C has no chance and is left out. B takes draws up to 0.4, and the rest fall through to A.
    EXPECT_EQ(loader.GetDrawableShapeIdStrings(150), (std::vector<std::string>{"B", "A"}));
    UseBands({{0, {{"A", 0.5f}, {"CC", 0.5f}}}, {100, {{"B", 0.6f}}}});
    loader.Initialize();
    // r above 0.6 reaches band 0 only beyond A's half.
    EXPECT_EQ(loader.GetDrawableShapeIdStrings(150), (std::vector<std::string>{"B", "CC"}));
}

TEST_F(ShapeProvidersTest, SortsBandsStablyAndLogsThem) {
    // Two bands share floor 100. Sorting puts the higher floors first and must keep these two in
    // their given order, so DDD's band stays ahead of C's.
    UseBands({{0, {{"A", 1.0f}}}, {100, {{"DDD", 0.25f}, {"G", 0.75f}}}, {100, {{"C", 1.0f}}}});
    BlocksProbabilitiesLoader loader(_config, _random);
    BoardLogCapture log;
    loader.Initialize();
    ASSERT_EQ(loader.GetScoreEntries().size(), 3u);
    EXPECT_EQ(loader.GetScoreEntries()[0].shapeChances[0].shapeId, "DDD");
    EXPECT_EQ(loader.GetScoreEntries()[1].shapeChances[0].shapeId, "C");
    EXPECT_EQ(loader.GetScoreEntries()[2].scoreFloor, 0);
    EXPECT_EQ(log.Count("scoreFloor=100:DDD=0.25:G=0.75:total=1"), 1);
    EXPECT_EQ(log.Count("scoreFloor=0:A=1:total=1"), 1);
    // The configuration's own list keeps its order.
    EXPECT_EQ(_config.GetCurrentConfig()->block_distribution[0].scoreFloor, 0);
}

TEST_F(ShapeProvidersTest, ProviderRedrawsIdsThatAreNoShapeCode) {
    UseBands({{0, {{"Q", 0.5f}, {"DDD", 0.5f}}}}); // kept as it is: no usable defaults
    ProbabilitiesBasedBlockShapesProvider provider(_config, _random, [] { return 0; });
    // 0.1 and 0.2 both land on Q, which is no shape code, so each costs another draw; 0.9 then
    // reaches DDD. That makes three draws for one shape.
    _random.PushFloats({0.1f, 0.2f, 0.9f});
    EXPECT_EQ(provider.GetNextShape(0), Shape::DDD);
    EXPECT_EQ(_random.GetFloatDraws(), 3);
    EXPECT_EQ(provider.GetPossibleShapes(0), (std::vector<Shape>{Shape::DDD}));
}

TEST_F(ShapeProvidersTest, ABrokenDistributionEndsWithAFallbackShape) {
    // Q covers the whole range, so redrawing can never succeed and the limit on draws has to end
    // it. The fallback is C, the one valid code in the band, although its chance is 0.
    UseBands({{0, {{"Q", 1.0f}, {"C", 0.0f}}}});
    ProbabilitiesBasedBlockShapesProvider provider(_config, _random, [] { return 0; });
    BoardLogCapture log;
    EXPECT_EQ(provider.GetNextShape(0), Shape::C);
    EXPECT_EQ(_random.GetFloatDraws(), ProbabilitiesBasedBlockShapesProvider::MaxDrawsPerShape);
    EXPECT_EQ(log.Count("no shape drawn for score 0"), 1);

    // No band at all for the score: A, never a hang.
    UseBands({{500, {{"Q", 1.0f}}}});
    // The provider read its bands when it was constructed, so the new ones have to be loaded
    // explicitly.
    provider.LoadConfig();
    EXPECT_EQ(provider.GetNextShape(0), Shape::A);
}

TEST_F(ShapeProvidersTest, NextShapesReadTheScoreOnceAndReloadOnUpdates) {
    UseBands({{0, {{"A", 1.0f}}}, {100, {{"CC", 1.0f}}}});
    int scoreReads = 0;
    // The callback counts its calls: one read must serve all three shapes, so a batch cannot
    // straddle two bands.
    ProbabilitiesBasedBlockShapesProvider provider(_config, _random, [&] {
        ++scoreReads;
        return 100;
    });
    EXPECT_EQ(provider.GetNextShapes(3), (std::vector<Shape>{Shape::CC, Shape::CC, Shape::CC}));
    EXPECT_EQ(scoreReads, 1);

    UseBands({{0, {{"C", 1.0f}}}});
    // Changing the configuration is not enough by itself; this notification is what makes the
    // provider reload.
    _config.OnRemoteConfigUpdated();
    EXPECT_EQ(provider.GetNextShape(100), Shape::C);
}

TEST(RandomBlockShapesProviderTest, DrawsEveryShapeUniformly) {
    // A fixed seed makes the sequence repeatable, so the bounds on the counts below cannot fail at
    // random.
    SeededRandomSource random(7);
    RandomBlockShapesProvider provider(random);
    const auto shapes = provider.GetNextShapes(64);
    ASSERT_TRUE(shapes.has_value());
    ASSERT_EQ(shapes->size(), 64u);
    for (Shape shape : *shapes) {
        EXPECT_GE(static_cast<int>(shape), 0);
        EXPECT_LT(static_cast<int>(shape), 31);
    }
    const auto possible = provider.GetPossibleShapes(0);
    ASSERT_EQ(possible->size(), 31u);
    EXPECT_EQ(possible->front(), Shape::A);
    EXPECT_EQ(possible->back(), Shape::ZZ);

    // 31000 draws over 31 shapes give about 1000 each. The standard deviation is roughly 31, so
    // 800 to 1200 is a wide margin that still catches a shape being favoured or missed.
    std::array<int, 31> counts{};
    for (int i = 0; i < 31000; ++i) {
        ++counts[static_cast<std::size_t>(provider.GetNextShape(0))];
    }
    for (int count : counts) {
        EXPECT_GT(count, 800);
        EXPECT_LT(count, 1200);
    }
}

TEST(RandomSourceTest, FloatRangeIncludesBothEnds) {
    SeededRandomSource random(3);
    // Both start outside the range on the far side, so the first value replaces them.
    float low = 2.0f;
    float high = -1.0f;
    // The range is 0.99 wide, so about 200 of these draws should fall within 0.001 of each end,
    // enough for the two bounds after the loop.
    for (int i = 0; i < 200000; ++i) {
        const float value = random.Range(0.01f, 1.0f);
        ASSERT_GE(value, 0.01f);
        ASSERT_LE(value, 1.0f);
        low = std::min(low, value);
        high = std::max(high, value);
    }
    EXPECT_LT(low, 0.011f);
    EXPECT_GT(high, 0.999f);
    // Equal ends are a valid range and give that one value.
    EXPECT_EQ(random.Range(5, 5), 5);
    SeededRandomSource again(3);
    SeededRandomSource same(3);
    EXPECT_EQ(again.Next(), same.Next());
}

} // namespace
} // namespace BlockPuzzle
