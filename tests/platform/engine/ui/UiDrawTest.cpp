// What canvases add to the frame: order by canvas and sibling, alpha and tints, clipping,
// and the quads of each kind of image.
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Clipping.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/UiEvents.h"
#include "support/EngineTestContext.h"
#include "../DrawingTestSupport.h"
#include "UiTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Engine;
using namespace Engine::UI;
using BpTest::MakeCanvas;
using BpTest::MakeElement;
using BpTest::SolidSprite;
using ::testing::ElementsAre;

namespace {

// Clips what is under it to a fixed screen rectangle.
class FixedClip : public Component, public IUiClipper {
public:
    explicit FixedClip(Rect clip) : _clip(clip) {}
    // The rectangle does not depend on the object's own RectTransform, so a test can clip to an
    // area that differs from the element carrying the clip. It is in screen pixels with y going
    // up.
    Rect GetClipRect() const override { return _clip; }

private:
    Rect _clip;
};

// Tests build or change a scene and then call Quads() or Reds(), which run one frame and read what
// the device was given. A quad's Y counts down from the top of the 960-pixel screen while layout
// counts up from the bottom, hence the expected values of the form 960 - top.
class UiDrawTest : public ::testing::Test {
protected:
    UiDrawTest()
        : _engine([this](EngineContextDef& def) {
              auto device = std::make_unique<BpTest::RecordingDevice>();
              // The plain pointer is taken before ownership moves to the engine; it is good for as
              // long as _engine lives.
              _device = device.get();
              def.Device = std::move(device);
              def.DeviceSettings.Width = 540;
              def.DeviceSettings.Height = 960;
          }) {}

    const std::vector<DrawQuad>& Quads() {
        // Every call runs another frame and returns a reference to the device's last list. A test
        // that compares across frames or changes the scene in between takes a copy.
        _engine.Step();
        return _device->Last.Quads;
    }

    // A plain-colour image (a distinct red byte tells quads apart).
    Image* Solid(GameObject* parent, const std::string& name, int red, Vector2 anchor, Vector2 size) {
        RectTransform* r = MakeElement(parent, name, anchor, {0.5f, 0.5f}, {}, size);
        auto* image = r->GetGameObject()->AddComponent<Image>();
        // Dividing by 255 makes the given number come back as the quad's red byte.
        image->SetColor({static_cast<float>(red) / 255.0f, 0, 0, 1});
        return image;
    }
    std::vector<int> Reds() {
        std::vector<int> reds;
        for (const DrawQuad& q : Quads()) {
            reds.push_back(q.R);
        }
        return reds;
    }

