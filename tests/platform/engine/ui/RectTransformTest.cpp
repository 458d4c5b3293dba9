// Rectangles placed by anchors, pivots, offsets and the object's scale and turn, on canvases
// scaled from a reference resolution.
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "support/EngineTestContext.h"
#include "UiTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Engine;
using namespace Engine::UI;
using BpTest::MakeCanvas;
using BpTest::MakeElement;
using BpTest::Near;

namespace {

std::string Str(Vector2 v) { return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ")"; }

// The arguments are evaluated a second time when a check fails, to print them, so they must have
// no side effects. A braced Vector2 needs parentheses around it, or the preprocessor would split
// it at its comma.
#define EXPECT_NEAR2(a, b) EXPECT_PRED2([](Vector2 x, Vector2 y) { return Near(x, y, 2e-3f); }, a, b) << Str(a) << " vs " << Str(b)

struct ScaleCase {
    int Width;
    int Height;
    // Zero on both sides stands for a canvas without a scaler, as in the last case, where the
    // factor has to be 1.
    Vector2 Reference;
    float Match;
    // Averaging the logarithms makes a match of 0.5 the geometric mean of the two ratios. For 768
    // x 1024 against 750 x 1334 that is sqrt(1.024 * 0.768), about 0.887.
    float Factor; ///< 2 ^ lerp(log2(w / refW), log2(h / refH), match)
};

class CanvasPlacementTest : public ::testing::TestWithParam<ScaleCase> {
protected:
    BpTest::EngineTestContext _engine;
};

TEST_P(CanvasPlacementTest, AnchorsPivotsAndOffsetsLandWhereTheScaleSays) {
    const ScaleCase c = GetParam();
    // Set before the canvas is made, and asserted, because all expected values below are worked
    // from this screen size.
    ASSERT_TRUE(Screen::SetResolution(c.Width, c.Height));
    Canvas* canvas = MakeCanvas("Canvas", c.Reference, c.Match);
    // Sizes, offsets and GetRect are in canvas units, while positions, corners and GetWorldRect
    // are in screen pixels. Multiplying by s leads from the first to the second.
    const float s = canvas->GetScaleFactor();
    ASSERT_NEAR(s, c.Factor, 1e-4f);
    const float w = static_cast<float>(c.Width);
    const float h = static_cast<float>(c.Height);

    // The root canvas covers the screen in canvas units.
    const Rect root = canvas->GetRectTransform()->GetRect();
    EXPECT_NEAR(root.width, w / s, 1e-2f);
    EXPECT_NEAR(root.height, h / s, 1e-2f);
    EXPECT_NEAR2(canvas->GetRectTransform()->GetSizeDelta(), (Vector2{w / s, h / s}));
    EXPECT_NEAR2(canvas->GetRectTransform()->GetPosition(), (Vector2{w / 2, h / 2}));

    // Pinned to the top-right corner by its own top-right corner.
    RectTransform* badge = MakeElement(canvas->GetGameObject(), "Badge", {1, 1}, {1, 1}, {-10, -20}, {100, 50});
    // Corners run clockwise from the bottom-left: 0 bottom-left, 1 top-left, 2 top-right, 3
    // bottom-right.
    auto corners = badge->GetWorldCorners();
    EXPECT_NEAR2(corners[2], (Vector2{w - 10 * s, h - 20 * s}));
    // The offset and the size add up: 10 + 100 units in from the right and 20 + 50 down from the
    // top.
    EXPECT_NEAR2(corners[0], (Vector2{w - 110 * s, h - 70 * s}));

    // Centred with the pivot at its bottom-left: the pivot sits on the screen's centre.
    RectTransform* panel = MakeElement(canvas->GetGameObject(), "Panel", {0.5f, 0.5f}, {0, 0}, {0, 0}, {200, 80});
    EXPECT_NEAR2(panel->GetPosition(), (Vector2{w / 2, h / 2}));
    EXPECT_NEAR2(panel->GetWorldCorners()[2], (Vector2{w / 2 + 200 * s, h / 2 + 80 * s}));
    EXPECT_NEAR2(panel->GetLocalPosition(), (Vector2{0, 0})) << "relative to the canvas's centred pivot";

    // Stretched over the bottom half, inset by 10 units on every side.
    GameObject* bar = GameObject::Create("Bar", canvas->GetGameObject());
    RectTransform* stretched = GetRectTransform(bar);
    // The anchors span the full width and the lower half of the canvas; the offsets below then
    // move each edge in from that area.
    stretched->SetAnchors({0, 0}, {1, 0.5f});
    stretched->SetOffsetMin({10, 10});
    stretched->SetOffsetMax({-10, -10});
    const Rect r = stretched->GetWorldRect();
    EXPECT_NEAR(r.x, 10 * s, 2e-3f);
    EXPECT_NEAR(r.y, 10 * s, 2e-3f);
    EXPECT_NEAR(r.x + r.width, w - 10 * s, 2e-3f);
    EXPECT_NEAR(r.y + r.height, h / 2 - 10 * s, 2e-3f);
    EXPECT_NEAR(stretched->GetRect().width, w / s - 20, 2e-3f);

    // A child of the stretched bar, anchored to its left middle.
    RectTransform* icon = MakeElement(bar, "Icon", {0, 0.5f}, {0, 0.5f}, {5, 0}, {30, 30});
    // Across, the bar's inset of 10 and the icon's own 5 make 15. Up, the bar starts at 10 and is
    // h / s / 2 - 20 high, and the icon sits halfway: at 1080 x 1920 that is 10 + 940 / 2 = 480.
    EXPECT_NEAR2(icon->GetPosition(), (Vector2{15 * s, (10 + (h / s / 2 - 20) / 2) * s}));
}

// The first two screens have the reference's proportions, so width and height give the same factor
// whatever the match. On the tablet they differ, 0.711 by width and 0.533 by height, which shows
// which one was used.
INSTANTIATE_TEST_SUITE_P(
    Screens, CanvasPlacementTest,
    ::testing::Values(ScaleCase{1080, 1920, {1080, 1920}, 0.0f, 1.0f},  // the design size
                      ScaleCase{540, 960, {1080, 1920}, 1.0f, 0.5f},    // half of it, by height
                      ScaleCase{768, 1024, {1080, 1920}, 0.0f, 768.0f / 1080.0f},  // a tablet by width
                      ScaleCase{768, 1024, {1080, 1920}, 1.0f, 1024.0f / 1920.0f}, // ... by height
                      ScaleCase{768, 1024, {750, 1334}, 0.5f,
                                static_cast<float>(std::sqrt((768.0 / 750.0) * (1024.0 / 1334.0)))},
                      ScaleCase{720, 1280, {0, 0}, 0.0f, 1.0f})); // no scaler

class RectTransformTest : public ::testing::Test {
protected:
    // Members are initialised in the order of their declaration, so the engine is already up when
    // MakeCanvas creates its objects. Swapping the two members would break that.
    RectTransformTest() : _canvas(MakeCanvas("Canvas")) {}
    GameObject* Root() { return _canvas->GetGameObject(); }

