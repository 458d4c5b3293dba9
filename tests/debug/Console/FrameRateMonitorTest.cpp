// The frame-rate monitor: its panel sits at the screen's top-left corner and moves below a
// top notch by the notch's height plus one, at start; it reads the frames per second over
// its half-second windows.
#include "debug/Console/FrameRateMonitor.h"

#include "platform/engine/Screen.h"
#include "platform/engine/ui/RectTransform.h"
#include "support/EngineTestContext.h"

#include <gtest/gtest.h>

namespace {

using Plinth::Modules::InGameConsole::FrameRateMonitor;

struct NotchCase {
    const char* Name;
    Engine::Rect SafeArea; ///< on a 540 x 960 screen
    float ExpectedY;
};

class FrameRateMonitorPlacementTest : public ::testing::TestWithParam<NotchCase> {};

TEST_P(FrameRateMonitorPlacementTest, ThePanelGoesBelowATopNotch) {
    BpTest::EngineTestContext engine([](Engine::EngineContextDef& def) {
        def.DeviceSettings.Width = 540;
        def.DeviceSettings.Height = 960;
    });
    Engine::Screen::SetSafeArea(GetParam().SafeArea);
    FrameRateMonitor* monitor = FrameRateMonitor::Create();
    ASSERT_NE(monitor, nullptr);
    EXPECT_EQ(monitor->GetPanel()->GetAnchoredPosition().y, 0.0f) << "placed only at start";
    engine.Step(3);
    const Engine::Vector2 position = monitor->GetPanel()->GetAnchoredPosition();
    EXPECT_FLOAT_EQ(position.x, 0.0f);
    EXPECT_FLOAT_EQ(position.y, GetParam().ExpectedY);
    // The canvas is unscaled: the panel's top edge is that many pixels under the screen's.
    const Engine::Rect drawn = monitor->GetPanel()->GetWorldRect();
    EXPECT_FLOAT_EQ(drawn.y + drawn.height, 960.0f + GetParam().ExpectedY);
}

INSTANTIATE_TEST_SUITE_P(
    Notches, FrameRateMonitorPlacementTest,
    ::testing::Values(NotchCase{"no_notch", {0.0f, 0.0f, 540.0f, 960.0f}, 0.0f}, NotchCase{"top_notch", {0.0f, 0.0f, 540.0f, 900.0f}, -61.0f},
                      NotchCase{"bottom_notch_only", {0.0f, 40.0f, 540.0f, 920.0f}, 0.0f},
                      NotchCase{"notch_and_home_bar", {0.0f, 34.0f, 540.0f, 882.0f}, -45.0f}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(FrameRateMonitorTest, ItReadsTheFramesPerSecondOfEachHalfSecond) {
    BpTest::EngineTestContext engine;
    FrameRateMonitor* monitor = FrameRateMonitor::Create();
    ASSERT_NE(monitor, nullptr);
    EXPECT_EQ(monitor->GetFramesPerSecond(), 0.0f);
    // Frame times that add up to the half second exactly.
    engine.StepSeconds(1.0f / 64.0f, 31);
    EXPECT_EQ(monitor->GetFramesPerSecond(), 0.0f) << "no reading before the half second is full";
    engine.StepSeconds(1.0f / 64.0f);
    EXPECT_FLOAT_EQ(monitor->GetFramesPerSecond(), 64.0f);
    engine.StepSeconds(1.0f / 8.0f, 4);
    EXPECT_FLOAT_EQ(monitor->GetFramesPerSecond(), 8.0f);
    EXPECT_EQ(FrameRateMonitor::FormatReading(20.0f), "FPS 20  50.0 ms");
    EXPECT_EQ(FrameRateMonitor::FormatReading(0.0f), "FPS --");
}

} // namespace