    // Must stay above _engine. The setup that fills it runs while _engine is being built, and
    // members are initialised in order of declaration, so placed below it the pointer would be set
    // back to null afterwards.
    BpTest::RecordingDevice* _device = nullptr;
    BpTest::EngineTestContext _engine;
};

TEST_F(UiDrawTest, CanvasesDrawOverTheWorldBySortingOrderAndElementsBySiblingOrder) {
    BpTest::AddCamera();
    const Sprite world = SolidSprite(0x0000FFFFu, 100, 100);
    BpTest::AddSprite("world", world, {0, 0, 0})->SetColor({0, 1, 1, 1}); // red byte 0
    // Made before the other canvas but with the higher order, so the expected order below shows
    // that sorting order outweighs order of creation.
    Canvas* popup = MakeCanvas("Popup", {}, 0, 10);
    Canvas* screen = MakeCanvas("Screen");
    GameObject* s = screen->GetGameObject();
    Image* a = Solid(s, "A", 10, {0.5f, 0.5f}, {200, 200});
    Image* b = Solid(s, "B", 20, {0.5f, 0.5f}, {100, 100});
    Solid(popup->GetGameObject(), "C", 30, {0.5f, 0.5f}, {50, 50});
    Solid(a->GetGameObject(), "A child", 11, {0.5f, 0.5f}, {10, 10});

    const auto& quads = Quads();
    ASSERT_EQ(quads.size(), 5u);
    EXPECT_EQ(quads[0].Texture, &world->Texture) << "the world first";
    // An element is followed by its children before its next sibling: 10, its child 11, then 20.
    EXPECT_THAT(Reds(), ElementsAre(0, 10, 11, 20, 30));
    EXPECT_EQ(UiPointer::HitTest({270, 480}), popup->GetGameObject()->GetChild(0)) << "the higher order is on top";
    // 40 pixels to the right is outside the popup's image (25 to each side) but inside both B (50)
    // and A (100), so it tells which of those two is in front.
    EXPECT_EQ(UiPointer::HitTest({270 + 40, 480}), b->GetGameObject()) << "the later sibling is in front";

    // B now draws before A, and A covers it at the same point. Hits have to go through the
    // elements in the reverse of the drawing order.
    b->GetGameObject()->SetAsFirstSibling();
    EXPECT_THAT(Reds(), ElementsAre(0, 20, 10, 11, 30));
    EXPECT_EQ(UiPointer::HitTest({270 + 40, 480}), a->GetGameObject()) << "hit order follows";
    EXPECT_EQ(UiPointer::HitTest({270 + 3, 480}), popup->GetGameObject()->GetChild(0));

    // A nested canvas draws with its parent, or in its own order when it overrides it.
    GameObject* nestedObject = GameObject::Create("Nested", s);
    auto* nested = nestedObject->AddComponent<Canvas>();
    // Without the override this 20 has no effect: D draws as the last child of its parent canvas,
    // before the popup at 10. With the override it is compared with the other canvases and comes
    // after the popup.
    nested->SetSortingOrder(20);
    Solid(nestedObject, "D", 40, {0.5f, 0.5f}, {20, 20});
    EXPECT_THAT(Reds(), ElementsAre(0, 20, 10, 11, 40, 30));
    nested->SetOverrideSorting(true);
    EXPECT_THAT(Reds(), ElementsAre(0, 20, 10, 11, 30, 40));
    EXPECT_EQ(UiPointer::HitTest({270, 480}), nestedObject->GetChild(0));

    // Equal orders: the canvas created first is behind.
    popup->SetSortingOrder(0);
    nested->SetSortingOrder(0);
    // Three canvases at order 0 come out as created: popup (30), screen (20, 10, 11), nested (40).
    EXPECT_THAT(Reds(), ElementsAre(0, 30, 20, 10, 11, 40));

    // A switched-off canvas hides its tree; an inactive object its own.
    nested->SetEnabled(false);
    // A takes its child 11 along, so B is what remains of this canvas.
    a->GetGameObject()->SetActive(false);
    EXPECT_THAT(Reds(), ElementsAre(0, 30, 20));
    screen->SetEnabled(false);
    EXPECT_THAT(Reds(), ElementsAre(0, 30));
}

TEST_F(UiDrawTest, CanvasGroupsMultiplyAlphaAndTransitionColoursTint) {
    Canvas* canvas = MakeCanvas("Canvas");
    GameObject* panel = MakeElement(canvas->GetGameObject(), "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {300, 300})
                            ->GetGameObject();
    auto* outer = panel->AddComponent<CanvasGroup>();
    outer->SetAlpha(0.5f);
    Image* image = Solid(panel, "Image", 255, {0.5f, 0.5f}, {100, 100});
    auto* inner = image->GetGameObject()->AddComponent<CanvasGroup>();
    inner->SetAlpha(0.5f);
    image->SetTransitionColor({0.5f, 1, 1, 1});
    image->SetColor({1, 1, 1, 0.8f});
    ASSERT_EQ(Quads().size(), 1u);
    // 0.2 × 255 = 51. The red below is 0.5 × 255 = 127.5, rounded up to 128.
    EXPECT_EQ(Quads()[0].A, 51) << "0.8 × 0.5 × 0.5";
    EXPECT_EQ(Quads()[0].R, 128);
    // The groups alone, 0.5 × 0.5; the image's own 0.8 is not part of it.
    EXPECT_FLOAT_EQ(CanvasGroup::GetEffectiveAlpha(image->GetGameObject()), 0.25f);

    // The image's own group still counts: 0.8 × 0.5 × 255 = 102.
    inner->SetIgnoreParentGroups(true);
    EXPECT_EQ(Quads()[0].A, 102) << "the parent's group no longer counts";
    EXPECT_FLOAT_EQ(CanvasGroup::GetEffectiveAlpha(image->GetGameObject()), 0.5f);
    // A negative alpha is held at 0. The inner group must listen to its parents again before that
    // zero can reach the image.
    outer->SetAlpha(-3.0f);
    EXPECT_FLOAT_EQ(outer->GetAlpha(), 0.0f);
    inner->SetIgnoreParentGroups(false);
    EXPECT_TRUE(Quads().empty()) << "nothing is drawn at zero alpha";
}

TEST_F(UiDrawTest, AClipRectCutsQuadsAndTheirTextureCoordinates) {
    Canvas* canvas = MakeCanvas("Canvas"); // 540 × 960, factor 1
    GameObject* mask = MakeElement(canvas->GetGameObject(), "Mask", {0, 0}, {0, 0}, {}, {100, 100})->GetGameObject();
    // Differs on purpose from the mask's own rectangle of 0..100, so the result shows that the
    // clipper's answer is what cuts.
    mask->AddComponent<FixedClip>(Rect{50, 100, 100, 100}); // screen x 50..150, y 100..200
    const Sprite sprite = SolidSprite(0xFFFFFFFFu, 200, 100);
    RectTransform* r = MakeElement(mask, "Picture", {0, 0}, {0, 0}, {0, 150}, {200, 100}); // x 0..200, y 150..250
    r->GetGameObject()->AddComponent<Image>()->SetSprite(sprite);

    ASSERT_EQ(Quads().size(), 1u);
    DrawQuad q = Quads()[0];
    EXPECT_EQ(q.X, 50);
    EXPECT_EQ(q.Width, 100);
    EXPECT_EQ(q.Y, 960 - 200);
    EXPECT_EQ(q.Height, 50) << "y 150..200 is left";
    // Texture rows count from the top, which lies at y 250 on the screen. Cutting down to 200
    // removes the first 50 rows and leaves 50. Across, the cut at x 50 skips 50 columns and 100
    // remain.
    EXPECT_EQ(q.Source, (Rect{50, 50, 100, 50})) << "the right share of the texture, its lower half";

    // Mirrored, the cut comes off the other side of the texture.
    r->GetTransform()->SetLocalScale({-1, 1, 1});
    r->SetAnchoredPosition({200, 150}); // still x 0..200
    q = Quads().at(0);
    EXPECT_TRUE(q.FlipX);
    EXPECT_EQ(q.X, 50);
    // 50 pixels go on both sides, so the source is the same as unmirrored. The uneven cut below is
    // what tells the sides apart: 110 pixels go on the right, which mirrored is the texture's
    // left.
    EXPECT_EQ(q.Source, (Rect{50, 50, 100, 50}));
    r->SetAnchoredPosition({260, 150}); // x 60..260; the mask keeps 60..150, mirrored: texture x 110..200
    q = Quads().at(0);
    EXPECT_EQ(q.X, 60);
    EXPECT_EQ(q.Width, 90);
    EXPECT_EQ(q.Source, (Rect{110, 50, 90, 50}));

    // Nested clips intersect; a turned quad is kept whole or dropped.
    GameObject* inner = MakeElement(mask, "Inner", {0, 0}, {0, 0}, {}, {10, 10})->GetGameObject();
    inner->AddComponent<FixedClip>(Rect{0, 0, 80, 1000});
    // Keeps the local values. Both parents sit at the canvas's bottom-left corner, so the picture
    // stays where it was and the added clip is the sole difference.
    r->GetGameObject()->SetParent(inner, false);
    r->GetTransform()->SetLocalScale({1, 1, 1});
    r->SetAnchoredPosition({0, 150});
    q = Quads().at(0);
    EXPECT_EQ(q.X, 50);
    EXPECT_EQ(q.Width, 30) << "50..80";
    // An upright clip would leave a turned quad with a shape that is no rectangle, so there is no
    // smaller quad to make. It touches the clip and passes through uncut.
    r->GetTransform()->SetLocalRotation(30);
    q = Quads().at(0);
    EXPECT_EQ(q.Width, 200) << "turned: kept whole";
    EXPECT_EQ(q.Source, (Rect{0, 0, 200, 100}));
    // Part of the picture would still be on the screen here, so it is the clip that drops it and
    // not the screen's edge.
    r->SetAnchoredPosition({400, 600});
    EXPECT_TRUE(Quads().empty()) << "turned and outside the clip: dropped";
}

TEST_F(UiDrawTest, APictureReachingPastTheScreensEdgeKeepsItsWholeSizeAndSource) {
    Canvas* canvas = MakeCanvas("Canvas"); // 540 × 960, factor 1
    const Sprite sprite = SolidSprite(0xFFFFFFFFu, 200, 100);
    // Wider than the screen and sliding along: the device clips it, so its quad stays the
    // same and is drawn from the same scaled copy at every step.
    RectTransform* wave = MakeElement(canvas->GetGameObject(), "Wave", {0, 0}, {0, 0}, {-100, -40}, {760, 300});
    wave->GetGameObject()->AddComponent<Image>()->SetSprite(sprite);
    // At each of these positions the picture covers the full 540 pixels and sticks out on both
    // sides. Unlike a clip rectangle, the screen's edge must not change X, width or source.
    for (float x : {-100.0f, -73.0f, -20.0f}) {
        wave->SetAnchoredPosition({x, -40});
        ASSERT_EQ(Quads().size(), 1u);
        const DrawQuad q = Quads()[0];
        EXPECT_EQ(q.X, x);
        EXPECT_EQ(q.Width, 760);
        EXPECT_EQ(q.Y, 960 - 260);
        EXPECT_EQ(q.Height, 300);
        EXPECT_EQ(q.Source, (Rect{0, 0, 200, 100})) << "the whole picture";
    }
    // It ends at x -40, left of the screen.
    wave->SetAnchoredPosition({-800, -40});
    EXPECT_TRUE(Quads().empty()) << "wholly off the screen: dropped";
}

TEST_F(UiDrawTest, ImagesDrawSimpleSlicedFilledAndRadial) {
    Canvas* canvas = MakeCanvas("Canvas");
    // Works on a copy of the asset, so the region and border can be set on it. The region is
    // smaller than the 64 × 32 texture: native size and source rectangles must keep to its 40 ×
    // 20.
    auto asset = std::make_shared<SpriteAsset>(*SolidSprite(0xFFFFFFFFu, 64, 32));
    asset->Region = {0, 0, 40, 20};
    asset->Border = {10, 4, 6, 8}; // left, bottom, right, top
    const Sprite sprite = asset;
    RectTransform* r = MakeElement(canvas->GetGameObject(), "Image", {0, 0}, {0, 0}, {100, 100}, {200, 100});
    auto* image = r->GetGameObject()->AddComponent<Image>();
    image->SetSprite(sprite);
    EXPECT_EQ(image->GetNativeSize(), (Vector2{40, 20}));
    EXPECT_FLOAT_EQ(image->GetPreferredWidth(), 40.0f);

    // Simple with the aspect kept: 200 × 100 holds the 2:1 sprite exactly; 200 × 200 does
    // not, and the pivot (bottom-left) keeps it at the bottom.
    image->SetPreserveAspect(true);
    // A width of 200 at 2:1 needs a height of 100. The pivot keeps it at y 100..200, so the top is
    // at 960 - 200.
    r->SetSizeDelta({200, 200});
    auto quads = Quads();
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].Width, 200);
    EXPECT_EQ(quads[0].Height, 100);
    EXPECT_EQ(quads[0].Y, 960 - 200);
    EXPECT_EQ(quads[0].Source, (Rect{0, 0, 40, 20}));

