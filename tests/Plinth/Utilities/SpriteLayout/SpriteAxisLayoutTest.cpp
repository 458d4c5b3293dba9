// Rows and columns of sprites in the visible world: their extents, where the children go,
// how offsets, pivots and turned sprites count, and how the children move every frame.
#include "Plinth/Utilities/SpriteLayout/SpriteHorizontalLayout.h"
#include "Plinth/Utilities/SpriteLayout/SpriteLayoutElement.h"
#include "Plinth/Utilities/SpriteLayout/SpriteVerticalLayout.h"
#include "Plinth/Utilities/SpriteTransformHelper.h"

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "support/EngineTestContext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using Plinth::Utilities::SpriteAxisLayout;
using Plinth::Utilities::SpriteHorizontalLayout;
using Plinth::Utilities::SpriteLayoutElement;
using Plinth::Utilities::SpriteTransformHelper;
using Plinth::Utilities::SpriteVerticalLayout;
using Plinth::Utilities::UnassignedReferenceException;
using Alignment = SpriteAxisLayout::Alignment;

// Positions come out of several float operations, so they are compared within this margin and not
// exactly.
constexpr float Tolerance = 1e-5f;

// Both coordinates within Tolerance, with the whole point shown when not.
::testing::AssertionResult IsAt(Engine::Vector2 actual, float x, float y) {
    if (std::fabs(actual.x - x) <= Tolerance && std::fabs(actual.y - y) <= Tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "at (" << actual.x << ", " << actual.y << "), expected (" << x << ", "
                                         << y << ")";
}

// Orthographic size 5 at aspect 0.5 with a 0.8 banner: x from -2.5 to 2.5, y from -4.2 to 5,
// so a row's line at Anchor 0.5 lies at y 0.4 and a column's reference point too.
class SpriteLayoutAxisTest : public ::testing::Test {
protected:
    SpriteLayoutAxisTest()
        : _engine([](Engine::EngineContextDef& def) {
              // Set while the context is being built, so that the camera made in the body finds
              // the aspect of 0.5 that the expected numbers rest on.
              def.DeviceSettings.Width = 500;
              def.DeviceSettings.Height = 1000;
          }) {
        Engine::GameObject::Create("Main Camera")->AddComponent<Engine::Camera>()->SetOrthographicSize(5.0f);
        SpriteTransformHelper::SetAdsHeight(0.8f);
    }
    // The banner height is static, so it is cleared here to keep it out of tests that run
    // afterwards.
    ~SpriteLayoutAxisTest() override { SpriteTransformHelper::SetAdsHeight(0.0f); }

    // A child showing a sprite of `width` by `height` pixels at 100 per unit (none when
    // both are 0), made whole and then parented, the way a child joins a layout.
    static Engine::GameObject* AddChild(Engine::GameObject* parent, const std::string& name, float width = 100.0f,
                                        float height = 100.0f) {
        Engine::GameObject* child = Engine::GameObject::Create(name);
        auto* renderer = child->AddComponent<Engine::SpriteRenderer>();
        // With both sizes 0 the renderer stays but shows nothing, which is how the tests build a
        // child that counts as an item yet has no size to read.
        if (width > 0.0f || height > 0.0f) {
            auto sprite = std::make_shared<Engine::SpriteAsset>();
            sprite->Region = {0.0f, 0.0f, width, height};
            sprite->PixelsPerUnit = 100.0f;
            renderer->SetSprite(sprite);
        }
        // Parenting comes last: an awake layout takes the child's components as it joins, so a
        // renderer added afterwards would be missed until its items are updated.
        child->SetParent(parent);
        return child;
    }

    template <class Layout>
    Layout* MakeLayout(int children, float width = 100.0f, float height = 100.0f) {
        Engine::GameObject* object = Engine::GameObject::Create("layout");
        for (int i = 0; i < children; ++i) {
            AddChild(object, "child" + std::to_string(i), width, height);
        }
        // The layout is added after its children, so it collects them as it wakes and GetPositions
        // works without a frame having run.
        return object->AddComponent<Layout>();
    }

    // World position without z, since the layouts place children in x and y and leave the depth
    // alone.
    static Engine::Vector2 PositionOf(const Engine::GameObject* object) {
        return object->GetTransform()->GetPosition().XY();
    }

    BpTest::EngineTestContext _engine;
};

TEST_F(SpriteLayoutAxisTest, TheFieldsStartAtTheirDefaults) {
    const auto* row = MakeLayout<SpriteHorizontalLayout>(0);
    EXPECT_FLOAT_EQ(row->Size, 5.0f);
    EXPECT_FALSE(row->IsAnchoredSize);
    EXPECT_FLOAT_EQ(row->AnchorSizeMin, 0.0f);
    EXPECT_FLOAT_EQ(row->AnchorSizeMax, 1.0f);
    EXPECT_FLOAT_EQ(row->Anchor, 0.5f);
    EXPECT_FLOAT_EQ(row->NormalAnchor, 0.5f);
    EXPECT_EQ(row->SizeAlignment, Alignment::Centre);
    EXPECT_FLOAT_EQ(row->Pivot, 0.5f);
    EXPECT_FLOAT_EQ(row->Offset, 0.0f);
    EXPECT_FLOAT_EQ(row->NormalOffset, 0.0f);
    EXPECT_EQ(row->ContentAlignment, Alignment::Centre);
    EXPECT_TRUE(row->ApplyElementOffset);
    EXPECT_FALSE(row->UseMaximumFreeSpace);
    EXPECT_FLOAT_EQ(row->LerpSpeed, 1.0f);
    EXPECT_FALSE(row->InvertContentSize);
    EXPECT_FALSE(MakeLayout<SpriteVerticalLayout>(0)->InvertContentSize);
    // The numeric values are pinned too, so reordering the enumerators fails here even if the
    // names still compile.
    EXPECT_EQ(static_cast<int>(Alignment::Left), 0);
    EXPECT_EQ(static_cast<int>(Alignment::Centre), 1);
    EXPECT_EQ(static_cast<int>(Alignment::Right), 2);
}

TEST_F(SpriteLayoutAxisTest, ARowRunsAcrossTheWorldAndAColumnUpIt) {
    const auto* row = MakeLayout<SpriteHorizontalLayout>(0);
    // A row's own axis is the vertical one and runs downward, so Anchor 0 means the top at 5 and
    // Anchor 1 the usable bottom at -4.2. The Normal functions measure the direction along which
    // the children are spread.
    EXPECT_FLOAT_EQ(row->WorldMin(), 5.0f);
    EXPECT_FLOAT_EQ(row->WorldMax(), -4.2f);
    EXPECT_FLOAT_EQ(row->WorldNormalMin(), -2.5f);
    EXPECT_FLOAT_EQ(row->WorldNormalMax(), 2.5f);
    // The arguments are the place on the layout's own axis, then the place along its normal. A row
    // therefore swaps them into x and y, while a column passes them through.
    EXPECT_EQ(row->ConvertToSpritePosition(1.0f, 2.0f), (Engine::Vector2{2.0f, 1.0f}));

    const auto* column = MakeLayout<SpriteVerticalLayout>(0);
    EXPECT_FLOAT_EQ(column->WorldMin(), -2.5f);
    EXPECT_FLOAT_EQ(column->WorldMax(), 2.5f);
    EXPECT_FLOAT_EQ(column->WorldNormalMin(), -4.2f);
    EXPECT_FLOAT_EQ(column->WorldNormalMax(), 5.0f);
    EXPECT_EQ(column->ConvertToSpritePosition(1.0f, 2.0f), (Engine::Vector2{1.0f, 2.0f}));
}

TEST_F(SpriteLayoutAxisTest, ARowSpreadsItsChildrenWhenThereIsRoomAndSqueezesThemWhenNot) {
    auto* row = MakeLayout<SpriteHorizontalLayout>(3); // three 1 by 1 sprites
    std::vector<Engine::Vector2> at = row->GetPositions();
    ASSERT_EQ(at.size(), 3u);
    // The three need 3 of the default 5 units, so they keep their full width and stand side by
    // side as a centred group from -1.5 to 1.5.
    EXPECT_TRUE(IsAt(at[0], -1.0f, 0.4f));
    EXPECT_TRUE(IsAt(at[1], 0.0f, 0.4f));
    EXPECT_TRUE(IsAt(at[2], 1.0f, 0.4f));

    row->NormalOffset = 0.3f;
    at = row->GetPositions();
    // NormalOffset slides the whole row along its length without changing the spacing: -1.0 + 0.3
    // = -0.7.
    EXPECT_TRUE(IsAt(at[0], -0.7f, 0.4f));
    EXPECT_TRUE(IsAt(at[2], 1.3f, 0.4f));

    row->NormalOffset = 0.0f;
    row->Size = 2.0f;
    at = row->GetPositions();
    // The extent is now -1 to 1, too short for 3 units. The outer sprites stay inside it, with
    // centres at -0.5 and 0.5, and the rest share the space evenly, so neighbours overlap by half.
    EXPECT_TRUE(IsAt(at[0], -0.5f, 0.4f));
    EXPECT_TRUE(IsAt(at[1], 0.0f, 0.4f));
    EXPECT_TRUE(IsAt(at[2], 0.5f, 0.4f));

    // One child longer than the layout sits in its middle.
    auto* wide = MakeLayout<SpriteHorizontalLayout>(1, 300.0f, 100.0f);
    wide->Size = 2.0f;
    // The middle of the extent is -2.5 + 0.6 * 5 = 0.5, and the 3-long sprite is centred there
    // although it sticks out by 0.5 at either end.
    wide->NormalAnchor = 0.6f;
    ASSERT_EQ(wide->GetPositions().size(), 1u);
    EXPECT_TRUE(IsAt(wide->GetPositions()[0], 0.5f, 0.4f));
}

TEST_F(SpriteLayoutAxisTest, AColumnStacksItsChildrenFromTheBottomUp) {
    auto* column = MakeLayout<SpriteVerticalLayout>(3);
    std::vector<Engine::Vector2> at = column->GetPositions();
    ASSERT_EQ(at.size(), 3u);
    // The column is centred on y 0.4 with unit-high sprites, so the first child is the lowest at
    // 0.4 - 1 = -0.6.
    EXPECT_TRUE(IsAt(at[0], 0.0f, -0.6f));
    EXPECT_TRUE(IsAt(at[1], 0.0f, 0.4f));
    EXPECT_TRUE(IsAt(at[2], 0.0f, 1.4f));

    column->Anchor = 0.0f; // the left edge, the children's right edges on it
    column->Pivot = 0.0f;
    column->ContentAlignment = Alignment::Left;
    at = column->GetPositions();
    // Pivot 0 puts the centre half a width left of the edge: -2.5 - 0.5 = -3. Left alignment packs
    // from the low end, which for a column is the bottom: 0.4 - 2.5 + 0.5 = -1.6.
    EXPECT_TRUE(IsAt(at[0], -3.0f, -1.6f));
    EXPECT_TRUE(IsAt(at[2], -3.0f, 0.4f));
}

TEST_F(SpriteLayoutAxisTest, TheNormalExtentComesFromTheSizeOrFromTwoAnchors) {
    auto* row = MakeLayout<SpriteHorizontalLayout>(0);
    // SizeAlignment says on which side of the anchor point the size lies: Left ends at the point,
    // Right starts at it. The extent is not held inside the world, as the fourth case shows by
    // running from -4.5 to -2.5.
    const struct {
        const char* Name;
        float Size;
        Alignment SizeAlignment;
        float NormalAnchor;
        bool IsAnchoredSize;
        float NormalOffset;
        float Start;
        float End;
    } cases[] = {
        {"centre", 2.0f, Alignment::Centre, 0.5f, false, 0.0f, -1.0f, 1.0f},
        {"left", 2.0f, Alignment::Left, 0.5f, false, 0.0f, -2.0f, 0.0f},
        {"right", 2.0f, Alignment::Right, 0.5f, false, 0.0f, 0.0f, 2.0f},
        {"left of the left edge", 2.0f, Alignment::Left, 0.0f, false, 0.0f, -4.5f, -2.5f},
        {"shifted", 2.0f, Alignment::Centre, 0.5f, false, 0.5f, -0.5f, 1.5f},
        {"anchored, the size ignored", 9.0f, Alignment::Right, 0.0f, true, 0.1f, -1.4f, 0.6f},
    };
    // These two matter in the last case alone, where IsAnchoredSize is set: -2.5 + 0.2 * 5 + 0.1 =
    // -1.4 and -2.5 + 0.6 * 5 + 0.1 = 0.6. The other cases keep them set to show that they are
    // ignored.
    row->AnchorSizeMin = 0.2f;
    row->AnchorSizeMax = 0.6f;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        row->Size = c.Size;
        row->SizeAlignment = c.SizeAlignment;
        row->NormalAnchor = c.NormalAnchor;
        row->IsAnchoredSize = c.IsAnchoredSize;
        row->NormalOffset = c.NormalOffset;
        EXPECT_NEAR(row->NormalStartPos(), c.Start, Tolerance);
        EXPECT_NEAR(row->NormalEndPos(), c.End, Tolerance);

        Engine::Vector2 min;
        Engine::Vector2 max;
        // Both ends come back through the parameters. They differ along the normal and share the
        // anchor's height, which is 0.4 for a row in the middle.
        row->GetLayoutEdge(min, max);
        EXPECT_TRUE(IsAt(min, c.Start, 0.4f));
        EXPECT_TRUE(IsAt(max, c.End, 0.4f));
        EXPECT_TRUE(IsAt(row->GetCentrePoint(), (c.Start + c.End) / 2.0f, 0.4f));
        EXPECT_NEAR(row->GetLayoutSize(), c.End - c.Start, Tolerance);
    }

    // A column's edge stands upright at its anchor.
    auto* column = MakeLayout<SpriteVerticalLayout>(0);
    column->Size = 2.0f;
    column->Anchor = 1.0f;
    Engine::Vector2 min;
    Engine::Vector2 max;
    column->GetLayoutEdge(min, max);
    // Anchor 1 is the right edge at x 2.5, and a size of 2 around y 0.4 reaches from -0.6 to 1.4.
    EXPECT_TRUE(IsAt(min, 2.5f, -0.6f));
    EXPECT_TRUE(IsAt(max, 2.5f, 1.4f));
}

