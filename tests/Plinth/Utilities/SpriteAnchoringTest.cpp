// The main camera's cache and the two components that keep objects at anchors of the world.
#include "Plinth/Utilities/AnchorTransform.h"
#include "Plinth/Utilities/CameraHelper.h"
#include "Plinth/Utilities/SpriteTransform.h"
#include "Plinth/Utilities/SpriteTransformHelper.h"

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"
#include "support/EngineTestContext.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Plinth::Utilities::AnchorTransform;
using Plinth::Utilities::CameraHelper;
using Plinth::Utilities::SpriteTransform;
using Plinth::Utilities::SpriteTransformHelper;

// Takes the size in pixels; at 100 pixels per unit, 100 by 200 becomes 1 by 2 in the world.
Engine::Sprite SpriteOf(float width, float height) {
    auto sprite = std::make_shared<Engine::SpriteAsset>();
    sprite->Region = {0.0f, 0.0f, width, height};
    sprite->PixelsPerUnit = 100.0f;
    return sprite;
}

// Orthographic size 5 at aspect 0.5 with a 0.8 banner: x from -2.5 to 2.5, y from -4.2 to 5.
class SpriteAnchoringTest : public ::testing::Test {
protected:
    SpriteAnchoringTest()
        : _engine([](Engine::EngineContextDef& def) {
              // The size is handed over while the context is being built, so the camera made in
              // the body already sees an aspect of 500 / 1000 = 0.5. Half the width is then 5 *
              // 0.5 = 2.5, and the banner lifts the bottom from -5 to -4.2.
              def.DeviceSettings.Width = 500;
              def.DeviceSettings.Height = 1000;
          }) {
        _camera = Engine::GameObject::Create("Main Camera")->AddComponent<Engine::Camera>();
        _camera->SetOrthographicSize(5.0f);
        SpriteTransformHelper::SetAdsHeight(0.8f);
    }
    // The banner height is static and outlives the fixture, so it is put back to 0 or later tests
    // would measure a shorter world.
    ~SpriteAnchoringTest() override { SpriteTransformHelper::SetAdsHeight(0.0f); }

    BpTest::EngineTestContext _engine;
    Engine::Camera* _camera = nullptr;
};

TEST_F(SpriteAnchoringTest, TheMainCameraIsCachedUntilItIsGone) {
    EXPECT_EQ(CameraHelper::Main(), _camera);
    Engine::Destroy(_camera->GetGameObject());
    // Destroy is deferred, so a frame has to run before the camera is really gone.
    _engine.Step();
    EXPECT_EQ(CameraHelper::Main(), nullptr);
    auto* next = Engine::GameObject::Create("Main Camera")->AddComponent<Engine::Camera>();
    // The empty answer just before must not stick: a camera made later is found on the next call.
    EXPECT_EQ(CameraHelper::Main(), next);
}

TEST_F(SpriteAnchoringTest, ASpriteTransformKeepsItsSpriteAtItsAnchorEveryFrame) {
    Engine::GameObject* object = Engine::GameObject::Create("badge");
    object->GetTransform()->SetPosition({0.0f, 0.0f, -3.0f});
    object->AddComponent<Engine::SpriteRenderer>()->SetSprite(SpriteOf(100.0f, 200.0f)); // 1 by 2
    auto* anchored = object->AddComponent<SpriteTransform>();
    ASSERT_NE(anchored->GetSprite(), nullptr);

    // Bottom right corner (vertically 1 is the usable bottom), the sprite's centre on it.
    anchored->Anchor = {1.0f, 1.0f};
    anchored->Offset = {0.1f, 0.2f};
    _engine.Step();
    Engine::Vector3 at = object->GetTransform()->GetPosition();
    // The right edge 2.5 plus 0.1 gives x 2.6, and the usable bottom -4.2 plus 0.2 gives y -4.0.
    EXPECT_FLOAT_EQ(at.x, 2.6f);
    EXPECT_FLOAT_EQ(at.y, -4.0f);
    EXPECT_FLOAT_EQ(at.z, -3.0f) << "its own z";

    // Moved away, it comes back next frame; a pivot of 1 puts the sprite's far half past it.
    object->GetTransform()->SetPosition({9.0f, 9.0f, -3.0f});
    anchored->Anchor = {0.0f, 0.0f};
    // Anchor (0, 0) is the top left corner (-2.5, 5). The pivot adds half the 1 by 2 sprite, 0.5
    // across and 1 up, which gives (-2, 6).
    anchored->Pivot = {1.0f, 1.0f};
    anchored->Offset = {};
    _engine.Step();
    at = object->GetTransform()->GetPosition();
    EXPECT_FLOAT_EQ(at.x, -2.0f);
    EXPECT_FLOAT_EQ(at.y, 6.0f);
}

// Vertical anchors run the other way from SpriteTransform's: here 0 is the usable bottom, -4.2,
// and 1 is the top, 5.
TEST_F(SpriteAnchoringTest, AnAnchorTransformCountsUpFromTheUsableBottom) {
    Engine::GameObject* object = Engine::GameObject::Create("marker");
    object->GetTransform()->SetPosition({0.0f, 0.0f, 2.0f});
    auto* anchored = object->AddComponent<AnchorTransform>();
    // In the third case the right edge 2.5 less 0.5 gives x 2.0, and the middle height (-4.2 + 5)
    // / 2 = 0.4 plus 0.1 gives y 0.5. In the last, anchor (2, -1) is treated as (1, 0).
    const struct {
        Engine::Vector2 Anchor;
        Engine::Vector2 Offset;
        Engine::Vector2 Expected;
    } cases[] = {
        {{0.0f, 1.0f}, {}, {-2.5f, 5.0f}},
        {{0.5f, 0.0f}, {}, {0.0f, -4.2f}},
        {{1.0f, 0.5f}, {-0.5f, 0.1f}, {2.0f, 0.5f}},
        {{2.0f, -1.0f}, {}, {2.5f, -4.2f}}, // anchors are clamped
    };
    for (const auto& c : cases) {
        anchored->Anchor = c.Anchor;
        anchored->Offset = c.Offset;
        // One component serves all the cases, so a frame must run after its fields change and
        // before its position is read.
        _engine.Step();
        const Engine::Vector3 at = object->GetTransform()->GetPosition();
        EXPECT_NEAR(at.x, c.Expected.x, 1e-5f) << c.Anchor.x << ", " << c.Anchor.y;
        EXPECT_NEAR(at.y, c.Expected.y, 1e-5f) << c.Anchor.x << ", " << c.Anchor.y;
        // Placement touches x and y alone; the object keeps the z it was given before the
        // component was added.
        EXPECT_FLOAT_EQ(at.z, 2.0f);
    }
}

} // namespace
