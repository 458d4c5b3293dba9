// The visible world's edges through the main camera, and the sprite geometry helpers.
#include "Plinth/Utilities/SpriteTransformHelper.h"

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "support/EngineTestContext.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Plinth::Utilities::SpriteTransformHelper;
using Plinth::Utilities::UnassignedReferenceException;

// Checks the static functions of SpriteTransformHelper against a camera of orthographic size 5 on
// a 500 by 1000 screen, which sees a world 10 high and 5 wide. The helper is never handed the
// camera, so a change made through the fixture's pointer shows in its next answer. The ads height
// is static state that raises the bottom edge for later calls and has to be reset after each test.
// The geometry tests use sprites of known pixel size, whose world size is pixels divided by pixels
// per unit.
Engine::Sprite SpriteOf(float width, float height, float pixelsPerUnit = 100.0f) {
    auto sprite = std::make_shared<Engine::SpriteAsset>();
    sprite->Region = {0.0f, 0.0f, width, height};
    sprite->PixelsPerUnit = pixelsPerUnit;
    return sprite;
}

class SpriteTransformHelperTest : public ::testing::Test {
protected:
    // The screen size goes in through the context's definition, so the aspect is already 500 /
    // 1000 when the camera is made. Half the visible width is then 5 * 0.5 = 2.5.
    SpriteTransformHelperTest()
        : _engine([](Engine::EngineContextDef& def) {
              def.DeviceSettings.Width = 500; // aspect 0.5
              def.DeviceSettings.Height = 1000;
          }) {
        Engine::GameObject* object = Engine::GameObject::Create("Main Camera");
        _camera = object->AddComponent<Engine::Camera>();
        _camera->SetOrthographicSize(5.0f);
    }
    // The ads height outlives the fixture, so without this reset a height of 0.8 would still lift
    // the bottom edge in the next test of the same process.
    ~SpriteTransformHelperTest() override { SpriteTransformHelper::SetAdsHeight(0.0f); }

    // A null sprite is accepted too, which is how the last test gets a renderer with nothing to
    // measure.
    Engine::SpriteRenderer* MakeRenderer(const char* name, Engine::Sprite sprite) {
        auto* renderer = Engine::GameObject::Create(name)->AddComponent<Engine::SpriteRenderer>();
        renderer->SetSprite(std::move(sprite));
        return renderer;
    }

    BpTest::EngineTestContext _engine;
    Engine::Camera* _camera = nullptr;
};

TEST_F(SpriteTransformHelperTest, TheEdgesFollowTheCameraAndTheBottomLeavesRoomForTheBanner) {
    SpriteTransformHelper::SetAdsHeight(0.8f);
    EXPECT_FLOAT_EQ(SpriteTransformHelper::Aspect(), 0.5f);
    EXPECT_FLOAT_EQ(SpriteTransformHelper::Up(), 5.0f);
    // The bottom edge is -5 raised by the ads height: -5 + 0.8 = -4.2. The other three edges
    // ignore it.
    EXPECT_FLOAT_EQ(SpriteTransformHelper::Down(), -4.2f);
    EXPECT_FLOAT_EQ(SpriteTransformHelper::Left(), -2.5f);
    EXPECT_FLOAT_EQ(SpriteTransformHelper::Right(), 2.5f);
    EXPECT_FLOAT_EQ(SpriteTransformHelper::WorldSizeHeight(), 10.0f) << "the banner is not taken off";
    EXPECT_FLOAT_EQ(SpriteTransformHelper::WorldSizeWidth(), 5.0f);
    EXPECT_EQ(SpriteTransformHelper::LeftDown(), (Engine::Vector2{-2.5f, -4.2f}));
    EXPECT_EQ(SpriteTransformHelper::RightUp(), (Engine::Vector2{2.5f, 5.0f}));

    _camera->SetOrthographicSize(4.0f); // read anew every time
    EXPECT_FLOAT_EQ(SpriteTransformHelper::Up(), 4.0f);
    EXPECT_FLOAT_EQ(SpriteTransformHelper::Right(), 2.0f);
}