TEST_F(SpriteLayoutAxisTest, TheContentPivotEdgeIsTheLineTheChildrenSitOn) {
    auto* row = MakeLayout<SpriteHorizontalLayout>(0);
    row->Pivot = 0.0f;
    row->Offset = 0.25f;
    Engine::Vector2 min;
    Engine::Vector2 max;
    // False still fills both points, but without pivot or offset: there is no first child whose
    // size the pivot could be measured by, so y stays 0.4.
    EXPECT_FALSE(row->GetLayoutEdgeWithContentPivot(min, max)) << "no items: the layout edge";
    EXPECT_TRUE(IsAt(min, -2.5f, 0.4f));
    EXPECT_TRUE(IsAt(max, 2.5f, 0.4f));
    EXPECT_TRUE(IsAt(row->GetCentrePointOfContentPivot(), 0.0f, 0.4f));
    EXPECT_TRUE(row->GetPositions().empty());

    // With a 1-high first child: 0.4 - 0.5 for the pivot, + 0.25.
    AddChild(row->GetGameObject(), "cell");
    // The child joined an awake layout, so it is already an item here without a frame or an
    // explicit update.
    EXPECT_TRUE(row->GetLayoutEdgeWithContentPivot(min, max));
    EXPECT_TRUE(IsAt(min, -2.5f, 0.15f));
    EXPECT_TRUE(IsAt(max, 2.5f, 0.15f));
    EXPECT_TRUE(IsAt(row->GetCentrePointOfContentPivot(), 0.0f, 0.15f));
    ASSERT_EQ(row->GetPositions().size(), 1u);
    EXPECT_TRUE(IsAt(row->GetPositions()[0], 0.0f, 0.15f)) << "the children sit on that line";
}

