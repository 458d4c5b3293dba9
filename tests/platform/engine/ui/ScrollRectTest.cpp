/*
 * Drives a scroll view through a whole engine with a scripted device: pointer events queued on the
 * device are polled during a step, and the frame drawn is kept for the tests to inspect. The
 * fixture builds the view, its mask and ten clickable rows, then steps once so that a first frame
 * exists. Pointer positions have y growing upwards, while quads in the draw list have y growing
 * downwards from the top of the 1280-tall screen. The content's y runs from 0, top rows showing,
 * to 800, bottom rows showing.
 */
#include "platform/engine/Device.h"
#include "platform/engine/DrawList.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectMask.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/UiEvents.h"
#include "support/EngineTestContext.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

using namespace Engine;
using namespace Engine::UI;

namespace {

/// Scripted pointer input, and a copy of each frame's draw list.
class ScriptedDevice final : public IDevice {
public:
    std::string_view GetName() const override { return "scripted"; }
    void PollEvents(std::vector<DeviceEvent>& out) override {
        // Appending leaves events already in `out` alone, and clearing the queue delivers each
        // event in one poll only.
        out.insert(out.end(), Queued.begin(), Queued.end());
        Queued.clear();
    }
    // Takes a copy, so the quads can be read after the step that drew them has returned.
    void DrawFrame(const DrawList& frame) override { Last = frame; }

    void QueuePointer(PointerPhase phase, Vector2 at) {
        DeviceEvent e;
        e.Type = DeviceEventType::Pointer;
        e.Pointer = {phase, 0, at};
        Queued.push_back(e);
    }

    std::vector<DeviceEvent> Queued;
    DrawList Last;
};

/// Counts the clicks on a row.
class ClickCounter final : public Component, public IUiClickHandler {
public:
    void OnPointerClick(const PointerEventData& /*data*/) override { ++Clicks; }
    int Clicks = 0;
};

// A vertical scroll view of 200 x 200 centred on the 720 x 1280 screen (x 260..460, y
// 540..740), over a content of ten 100-tall rows, each an image of its own colour.
class ScrollRectTest : public ::testing::Test {
protected:
    ScrollRectTest()
        : _engine([this](EngineContextDef& def) {
              auto device = std::make_unique<ScriptedDevice>();
              // The raw pointer is taken before the move, which empties `device`. Ownership goes
              // to the engine's definition; the fixture only looks.
              _device = device.get();
              def.Device = std::move(device);
          }) {
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        _view = GameObject::Create("Scroll View", canvas);
        GetRectTransform(_view)->SetSizeDelta({200.0f, 200.0f});
        _view->AddComponent<Image>()->SetColor({0.5f, 0.5f, 0.5f, 1.0f});
        _view->AddComponent<RectMask>();
        _scroll = _view->AddComponent<ScrollRect>();
        _scroll->SetHorizontal(false);

        GameObject* content = GameObject::Create("Content", _view);
        _content = GetRectTransform(content);
        // Anchored across the top edge of the view, with the pivot at its own top: a width delta
        // of 0 means as wide as the view, and y = 0 lines up both top edges.
        _content->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        _content->SetPivot({0.5f, 1.0f});
        // Ten rows of 100. With 200 visible, 1000 - 200 = 800 is left to scroll.
        _content->SetSizeDelta({0.0f, 1000.0f});
        _content->SetAnchoredPosition({});
        _scroll->SetContent(_content);
        for (int i = 0; i < 10; ++i) {
            GameObject* row = GameObject::Create("Row" + std::to_string(i), content);
            RectTransform* rect = GetRectTransform(row);
            rect->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
            rect->SetPivot({0.5f, 1.0f});
            rect->SetSizeDelta({0.0f, 100.0f});
            // Row 2 starts 200 below the content's top, at screen y 740 - 200 = 540, exactly the
            // viewport's lower edge.
            rect->SetAnchoredPosition({0.0f, -100.0f * static_cast<float>(i)});
            row->AddComponent<Image>()->SetColor(RowColor(i));
            _clicks.push_back(row->AddComponent<ClickCounter>());
        }
        _subscription = _scroll->OnValueChanged.Subscribe([this](Vector2 value) { _changes.push_back(value); });
        _engine.Step();
    }

