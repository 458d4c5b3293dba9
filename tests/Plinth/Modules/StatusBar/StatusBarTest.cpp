// The status bar: the rule at load and the applier's Android calls per API level, over
// the recording stand-in of the activity's window (the calls run on the UI thread).
#include "Plinth/Modules/StatusBar/StatusBar.h"

#include "Plinth/Modules/StatusBar/StatusBarAndroid.h"
#include "platform/sdk/android/ActivityWindow.h"
#include "platform/sdk/android/Internal/UiThread.h"
#include "support/EngineTestContext.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

using Android::ActivityWindow;
using Plinth::Modules::StatusBar::StatusBar;
using Plinth::Modules::StatusBar::StatusBarAndroid;
using Calls = std::vector<std::string>;
using namespace std::chrono_literals;

// Clears both the recorded window calls and the applier's remembered state around each test. The
// applier skips values it has already sent on old API levels, so leftovers would make expected
// calls disappear.
class StatusBarFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ActivityWindow::Reset();
        StatusBarAndroid::ResetState();
    }
    void TearDown() override {
        // Calls still queued for the UI thread would otherwise be recorded after the reset and
        // show up in the next test.
        Android::Internal::UiThread::WaitIdle(5s);
        ActivityWindow::Reset();
        StatusBarAndroid::ResetState();
    }
    // Waits for the UI thread, then returns all calls since the last reset. Reading does not clear
    // the record, so tests extend one expected list step by step. EXPECT is used because ASSERT
    // cannot return from a function with a result.
    static Calls Sent() {
        EXPECT_TRUE(Android::Internal::UiThread::WaitIdle(5s));
        return ActivityWindow::GetCalls();
    }
    BpTest::EngineTestContext _engine;
};

// The mask of -1 has all bits set, so setFlags replaces the whole set of window flags instead of
// adding to it.
const Calls OldVisible{"setOnSystemUiVisibilityChangeListener(null)", "setSystemUiVisibility(4102)",
                       "setFlags(67111168, -1)"};
// Order counts in the comparison. Inset type 1 follows the requested visibility, while type 2 is
// hidden whether the bar is shown or not.
const Calls NewVisible{"setSystemUiVisibility(0)", "setDecorFitsSystemWindows(false)", "setStatusBarColor(0)",
                       "insetsController.show(1)", "insetsController.hide(2)"};

struct LoadCase {
    const char* Name;
    int ApiLevel;
    bool ShowStatusBar;
    bool HasTopNotch;
    Calls Expected;
};

class StatusBarAtLoad : public StatusBarFixture, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(StatusBarAtLoad, SendsTheFlagsOfTheApiLevelOnlyWhenTheBarIsToShow) {
    const LoadCase& c = GetParam();
    ActivityWindow::SetSdkInt(c.ApiLevel);
    StatusBar::Initialize(c.ShowStatusBar, c.HasTopNotch);
    EXPECT_EQ(Sent(), c.Expected);
    EXPECT_EQ(StatusBarAndroid::IsStatusBarVisible(), c.ShowStatusBar && c.HasTopNotch);
}

// 29 and 30 are the two sides of the switch between the call sets. When either condition is false
// nothing is sent, on old and new levels alike.
INSTANTIATE_TEST_SUITE_P(Rule, StatusBarAtLoad,
                         ::testing::Values(LoadCase{"ConfigOff", 29, false, true, {}},
                                           LoadCase{"NoNotch", 29, true, false, {}},
                                           LoadCase{"NoNotchNewApi", 33, true, false, {}},
                                           LoadCase{"Api29", 29, true, true, OldVisible},
                                           LoadCase{"Api30", 30, true, true, NewVisible},
                                           LoadCase{"Api34", 34, true, true, NewVisible}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(StatusBarFixture, OldApiSendsEachValueOnceAndTheTextColourAloneLeavesTheWindowFlags) {
    ActivityWindow::SetSdkInt(29);
    StatusBar::Initialize(true, true);
    EXPECT_EQ(Sent(), OldVisible);
    EXPECT_EQ(StatusBarAndroid::GetLastWindowSetFlags(), 67111168);
    EXPECT_EQ(StatusBarAndroid::GetLastSetUiVisibilityValue(), 4102);

    StatusBarAndroid::Applier().SetStatusBarVisibility(true).Apply();
    EXPECT_EQ(Sent().size(), OldVisible.size()) << "the same state again sends nothing";

    // Black text raises the visibility value by 8192, from 4102 to 12294. The window flags are
    // unchanged, so setFlags is not sent again.
    StatusBarAndroid::Applier().SetStatusBarTextColorBlack(true).Apply();
    Calls expected = OldVisible;
    expected.insert(expected.end(), {"setOnSystemUiVisibilityChangeListener(null)", "setSystemUiVisibility(12294)"});
    EXPECT_EQ(Sent(), expected);

    // Here the visibility value stays at 12294 and is skipped, leaving the window flags as the one
    // new call.
    StatusBarAndroid::Applier().SetStatusBarVisibility(false).Apply();
    expected.push_back("setFlags(1280, -1)");
    EXPECT_EQ(Sent(), expected) << "hiding keeps the black text and changes the window flags only";
}

// New levels do not skip repeats: a colour request sends all five calls again, including the show
// that the first request asked for.
TEST_F(StatusBarFixture, NewApiRunsAllStepsAgainForTheTextColourAndHidesTheBarWhenAsked) {
    ActivityWindow::SetSdkInt(31);
    StatusBar::Initialize(true, true);
    StatusBarAndroid::Applier().SetStatusBarTextColorBlack(true).Apply();
    Calls expected = NewVisible;
    expected.insert(expected.end(), NewVisible.begin(), NewVisible.end());
    EXPECT_EQ(Sent(), expected);

    StatusBarAndroid::Applier().SetStatusBarVisibility(false).SetStatusBarTextColorBlack(true).Apply();
    // Hiding takes three calls, without the decor and bar colour steps, which brings the record to
    // 5 + 5 + 3 = 13.
    expected.insert(expected.end(), {"setSystemUiVisibility(0)", "insetsController.hide(1)", "insetsController.hide(2)"});
    EXPECT_EQ(Sent(), expected);
    EXPECT_EQ(ActivityWindow::GetShownInsets(), 0);
}

} // namespace