TEST_F(SpriteLayoutAxisTest, TheLayoutOffsetAndTheElementsWeightsAndOffsetsApply) {
    auto* row = MakeLayout<SpriteHorizontalLayout>(3);
    // Goes on the middle child, so the expected positions show its effect on both neighbours.
    auto* element = row->GetGameObject()->GetChild(1)->AddComponent<SpriteLayoutElement>();
    element->SizeWeight = 2.0f;
    element->Offset = {0.1f, 0.2f};
    row->UpdateItems(); // the element came after the child joined
    row->Offset = 0.5f;  // along the row's axis: up

    // Weights 1, 2, 1 need 4 of the 5.
    std::vector<Engine::Vector2> at = row->GetPositions();
    ASSERT_EQ(at.size(), 3u);
    // Four units centred on 0 start at -2, and the slots begin at -2, -1 and 1. A child sits half
    // its own length into its slot, not in the slot's middle, so the weighted one stands at -1 +
    // 0.5 = -0.5 before its own offset of 0.1.
    EXPECT_TRUE(IsAt(at[0], -1.5f, 0.9f));
    // The offsets add up vertically: 0.4 for the line, 0.5 from the layout and 0.2 from the
    // element make 1.1.
    EXPECT_TRUE(IsAt(at[1], -0.4f, 1.1f));
    EXPECT_TRUE(IsAt(at[2], 1.5f, 0.9f));

    // Drops the element's (0.1, 0.2) but keeps the layout's own Offset, hence y 0.9.
    row->ApplyElementOffset = false;
    at = row->GetPositions();
    EXPECT_TRUE(IsAt(at[1], -0.5f, 0.9f)) << "the weight still counts";
}