TEST_F(SpriteTransformHelperTest, PositionsAreAnchoredFractionsOfASpanWithAPivotOnTheSize) {
    EXPECT_FLOAT_EQ(SpriteTransformHelper::WorldPos(0.5f, 0.5f, -5.0f, 5.0f, 2.0f), 0.0f);
    // The pivot shifts the result by (pivot - 0.5) * size, here (0 - 0.5) * 2 = -1 from the span's
    // middle at 0.
    EXPECT_FLOAT_EQ(SpriteTransformHelper::WorldPos(0.5f, 0.0f, -5.0f, 5.0f, 2.0f), -1.0f);
    EXPECT_FLOAT_EQ(SpriteTransformHelper::WorldPos(0.5f, 1.0f, -5.0f, 5.0f, 2.0f), 1.0f);
    // Without the clamp an anchor of 1.5 would land at 10, outside the span.
    EXPECT_FLOAT_EQ(SpriteTransformHelper::WorldPos(1.5f, 0.5f, -5.0f, 5.0f, 2.0f), 5.0f) << "clamped to 1";
    // The size is the span between the two anchors: (0.75 - 0.25) * 8 = 4.
    EXPECT_FLOAT_EQ(SpriteTransformHelper::WorldSize(0.25f, 0.75f, -4.0f, 4.0f), 4.0f);
    EXPECT_FLOAT_EQ(SpriteTransformHelper::AnchoredPos(0.25f, 0.0f, 8.0f), 2.0f);
    // The 2-vector form counts up from the usable bottom.
    SpriteTransformHelper::SetAdsHeight(1.0f);
    // With an ads height of 1 the usable bottom is -5 + 1 = -4, and anchor 0 lands there rather
    // than on the screen's edge.
    EXPECT_EQ(SpriteTransformHelper::WorldPos(Engine::Vector2{0.0f, 0.0f}), (Engine::Vector2{-2.5f, -4.0f}));
    EXPECT_EQ(SpriteTransformHelper::WorldPos(Engine::Vector2{1.0f, 1.0f}), (Engine::Vector2{2.5f, 5.0f}));
}

TEST_F(SpriteTransformHelperTest, SpritesMeasureTheirPixelsOverTheirPixelsPerUnit) {
    EXPECT_FLOAT_EQ(SpriteTransformHelper::WorldWidth(SpriteOf(200, 100)), 2.0f);
    EXPECT_FLOAT_EQ(SpriteTransformHelper::WorldHeight(SpriteOf(200, 100)), 1.0f);
    Engine::SpriteRenderer* renderer = MakeRenderer("Sign", SpriteOf(200, 100));
    EXPECT_FLOAT_EQ(SpriteTransformHelper::WorldWidth(*renderer), 2.0f);
    // Vertically the anchored form counts down from the top: anchor 0 with pivot 0.5 puts
    // the sprite's centre on the top edge.
    EXPECT_EQ(SpriteTransformHelper::Anchored(*renderer, {0.0f, 0.0f}, {0.5f, 0.5f}), (Engine::Vector2{-2.5f, 5.0f}));
    // The right edge at 2.5 plus (1 - 0.5) * 2 for the pivot gives 3.5, so the sprite lies wholly
    // outside the edge.
    EXPECT_EQ(SpriteTransformHelper::AnchoredHorisontal(*renderer, 1.0f, 1.0f), (Engine::Vector2{3.5f, 0.0f}));

    renderer->GetTransform()->SetPosition({1.0f, 2.0f, -3.0f});
    SpriteTransformHelper::ApplyPosition(*renderer, {4.0f, 5.0f});
    // Only x and y are replaced; the z of -3 has to survive, or placing a sprite would change its
    // depth.
    EXPECT_EQ(renderer->GetTransform()->GetPosition(), (Engine::Vector3{4.0f, 5.0f, -3.0f}));
    EXPECT_EQ(SpriteTransformHelper::GetPosition(*renderer), (Engine::Vector2{4.0f, 5.0f}));
}

TEST_F(SpriteTransformHelperTest, ARendererWithoutASpriteIsAnUnassignedReference) {
    Engine::SpriteRenderer* renderer = MakeRenderer("EmptyFrame", nullptr);
    try {
        // The call is made only for its exception. A try block is used because the message is
        // checked as well, and it must name the renderer's object.
        SpriteTransformHelper::WorldWidth(*renderer);
        FAIL() << "no error raised";
    } catch (const UnassignedReferenceException& e) {
        EXPECT_STREQ(e.what(), "Set a sprite to the SpriteRenderer EmptyFrame");
    }
}

} // namespace
