// Panel slides and the UI placement helpers: where a slide starts and ends on each side,
// that it runs on real time, and how a panel is pulled back inside the screen.
#include "Plinth/UiAnimation.h"
#include "Plinth/UiUtility.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/UiFactory.h"
#include "support/EngineTestContext.h"

#include <gtest/gtest.h>

namespace {

using Engine::UI::RectTransform;

class UiAnimationTest : public ::testing::Test {
protected:
    // The engine member is built before this body runs, which the canvas and panel need. The panel
    // is 300 by 200, the sizes behind the offsets expected below.
    UiAnimationTest() {
        Engine::UI::Canvas* canvas = Engine::UI::UiFactory::CreateCanvas("Canvas", 0, {540.0f, 960.0f}, 0.0f);
        _panel = Engine::UI::UiFactory::CreateRect(canvas->GetGameObject(), "Panel", {300.0f, 200.0f});
    }

    void StepSeconds(float seconds) {
        // The small slack keeps float error in the running sum from adding a step: 0.6 s is meant
        // to be 30 steps of 0.02 s.
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.02f) {
            _engine.StepSeconds(0.02f);
        }
    }

    BpTest::EngineTestContext _engine;
    RectTransform* _panel = nullptr;
};

// One slide with the anchored positions expected right after the call and after it has finished.
struct SlideCase {
    const char* Name;
    bool Vertical;
    bool Appear;
    int Side; ///< horizontal only
    Engine::Vector2 Start;
    Engine::Vector2 End;
};

class UiSlideTest : public UiAnimationTest, public ::testing::WithParamInterface<SlideCase> {};

TEST_P(UiSlideTest, StartsAtOnceAndEndsWhereTheSideSays) {
    const SlideCase& c = GetParam();
    bool done = false;
    if (c.Vertical) {
        Plinth::UiAnimation::AnimateVerticalPanel(_panel, c.Appear, [&] { done = true; });
    } else {
        Plinth::UiAnimation::AnimateHorizontalPanel(_panel, c.Appear, c.Side, [&] { done = true; });
    }
    EXPECT_EQ(_panel->GetAnchoredPosition(), c.Start) << "the first step is applied at once";
    // A paused game still slides its menus.
    Engine::Time::SetTimeScale(0.0f);
    StepSeconds(0.6f);
    Engine::Time::SetTimeScale(1.0f);
    EXPECT_TRUE(done);
    EXPECT_NEAR(_panel->GetAnchoredPosition().x, c.End.x, 1e-3f);
    EXPECT_NEAR(_panel->GetAnchoredPosition().y, c.End.y, 1e-3f);
}

// Hidden positions lie one panel size away: 200 down for vertical slides, 300 sideways for
// horizontal ones. The sign of Side reads differently by direction: -1 brings a panel in from the
// left but sends it out to the right, and 1 sends it out to the left.
INSTANTIATE_TEST_SUITE_P(Cases, UiSlideTest,
                         ::testing::Values(SlideCase{"UpFromBelow", true, true, 0, {0, -200}, {0, 0}},
                                           SlideCase{"DownAndAway", true, false, 0, {0, 0}, {0, -200}},
                                           SlideCase{"InFromTheLeft", false, true, -1, {-300, 0}, {0, 0}},
                                           SlideCase{"OutToTheLeft", false, false, 1, {0, 0}, {-300, 0}},
                                           SlideCase{"OutToTheRight", false, false, -1, {0, 0}, {300, 0}}),
                         [](const ::testing::TestParamInfo<SlideCase>& info) { return std::string(info.param.Name); });

TEST_F(UiAnimationTest, HiddenPositionsPutThePanelJustOutsideItsContainer) {
    RectTransform* container = _panel->GetParentRect();
    // An off-centre pivot gives the parts above and below it different sizes, so swapping them
    // would show. With a container 960 high, the bottom position is -(240 + 150) = -390 and the
    // top one is 720 + 50 = 770.
    _panel->SetPivot({0.5f, 0.25f});
    const float height = container->GetRect().height;
    EXPECT_FLOAT_EQ(Plinth::UiAnimation::GetPanelHiddenBottomPositionY(container, _panel),
                    -(height * 0.25f + 200.0f * 0.75f));
    EXPECT_FLOAT_EQ(Plinth::UiAnimation::GetPanelHiddenTopPositionY(container, _panel), height * 0.75f + 200.0f * 0.25f);
}

TEST_F(UiAnimationTest, ClampToScreenPullsAPanelBackInside) {
    const float width = static_cast<float>(Engine::Screen::GetWidth());
    // The panel reaches 300 to the right and 200 down from its position, so here it sticks out by
    // 200 on the right and 150 at the bottom. Each axis is moved back by just that much.
    _panel->SetAnchoredPosition({width - 100.0f, 50.0f});
    Plinth::UiUtility::ClampToScreen(_panel, 1.0f);
    EXPECT_EQ(_panel->GetAnchoredPosition(), (Engine::Vector2{width - 300.0f, 200.0f}));
    _panel->SetAnchoredPosition({10.0f, 400.0f});
    Plinth::UiUtility::ClampToScreen(_panel, 1.0f);
    EXPECT_EQ(_panel->GetAnchoredPosition(), (Engine::Vector2{10.0f, 400.0f})) << "inside already";
}

} // namespace