TEST_F(SpriteLayoutAxisTest, ThePivotAndATurnedSpriteChangeWhichSizeCounts) {
    // Two sprites 1 wide and 2 high on a row's top edge, hanging from it.
    auto* row = MakeLayout<SpriteHorizontalLayout>(2, 100.0f, 200.0f);
    // Anchor 0 is the top at 5, and Pivot 0 lowers the centre by half the sprite's height: 5 - 1 =
    // 4. Along the row the width of 1 counts, which gives -0.5 and 0.5.
    row->Anchor = 0.0f;
    row->Pivot = 0.0f;
    std::vector<Engine::Vector2> at = row->GetPositions();
    ASSERT_EQ(at.size(), 2u);
    EXPECT_TRUE(IsAt(at[0], -0.5f, 4.0f));
    EXPECT_TRUE(IsAt(at[1], 0.5f, 4.0f));

    // The sizes swap roles: the length of 2 sets the centres at -1 and 1, and half the other side
    // lowers them from 5 to 4.5.
    row->InvertContentSize = true; // now 2 long and 1 across
    at = row->GetPositions();
    EXPECT_TRUE(IsAt(at[0], -1.0f, 4.5f));
    EXPECT_TRUE(IsAt(at[1], 1.0f, 4.5f));

    auto* column = MakeLayout<SpriteVerticalLayout>(2, 100.0f, 200.0f);
    // Two sprites 2 high need 4 units, so 6 leaves room and they are not squeezed; the upper
    // centre is 0.4 + 1 = 1.4. Inverted, they count as 1 long and it drops to 0.4 + 0.5 = 0.9.
    column->Size = 6.0f;
    ASSERT_EQ(column->GetPositions().size(), 2u);
    EXPECT_TRUE(IsAt(column->GetPositions()[1], 0.0f, 1.4f));
    column->InvertContentSize = true;
    EXPECT_TRUE(IsAt(column->GetPositions()[1], 0.0f, 0.9f));
}