    // Sliced: nine parts, the borders at their pixel size.
    image->SetType(ImageType::Sliced);
    r->SetSizeDelta({200, 100});
    quads = Quads();
    // The parts come row by row from the bottom left, so 0 is the bottom-left corner, 4 the middle
    // and 8 the top right. Source rows count from the top, which puts the bottom border of 4 at
    // rows 16..20.
    ASSERT_EQ(quads.size(), 9u);
    EXPECT_EQ(quads[0].X, 100);
    EXPECT_EQ(quads[0].Width, 10);
    EXPECT_EQ(quads[0].Height, 4) << "bottom-left corner";
    EXPECT_EQ(quads[0].Source, (Rect{0, 16, 10, 4}));
    EXPECT_EQ(quads[4].Width, 200 - 16) << "the middle stretches";
    // What the borders leave of the region: 40 - 10 - 6 = 24 wide and 20 - 8 - 4 = 8 high,
    // starting below the top border of 8.
    EXPECT_EQ(quads[4].Source, (Rect{10, 8, 24, 8}));
    EXPECT_EQ(quads[8].Source, (Rect{34, 0, 6, 8})) << "top-right corner";
    float area = 0;
    for (const DrawQuad& q : quads) {
        area += q.Width * q.Height;
    }
    EXPECT_FLOAT_EQ(area, 200 * 100) << "the parts meet without gaps or overlaps";

