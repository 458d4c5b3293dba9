// Where the sprite layouts put their children along the normal extent: free space with
// each alignment, weights, growing into free space, and squeezing when space runs short.
#include "Plinth/Utilities/SpriteLayout/SpriteLayoutUtility.h"
#include "Plinth/Utilities/SpriteLayout/SpriteWorldContainer.h"

#include "support/EngineTestContext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using Plinth::Utilities::SpriteAxisLayout;
using Plinth::Utilities::SpriteLayoutUtility;
using Plinth::Utilities::SpriteWorldContainer;
using Alignment = SpriteAxisLayout::Alignment;

// The normal coordinate goes to x, the axis coordinate to y, so a case reads the
// children's places straight off x.
SpriteWorldContainer ContainerOver(float start, float end, float elementNormalSize, Alignment alignment,
                                   bool useMaximumFreeSpace = false) {
    SpriteWorldContainer container;
    container.Anchor = 0.5f;
    container.ContentPivot = 0.5f;
    container.WorldMin = -1.0f;
    container.WorldMax = 1.0f;
    container.ElementSize = 1.0f;
    container.ElementNormalSize = elementNormalSize;
    container.NormalStartPos = start;
    container.NormalEndPos = end;
    container.ContentNormalAlignment = alignment;
    container.UseMaximumFreeSpace = useMaximumFreeSpace;
    container.ConvertToWorldPosition = [](float position, float normal) { return Engine::Vector2{normal, position}; };
    return container;
}

struct PlacementCase {
    std::string Name;
    std::vector<float> Weights;
    float Start = 0.0f;
    float End = 0.0f;
    float Element = 1.0f;
    Alignment ContentAlignment = Alignment::Centre;
    bool UseMaximumFreeSpace = false;
    std::vector<float> Expected; ///< normal coordinate of each child
};

void PrintTo(const PlacementCase& c, std::ostream* out) { *out << c.Name; }

class SpriteLayoutUtilityTest : public ::testing::TestWithParam<PlacementCase> {
protected:
    BpTest::EngineTestContext _engine;
};

TEST_P(SpriteLayoutUtilityTest, PlacesEveryChildAlongTheNormalExtent) {
    const PlacementCase& c = GetParam();
    const std::vector<float> weights = c.Weights;
    const std::vector<Engine::Vector2> positions = SpriteLayoutUtility::GetPositions(
        weights, ContainerOver(c.Start, c.End, c.Element, c.ContentAlignment, c.UseMaximumFreeSpace));
    ASSERT_EQ(positions.size(), c.Expected.size());
    for (std::size_t i = 0; i < positions.size(); ++i) {
        EXPECT_NEAR(positions[i].x, c.Expected[i], 1e-5f) << "child " << i;
        EXPECT_FLOAT_EQ(positions[i].y, 0.0f) << "child " << i << " stays on the line";
    }
    EXPECT_EQ(weights, c.Weights) << "the caller's weights are not changed";
}