TEST_F(SpriteLayoutAxisTest, AFirstChildWithoutASpriteFailsWithItsName) {
    auto* row = MakeLayout<SpriteHorizontalLayout>(0);
    // Has to join first, because the layout takes its content size from the first item's sprite.
    AddChild(row->GetGameObject(), "blank", 0.0f, 0.0f);
    AddChild(row->GetGameObject(), "cell");
    try {
        (void)row->GetPositions();
        // Reached when nothing was thrown; the exception is caught by hand so that its message can
        // be compared as well.
        FAIL() << "expected UnassignedReferenceException";
    } catch (const UnassignedReferenceException& e) {
        EXPECT_STREQ(e.what(), "Set a sprite to the SpriteRenderer blank");
    }
    Engine::Vector2 min;
    Engine::Vector2 max;
    EXPECT_THROW(row->GetLayoutEdgeWithContentPivot(min, max), UnassignedReferenceException);

    // The frame loop logs the failing update and goes on.
    Engine::ClearRecentLogEntries();
    {
        // Silences the exception this step is expected to log; the entry is still recorded and
        // searched for below.
        Engine::ScopedLogMute mute;
        _engine.Step();
    }
    bool logged = false;
    // The entry is searched for and not expected at a fixed place, since other messages may be
    // logged in the same frame.
    for (const Engine::LogEntry& e : Engine::GetRecentLogEntries()) {
        logged = logged || (e.Type == Engine::LogType::Exception &&
                            e.Message.find("Set a sprite to the SpriteRenderer blank") != std::string::npos);
    }
    EXPECT_TRUE(logged);

    // Only the first child's sprite is read; an object without a renderer is no child here.
    auto* other = MakeLayout<SpriteHorizontalLayout>(0);
    // It has no renderer and so gives no item, which makes cell the first item although it is the
    // second child. The blank one after it then does no harm and still gets a place.
    Engine::GameObject::Create("label", other->GetGameObject());
    AddChild(other->GetGameObject(), "cell");
    AddChild(other->GetGameObject(), "blank", 0.0f, 0.0f);
    EXPECT_EQ(other->GetPositions().size(), 2u);
}

