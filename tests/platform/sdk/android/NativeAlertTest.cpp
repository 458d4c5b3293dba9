// The Java alert's stand-in: which buttons an alert has, where its answers are reported,
// and what the back key and closeAlert do.
#include "platform/sdk/android/NativeAlert.h"

#include "platform/engine/Input.h"
#include "platform/engine/ModalDialogs.h"
#include "platform/sdk/android/Internal/UiThread.h"
#include "support/EngineTestContext.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Android::AlertButton;
using Android::NativeAlert;
using namespace std::chrono_literals;

// Answers arrive on the UI thread while the test thread reads them, so one mutex guards both
// lists. Record fills both under a single lock, which makes entry i of _threads the thread that
// reported entry i of _heard.
class RecordingListener final : public Android::IAlertResponseListener {
public:
    void onPositiveResponse() override { Record("positive"); }
    void onNegativeResponse() override { Record("negative"); }
    void onNeutralResponse() override { Record("neutral"); }

    // Returns a copy, so the caller can compare it after the lock is gone, even if another answer
    // comes in.
    std::vector<std::string> Heard() {
        std::lock_guard lock(_mutex);
        return _heard;
    }
    std::vector<std::thread::id> Threads() {
        std::lock_guard lock(_mutex);
        return _threads;
    }

private:
    void Record(const char* what) {
        std::lock_guard lock(_mutex);
        _heard.emplace_back(what);
        _threads.push_back(std::this_thread::get_id());
    }
    std::mutex _mutex;
    std::vector<std::string> _heard;
    std::vector<std::thread::id> _threads;
};

class NativeAlertTest : public ::testing::Test {
protected:
    // Runs before the fixture's members are destroyed, so pending reports are delivered while
    // _engine still exists.
    void TearDown() override { ASSERT_TRUE(NativeAlert::WaitForReports(5s)); }

    std::shared_ptr<RecordingListener> Show(std::optional<std::string> positive, std::optional<std::string> negative,
                                            std::optional<std::string> neutral = std::nullopt) {
        // The test holds one reference and showAlert is handed another, so a test can still read
        // the answers after the alert has closed.
        auto listener = std::make_shared<RecordingListener>();
        NativeAlert::showAlert(listener, "Title", "Message", std::move(positive), std::move(negative),
                               std::move(neutral));
        return listener;
    }
    // Waits before reading, because the answer comes from another thread. Without the wait an
    // empty list could just mean the report is late.
    std::vector<std::string> Reported(RecordingListener& listener) {
        EXPECT_TRUE(NativeAlert::WaitForReports(5s));
        return listener.Heard();
    }
    // Key down and key up each get their own Step, so the engine sees them in separate frames. The
    // release also leaves the key up for the next press, which the loop over the back-key cases
    // needs.
    void PressBack() {
        _engine.Device().QueueKeyDown(Engine::Key::Escape);
        _engine.Step();
        _engine.Device().QueueKeyUp(Engine::Key::Escape);
        _engine.Step();
    }

    BpTest::EngineTestContext _engine;
};

TEST_F(NativeAlertTest, OnlyTheGivenTextsBecomeButtonsAndAPressIsReportedOnTheUiThread) {
    auto listener = Show("Yes", "No");
    ASSERT_EQ(NativeAlert::GetOpenAlerts().size(), 1u);
    // Copied out of the list, so the content can be checked whatever happens to the open alerts
    // later.
    const Android::AlertContent shown = NativeAlert::GetOpenAlerts()[0];
    EXPECT_EQ(shown.Title, "Title");
    EXPECT_EQ(shown.Negative, "No");
    EXPECT_FALSE(shown.Neutral.has_value());
    EXPECT_TRUE(Engine::ModalDialogs::IsOpen());

    EXPECT_FALSE(NativeAlert::PressButton(AlertButton::Neutral)); // no such button: nothing happens
    EXPECT_EQ(NativeAlert::GetOpenAlerts().size(), 1u);

    EXPECT_TRUE(NativeAlert::PressButton(AlertButton::Positive));
    EXPECT_TRUE(NativeAlert::GetOpenAlerts().empty());
    EXPECT_FALSE(Engine::ModalDialogs::IsOpen());
    EXPECT_EQ(Reported(*listener), (std::vector<std::string>{"positive"}));
    // Asserted, not expected, because the next lines index entry 0.
    ASSERT_EQ(listener->Threads().size(), 1u);
    EXPECT_NE(listener->Threads()[0], std::this_thread::get_id());
    EXPECT_EQ(listener->Threads()[0], Android::Internal::UiThread::GetId());

    EXPECT_FALSE(NativeAlert::PressButton(AlertButton::Positive)); // closed: a second press finds nothing
    // The count is still 1 after another wait, so the press on the closed alert added no late
    // report.
    EXPECT_EQ(Reported(*listener).size(), 1u);
}