INSTANTIATE_TEST_SUITE_P(
    SpriteLayoutPlacements, SpriteLayoutUtilityTest,
    ::testing::Values(
        PlacementCase{"NoChildren", {}, -2.5f, 2.5f, 1.0f, Alignment::Centre, false, {}},
        // Three 1-long children need 3 of the 5: 2 free.
        PlacementCase{"FreeCentre", {1, 1, 1}, -2.5f, 2.5f, 1.0f, Alignment::Centre, false, {-1, 0, 1}},
        PlacementCase{"FreeLeft", {1, 1, 1}, -2.5f, 2.5f, 1.0f, Alignment::Left, false, {-2, -1, 0}},
        PlacementCase{"FreeRight", {1, 1, 1}, -2.5f, 2.5f, 1.0f, Alignment::Right, false, {0, 1, 2}},
        PlacementCase{"OffCentreSpan", {1, 1}, 1.0f, 7.0f, 2.0f, Alignment::Centre, false, {3, 5}},
        // A weight spaces the next child; the last one spaces nothing.
        PlacementCase{"WeightsSpaceTheNextChild", {2, 0.5f, 9}, -5.0f, 5.0f, 1.0f, Alignment::Left, false,
                      {-4.5f, -2.5f, -2.0f}},
        PlacementCase{"OneChildWithRoomLeft", {1}, -2.5f, 2.5f, 1.0f, Alignment::Left, false, {-2}},
        PlacementCase{"OneChildWithRoomRight", {1}, -2.5f, 2.5f, 1.0f, Alignment::Right, false, {2}},
        // Too short: the steps shrink by (2 - 1) / (3 - 1), whatever the alignment.
        PlacementCase{"SqueezedCentre", {1, 1, 1}, -1.0f, 1.0f, 1.0f, Alignment::Centre, false, {-0.5f, 0, 0.5f}},
        PlacementCase{"SqueezedRight", {1, 1, 1}, -1.0f, 1.0f, 1.0f, Alignment::Right, false, {-0.5f, 0, 0.5f}},
        PlacementCase{"SqueezedWeights", {2, 1, 1}, 0.0f, 2.5f, 1.0f, Alignment::Left, false, {0.5f, 1.5f, 2.0f}},
        PlacementCase{"SqueezedWithNoStepsToShrink", {0, 0, 1}, 0.0f, 0.5f, 1.0f, Alignment::Centre, false,
                      {0.5f, 0.5f, 0.5f}},
        // One child longer than the span.
        PlacementCase{"OneTooLongCentre", {1}, -1.0f, 1.0f, 3.0f, Alignment::Centre, false, {0}},
        PlacementCase{"OneTooLongLeft", {1}, -1.0f, 1.0f, 3.0f, Alignment::Left, false, {0.5f}},
        PlacementCase{"OneTooLongRight", {1}, -1.0f, 1.0f, 3.0f, Alignment::Right, false, {-0.5f}},
        // Growing weights below 1: all the way when there is room for it...
        PlacementCase{"GrowToOne", {0.5f, 0.5f, 1}, -5.0f, 5.0f, 1.0f, Alignment::Centre, true, {-1, 0, 1}},
        PlacementCase{"NoGrowthWhenOff", {0.5f, 0.5f, 1}, -5.0f, 5.0f, 1.0f, Alignment::Centre, false,
                      {-0.5f, 0, 0.5f}},
        // ...else each by an equal share of the free space, filling the span.
        PlacementCase{"GrowIntoTheSpan", {0.5f, 0.5f, 1}, -1.25f, 1.25f, 1.0f, Alignment::Centre, true,
                      {-0.75f, 0, 0.75f}},
        PlacementCase{"GrowOnlyWeightsBelowOne", {0.5f, 2, 0.25f}, 0.0f, 3.8f, 1.0f, Alignment::Left, true,
                      {0.5f, 1.3f, 3.3f}},
        // A weight that reaches 1 before its share is used leaves the content shorter than
        // the span; it is still aligned: 0.9 and 0.1 grow by 0.5 each to 1 and 0.6, 2.6 long.
        PlacementCase{"CappedGrowthCentre", {0.9f, 0.1f, 1}, 0.0f, 3.0f, 1.0f, Alignment::Centre, true,
                      {0.7f, 1.7f, 2.3f}},
        PlacementCase{"CappedGrowthRight", {0.9f, 0.1f, 1}, 0.0f, 3.0f, 1.0f, Alignment::Right, true,
                      {0.9f, 1.9f, 2.5f}},
        PlacementCase{"LastWeightDoesNotGrow", {1, 1, 0.25f}, -5.0f, 5.0f, 1.0f, Alignment::Left, true,
                      {-4.5f, -3.5f, -2.5f}}),
    [](const ::testing::TestParamInfo<PlacementCase>& info) { return info.param.Name; });

class SpriteLayoutUtilityAxisTest : public ::testing::Test {
protected:
    BpTest::EngineTestContext _engine;
};

TEST_F(SpriteLayoutUtilityAxisTest, TheAxisCoordinateIsTheAnchorWithTheElementPivotAndGoesThroughTheConversion) {
    SpriteWorldContainer container = ContainerOver(-2.5f, 2.5f, 1.0f, Alignment::Centre);
    container.Anchor = 0.25f;
    container.ContentPivot = 0.0f;
    container.WorldMin = 4.0f;
    container.WorldMax = -4.0f;
    container.ElementSize = 2.0f;
    std::vector<std::pair<float, float>> calls;
    container.ConvertToWorldPosition = [&calls](float position, float normal) {
        calls.emplace_back(position, normal);
        return Engine::Vector2{position * 10.0f, normal * 10.0f};
    };
    const std::vector<Engine::Vector2> positions = SpriteLayoutUtility::GetPositions({1, 1}, container);
    // lerp(4, -4, 0.25) + lerp(-1, 1, 0) = 1; the children at -0.5 and 0.5.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_FLOAT_EQ(calls[0].first, 1.0f);
    EXPECT_FLOAT_EQ(calls[1].first, 1.0f);
    EXPECT_FLOAT_EQ(calls[0].second, -0.5f);
    EXPECT_FLOAT_EQ(calls[1].second, 0.5f);
    ASSERT_EQ(positions.size(), 2u);
    EXPECT_EQ(positions[1], (Engine::Vector2{10.0f, 5.0f})) << "the conversion's result is the position";

    container.Anchor = 3.0f; // clamped to the far end
    container.ContentPivot = 1.0f;
    EXPECT_FLOAT_EQ(SpriteLayoutUtility::GetPositions({1}, container).front().x, (-4.0f + 1.0f) * 10.0f);
}

} // namespace