TEST_F(SpriteLayoutAxisTest, ChildrenMoveTowardTheirPlacesAtTheLerpSpeedKeepingTheirZ) {
    auto* row = MakeLayout<SpriteHorizontalLayout>(0);
    Engine::GameObject* child = AddChild(row->GetGameObject(), "cell"); // its place: (0, 0.4)
    // The child is 3 off in x and 4 in y, so the straight distance is 5 and a step splits 3 to 4
    // between the axes.
    child->GetTransform()->SetPosition({3.0f, 4.4f, 3.0f});             // 5 away
    row->LerpSpeed = 2.0f;

    // LerpSpeed is in units per second, not a fraction: 2 * 0.25 = 0.5 units of the 5, a tenth of
    // the way, takes (3, 4.4) to (2.7, 4.0).
    _engine.StepSeconds(0.25f); // 0.5 of the way's 5
    EXPECT_TRUE(IsAt(PositionOf(child), 2.7f, 4.0f));
    EXPECT_FLOAT_EQ(child->GetTransform()->GetPosition().z, 3.0f);

    Engine::Time::SetTimeScale(0.0f); // game time stands still, so does the child
    _engine.StepSeconds(0.25f);
    EXPECT_TRUE(IsAt(PositionOf(child), 2.7f, 4.0f));
    Engine::Time::SetTimeScale(0.5f);
    // Half speed over twice the time is again 0.5 units: 0.5 s * 0.5 * 2. That is another 0.3 in x
    // and 0.4 in y.
    _engine.StepSeconds(0.5f);
    EXPECT_TRUE(IsAt(PositionOf(child), 2.4f, 3.6f));
    // The normal scale has to be back before the next steps, or eight of them would cover 2 of the
    // 4 units left.
    Engine::Time::SetTimeScale(1.0f);

    _engine.StepSeconds(0.25f, 8); // 4 left at 0.5 a frame
    EXPECT_TRUE(IsAt(PositionOf(child), 0.0f, 0.4f));
    _engine.StepSeconds(0.25f);
    EXPECT_TRUE(IsAt(PositionOf(child), 0.0f, 0.4f)) << "it stops at its place";
    EXPECT_FLOAT_EQ(child->GetTransform()->GetPosition().z, 3.0f);
}

TEST_F(SpriteLayoutAxisTest, ChildrenThatJoinOrLeaveAreLaidOutFromTheNextFrame) {
    auto* row = MakeLayout<SpriteHorizontalLayout>(2);
    // 100 * 0.25 = 25 units a frame, more than any distance here, so one step shows the final
    // places.
    row->LerpSpeed = 100.0f; // there within a frame
    _engine.StepSeconds(0.25f);
    Engine::GameObject* first = row->GetGameObject()->GetChild(0);
    Engine::GameObject* second = row->GetGameObject()->GetChild(1);
    EXPECT_TRUE(IsAt(PositionOf(first), -0.5f, 0.4f));
    EXPECT_TRUE(IsAt(PositionOf(second), 0.5f, 0.4f));

    Engine::GameObject* third = AddChild(row->GetGameObject(), "late");
    _engine.StepSeconds(0.25f);
    // With three sprites the centred group runs from -1.5 to 1.5, so the first one moves from -0.5
    // to -1.0 to make room.
    EXPECT_TRUE(IsAt(PositionOf(first), -1.0f, 0.4f));
    EXPECT_TRUE(IsAt(PositionOf(third), 1.0f, 0.4f));

    // Destroyed, the first child gives up its place at once, and its item goes at the flush.
    Engine::ClearRecentLogEntries();
    Engine::Destroy(first);
    // Checked before a frame runs: the destroyed child's item may still be held, but it no longer
    // takes up a place.
    EXPECT_EQ(row->GetPositions().size(), 2u);
    _engine.StepSeconds(0.25f);
    // The frame in which the child is freed must pass without an exception being logged, so the
    // layout has to cope with an item whose sprite is gone.
    EXPECT_TRUE(Engine::GetRecentLogEntries().empty());
    EXPECT_EQ(row->GetItems().size(), 2u);
    EXPECT_TRUE(IsAt(PositionOf(second), -0.5f, 0.4f));
    EXPECT_TRUE(IsAt(PositionOf(third), 0.5f, 0.4f));
}

} // namespace