TEST_F(NativeAlertTest, TheBackKeyCancelsWithTheNegativeElseTheOnlyButton) {
    struct Case {
        std::optional<std::string> Positive, Negative, Neutral;
        std::vector<std::string> Expected;
        bool StaysOpen;
    };
    // With a negative button the back key picks it, so Yes and No give "negative". With one button
    // it picks that one, whichever kind it is: OK alone gives "positive", Later alone "neutral".
    // Yes with Later has two buttons and no negative, so nothing is reported and the alert stays.
    const Case cases[] = {
        {"Yes", "No", std::nullopt, {"negative"}, false},
        {"OK", std::nullopt, std::nullopt, {"positive"}, false},
        {std::nullopt, std::nullopt, "Later", {"neutral"}, false},
        {"Yes", std::nullopt, "Later", {}, true}, // no answer is the back key's
    };
    for (const Case& c : cases) {
        auto listener = Show(c.Positive, c.Negative, c.Neutral);
        PressBack();
        EXPECT_EQ(Reported(*listener), c.Expected);
        EXPECT_EQ(!NativeAlert::GetOpenAlerts().empty(), c.StaysOpen);
        // Removes the alert that the Yes and Later case leaves open. After the other cases there
        // is nothing left to close.
        NativeAlert::closeAlert();
    }
}

TEST_F(NativeAlertTest, AlertsStackAndCloseAlertDismissesTheTopWithoutAReport) {
    auto first = Show("OK", std::nullopt);
    auto second = Show("Yes", "No");
    ASSERT_EQ(NativeAlert::GetOpenAlerts().size(), 2u);
    // The list runs from the oldest alert to the top one, so index 1 is the alert shown second.
    EXPECT_EQ(NativeAlert::GetOpenAlerts()[1].Negative, "No");

    NativeAlert::closeAlert();
    ASSERT_EQ(NativeAlert::GetOpenAlerts().size(), 1u);
    PressBack(); // now the first alert's
    // This wait covers both alerts: once it returns, an empty list for the second means closeAlert
    // reported nothing, and the back key's answer went to the first alone.
    EXPECT_TRUE(Reported(*second).empty());
    EXPECT_EQ(Reported(*first), (std::vector<std::string>{"positive"}));
}

// Uses no fixture, because the test has to end one engine and start another itself. The listener
// is created outside the inner scope so that it outlives the first engine and can be inspected
// afterwards.
TEST(NativeAlertLifetime, AnAlertEndsWithItsEngineUnreported) {
    auto listener = std::make_shared<RecordingListener>();
    {
        BpTest::EngineTestContext engine;
        NativeAlert::showAlert(listener, std::nullopt, "Message", "OK", std::nullopt, std::nullopt);
        engine.Step();
    }
    // NativeAlert is used through static calls, so an alert left by the first engine would show up
    // here if it were not dropped with that engine.
    BpTest::EngineTestContext next;
    EXPECT_TRUE(NativeAlert::GetOpenAlerts().empty());
    EXPECT_FALSE(NativeAlert::PressButton(AlertButton::Positive));
    EXPECT_TRUE(NativeAlert::WaitForReports(5s));
    EXPECT_TRUE(listener->Heard().empty());
    EXPECT_EQ(listener.use_count(), 1); // the ended alert let go of it
}

} // namespace
