// The frame's draw list: what the engine hands any device to draw, worked out above it.
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/TextRenderer.h"
#include "support/EngineTestContext.h"
#include "DrawingTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Engine;
using BpTest::AddCamera;
using BpTest::AddSprite;
using BpTest::SolidSprite;

namespace {

// Every test gets its own engine drawing to a recording device, so the draw list can be read back
// and compared with numbers worked out by hand.
class DrawListTest : public ::testing::Test {
protected:
    // The setup lambda runs while _engine is being constructed, and the members are initialised in
    // declaration order, not in the order of this list.
    DrawListTest()
        : _engine([this](EngineContextDef& def) {
              auto device = std::make_unique<BpTest::RecordingDevice>();
              // The raw pointer is taken before the move because the definition owns the device
              // from then on; it stays usable as long as _engine does.
              _device = device.get();
              def.Device = std::move(device);
              def.DeviceSettings.Width = 540;
              def.DeviceSettings.Height = 960;
          }) {}

    // Steps one frame and returns a reference to the device's single copy. The next call
    // overwrites that copy, so a reference kept from an earlier call shows the newer frame; copy a
    // quad to keep its old values.
    const DrawList& Frame() {
        _engine.Step();
        return _device->Last;
    }

    // Must stay declared before _engine. Declared after it, this null initialiser would run once
    // the setup lambda had stored the device, and wipe the pointer.
    BpTest::RecordingDevice* _device = nullptr;
    BpTest::EngineTestContext _engine;
};

// The screen is 540 × 960 and the camera's size 5: 96 pixels per unit; a 100-pixel sprite
// at 100 pixels per unit is one unit, 96 pixels on the screen.
TEST_F(DrawListTest, ASpriteIsPlacedByItsPivotThroughTheCamera) {
    // The size is half the visible height: 960 / (2 × 5) gives the 96 pixels per unit, and the
    // world origin lands at (270, 480).
    AddCamera(5.0f, Color::Blue());
    auto* centred = AddSprite("centred", SolidSprite(0xFF0000FFu, 100, 100), {0.0f, 0.0f, 0.0f});
    // A pivot of (0, 0) is the sprite's lower left corner, so the sprite reaches up and to the
    // right from (1, 2).
    AddSprite("corner", SolidSprite(0x00FF00FFu, 100, 100, 100.0f, {0.0f, 0.0f}), {1.0f, 2.0f, 1.0f});

    const DrawList& f = Frame();
    EXPECT_EQ(f.ScreenWidth, 540);
    EXPECT_EQ(f.ScreenHeight, 960);
    EXPECT_EQ(f.Clear, Color::Blue());
    ASSERT_EQ(f.Quads.size(), 2u);
    const DrawQuad& corner = f.Quads[0]; // z 1 is behind z 0
    EXPECT_FLOAT_EQ(corner.X, 270.0f + 96.0f);
    // A quad's Y is its top edge: the pivot lies at 480 - 192 = 288, and the sprite's own 96
    // pixels above it give 192.
    EXPECT_FLOAT_EQ(corner.Y, 480.0f - 2.0f * 96.0f - 96.0f); // y grows downwards on the screen
    const DrawQuad& q = f.Quads[1];
    // The quad refers to the texture held in the sprite asset, so the addresses must match, not
    // just the contents.
    EXPECT_EQ(q.Texture, &centred->GetSprite()->Texture);
    // Half of 96 is 48, so the centred quad starts at 270 - 48 = 222 and 480 - 48 = 432.
    EXPECT_FLOAT_EQ(q.X, 222.0f);
    EXPECT_FLOAT_EQ(q.Y, 432.0f);
    EXPECT_FLOAT_EQ(q.Width, 96.0f);
    EXPECT_FLOAT_EQ(q.Height, 96.0f);
    EXPECT_EQ(q.Source, (Rect{0, 0, 100, 100}));
}

TEST_F(DrawListTest, ScaleRotationTintAndMirroring) {
    AddCamera();
    auto* s = AddSprite("s", SolidSprite(0xFFFFFFFFu, 100, 100), {0.0f, 0.0f, 0.0f});
    // A negative scale becomes a flip flag with a positive width: 2 × 96 = 192, whose left edge is
    // 270 - 96 = 174.
    s->GetTransform()->SetLocalScale({-2.0f, 1.0f, 1.0f});
    s->SetColor({1.0f, 0.5f, 0.0f, 0.5f});

    DrawQuad q = Frame().Quads.at(0);
    EXPECT_TRUE(q.FlipX);
    EXPECT_FALSE(q.FlipY);
    EXPECT_FLOAT_EQ(q.X, 270.0f - 96.0f);
    EXPECT_FLOAT_EQ(q.Width, 192.0f);
    EXPECT_EQ(q.R, 255);
    // 0.5 × 255 is 127.5, which rounds up to 128.
    EXPECT_EQ(q.G, 128);
    EXPECT_EQ(q.B, 0);
    EXPECT_EQ(q.A, 128);

    s->GetTransform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    s->GetTransform()->SetRotation(90.0f);
    q = Frame().Quads.at(0);
    EXPECT_FLOAT_EQ(q.Angle, -90.0f) << "counter-clockwise in the world is clockwise on the screen";
    // CenterX is measured from the quad's own left edge, so 222 + 48 gives back the pivot at 270.
    EXPECT_FLOAT_EQ(q.X + q.CenterX, 270.0f) << "turned about the sprite's pivot";
    EXPECT_FLOAT_EQ(q.Y + q.CenterY, 480.0f);
}

TEST_F(DrawListTest, SmallerZIsDrawnLaterThenSortingOrderThenCreation) {
    AddCamera();
    const Sprite sprite = SolidSprite(0xFFFFFFFFu, 10, 10);
    AddSprite("back", sprite, {0.0f, 0.0f, 0.0f});
    // The x positions serve as name tags: steps of 0.1 units are 9.6 pixels apart, so each quad
    // can be recognised in the sorted list.
    AddSprite("front", sprite, {0.1f, 0.0f, -10.0f});
    AddSprite("middleOlder", sprite, {0.2f, 0.0f, -5.0f});
    AddSprite("middleHigh", sprite, {0.3f, 0.0f, -5.0f})->SetSortingOrder(1);
    AddSprite("middleNewer", sprite, {0.4f, 0.0f, -5.0f});

    const DrawList& f = Frame();
    ASSERT_EQ(f.Quads.size(), 5u);
    std::vector<float> xs;
    for (const DrawQuad& q : f.Quads) {
        xs.push_back(q.X + q.CenterX);
    }
    // back, middleOlder, middleNewer, middleHigh, front
    const std::vector<float> expected{270.0f, 270.0f + 0.2f * 96.0f, 270.0f + 0.4f * 96.0f, 270.0f + 0.3f * 96.0f,
                                      270.0f + 0.1f * 96.0f};
    ASSERT_EQ(xs.size(), expected.size());
    for (std::size_t i = 0; i < xs.size(); ++i) {
        // The tolerance leaves room for half a pixel of rounding, far less than the 9.6 pixels
        // between neighbours, so a wrong order still fails.
        EXPECT_NEAR(xs[i], expected[i], 0.51f) << "quad " << i;
    }
}

TEST_F(DrawListTest, OnlyVisibleRenderersOnTheScreenAreListed) {
    const Sprite sprite = SolidSprite(0xFFFFFFFFu, 100, 100);
    AddSprite("drawn", sprite, {0.0f, 0.0f, 0.0f});
    EXPECT_TRUE(Frame().Quads.empty()) << "no camera, nothing drawn";
    EXPECT_EQ(_device->Last.Clear, Color::Black());

    AddCamera();
    // Each sprite from here on fails for one reason of its own, so the count of one at the end
    // leaves just the first sprite.
    AddSprite("inactive", sprite, {0.0f, 0.0f, 0.0f})->GetGameObject()->SetActive(false);
    AddSprite("disabled", sprite, {0.0f, 0.0f, 0.0f})->SetEnabled(false);
    AddSprite("faded", sprite, {0.0f, 0.0f, 0.0f})->SetColor(Color::Clear());
    // 20 units are 1920 pixels right of the centre, far beyond the 540-pixel screen.
    AddSprite("offscreen", sprite, {20.0f, 0.0f, 0.0f});
    AddSprite("empty", nullptr, {0.0f, 0.0f, 0.0f});
    Destroy(AddSprite("destroyed", sprite, {0.0f, 0.0f, 0.0f})->GetGameObject());
    EXPECT_EQ(Frame().Quads.size(), 1u);
}

TEST_F(DrawListTest, ASlicedSpriteKeepsItsBordersAndMeetsWithoutSeams) {
    AddCamera();
    // A copy of the asset, so that the border can be set before the renderer receives it.
    auto asset = std::make_shared<SpriteAsset>(*SolidSprite(0xFFFFFFFFu, 30, 30));
    asset->Border = {10.0f, 10.0f, 10.0f, 10.0f};
    auto* s = AddSprite("panel", asset, {0.0f, 0.0f, 0.0f});
    s->SetDrawMode(SpriteDrawMode::Sliced);
    // 3 × 1 units are 288 × 96 pixels around (270, 480): x from 126 to 414 and y from 432 to 528.
    s->SetSize({3.0f, 1.0f});

    const DrawList& f = Frame();
    // Three columns by three rows, listed row by row from the top, so index 6 starts the bottom
    // row.
    ASSERT_EQ(f.Quads.size(), 9u);
    // Columns: 9.6-pixel borders (10 texture pixels at 100 per unit, 96 screen pixels per unit).
    const DrawQuad& topLeft = f.Quads[0];
    const DrawQuad& topMiddle = f.Quads[1];
    const DrawQuad& topRight = f.Quads[2];
    EXPECT_EQ(topLeft.Source, (Rect{0, 0, 10, 10}));
    EXPECT_EQ(topMiddle.Source, (Rect{10, 0, 10, 10}));
    EXPECT_FLOAT_EQ(topLeft.X, 126.0f);
    // The edges are compared as equal, not merely near, since even a small gap between the pieces
    // would show as a seam.
    EXPECT_FLOAT_EQ(topLeft.X + topLeft.Width, topMiddle.X);
    EXPECT_FLOAT_EQ(topMiddle.X + topMiddle.Width, topRight.X);
    EXPECT_FLOAT_EQ(topRight.X + topRight.Width, 414.0f);
    EXPECT_NEAR(topLeft.Width, 9.6f, 0.5f);
    EXPECT_NEAR(topMiddle.Width, 288.0f - 19.2f, 1.0f);
    const DrawQuad& bottomLeft = f.Quads[6];
    EXPECT_FLOAT_EQ(bottomLeft.Y + bottomLeft.Height, 528.0f);

    // Smaller than its two borders: they shrink in proportion and still meet.
    s->SetSize({0.1f, 1.0f});
    // This is the same object that f refers to, now holding the new frame.
    const DrawList& small = Frame();
    // 0.1 units are 9.6 pixels but the two borders want 19.2, so each shrinks to 4.8 and nothing
    // is left between them: two columns by three rows.
    ASSERT_EQ(small.Quads.size(), 6u) << "the middle column has no width left";
    EXPECT_FLOAT_EQ(small.Quads[0].X + small.Quads[0].Width, small.Quads[1].X);
    EXPECT_NEAR(small.Quads[1].X + small.Quads[1].Width - small.Quads[0].X, 9.6f, 1.0f);
}

TEST_F(DrawListTest, TextIsMadeAtTheCameraScaleOnlyWhenItChanges) {
    AddCamera();
    GameObject* o = GameObject::Create("label");
    auto* text = o->AddComponent<TextRenderer>();
    text->SetText("abc");
    text->SetFontSize(0.5f);
    text->SetColor(Color::Red());

    const DrawList& f = Frame();
    EXPECT_EQ(_device->TextRequests, 1);
    // The pixel size is the font size times the camera's scale: 0.5 × 96 = 48.
    EXPECT_EQ(_device->LastText.PixelSize, 48);
    ASSERT_EQ(f.Quads.size(), 1u);
    // 30 × 20 pixels made at 48 pixels for 0.5 units: drawn 1:1 on the screen.
    EXPECT_FLOAT_EQ(f.Quads[0].Width, 30.0f);
    EXPECT_FLOAT_EQ(f.Quads[0].Height, 20.0f);
    EXPECT_EQ(f.Quads[0].R, 255);
    EXPECT_EQ(f.Quads[0].G, 0);
    EXPECT_NEAR(text->GetRenderedSize().x, 30.0f / 96.0f, 1e-5f);

    o->GetTransform()->SetLocalScale({2.0f, 2.0f, 1.0f});
    EXPECT_FLOAT_EQ(Frame().Quads.at(0).Width, 60.0f);
    EXPECT_EQ(_device->TextRequests, 1) << "a scaled text is stretched, not made again";

    text->SetText("abcd");
    Frame();
    EXPECT_EQ(_device->TextRequests, 2);
    EXPECT_EQ(_device->LastText.Text, "abcd");

    // Halving the camera size doubles the scale to 192 pixels per unit, so the text needs 0.5 ×
    // 192 = 96 pixels and is made again.
    Camera::GetMain()->SetOrthographicSize(2.5f);
    Frame();
    EXPECT_EQ(_device->TextRequests, 3);
    EXPECT_EQ(_device->LastText.PixelSize, 96);
}

TEST_F(DrawListTest, TheFrameFollowsTheScreensSize) {
    AddCamera();
    // Differs from the 540 × 960 of the device settings, so the frame must take its size from
    // Screen.
    Screen::SetResolution(300, 400);
    const DrawList& f = Frame();
    EXPECT_EQ(f.ScreenWidth, 300);
    EXPECT_EQ(f.ScreenHeight, 400);
}

} // namespace