    // Filled horizontally from the right, vertically from the bottom.
    image->SetType(ImageType::Filled);
    image->SetFillAmount(0.25f);
    // Origin 1 is the right edge here. A quarter of 200 is 50, so x 250..300 is drawn from the
    // last 10 of the 40 source columns.
    image->SetFillOrigin(1);
    quads = Quads();
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].X, 250);
    EXPECT_EQ(quads[0].Width, 50);
    EXPECT_EQ(quads[0].Source, (Rect{30, 0, 10, 20}));
    image->SetFillMethod(FillMethod::Vertical);
    image->SetFillOrigin(0);
    quads = Quads();
    // A quarter of 100, y 100..125 on the screen, drawn from the lowest 5 of the 20 source rows.
    EXPECT_EQ(quads.at(0).Height, 25);
    EXPECT_EQ(quads.at(0).Y, 960 - 125);
    EXPECT_EQ(quads.at(0).Source, (Rect{0, 15, 40, 5}));

    // Radial: a quarter clockwise from the top is the top-right quarter.
    image->SetFillMethod(FillMethod::Radial360);
    image->SetFillOrigin(2);
    image->SetFillClockwise(true);
    quads = Quads();
    ASSERT_FALSE(quads.empty());
    area = 0;
    for (const DrawQuad& q : quads) {
        // The image's centre is at (200, 150), so each piece must lie right of it and above it,
        // with one pixel of slack for rounding. How many pieces make up the quarter is left open;
        // their areas have to add up to 5000, give or take 1000.
        EXPECT_GE(q.X, 200);
        EXPECT_LE(q.Y + q.Height, 960 - 150 + 1);
        area += q.Width * q.Height;
    }
    EXPECT_NEAR(area, 200 * 100 / 4.0f, 200 * 100 * 0.05f);
    image->SetFillAmount(0.0f);
    EXPECT_TRUE(Quads().empty());

    // Without a sprite: the colour over the rectangle.
    image->SetSprite(nullptr);
    image->SetType(ImageType::Simple);
    image->SetColor(Color::Green());
    quads = Quads();
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].G, 255);
    EXPECT_EQ(quads[0].Width, 200);
    EXPECT_EQ(image->GetNativeSize(), (Vector2{0, 0}));
}

TEST_F(UiDrawTest, ALayoutFollowsTheScreenWithoutACamera) {
    Canvas* canvas = MakeCanvas("Canvas", {1080, 1920}, 0.0f); // factor 0.5
    Image* image = Solid(canvas->GetGameObject(), "Corner", 200, {1, 1}, {100, 100});
    // With the pivot in the same corner as the anchor the image lies inside the screen. The
    // centred pivot from Solid would leave half of its width and height outside.
    image->GetRectTransform()->SetPivot({1, 1});
    auto quads = Quads();
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].X, 540 - 50);
    EXPECT_EQ(quads[0].Y, 0);
    EXPECT_EQ(quads[0].Width, 50);
    // With no camera in the scene the frame is still cleared, to black.
    EXPECT_EQ(_device->Last.Clear, Color::Black());
}

} // namespace
