// The SDL device offscreen: no display, SDL's software renderer on a surface, the dummy
// audio driver. Frames are read back and checked pixel by pixel.
#include "platform/engine/Application.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/DesktopServices.h"
#include "platform/engine/DeviceTable.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/PointerHandlers.h"
#include "platform/engine/Screen.h"
#include "platform/engine/TextRenderer.h"
#include "platform/engine/sdl/SdlDevice.h"
#include "platform/engine/sdl/SdlEventInjector.h"
#include "platform/engine/sdl/SdlImage.h"
#include "support/EngineTestContext.h"
#include "../DrawingTestSupport.h"
#include "../RecordingComponent.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

using namespace Engine;
using BpTest::AddCamera;
using BpTest::AddSprite;
using BpTest::SolidSprite;

namespace {

// Runs an engine on the SDL device and checks what comes out: pixels of captured frames, the
// device's counters of frames, textures and uploads, and the events that reach components and
// `Input`. A test builds a scene or queues input, steps the engine, then reads the result. The
// device skips a frame equal to the last, so a test that wants a still scene drawn again calls
// `Invalidate` before stepping. The first drawing at a new scale and the later ones take different
// paths, which is why many tests draw twice. Colours are written 0xRRGGBBAA.
constexpr std::uint32_t Red = 0xFF0000FFu;
constexpr std::uint32_t Green = 0x00FF00FFu;
constexpr std::uint32_t White = 0xFFFFFFFFu;
constexpr std::uint32_t Navy = 0x000080FFu; // the camera's background below

// Rows run from the top. `at` throws only past the end of the whole picture: x = 270 in a frame
// 270 wide reads the first pixel of the next row.
std::uint32_t PixelAt(const TextureData& image, int x, int y) {
    return image.Pixels.at(static_cast<std::size_t>(y) * static_cast<std::size_t>(image.Width) +
                           static_cast<std::size_t>(x));
}

// Channels within `tolerance` of each other (software blending rounds).
bool Near(std::uint32_t a, std::uint32_t b, int tolerance) {
    // Four passes, one for each byte, so alpha has to match as well as the colour.
    for (int shift = 0; shift < 32; shift += 8) {
        const int ca = static_cast<int>((a >> shift) & 0xFFu);
        const int cb = static_cast<int>((b >> shift) & 0xFFu);
        if (std::abs(ca - cb) > tolerance) {
            return false;
        }
    }
    return true;
}

// `rgba` all over but for its top-left pixel: a picture with detail, which the device copies
// when it is scaled (one of a single colour is filled instead).
Sprite DetailedSprite(std::uint32_t rgba, int width, int height) {
    // The texture and the asset are both copied before the change, so the solid sprite made here
    // keeps its single colour.
    Sprite solid = SolidSprite(rgba, width, height);
    auto texture = std::make_shared<TextureData>(*solid->Texture);
    // The odd pixel is the inverted colour made opaque: Red 0xFF0000FF gives 0x00FFFFFF. Tests on
    // such a sprite sample away from its top-left corner.
    texture->Pixels[0] = ~rgba | 0xFFu;
    auto asset = std::make_shared<SpriteAsset>(*solid);
    asset->Texture = std::move(texture);
    return asset;
}

// Touches only the device's name and settings, so a caller can change one of them afterwards, as
// the window test does with `Offscreen`.
void ConfigureOffscreen(EngineContextDef& def, int width = 270, int height = 480) {
    def.DeviceName = "sdl";
    def.DeviceSettings.Offscreen = true;
    def.DeviceSettings.Width = width;
    def.DeviceSettings.Height = height;
}

// 270 × 480 under a camera of size 5: 48 pixels per unit; world (0, 0) is raster (135, 240).
class SdlDeviceTest : public ::testing::Test {
protected:
    // The engine is a member and so is complete before this body adds the camera to it. The blue
    // of 128/255 comes back as exactly 0x80, which lets tests compare with `Navy` for equality.
    SdlDeviceTest() : _engine([](EngineContextDef& def) { ConfigureOffscreen(def); }) {
        AddCamera(5.0f, {0.0f, 0.0f, 128.0f / 255.0f, 1.0f});
    }

