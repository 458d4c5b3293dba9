/*
 * Tests how notch sizes are derived from the difference between the screen and its safe area. Each
 * test first configures a phone screen and then reads the sizes through static calls, which look
 * at the current screen, so the screen has to be set before anything is read. One table covers the
 * four sides in several orientations; the other tests cover a later change, the debug text and the
 * component that outlines the free area.
 */
#include "Plinth/PlinthTestSupport.h"
#include "Plinth/Utilities/SafeArea/DeviceNotchUtility.h"
#include "Plinth/Utilities/SafeArea/SafeAreaObjectVisualizer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"

#include <gtest/gtest.h>

namespace {

using Plinth::Utilities::DeviceNotchUtility::DeviceNotchUtility;

// The safe area is set in the definition before Configure, so size and safe area take effect
// together. A failed ASSERT here ends this helper but not the calling test.
void UseScreen(int width, int height, Engine::Rect safeArea) {
    Engine::ScreenDef def = Engine::Screen::DefaultsFor(Engine::DeviceClass::Phone, width, height);
    def.SafeArea = safeArea;
    ASSERT_TRUE(Engine::Screen::Configure(def));
}

// Rectangles are x, y, width, height with y counted from the bottom edge. Bottom is therefore y
// itself and top is what remains: for the portrait notch 2436 - 102 - 2202 = 132.
struct NotchCase {
    const char* name;
    int width;
    int height;
    Engine::Rect safeArea;
    float top, bottom, left, right;
};

class DeviceNotchUtilityCases : public PlinthTest::EngineTest, public ::testing::WithParamInterface<NotchCase> {};

TEST_P(DeviceNotchUtilityCases, ReadsEachSideFromTheSafeArea) {
    const NotchCase& c = GetParam();
    UseScreen(c.width, c.height, c.safeArea);
    EXPECT_FLOAT_EQ(DeviceNotchUtility::GetTopNotchHeight(), c.top);
    EXPECT_FLOAT_EQ(DeviceNotchUtility::GetBottomNotchHeight(), c.bottom);
    EXPECT_FLOAT_EQ(DeviceNotchUtility::GetLeftNotchWidth(), c.left);
    EXPECT_FLOAT_EQ(DeviceNotchUtility::GetRightNotchWidth(), c.right);
    // The yes or no answers are derived from the expected sizes, so a side has a notch exactly
    // when its size is above 0. HasNotch needs just one such side, as in BottomOnly.
    EXPECT_EQ(DeviceNotchUtility::HasTopNotch(), c.top > 0);
    EXPECT_EQ(DeviceNotchUtility::HasBottomNotch(), c.bottom > 0);
    EXPECT_EQ(DeviceNotchUtility::HasLeftNotch(), c.left > 0);
    EXPECT_EQ(DeviceNotchUtility::HasRightNotch(), c.right > 0);
    EXPECT_EQ(DeviceNotchUtility::HasNotch(), c.top > 0 || c.bottom > 0 || c.left > 0 || c.right > 0);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, DeviceNotchUtilityCases,
    ::testing::Values(NotchCase{"NoNotch", 1080, 2340, {0, 0, 1080, 2340}, 0, 0, 0, 0},
                      NotchCase{"PortraitNotch", 1125, 2436, {0, 102, 1125, 2202}, 132, 102, 0, 0},
                      NotchCase{"LandscapeNotchLeft", 2436, 1125, {132, 63, 2172, 1062}, 0, 63, 132, 132},
                      NotchCase{"BottomOnly", 1080, 2400, {0, 48, 1080, 2352}, 0, 48, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

class DeviceNotchUtilityTest : public PlinthTest::EngineTest {};

TEST_F(DeviceNotchUtilityTest, FollowsAScreenChangeAtOnce) {
    UseScreen(1080, 2340, {0, 0, 1080, 2340});
    EXPECT_FALSE(DeviceNotchUtility::HasNotch());
    // Nothing but the safe area changes and no frame is stepped, yet the next read gives 2340 -
    // 2220 = 120. A value cached from the first read would still be 0.
    Engine::Screen::SetSafeArea({0, 0, 1080, 2220});
    EXPECT_FLOAT_EQ(DeviceNotchUtility::GetTopNotchHeight(), 120.0f);
}

TEST_F(DeviceNotchUtilityTest, DebugStringListsEverySide) {
    // The sizes are printed without decimals, but the closing rectangle, which is the safe area
    // itself, has two.
    UseScreen(1125, 2436, {0, 102, 1125, 2202});
    EXPECT_EQ(DeviceNotchUtility::GetDebugString(),
              "Notch Data\n"
              "Has Notch: True\n"
              "Top: True, height: 132\n"
              "Bottom: True, height: 102\n"
              "Left: False, width: 0\n"
              "Right: False, width: 0\n"
              "Screen Size: 1125 x 2436\n"
              "(x:0.00, y:102.00, width:1125.00, height:2202.00)");
}

TEST_F(DeviceNotchUtilityTest, VisualizerOutlinesTheScreenInsideTheNotches) {
    UseScreen(2436, 1125, {132, 63, 2172, 1062});
    auto* visualizer = Engine::GameObject::Create("Visualizer")
                           ->AddComponent<Plinth::Utilities::SafeArea::SafeAreaObjectVisualizer>();
    // The component gets one frame to work out its rectangle before it is read.
    Context().StepFrame();
    // Written as screen size minus both insets: 2436 - 132 - 132 = 2172 wide and 1125 - 63 - 0 =
    // 1062 high.
    EXPECT_EQ(visualizer->GetRect(), (Engine::Rect{132, 63, 2436 - 132 - 132, 1125 - 63 - 0}));
}

} // namespace
