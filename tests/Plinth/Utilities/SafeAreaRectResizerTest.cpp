// A UI rectangle kept inside the safe area as the screen changes, and the notch height
// grown only on a notched phone.
#include "Plinth/Utilities/SafeAreaRectResizer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/UiFactory.h"
#include "support/EngineTestContext.h"

#include <gtest/gtest.h>

namespace {

using Engine::UI::RectTransform;
using Plinth::Utilities::ChangeHeightIfNotch;
using Plinth::Utilities::SafeAreaRectResizer;

// Shares a 1000 by 2000 screen and a canvas of the same size, so a pixel in a test's safe area
// turns into an anchor by dividing by 1000 across or 2000 up.
class SafeAreaRectResizerTest : public ::testing::Test {
protected:
    SafeAreaRectResizerTest() {
        Engine::Screen::SetResolution(1000, 2000);
        _canvas = Engine::UI::UiFactory::CreateCanvas("Canvas", 0, {1000.0f, 2000.0f}, 0.0f);
    }

    // Declared first, so it is built before the constructor body makes its screen and canvas
    // calls.
    BpTest::EngineTestContext _engine;
    Engine::UI::Canvas* _canvas = nullptr;
};

TEST_F(SafeAreaRectResizerTest, TheSafeAreaChildFollowsTheSafeArea) {
    Engine::Screen::SetSafeArea({0.0f, 100.0f, 1000.0f, 1800.0f});
    Engine::GameObject* root = Engine::UI::UiFactory::CreateRect(_canvas->GetGameObject(), "Root")->GetGameObject();
    // The child is in place before the resizer is added, and no frame runs before the anchors are
    // checked, so the first fit has to happen while the component is being added.
    RectTransform* safe = Engine::UI::UiFactory::CreateRect(root, "SafeArea");
    root->AddComponent<SafeAreaRectResizer>();
    // The safe area starts at y 100 and is 1800 high: 100 / 2000 = 0.05 below and (100 + 1800) /
    // 2000 = 0.95 above.
    EXPECT_EQ(safe->GetAnchorMin(), (Engine::Vector2{0.0f, 0.05f}));
    EXPECT_EQ(safe->GetAnchorMax(), (Engine::Vector2{1.0f, 0.95f}));

    int changes = 0;
    // The handler holds a reference to changes, so the subscription is declared after the counter
    // and destroyed before it.
    const Engine::Subscription onChange = SafeAreaRectResizer::OnResolutionOrOrientationChanged().Subscribe([&] {
        ++changes;
    });
    Engine::Screen::SetSafeArea({50.0f, 0.0f, 900.0f, 2000.0f});
    _engine.Step();
    EXPECT_EQ(safe->GetAnchorMin(), (Engine::Vector2{0.05f, 0.0f})) << "a new safe area refits";
    // The event stays silent when the safe area alone changes; the resolution change below is what
    // raises it.
    EXPECT_EQ(changes, 0);
    Engine::Screen::SetResolution(1200, 2000);
    _engine.Step();
    EXPECT_EQ(changes, 1) << "a new resolution is announced";
}

struct NotchCase {
    const char* Name;
    bool Tablet;
    // The safe area starts at y 0, so the missing pixels all lie at the top: 1900 leaves a strip
    // of 100 and 1981 one of 19.
    float SafeHeight; ///< of a 2000-pixel-high screen
    bool Cutout;
    bool Grows;
};

class ChangeHeightIfNotchTest : public SafeAreaRectResizerTest, public ::testing::WithParamInterface<NotchCase> {};

TEST_P(ChangeHeightIfNotchTest, GrowsOnlyOnANotchedPhone) {
    const NotchCase& c = GetParam();
    Engine::ScreenDef screen = Engine::Screen::DefaultsFor(c.Tablet ? Engine::DeviceClass::Tablet
                                                                    : Engine::DeviceClass::Phone,
                                                           1000, 2000);
    // The device class supplies the other defaults; the safe area, and in one case the cutouts,
    // are then replaced.
    screen.SafeArea = {0.0f, 0.0f, 1000.0f, c.SafeHeight};
    if (c.Cutout) {
        // The cutout spans y 1990 to 2000, which is the strip above that case's safe height of
        // 1990.
        screen.Cutouts = {{450.0f, 1990.0f, 100.0f, 10.0f}};
    }
    ASSERT_TRUE(Engine::Screen::Configure(screen));
    RectTransform* bar = Engine::UI::UiFactory::CreateRect(_canvas->GetGameObject(), "Bar", {1000.0f, 200.0f});
    // Amount is set after the component is added, so the growth has to read it no earlier than the
    // frame stepped next.
    bar->GetGameObject()->AddComponent<ChangeHeightIfNotch>()->Amount = 60.0f;
    _engine.Step();
    // The amount counts twice: raising the upper offset by 60 stretches 200 to 260, and adding 60
    // to the height gives 320.
    const float expected = c.Grows ? 320.0f : 200.0f; // the upper offset, then the height
    EXPECT_FLOAT_EQ(bar->GetSizeDelta().y, expected);
}

// A strip of 100 pixels is enough on a phone and one of 19 is not, while a cutout makes even 10
// enough. The tablet keeps its height despite a strip of 100.
INSTANTIATE_TEST_SUITE_P(Cases, ChangeHeightIfNotchTest,
                         ::testing::Values(NotchCase{"NotchedPhone", false, 1900.0f, false, true},
                                           NotchCase{"NineteenPixelsShort", false, 1981.0f, false, false},
                                           NotchCase{"ShortButACutout", false, 1990.0f, true, true},
                                           NotchCase{"Tablet", true, 1900.0f, false, false}),
                         [](const ::testing::TestParamInfo<NotchCase>& info) { return std::string(info.param.Name); });

} // namespace