    // The cast is unchecked and holds because `ConfigureOffscreen` asks for the device named
    // "sdl".
    SdlDevice& Device() { return static_cast<SdlDevice&>(_engine.Context().GetDevice()); }
    // Steps once, then reads the device's picture. When the step draws nothing because nothing
    // changed, the picture read is the one drawn before.
    std::shared_ptr<TextureData> Frame() {
        _engine.Step();
        auto frame = Device().CaptureFrame();
        EXPECT_TRUE(frame);
        return frame;
    }

    // Members are destroyed in reverse order, so this one has to stay above `_engine`.
    BpTest::CallLog _log; // outlives the engine: components write to it as they go
    BpTest::EngineTestContext _engine;
};

TEST_F(SdlDeviceTest, ASceneOfSpritesRendersToAPngOfTheScreensSize) {
    ASSERT_TRUE(Device().IsOffscreen());
    EXPECT_FALSE(Device().HasRealClock());
    AddSprite("red", SolidSprite(Red, 100, 100), {-1.0f, 0.0f, 0.0f});
    AddSprite("green", SolidSprite(Green, 100, 100), {1.0f, 1.0f, 0.0f});
    AddSprite("yellow", SolidSprite(White, 100, 100), {0.0f, -2.0f, 0.0f})->SetColor({1.0f, 1.0f, 0.0f, 1.0f});
    _engine.Step();

    const auto file = _engine.Folder() / "frame.png";
    ASSERT_TRUE(Device().SaveScreenshot(file));
    const auto png = LoadPng(file);
    ASSERT_TRUE(png);
    EXPECT_EQ(png->Width, 270);
    EXPECT_EQ(png->Height, 480);
    // World x = -1 is raster 135 - 48 = 87. The sprite is 100 pixels at 100 per unit, so one unit
    // or 48 pixels wide, and covers 63 to 111: 64 is inside and 62 outside.
    EXPECT_EQ(PixelAt(*png, 87, 240), Red) << "48 pixels left of the centre";
    EXPECT_EQ(PixelAt(*png, 87 - 23, 240 - 23), Red) << "inside the 48-pixel square";
    EXPECT_EQ(PixelAt(*png, 87 - 25, 240), Navy) << "just outside it";
    // World y grows upwards and raster y downwards, so one unit up is 240 - 48 = 192 and two units
    // down is 240 + 96 = 336.
    EXPECT_EQ(PixelAt(*png, 183, 192), Green) << "one unit right and up";
    EXPECT_EQ(PixelAt(*png, 135, 336), 0xFFFF00FFu) << "white tinted yellow, two units down";
    EXPECT_EQ(PixelAt(*png, 3, 3), Navy);
    EXPECT_EQ(PixelAt(*png, 266, 476), Navy);
}

TEST_F(SdlDeviceTest, AFrameAlreadyOnScreenIsNotDrawnAgainButAnyChangeIs) {
    SpriteRenderer* sprite = AddSprite("red", SolidSprite(Red, 100, 100), {0.0f, 0.0f, 0.0f});
    _engine.Step();
    const std::uint64_t first = Device().GetDrawnFrameCount();
    _engine.Step();
    // The 100-pixel square is drawn at 48: its first picture is a stand-in until the
    // scaled copy exists, so the still frame is drawn once more.
    EXPECT_EQ(Device().GetDrawnFrameCount(), first + 1) << "drawn again once, smooth";
    const std::uint64_t drawn = Device().GetDrawnFrameCount();
    _engine.Step();
    _engine.Step();
    EXPECT_EQ(Device().GetDrawnFrameCount(), drawn) << "nothing changed";
    // Captured without a step: the last drawn picture is still readable after two steps that drew
    // nothing.
    EXPECT_EQ(PixelAt(*Device().CaptureFrame(), 135, 240), Red);

    // A new picture of the same size in the same place (as a text whose digits change).
    sprite->SetSprite(SolidSprite(Green, 100, 100));
    EXPECT_EQ(PixelAt(*Frame(), 135, 240), Green);
    EXPECT_EQ(Device().GetDrawnFrameCount(), drawn + 1);
    _engine.Step();
    _engine.Step();
    EXPECT_EQ(Device().GetDrawnFrameCount(), drawn + 2) << "its stand-in replaced once, then still";

    sprite->GetTransform()->SetPosition({1.0f, 0.0f, 0.0f});
    EXPECT_EQ(PixelAt(*Frame(), 135 + 48, 240), Green);
    EXPECT_EQ(Device().GetDrawnFrameCount(), drawn + 3) << "moved: its scaled copy is already there";
    sprite->SetColor({1.0f, 1.0f, 1.0f, 0.5f});
    _engine.Step();
    EXPECT_EQ(Device().GetDrawnFrameCount(), drawn + 4) << "a tint is a change too";

    // Forces one frame of an unchanged scene. The request is used up by it, since the step after
    // draws nothing.
    Device().Invalidate();
    _engine.Step();
    EXPECT_EQ(Device().GetDrawnFrameCount(), drawn + 5);
    _engine.Step();
    EXPECT_EQ(Device().GetDrawnFrameCount(), drawn + 5);
}

TEST_F(SdlDeviceTest, TheSpriteWithTheSmallerZIsInFront) {
    SpriteRenderer* red = AddSprite("red", SolidSprite(Red, 100, 100), {0.0f, 0.0f, 0.0f});
    SpriteRenderer* green = AddSprite("green", SolidSprite(Green, 100, 100), {0.5f, 0.0f, -1.0f});
    // Red covers columns 111 to 159 and green 135 to 183, so 145 lies in both and 120 in red
    // alone.
    EXPECT_EQ(PixelAt(*Frame(), 145, 240), Green);
    EXPECT_EQ(PixelAt(*Frame(), 120, 240), Red) << "outside the overlap";
    green->GetTransform()->SetPosition({0.5f, 0.0f, 1.0f});
    EXPECT_EQ(PixelAt(*Frame(), 145, 240), Red);
    red->SetSortingOrder(-1);
    green->GetTransform()->SetPosition({0.5f, 0.0f, 0.0f});
    EXPECT_EQ(PixelAt(*Frame(), 145, 240), Green) << "equal z: the higher sorting order is in front";
}

TEST_F(SdlDeviceTest, AlphaBlendsOverWhatIsBehind) {
    AddSprite("black", SolidSprite(0x000000FFu, 100, 100), {0.0f, 0.0f, 0.0f});
    AddSprite("half", SolidSprite(White, 100, 100), {0.0f, 0.0f, -1.0f})->SetColor({1, 1, 1, 0.5f});
    AddSprite("seeThrough", SolidSprite(0xFF000080u, 100, 100), {0.0f, 3.0f, 0.0f});
    const auto frame = Frame();
    // White at half alpha over black gives about 128 in each colour channel. The red sprite, three
    // units up at raster y 96, has alpha 0x80, which leaves about half of navy's 0x80 blue: 0x40.
    // The frame itself stays opaque.
    EXPECT_TRUE(Near(PixelAt(*frame, 135, 240), 0x808080FFu, 2));
    EXPECT_TRUE(Near(PixelAt(*frame, 135, 96), 0x800040FFu, 2)) << "half-transparent red over navy";
}

TEST_F(SdlDeviceTest, TextsAreDrawnWithTheDejaVuFont) {
    if (!Device().HasText()) {
        GTEST_SKIP() << "no fonts on this machine";
    }
    auto* text = GameObject::Create("label")->AddComponent<TextRenderer>();
    text->SetText("WWW");
    text->SetFontSize(1.0f);
    text->SetFontStyle(FontStyle::Bold);
    text->SetColor(Color::Green());
    const auto frame = Frame();
    const Vector2 size = text->GetRenderedSize();
    EXPECT_GT(size.x, 1.5f);
    EXPECT_GT(size.y, 0.8f);
    int green = 0;
    // The area searched is 150 × 80 pixels around the centre of the screen, where the label
    // stands. The tolerance of 10 leaves out the softened edges of the glyphs, which mix with
    // navy.
    for (int y = 200; y < 280; ++y) {
        for (int x = 60; x < 210; ++x) {
            green += Near(PixelAt(*frame, x, y), Green, 10) ? 1 : 0;
        }
    }
    EXPECT_GT(green, 300) << "the glyphs' strokes are drawn in the text's colour";
}

TEST_F(SdlDeviceTest, ATextureIsUploadedOnceAndFreedWhenItsLastSpriteIsGone) {
    Sprite shared = SolidSprite(Red, 10, 10);
    SpriteRenderer* a = AddSprite("a", shared, {0.0f, 0.0f, 0.0f});
    SpriteRenderer* b = AddSprite("b", shared, {1.0f, 0.0f, 0.0f});
    _engine.Step(2);
    EXPECT_EQ(Device().GetTextureCount(), 1u);
    Destroy(a->GetGameObject());
    // Drops the test's own reference, so that `b` is the one left holding the sprite.
    shared.reset();
    _engine.Step();
    Device().PurgeUnused();
    EXPECT_EQ(Device().GetTextureCount(), 1u) << "b still shows it";
    b->SetSprite(nullptr);
    // No `PurgeUnused` here, unlike above: stepping alone has to free the texture.
    _engine.Step(31); // freed by the device's own periodic sweep
    EXPECT_EQ(Device().GetTextureCount(), 0u);
}

TEST_F(SdlDeviceTest, APictureNotDrawnForLongIsFreedAndMadeAgainWhenItReturns) {
    // This reference keeps the sprite alive throughout, so its texture can only go for not having
    // been drawn, and can be made again from the same pixels.
    Sprite kept = DetailedSprite(Green, 10, 10); // still owned: a skin no longer shown
    SpriteRenderer* hidden = AddSprite("hidden", kept, {-1.0f, 0.0f, 0.0f});
    SpriteRenderer* moving = AddSprite("moving", DetailedSprite(Red, 10, 10), {1.0f, 0.0f, 0.0f});
    _engine.Step();
    EXPECT_EQ(Device().GetTextureCount(), 2u);
    hidden->GetGameObject()->SetActive(false);
    // Frames skipped as already on screen do not count: keep something moving.
    for (std::uint64_t i = 0; i <= SdlDevice::UnusedPictureFrames + 1; ++i) {
        // Starts at 0.5 because the sprite already stands at 0: each pass then differs from the
        // frame before it and is really drawn.
        moving->GetTransform()->SetPosition({1.0f, (i % 2 == 0) ? 0.5f : 0.0f, 0.0f});
        _engine.Step();
    }
    Device().PurgeUnused();
    EXPECT_EQ(Device().GetTextureCount(), 1u) << "only the moving picture's copies are left";
    hidden->GetGameObject()->SetActive(true);
    EXPECT_EQ(PixelAt(*Frame(), 135 - 48, 240), Green);
    EXPECT_EQ(Device().GetTextureCount(), 2u);
}

// A picture drawn at another size: the renderer's upload draws the first frame, a copy
// scaled once every frame after it, and the upload is given up; a zoom keeps its upload
// only while it runs.
TEST_F(SdlDeviceTest, APictureAtASteadyScaleKeepsItsScaledCopyAndNoUpload) {
    // Over navy this comes to about (41, 82, 148), so swapped channels or a lost alpha would show
    // in the comparison of the two paths.
    constexpr std::uint32_t Teal = 0x336699CCu; // every channel different, translucent
    SpriteRenderer* sprite = AddSprite("scaled", DetailedSprite(Teal, 96, 96), {0.0f, 0.0f, 0.0f}); // 46 pixels wide
    const std::uint32_t first = PixelAt(*Frame(), 135, 240);
    EXPECT_EQ(Device().GetUploadCount(), 1u) << "a size seen once is drawn by the renderer";
    Device().Invalidate();
    const std::uint32_t copied = PixelAt(*Frame(), 135, 240);
    // The renderer and the copy round differently, hence the tolerance. The check against `Navy`
    // below rules out a picture missing from the frame.
    EXPECT_TRUE(Near(first, copied, 2)) << std::hex << first << " then " << copied;
    EXPECT_NE(copied, Navy);
    EXPECT_EQ(Device().GetUploadCount(), 0u) << "the scaled copy draws it now";
    EXPECT_EQ(Device().GetTextureCount(), 1u);

    // The width goes from about 51 to 69 pixels, a new one each frame. No size is seen twice, so
    // the renderer draws each of them from the upload.
    for (int i = 1; i <= 5; ++i) {
        sprite->GetTransform()->SetLocalScale({1.0f + 0.1f * static_cast<float>(i), 1.0f, 1.0f});
        _engine.Step();
        EXPECT_EQ(Device().GetUploadCount(), 1u) << "zoom frame " << i;
    }
    sprite->GetTransform()->SetLocalScale({1.0f, 1.0f, 1.0f}); // back to the size it has a copy of
    // This sprite only keeps frames being drawn while the zoom's upload goes unused. It moves
    // without changing size, so it holds no upload of its own at the end.
    SpriteRenderer* moving = AddSprite("moving", DetailedSprite(Red, 10, 10), {1.0f, 1.0f, 0.0f});
    for (std::uint64_t i = 0; i <= SdlDevice::UnusedPictureFrames + 1; ++i) {
        moving->GetTransform()->SetPosition({1.0f, (i % 2 == 0) ? 1.5f : 1.0f, 0.0f});
        _engine.Step();
    }
    Device().PurgeUnused();
    EXPECT_EQ(Device().GetUploadCount(), 0u) << "the zoom's upload went once the zoom ended";
    // Equal to the bit, not just near: the picture is drawn from a scaled copy again, as it was
    // when `copied` was read.
    EXPECT_EQ(PixelAt(*Frame(), 135, 240), copied);
}

// The same picture in one colour: drawn by the renderer on its first frame at that size,
// then filled with the pixels its copy would have, holding neither a copy nor an upload.
TEST_F(SdlDeviceTest, APictureOfOneColourAtASteadyScaleIsFilledAndHoldsNoCopy) {
    constexpr std::uint32_t Teal = 0x336699CCu;
    AddSprite("copied", DetailedSprite(Teal, 96, 96), {-1.0f, 0.0f, 0.0f});
    AddSprite("filled", SolidSprite(Teal, 96, 96), {1.0f, 0.0f, 0.0f});
    const auto first = Frame();
    EXPECT_EQ(Device().GetUploadCount(), 2u) << "a size seen once is drawn by the renderer";
    // Nothing has moved, so this asks for the second drawing at the same size, where the two
    // sprites part ways: one is copied, the other filled.
    Device().Invalidate();
    const auto steady = Frame();
    EXPECT_EQ(Device().GetUploadCount(), 0u);
    EXPECT_EQ(Device().GetTextureCount(), 1u) << "only the picture with detail holds a copy";
    // Offsets up to 20 stay inside squares that reach 23 pixels from their centres, and clear of
    // the detailed sprite's odd corner. The two sprites must agree exactly in the steady frame;
    // only the comparison with the first frame is allowed rounding.
    for (int dy = -20; dy <= 20; dy += 5) {
        for (int dx = -20; dx <= 20; dx += 5) {
            EXPECT_EQ(PixelAt(*steady, 135 + 48 + dx, 240 + dy), PixelAt(*steady, 135 - 48 + dx, 240 + dy))
                << "at " << dx << ", " << dy;
            EXPECT_TRUE(Near(PixelAt(*steady, 135 + 48 + dx, 240 + dy), PixelAt(*first, 135 + 48 + dx, 240 + dy), 2));
        }
    }
    EXPECT_EQ(PixelAt(*steady, 135 + 48 + 24, 240), Navy) << "nothing outside it";
}

// A large scaled copy (a full-screen picture) goes with the first drawn frame that does not
// draw it, so one screen's picture and the next one's are never held at once; a large copy
// still drawn stays, and a picture that comes back is copied again.
TEST_F(SdlDeviceTest, ALargeScaledCopyGoesWithTheFirstFrameThatDoesNotDrawIt) {
    // Centred at raster x -9 and 279 and 368 pixels across, the two cover up to column 175 and
    // from column 95. Column 20, sampled below, therefore shows only the leaving one, or the
    // background once it is gone.
    SpriteRenderer* leaving = AddSprite("leaving", DetailedSprite(Red, 96, 96), {-3.0f, 0.0f, 0.0f});
    SpriteRenderer* staying = AddSprite("staying", DetailedSprite(Green, 96, 96), {3.0f, 0.0f, 0.0f});
    for (SpriteRenderer* sprite : {leaving, staying}) {
        sprite->GetTransform()->SetLocalScale({8.0f, 8.0f, 1.0f}); // 368 pixels across: large
    }
    // The first frame draws through uploads. The second, forced by `Invalidate`, makes the scaled
    // copies this test is about.
    Frame();
    Device().Invalidate();
    EXPECT_EQ(PixelAt(*Frame(), 20, 240), Red);
    ASSERT_EQ(Device().GetUploadCount(), 0u) << "both are drawn from their scaled copies";
    ASSERT_EQ(Device().GetTextureCount(), 2u);

    leaving->GetGameObject()->SetActive(false);
    EXPECT_EQ(PixelAt(*Frame(), 20, 240), Navy);
    // No purge and no wait came before this count: one frame without the picture was enough.
    EXPECT_EQ(Device().GetTextureCount(), 1u) << "the picture no longer drawn holds no copy";
    Device().Invalidate();
    Frame();
    EXPECT_EQ(Device().GetTextureCount(), 1u);
    EXPECT_EQ(Device().GetUploadCount(), 0u) << "the one still drawn keeps its copy";

    leaving->GetGameObject()->SetActive(true);
    // Coming back repeats the two stages, a frame from a new upload and then one from a new copy,
    // so two frames are needed before the upload count is zero again.
    Frame();
    Device().Invalidate();
    EXPECT_EQ(PixelAt(*Frame(), 20, 240), Red);
    EXPECT_EQ(Device().GetUploadCount(), 0u) << "back, and copied again";
}

TEST_F(SdlDeviceTest, TheFrameFollowsAScreenResize) {
    AddSprite("red", SolidSprite(Red, 100, 100), {0.0f, 0.0f, 0.0f});
    ASSERT_EQ(Frame()->Width, 270);
    ASSERT_TRUE(Screen::SetResolution(200, 300));
    // The camera shows 10 units of height, so 300 rows give 30 pixels per unit. The sprite is
    // centred at (100, 150) and reaches 15 pixels each way, which puts column 116 just outside.
    const auto frame = Frame();
    ASSERT_EQ(frame->Width, 200);
    ASSERT_EQ(frame->Height, 300);
    // 30 pixels per unit now; the sprite is re-uploaded for the new renderer.
    EXPECT_EQ(PixelAt(*frame, 100, 150), Red);
    EXPECT_EQ(PixelAt(*frame, 100 + 16, 150), Navy);
}

// Keeps a copy of each event it is handed, so that a test can count and examine them after the
// step that delivered them.
class PressRecorder : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    void OnPointerDown(const PointerEventData& d) override { Downs.push_back(d); }
    void OnPointerUp(const PointerEventData& d) override { Ups.push_back(d); }
    std::vector<PointerEventData> Downs;
    std::vector<PointerEventData> Ups;
};

