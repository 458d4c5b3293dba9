/*
 * Checks the screen's size, density, safe area and cutouts, and how they decide between phone and
 * tablet. Each test builds a context, from the device settings or with the defaults, changes the
 * screen through its static functions and reads the values back. The device class reported by the
 * application is checked beside the screen's own answer, since the two must agree.
 */
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/Screen.h"
#include "support/EngineTestContext.h"

#include <gtest/gtest.h>

#include <string>

using namespace Engine;

namespace {

TEST(ScreenTest, TheContextStartsWithTheDevicesSizeAsAPhoneOrATablet) {
    {
        BpTest::EngineTestContext engine([](EngineContextDef& def) {
            def.DeviceSettings.Width = 540;
            def.DeviceSettings.Height = 960;
        });
        EXPECT_EQ(Screen::GetWidth(), 540);
        EXPECT_EQ(Screen::GetHeight(), 960);
        EXPECT_EQ(Screen::GetSafeArea(), (Rect{0, 0, 540, 960}));
        EXPECT_TRUE(Screen::GetCutouts().empty());
        EXPECT_TRUE(Screen::IsPhone());
        // Density-independent pixels are pixels * 160 / dpi, so 540 pixels giving 360 dp means a
        // density of 240 dpi.
        EXPECT_FLOAT_EQ(Screen::GetWidthInDp(), 360.0f);
        EXPECT_EQ(Application::GetDeviceClass(), DeviceClass::Phone);
    }
    // The first context has ended with its block, so the two do not exist at the same time.
    BpTest::EngineTestContext engine([](EngineContextDef& def) {
        def.DeviceSettings.Width = 768;
        def.DeviceSettings.Height = 1024;
        def.Application.Device = DeviceClass::Tablet;
    });
    EXPECT_TRUE(Screen::IsTablet());
    EXPECT_FLOAT_EQ(Screen::GetDpi(), 160.0f);
    EXPECT_EQ(Application::GetDeviceClass(), DeviceClass::Tablet);
}

struct DpCase {
    int Width;
    int Height;
    float Dpi;
    bool Tablet;
};

// The short side is converted to dp and compared with the limit: 2048 x 1536 at 320 dpi gives 1536
// * 160 / 320 = 768 dp, a tablet. The last case has a phone's pixel size, but at 80 dpi its 540
// pixels are 1080 dp.
class ScreenTabletRuleTest : public ::testing::TestWithParam<DpCase> {};

TEST_P(ScreenTabletRuleTest, TheShortSideInDpDecides) {
    BpTest::EngineTestContext engine;
    const DpCase c = GetParam();
    ScreenDef def;
    def.Width = c.Width;
    def.Height = c.Height;
    def.Dpi = c.Dpi;
    ASSERT_TRUE(Screen::Configure(def));
    EXPECT_EQ(Screen::IsTablet(), c.Tablet);
    EXPECT_EQ(Application::GetDeviceClass(), c.Tablet ? DeviceClass::Tablet : DeviceClass::Phone)
        << "the application's device class follows the screen";
}

INSTANTIATE_TEST_SUITE_P(Cases, ScreenTabletRuleTest,
                         ::testing::Values(DpCase{600, 1000, 160.0f, false},  // exactly 600 dp: a phone
                                           DpCase{601, 1000, 160.0f, true},   // 600.5 dp and above: a tablet
                                           DpCase{1080, 1920, 480.0f, false}, // 360 dp phone
                                           DpCase{2048, 1536, 320.0f, true},  // landscape: the short side counts
                                           DpCase{540, 960, 80.0f, true}),
                         [](const ::testing::TestParamInfo<DpCase>& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // density is cast to int to keep a decimal point out.
                             return std::to_string(info.param.Width) + "x" + std::to_string(info.param.Height) + "at" +
                                    std::to_string(static_cast<int>(info.param.Dpi)) + "dpi";
                         });

TEST(ScreenTest, ChangesKeepTheScreenConsistent) {
    BpTest::EngineTestContext engine;
    Screen::SetSafeArea({0, 30, 540, 2000});
    // The requested area starts at 30 and reaches past the bottom edge, so only its height is cut,
    // to what is left below 30.
    EXPECT_EQ(Screen::GetSafeArea(), (Rect{0, 30, 540, Screen::GetHeight() - 30.0f})) << "clipped to the screen";
    Screen::SetCutouts({{200, 900, 140, 60}});

    ASSERT_TRUE(Screen::SetResolution(800, 600));
    // Both the safe area and the cutouts described the old size, so a change of resolution resets
    // them together.
    EXPECT_EQ(Screen::GetSafeArea(), (Rect{0, 0, 800, 600})) << "a new size is wholly safe";
    EXPECT_TRUE(Screen::GetCutouts().empty());

    ScopedLogMute mute;
    EXPECT_FALSE(Screen::SetResolution(0, 600));
    EXPECT_FALSE(Screen::SetDpi(0.0f));
    ScreenDef bad;
    bad.Width = -1;
    EXPECT_FALSE(Screen::Configure(bad));
    EXPECT_EQ(Screen::GetWidth(), 800) << "refused changes leave the screen as it was";
}

TEST(ScreenTest, PresetsAreAPhoneAndATablet) {
    BpTest::EngineTestContext engine;
    ASSERT_TRUE(Screen::Configure(Screen::TabletDef()));
    EXPECT_TRUE(Screen::IsTablet());
    EXPECT_EQ(Application::GetDeviceClass(), DeviceClass::Tablet);
    // Switching back from the tablet shows that the class is worked out anew on each Configure and
    // does not stick.
    ASSERT_TRUE(Screen::Configure(Screen::PhoneDef()));
    EXPECT_TRUE(Screen::IsPhone());
    EXPECT_EQ(Screen::GetWidth(), 540);
}

} // namespace