    // Red alone tells the rows apart: it grows by 12.75 of 255 per row, so no two rows round to
    // the same byte. Zero green and full blue keep them distinct from the grey view.
    static Color RowColor(int i) { return {static_cast<float>(i + 1) / 20.0f, 0.0f, 1.0f, 1.0f}; }

    /// Quads of row `i`'s colour in the last frame.
    int QuadsOfRow(int i) const {
        // Rounds to the nearest byte, 0.05 * 255 = 12.75 to 13 for row 0, since the comparison
        // with the quads is exact.
        const auto red = static_cast<std::uint8_t>(RowColor(i).r * 255.0f + 0.5f);
        int count = 0;
        for (const DrawQuad& quad : _device->Last.Quads) {
            if (quad.R == red && quad.G == 0 && quad.B == 255) {
                ++count;
            }
        }
        return count;
    }

    void Pointer(PointerPhase phase, Vector2 at) {
        _device->QueuePointer(phase, at);
        // One step per event, so that press, moves and release reach the UI in separate frames.
        _engine.Step();
    }

    void Drag(Vector2 from, Vector2 to, int steps = 4) {
        Pointer(PointerPhase::Down, from);
        for (int i = 1; i <= steps; ++i) {
            // The last move lands on `to`, so the release adds no distance. From 560 to 680 in
            // four steps gives 590, 620, 650 and 680.
            Pointer(PointerPhase::Move, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
        }
        Pointer(PointerPhase::Up, to);
    }

    float ContentY() const { return _content->GetAnchoredPosition().y; }

    // Must stay declared before _engine: members are initialized in this order, and a later
    // nullptr initializer would wipe the pointer set by the lambda given to _engine.
    ScriptedDevice* _device = nullptr;
    BpTest::EngineTestContext _engine;
    GameObject* _view = nullptr;
    ScrollRect* _scroll = nullptr;
    RectTransform* _content = nullptr;
    std::vector<ClickCounter*> _clicks;
    std::vector<Vector2> _changes;
    // Declared last and so destroyed first, while the _changes its callback writes to still
    // exists.
    Subscription _subscription;
};

TEST_F(ScrollRectTest, DraggingMovesTheContentWithThePointerAndKeepsItInsideTheViewport) {
    // Without inertia the content rests where the release leaves it, so exact positions can be
    // checked.
    _scroll->SetInertia(false);
    Drag({360.0f, 560.0f}, {360.0f, 680.0f});
    EXPECT_NEAR(ContentY(), 120.0f, 0.01f) << "the content follows the pointer from where it went down";
    // Row 1 travels with the pointer and lies under it at both press and release, so it's the
    // movement alone that rules out a click.
    EXPECT_EQ(_clicks[0]->Clicks + _clicks[1]->Clicks, 0) << "a drag is no click";

    // Moves by -540 from 120, which would give -420 without the limit at 0.
    Drag({360.0f, 700.0f}, {360.0f, 160.0f});
    EXPECT_NEAR(ContentY(), 0.0f, 0.01f) << "the top edge stops at the viewport's";
    Drag({360.0f, 550.0f}, {360.0f, 550.0f + 2000.0f}, 8);
    EXPECT_NEAR(ContentY(), 800.0f, 0.01f) << "the bottom edge stops at the viewport's";
    EXPECT_NEAR(_scroll->GetVerticalNormalizedPosition(), 0.0f, 0.001f) << "the bottom is 0";
    EXPECT_FALSE(_changes.empty());
    EXPECT_NEAR(_changes.back().y, 0.0f, 0.001f);
}

TEST_F(ScrollRectTest, RowsOutsideTheViewportAreNeitherDrawnNorHit) {
    // Rows 0 and 1 fill the viewport; row 2 lies just below it.
    EXPECT_GT(QuadsOfRow(0), 0);
    EXPECT_GT(QuadsOfRow(1), 0);
    EXPECT_EQ(QuadsOfRow(2), 0) << "clipped away";
    EXPECT_EQ(UiPointer::HitTest({360.0f, 690.0f}), _clicks[0]->GetGameObject());
    // The point also lies outside the view itself, so nothing behind the row takes the hit either.
    EXPECT_EQ(UiPointer::HitTest({360.0f, 490.0f}), nullptr) << "row 2 is there but outside the mask";

    Pointer(PointerPhase::Down, {360.0f, 490.0f});
    Pointer(PointerPhase::Up, {360.0f, 490.0f});
    EXPECT_EQ(_clicks[2]->Clicks, 0);

    // Scrolled by half a row, row 2 shows in part: it is drawn cut at the viewport's edge.
    _scroll->SetInertia(false);
    // Row 2 now spans y 490..590, of which 540..590 is inside the viewport; the press at 560 below
    // falls in that part.
    _content->SetAnchoredPosition({0.0f, 50.0f});
    _engine.Step();
    EXPECT_GT(QuadsOfRow(2), 0);
    for (const DrawQuad& quad : _device->Last.Quads) {
        // The viewport's y 540..740 becomes 540..740 from the top as well, since the view is
        // centred: 1280 - 740 = 540 and 1280 - 540 = 740.
        EXPECT_GE(quad.Y + 0.01f, 1280.0f - 740.0f) << "nothing above the viewport";
        EXPECT_LE(quad.Y + quad.Height, 1280.0f - 540.0f + 0.01f) << "nothing below it";
    }
    Pointer(PointerPhase::Down, {360.0f, 560.0f});
    Pointer(PointerPhase::Up, {360.0f, 560.0f});
    EXPECT_EQ(_clicks[2]->Clicks, 1) << "the part inside the viewport takes presses";
}

TEST_F(ScrollRectTest, TheNormalizedPositionMovesTheContentAndIsReportedOnce) {
    EXPECT_NEAR(_scroll->GetVerticalNormalizedPosition(), 1.0f, 0.001f) << "at the top";
    // Drops whatever was reported during set-up, so the count below covers this one change.
    _changes.clear();
    _scroll->SetVerticalNormalizedPosition(0.25f);
    // 1 is the top and 0 the bottom, so 0.25 gives (1 - 0.25) * 800 = 600, in place before any
    // step.
    EXPECT_NEAR(ContentY(), 600.0f, 0.01f);
    // Several frames, to show that an unchanged position isn't reported again.
    _engine.Step(3);
    ASSERT_EQ(_changes.size(), 1u);
    EXPECT_NEAR(_changes[0].y, 0.25f, 0.001f);
    _scroll->SetVerticalNormalizedPosition(7.0f);
    EXPECT_NEAR(ContentY(), 0.0f, 0.01f) << "clamped to the top";
}

TEST_F(ScrollRectTest, WithInertiaAFlickGlidesOnSlowsDownAndStopsAtTheEdge) {
    Drag({360.0f, 560.0f}, {360.0f, 620.0f});
    const float released = ContentY();
    EXPECT_GT(_scroll->GetVelocity().y, 0.0f) << "let go while moving";
    _engine.Step();
    const float first = ContentY() - released;
    _engine.Step();
    // Subtracting the first glide leaves the distance of the second frame alone, so the two can be
    // compared.
    const float second = ContentY() - released - first;
    EXPECT_GT(first, 0.0f) << "it glides on";
    EXPECT_LT(second, first) << "and slows down";
    _engine.StepSeconds(0.1f, 100);
    // An exact comparison: the velocity must end at zero, not merely fade towards it.
    EXPECT_EQ(_scroll->GetVelocity().y, 0.0f);
    EXPECT_LE(ContentY(), 800.0f + 0.01f);

    // A content that shrinks is pulled back inside.
    _content->SetSizeDelta({0.0f, 300.0f});
    _engine.Step(2);
    // A 300-tall content in a 200-tall viewport can scroll by 100 at most. The check relies on the
    // flick having carried it past 100.
    EXPECT_NEAR(ContentY(), 100.0f, 0.01f);
}

} // namespace