TEST_F(SdlDeviceTest, MousePressesReachTheObjectUnderThePointer) {
    GameObject* block = GameObject::Create("block");
    block->GetTransform()->SetPosition({1.0f, 1.0f, 0.0f});
    block->AddComponent<BoxCollider>();
    auto* recorder = block->AddComponent<PressRecorder>();

    // Three events are queued and handled in order by one step. The release happens at (20, 20),
    // away from the block, and still goes to the object that was pressed.
    ASSERT_TRUE(SdlEventInjector::PushMouseButton(true, 183, 192)); // raster pixel of world (1, 1)
    ASSERT_TRUE(SdlEventInjector::PushMouseMotion(20, 20));
    ASSERT_TRUE(SdlEventInjector::PushMouseButton(false, 20, 20));
    _engine.Step();
    ASSERT_EQ(recorder->Downs.size(), 1u);
    // A pixel stands for its centre: x is 183.5 and y, counted from the bottom, 287.5. In world
    // units that is (183.5 - 135) / 48 = 1.010 and (287.5 - 240) / 48 = 0.990, hence the tolerance
    // of 0.02.
    EXPECT_FLOAT_EQ(recorder->Downs[0].Position.x, 183.5f);
    EXPECT_FLOAT_EQ(recorder->Downs[0].Position.y, 480.0f - 192.0f - 0.5f) << "bottom-left origin";
    EXPECT_NEAR(recorder->Downs[0].WorldPosition.x, 1.0f, 0.02f);
    EXPECT_NEAR(recorder->Downs[0].WorldPosition.y, 1.0f, 0.02f);
    ASSERT_EQ(recorder->Ups.size(), 1u);
    EXPECT_FALSE(Input::GetPointer());

    ASSERT_TRUE(SdlEventInjector::PushMouseButton(true, 30, 30));
    _engine.Step();
    EXPECT_EQ(recorder->Downs.size(), 1u) << "a press elsewhere misses it";
    // A press that hits no object is still seen by `Input`.
    EXPECT_TRUE(Input::GetPointerDown());
}