    BpTest::EngineTestContext _engine; // 720 × 1280, factor 1
    Canvas* _canvas;
};

TEST_F(RectTransformTest, OffsetsAndSizeDeltaRoundTrip) {
    RectTransform* r = MakeElement(Root(), "E", {0.5f, 0.5f}, {0.25f, 0.75f}, {40, -20}, {100, 60});
    // The lower offset is the anchored position less the pivot's share of the size: 40 - 0.25 *
    // 100 = 15 and -20 - 0.75 * 60 = -65. The upper one adds the rest: 40 + 75 = 115 and -20 + 15
    // = -5.
    EXPECT_NEAR2(r->GetOffsetMin(), (Vector2{40 - 25, -20 - 45}));
    EXPECT_NEAR2(r->GetOffsetMax(), (Vector2{40 + 75, -20 + 15}));
    const auto before = r->GetWorldCorners();

    // Moving one corner keeps the other where it was.
    r->SetOffsetMin({0, -80});
    EXPECT_NEAR2(r->GetOffsetMax(), (Vector2{115, -5}));
    EXPECT_NEAR2(r->GetWorldCorners()[2], before[2]);
    // The size is the upper offset less the lower one, 115 - 0 and -5 + 80, since both anchors are
    // at one point.
    EXPECT_NEAR2(r->GetSizeDelta(), (Vector2{115, 75}));
    r->SetOffsetMax({200, 10});
    EXPECT_NEAR2(r->GetOffsetMin(), (Vector2{0, -80}));
    EXPECT_NEAR2(r->GetSizeDelta(), (Vector2{200, 90}));
    EXPECT_NEAR2(r->GetWorldCorners()[0], (Vector2{360, 640 - 80}));

    // Stretched anchors: the size delta is what is added to the anchored area.
    r->SetAnchors({0, 0}, {0.5f, 1});
    r->SetSizeWithCurrentAnchors(0, 300);
    r->SetSizeWithCurrentAnchors(1, 100);
    EXPECT_NEAR(r->GetRect().width, 300, 1e-3f);
    EXPECT_NEAR(r->GetRect().height, 100, 1e-3f);
    // The anchored area is half the screen's width by its full height, 360 x 1280. A rectangle
    // smaller than that has a negative size delta, here -60 and -1180.
    EXPECT_NEAR2(r->GetSizeDelta(), (Vector2{300 - 360, 100 - 1280}));

    // This has to move the anchors as well as clear the offsets: they covered only half the width
    // until now, and the full 720 is expected below.
    r->Stretch();
    EXPECT_NEAR2(r->GetOffsetMin(), (Vector2{0, 0}));
    EXPECT_NEAR2(r->GetOffsetMax(), (Vector2{0, 0}));
    const Rect whole = r->GetWorldRect();
    EXPECT_NEAR(whole.width, 720, 1e-3f);
    EXPECT_NEAR(whole.height, 1280, 1e-3f);

    // Local and screen positions move the anchored position to match.
    RectTransform* p = MakeElement(Root(), "P", {0, 0}, {0.5f, 0.5f}, {100, 100}, {10, 10});
    p->SetPosition({400, 300});
    EXPECT_NEAR2(p->GetPosition(), (Vector2{400, 300}));
    // The anchors are at the canvas's bottom-left corner and the scale is 1, so the anchored
    // position equals the one on screen.
    EXPECT_NEAR2(p->GetAnchoredPosition(), (Vector2{400, 300}));
    // Local positions count from the canvas's pivot at (360, 640), so (-10, 20) is (350, 660) on
    // the screen.
    p->SetLocalPosition({-10, 20});
    EXPECT_NEAR2(p->GetLocalPosition(), (Vector2{-10, 20}));
    EXPECT_NEAR2(p->GetPosition(), (Vector2{350, 660}));
}

TEST_F(RectTransformTest, WorldCornersFollowTheObjectsScaleAndTurnAboutThePivot) {
    // 100 × 40 with its pivot at the left middle, on the screen's centre.
    RectTransform* r = MakeElement(Root(), "Arm", {0.5f, 0.5f}, {0, 0.5f}, {0, 0}, {100, 40});
    r->GetTransform()->SetLocalScale({2, 0.5f, 1});
    // Scaled by 2 and 0.5 the arm is 200 x 20 pixels. It grows from the pivot at its left middle,
    // so it reaches from 360 to 560 across and from 630 to 650 up.
    auto c = r->GetWorldCorners();
    EXPECT_NEAR2(c[0], (Vector2{360, 630}));
    EXPECT_NEAR2(c[2], (Vector2{560, 650}));

    r->GetTransform()->SetLocalRotation(90); // counter-clockwise: the arm points up
    // A quarter turn takes an offset (x, y) from the pivot to (-y, x). The bottom-left corner at
    // (0, -10) goes to (10, 0), and the top-right at (200, 10) to (-10, 200). The corner indices
    // stay with the element, not with the screen.
    c = r->GetWorldCorners();
    EXPECT_NEAR2(c[0], (Vector2{370, 640})) << "bottom-left goes to the right of the pivot";
    EXPECT_NEAR2(c[1], (Vector2{350, 640}));
    EXPECT_NEAR2(c[2], (Vector2{350, 840}));
    EXPECT_NEAR2(c[3], (Vector2{370, 840}));
    // The world rectangle is the upright box around the turned corners, so the 200 x 20 arm now
    // gives 20 x 200.
    const Rect bounds = r->GetWorldRect();
    EXPECT_NEAR(bounds.width, 20, 1e-3f);
    EXPECT_NEAR(bounds.height, 200, 1e-3f);
    EXPECT_TRUE(r->ContainsScreenPoint({360, 800}));
    EXPECT_FALSE(r->ContainsScreenPoint({450, 645})) << "where it was before the turn";
    // Turn and scale are both undone: 100 pixels up the screen is 100 along the arm, and divided
    // by its scale of 2 that is 50 units from the pivot.
    EXPECT_NEAR2(r->ScreenToLocal({360, 740}), (Vector2{50, 0}));

    // A child rides on the turned, scaled parent.
    RectTransform* tip = MakeElement(r->GetGameObject(), "Tip", {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10});
    // The tip is anchored to the arm's right middle, 100 units along it. Scaled by 2 and turned
    // upwards, that is 200 pixels above the pivot.
    EXPECT_NEAR2(tip->GetPosition(), (Vector2{360, 840}));
    const Rect tipBounds = tip->GetWorldRect();
    EXPECT_NEAR(tipBounds.width, 5, 1e-3f) << "the parent's 0.5 y scale now runs along the screen's x";
    EXPECT_NEAR(tipBounds.height, 20, 1e-3f);

    // A zero scale contains nothing and maps every point to the pivot.
    r->GetTransform()->SetLocalScale({0, 1, 1});
    // The point asked about is the pivot itself, and even that counts as outside, since a zero
    // scale cannot be undone.
    EXPECT_FALSE(r->ContainsScreenPoint({360, 640}));
    EXPECT_NEAR2(r->ScreenToLocal({100, 100}), (Vector2{0, 0}));
}

TEST_F(RectTransformTest, AnElementWithoutACanvasHasTheScreenAsItsParent) {
    GameObject* loose = GameObject::Create("Loose");
    RectTransform* r = GetRectTransform(loose);
    EXPECT_EQ(r->GetCanvas(), nullptr);
    EXPECT_EQ(r->GetParentRect(), nullptr);
    EXPECT_FLOAT_EQ(r->GetScaleFactor(), 1.0f);
    r->SetAnchors({1, 0}, {1, 0});
    r->SetSizeDelta({20, 20});
    // Without a parent rectangle the anchors refer to the screen. The anchored position is still
    // zero, so the pivot sits right on the bottom-right corner.
    EXPECT_NEAR2(r->GetPosition(), (Vector2{720, 0}));
    // An existing rectangle is returned rather than a second one added, so repeated calls give the
    // same pointer. Null in gives null out.
    EXPECT_EQ(GetRectTransform(loose), r) << "added once";
    EXPECT_EQ(GetRectTransform(nullptr), nullptr);
}

TEST_F(RectTransformTest, TheRootCanvasFollowsTheScreenAndNestedCanvasesShareItsScale) {
    auto* scaler = Root()->AddComponent<CanvasScaler>();
    scaler->SetReferenceResolution({360, 640});
    // Both ratios are 2 here, 720 / 360 and 1280 / 640, so the match setting plays no part.
    EXPECT_FLOAT_EQ(_canvas->GetScaleFactor(), 2.0f);
    EXPECT_NEAR2(_canvas->GetRectTransform()->GetSizeDelta(), (Vector2{360, 640}));

    ASSERT_TRUE(Screen::SetResolution(1080, 1920));
    EXPECT_FLOAT_EQ(_canvas->GetScaleFactor(), 3.0f) << "the scaler follows the screen at once";
    EXPECT_NEAR(_canvas->GetRectTransform()->GetRect().width, 360, 1e-3f);

    GameObject* popup = GameObject::Create("Popup", Root());
    auto* nested = popup->AddComponent<Canvas>();
    EXPECT_FALSE(nested->IsRootCanvas());
    EXPECT_TRUE(_canvas->IsRootCanvas());
    EXPECT_EQ(nested->GetRootCanvas(), _canvas);
    EXPECT_FLOAT_EQ(nested->GetScaleFactor(), 3.0f);
    EXPECT_GT(nested->GetSerial(), _canvas->GetSerial());
    RectTransform* inside = MakeElement(popup, "Inside", {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 0}, {10, 10});
    EXPECT_EQ(inside->GetCanvas(), nested);
    // The popup is centred on the root, so the 10 units count from the screen's centre at 540 and
    // are scaled by the root's factor of 3.
    EXPECT_NEAR2(inside->GetPosition(), (Vector2{540 + 30, 960}));

    // A scale factor of 0 is refused; without a scaler the canvas keeps its own.
    Destroy(scaler);
    // The step lets the removal take effect before the factor is set by hand.
    _engine.Step();
    {
        ScopedLogMute mute;
        _canvas->SetScaleFactor(0.0f);
    }
    EXPECT_FLOAT_EQ(_canvas->GetScaleFactor(), 3.0f) << "the last factor the scaler wrote";
    _canvas->SetScaleFactor(1.5f);
    // The element is under the nested canvas, yet follows the root's new factor without a step: 10
    // * 1.5 = 15.
    EXPECT_NEAR2(inside->GetPosition(), (Vector2{540 + 15, 960}));
}

TEST(CanvasScalerTest, MatchClampsAndAZeroReferenceIsRefused) {
    BpTest::EngineTestContext engine;
    Canvas* canvas = MakeCanvas("Canvas", {1000, 1000});
    auto* scaler = canvas->GetGameObject()->GetComponent<CanvasScaler>();
    scaler->SetMatchWidthOrHeight(7.0f);
    EXPECT_FLOAT_EQ(scaler->GetMatchWidthOrHeight(), 1.0f);
    // A match of 1 looks at the height alone: 500 / 1000 = 0.5.
    EXPECT_NEAR(scaler->ComputeScaleFactor(2000, 500), 0.5f, 1e-5f);
    scaler->SetMatchWidthOrHeight(0.5f);
    // The logarithms of the ratios 2 and 0.5 are 1 and -1, which average to 0, and 2 ^ 0 = 1. A
    // plain mean would give 1.25.
    EXPECT_NEAR(scaler->ComputeScaleFactor(2000, 500), 1.0f, 1e-5f) << "twice as wide, half as high";
    // A screen without width has no usable ratio, so the neutral factor 1 comes back.
    EXPECT_FLOAT_EQ(scaler->ComputeScaleFactor(0, 500), 1.0f);
    {
        ScopedLogMute mute;
        scaler->SetReferenceResolution({0, 100});
    }
    // One zero side is enough to refuse the whole pair; the valid 100 is not taken either.
    EXPECT_EQ(scaler->GetReferenceResolution(), (Vector2{1000, 1000}));
}

} // namespace