TEST_F(SdlDeviceTest, FocusEscapeAndTheCloseButtonReachTheApplication) {
    GameObject::Create("listener")->AddComponent<BpTest::RecordingComponent>(_log, "c");
    // Lets the component start and then empties the log, so the entries found below come from the
    // injected events.
    _engine.Step();
    _log.clear();

    ASSERT_TRUE(SdlEventInjector::PushFocus(false));
    _engine.Step();
    EXPECT_FALSE(Application::IsFocused());
    EXPECT_THAT(_log, ::testing::Contains("c.Focus(false)"));
    ASSERT_TRUE(SdlEventInjector::PushFocus(true));
    ASSERT_TRUE(SdlEventInjector::PushKey(Key::Escape, true));
    _engine.Step();
    EXPECT_TRUE(Application::IsFocused());
    EXPECT_TRUE(Input::GetKeyDown(Key::Escape)) << "Escape is the back key";
    ASSERT_TRUE(SdlEventInjector::PushMinimized(true));
    _engine.Step();
    EXPECT_THAT(_log, ::testing::Contains("c.Pause(true)"));

    EXPECT_FALSE(Application::IsQuitRequested());
    ASSERT_TRUE(SdlEventInjector::PushWindowClose());
    _engine.Step();
    // Closing the window only raises a request, which the test can read after the step has run to
    // its end.
    EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(SdlDeviceTest, TypedCharactersReachTheInputStringWhileTextInputIsActive) {
    Input::SetTextInputActive(true);
    // One letter and the euro sign, which takes three bytes in UTF-8: the four bytes must arrive
    // unbroken.
    ASSERT_TRUE(SdlEventInjector::PushText("a\xE2\x82\xAC"));
    _engine.Step();
    EXPECT_EQ(Input::GetInputString(), "a\xE2\x82\xAC");
    Input::SetTextInputActive(false);
    // The push itself succeeds. The character is dropped because text input is off, and the text
    // of the earlier step is gone too.
    ASSERT_TRUE(SdlEventInjector::PushText("b"));
    _engine.Step();
    EXPECT_EQ(Input::GetInputString(), "");
}

TEST_F(SdlDeviceTest, SoundsPlayThroughTheMixerAndAreFreedWithTheirClip) {
    if (!Device().HasAudio()) {
        GTEST_SKIP() << "no audio driver (run with SDL_AUDIODRIVER=dummy)";
    }
    // A clip to convert, and one already in the mixer's format that plays from its own samples.
    const struct {
        int Rate;
        int Channels;
    } formats[] = {{44100, 2}, {22050, 1}};
    for (const auto& format : formats) {
        SCOPED_TRACE(format.Rate);
        // A fifth of a second in either format: 44100 × 2 / 5 = 17640 samples for stereo, 4410 for
        // mono. The 0.25 seconds stepped below outlast it.
        std::vector<float> samples(static_cast<std::size_t>(format.Rate * format.Channels / 5), 0.1f);
        AudioClip clip = CreateAudioClip("beep", format.Rate, format.Channels, samples);
        auto* source = GameObject::Create("speaker")->AddComponent<AudioSource>();
        source->SetClip(clip);
        source->Play();
        EXPECT_TRUE(source->IsPlaying());
        EXPECT_EQ(Device().GetAudioClipCount(), 1u) << "made ready for the mixer once";
        source->Play();
        EXPECT_EQ(Device().GetAudioClipCount(), 1u);
        Device().PurgeUnused();
        EXPECT_EQ(Device().GetAudioClipCount(), 1u) << "still in use";
        _engine.StepSeconds(0.25f);
        EXPECT_FALSE(source->IsPlaying());
        // The source and the local `clip` both have to let go first; otherwise the clip would
        // still be in use when the device purges. The count returns to zero, which the next
        // format's check for exactly one relies on.
        source->SetClip(nullptr);
        // A weak pointer does not keep the clip alive, so it can tell whether the device still
        // holds a reference.
        const std::weak_ptr<const AudioClipAsset> watch = clip;
        clip.reset();
        Device().PurgeUnused();
        EXPECT_EQ(Device().GetAudioClipCount(), 0u);
        EXPECT_TRUE(watch.expired()) << "the device keeps no clip alive once it is gone elsewhere";
    }
}

// Each service answers with a status that the caller can test. With a window, minimizing succeeds,
// as the last test shows.
TEST_F(SdlDeviceTest, OffscreenThereIsNoClipboardBrowserOrMessageBox) {
    EXPECT_EQ(Clipboard::SetText("x"), ServiceStatus::NotAvailable);
    EXPECT_EQ(ExternalUrl::Open("https://example.com"), ServiceStatus::NotAvailable);
    EXPECT_EQ(MessageBox::Show({"t", "m"}).Status, ServiceStatus::NotAvailable);
    EXPECT_EQ(AppWindow::Minimize(), ServiceStatus::NotAvailable);
}

TEST(SdlDeviceStartTest, TheSdlDeviceIsTheFirstChoiceAndNullTheLast) {
    // Stops the test before `front` and `back` are used on an empty table, and makes sure that
    // they are two different entries.
    ASSERT_GE(GetDeviceTable().size(), 2u);
    EXPECT_EQ(GetDeviceTable().front().Name, "sdl");
    EXPECT_EQ(GetDeviceTable().back().Name, "null");
}

TEST(SdlDeviceStartTest, NoScreenshotBeforeAFrameAndTheNullDeviceHasNone) {
    BpTest::EngineTestContext engine([](EngineContextDef& def) { ConfigureOffscreen(def); });
    ScopedLogMute mute;
    // No step has run yet, so the device has no frame to save.
    EXPECT_FALSE(engine.Context().GetDevice().SaveScreenshot(engine.Folder() / "none.png"));
    // The first engine is ended before the second is built. Calls such as `GameObject::Create`
    // name no engine, so the tests keep one running at a time.
    engine.End();
    BpTest::EngineTestContext headless;
    EXPECT_FALSE(headless.Context().GetDevice().SaveScreenshot(headless.Folder() / "none.png"));
}

// A real window, on SDL's offscreen video driver only (never on a person's display): its
// frame is the same as the offscreen surface's.
TEST(SdlWindowTest, AWindowDrawsTheSameFrameAsTheOffscreenSurface) {
    // The variable may be unset, and `strcmp` must not be given a null pointer, so that is tested
    // first.
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver == nullptr || std::strcmp(driver, "offscreen") != 0) {
        GTEST_SKIP() << "needs SDL_VIDEODRIVER=offscreen";
    }
    // Both engines get their scene from this one function, camera included, so a difference in the
    // pixels can only come from the device's output.
    auto drawScene = [](BpTest::EngineTestContext& engine) {
        AddCamera(5.0f, {0.0f, 0.0f, 128.0f / 255.0f, 1.0f});
        AddSprite("red", SolidSprite(Red, 100, 100), {-1.0f, 0.0f, 0.0f});
        AddSprite("green", SolidSprite(Green, 100, 100), {0.5f, 0.0f, -1.0f});
        engine.Step();
        return static_cast<SdlDevice&>(engine.Context().GetDevice()).CaptureFrame();
    };
    // Declared outside the block so that the picture outlives the engine that drew it, which is
    // gone before the window opens.
    std::shared_ptr<TextureData> offscreen;
    {
        BpTest::EngineTestContext engine([](EngineContextDef& def) { ConfigureOffscreen(def); });
        offscreen = drawScene(engine);
    }
    std::unique_ptr<BpTest::EngineTestContext> windowed;
    // Only the engine's own start error turns into a skip; another exception would fail the test.
    // The mute ends with this block, whether or not it throws.
    try {
        ScopedLogMute mute;
        windowed = std::make_unique<BpTest::EngineTestContext>([](EngineContextDef& def) {
            ConfigureOffscreen(def);
            // Set after `ConfigureOffscreen`, so that the window differs from the surface in this
            // one setting and has the same size.
            def.DeviceSettings.Offscreen = false;
        });
    } catch (const EngineContextError&) {
        GTEST_SKIP() << "the offscreen video driver cannot open a window here";
    }
    ASSERT_TRUE(windowed->Context().GetDevice().HasWindow());
    EXPECT_TRUE(windowed->Context().GetDevice().HasRealClock());
    const auto window = drawScene(*windowed);
    ASSERT_TRUE(offscreen && window);
    // Equal sizes come first, because `PixelAt` works out its index from each picture's own width.
    ASSERT_EQ(window->Width, offscreen->Width);
    ASSERT_EQ(window->Height, offscreen->Height);
    // The middles of the red and green squares, the first column of the green one (159 - 24 =
    // 135), and two points of background.
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{87, 240}, {159, 240}, {135, 240}, {3, 3}, {200, 400}}) {
        EXPECT_EQ(PixelAt(*window, x, y), PixelAt(*offscreen, x, y)) << x << ", " << y;
    }
    EXPECT_EQ(AppWindow::Minimize(), ServiceStatus::Ok) << "a window can go to the background";
}

} // namespace
