#include "platform/sdk/mediation/MediationStandIn.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/EngineContext.h"
#include "platform/engine/Log.h"
#include "platform/engine/Screen.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/sdk/mediation/ZelkAdmobAds.h"
#include "platform/sdk/mediation/ZelkAdmobMediation.h"
#include "support/EngineTestContext.h"

namespace {

using Mediation::AdFormat;
using Mediation::LoadOutcome;
using Mediation::MediationSettings;
using Mediation::MediationStandIn;

// Records the library's callbacks with the thread they came on.
class RecordingCallback final : public Mediation::IZelkRewardAdCallback {
public:
    void onAdLoaded() override { Add("loaded"); }
    void onAdFailedToLoad(const std::string& reason) override { Add("failed:" + reason); }
    void onAdOpened() override { Add("opened"); }
    void onAdClosed() override { Add("closed"); }
    void onPaidEvent(int precision, std::int64_t micros, const std::string& currency) override {
        Add("paid:" + std::to_string(precision) + ":" + std::to_string(micros) + ":" + currency);
    }
    void onAdClicked() override { Add("clicked"); }
    void onAdImpressionRecorded() override { Add("impression"); }
    void onUserEarnedReward() override { Add("reward"); }

    // Hands over the calls and empties the list, so each Take shows what came since the previous
    // one. The lock is needed because callbacks are added from another thread.
    std::vector<std::string> Take() {
        std::lock_guard lock(_mutex);
        return std::exchange(_calls, {});
    }
    // Once true it stays true; Take doesn't reset it.
    bool CameOnMainThread() {
        std::lock_guard lock(_mutex);
        return _onMain;
    }

private:
    void Add(std::string call) {
        std::lock_guard lock(_mutex);
        _calls.push_back(std::move(call));
        // Compares the calling thread with the engine's main thread on each callback, so a single
        // call on the main thread is enough to set the flag.
        _onMain = _onMain || std::this_thread::get_id() == Engine::EngineContext::GetMainThreadId();
    }
    std::mutex _mutex;
    std::vector<std::string> _calls;
    bool _onMain = false;
};

using Calls = std::vector<std::string>;

// The screen rectangle of the drawn ad named `name` (a button of the stand-in's canvas).
Engine::Rect DrawnAd(const std::string& name) {
    for (auto* button : Engine::FindObjectsOfType<Engine::UI::Button>()) {
        if (button->GetGameObject()->GetName() == name) {
            return Engine::UI::GetRectTransform(button->GetGameObject())->GetWorldRect();
        }
    }
    // Marks the test as failed but lets it go on with an empty rectangle, since a function that
    // returns a value can't use a fatal assertion.
    ADD_FAILURE() << "no drawn ad " << name;
    return {};
}

class MediationStandInTest : public ::testing::Test {
protected:
    // The real-time clock follows the stepped frames, so latencies pass without actual waiting.
    // With 500 ms of latency, two steps of 0.25 s bring an answer.
    MediationStandInTest() : _engine({}, BpTest::RealTime::FollowsSteps) {
        MediationSettings settings;
        settings.LoadLatencyMs = 500;
        settings.InterstitialCloseDelaySeconds = 2.0f;
        settings.RewardedDurationSeconds = 5.0f;
        MediationStandIn::SetSettings(settings);
    }
    // Steps frames of `seconds` each, letting the stand-in's thread answer after each.
    void Step(float seconds, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            _engine.StepSeconds(seconds);
            // The fatal assertion needs a void function, and on failure it leaves Step, not the
            // test that called it.
            ASSERT_TRUE(MediationStandIn::WaitIdle());
        }
    }
    std::vector<nlohmann::json> LogLines() {
        std::vector<nlohmann::json> lines;
        std::ifstream in(MediationStandIn::GetLogFile());
        for (std::string line; std::getline(in, line);) {
            // Throws on a line that isn't complete JSON, so a broken log line fails the test.
            lines.push_back(nlohmann::json::parse(line));
        }
        return lines;
    }

    // Built before the constructor's body runs, so the settings are applied to a live context.
    BpTest::EngineTestContext _engine;
    std::shared_ptr<RecordingCallback> _callback = std::make_shared<RecordingCallback>();
};

TEST_F(MediationStandInTest, ALoadIsAnsweredAfterItsLatencyByTheScriptThenByTheFillRate) {
    MediationSettings settings = MediationStandIn::GetSettings();
    settings.LoadScript = {LoadOutcome::NoFill, LoadOutcome::Error, LoadOutcome::Fill};
    settings.FillRate = 0.0;
    settings.NoFillReason = "none here";
    settings.FailureReason = "broken";
    MediationStandIn::SetSettings(settings);
    Mediation::ZelkAdmobInterstitial ad("unit-1", _callback);

    // The script answers the first three loads, one entry each. It is then used up, and the fourth
    // load falls to the fill rate of 0.0, which gives no fill.
    const Calls expected[] = {{"failed:none here"}, {"failed:broken"}, {"loaded"}, {"failed:none here"}};
    for (const auto& answer : expected) {
        ad.Load();
        Step(0.25f);
        EXPECT_TRUE(_callback->Take().empty()); // not before the latency
        Step(0.25f);
        EXPECT_EQ(_callback->Take(), answer);
    }
    EXPECT_FALSE(_callback->CameOnMainThread());
    // The ad came from the third load; the failure of the fourth didn't discard it.
    EXPECT_TRUE(ad.IsLoaded()); // the filled ad stays until shown
}

TEST_F(MediationStandInTest, TheFillRateIsDrawnFromTheSeed) {
    // Runs 20 loads and returns their outcomes as text, F for a fill and n for anything else.
    // Applying the settings restarts the draw, so the same seed must give the same text twice.
    auto fills = [&](std::uint32_t seed) {
        MediationSettings settings = MediationStandIn::GetSettings();
        settings.FillRate = 0.5;
        settings.Seed = seed;
        settings.LoadLatencyMs = 0;
        MediationStandIn::SetSettings(settings);
        Mediation::ZelkAdmobRewarded ad("unit", _callback);
        std::string pattern;
        for (int i = 0; i < 20; ++i) {
            ad.Load();
            EXPECT_TRUE(MediationStandIn::WaitIdle());
            const Calls calls = _callback->Take();
            pattern += calls.size() == 1 && calls[0] == "loaded" ? 'F' : 'n';
        }
        return pattern;
    };
    const std::string first = fills(3);
    EXPECT_EQ(fills(3), first);
    EXPECT_NE(first.find('F'), std::string::npos);
    // Both letters must occur: a constant answer would also repeat for the same seed.
    EXPECT_NE(first.find('n'), std::string::npos);
}

TEST_F(MediationStandInTest, AnInterstitialShowsPaysAndClosesOnlyOnceItsCloseButtonIsThere) {
    Mediation::ZelkAdmobInterstitial ad("unit-i", _callback);
    EXPECT_FALSE(ad.Show()); // nothing loaded
    ad.Load();
    Step(0.5f);
    EXPECT_EQ(_callback->Take(), Calls{"loaded"});
    ASSERT_TRUE(ad.Show());
    EXPECT_TRUE(MediationStandIn::WaitIdle());
    EXPECT_EQ(_callback->Take(), (Calls{"opened", "impression", "paid:3:1500:USD"}));
    // Showing uses up the ad; another Show needs another load.
    EXPECT_FALSE(ad.IsLoaded());
    EXPECT_TRUE(MediationStandIn::IsFullScreenAdShowing());

    // Half a second into a close delay of 2 s there is no button, and pressing it is refused.
    // Three more steps of 0.5 s reach the 2 s.
    Step(0.5f);
    EXPECT_FALSE(MediationStandIn::IsCloseButtonShown());
    EXPECT_FALSE(MediationStandIn::PressClose());
    // The ad can be tapped before it can be closed, and a tap doesn't close it.
    EXPECT_TRUE(MediationStandIn::TapAd(AdFormat::Interstitial));
    Step(0.5f, 3);
    EXPECT_TRUE(MediationStandIn::IsCloseButtonShown());
    EXPECT_TRUE(MediationStandIn::PressClose());
    EXPECT_TRUE(MediationStandIn::WaitIdle());
    EXPECT_EQ(_callback->Take(), (Calls{"clicked", "closed"}));
    EXPECT_FALSE(MediationStandIn::IsFullScreenAdShowing());
}

TEST_F(MediationStandInTest, ARewardedVideoEarnsItsRewardOnlyWhenWatchedToTheEnd) {
    Mediation::ZelkAdmobRewarded ad("unit-r", _callback);
    for (const bool watched : {false, true}) {
        ad.Load();
        Step(0.5f);
        ASSERT_TRUE(ad.Show());
        // The video lasts 5 s. Five steps of 0.5 s stop at 2.5 s and earn nothing, while five
        // steps of 1 s reach the end.
        Step(watched ? 1.0f : 0.5f, 5);
        EXPECT_TRUE(MediationStandIn::PressClose()); // the close button is always there
        EXPECT_TRUE(MediationStandIn::WaitIdle());
        const Calls shown{"loaded", "opened", "impression", "paid:3:1500:USD"};
        Calls expected = shown;
        if (watched) {
            // The reward has to come before the close, so a listener knows of it when the ad goes
            // away.
            expected.push_back("reward");
        }
        expected.push_back("closed");
        EXPECT_EQ(_callback->Take(), expected) << "watched " << watched;
    }
}

// Stands for the game under the ad: counts the back presses it hears in its Update.
class BackKeyListener final : public Engine::Component {
public:
    int Heard = 0;

protected:
    // GetKeyDown is true in the frame the key goes down, so one press is counted once however long
    // it is held.
    void Update() override { Heard += Engine::Input::GetKeyDown(Engine::Key::Escape) ? 1 : 0; }
};

// As on Android: the back key closes an interstitial only once its close button is up and
// leaves a rewarded video running; while either is on screen the game under it hears no
// press. With no ad up the press is the game's again.
TEST_F(MediationStandInTest, TheBackKeyClosesAnInterstitialOnlyOnceItCanAndNeverARewardedVideo) {
    auto* listener = Engine::GameObject::Create("Game")->AddComponent<BackKeyListener>();
    // Down and up get a frame each, so that the next press is seen as a new one.
    auto pressBack = [&] {
        _engine.Device().QueueKeyDown(Engine::Key::Escape);
        Step(0.1f);
        _engine.Device().QueueKeyUp(Engine::Key::Escape);
        Step(0.1f);
    };
    Mediation::ZelkAdmobInterstitial interstitial("unit-i", _callback);
    interstitial.Load();
    Step(0.5f);
    ASSERT_TRUE(interstitial.Show());
    Step(0.1f);
    // Clears the calls of loading and showing, leaving those caused by the back key for the later
    // checks.
    _callback->Take();
    pressBack(); // before the close button
    EXPECT_TRUE(MediationStandIn::IsFullScreenAdShowing());
    // The first press ended about 0.3 s after Show. Four steps of 0.5 s bring that to 2.3 s, past
    // the close delay of 2 s.
    Step(0.5f, 4);
    ASSERT_TRUE(MediationStandIn::IsCloseButtonShown());
    pressBack();
    EXPECT_FALSE(MediationStandIn::IsFullScreenAdShowing());
    EXPECT_EQ(_callback->Take(), Calls{"closed"});
    EXPECT_EQ(listener->Heard, 0);

    Mediation::ZelkAdmobRewarded rewarded("unit-r", _callback);
    rewarded.Load();
    Step(0.5f);
    ASSERT_TRUE(rewarded.Show());
    Step(0.1f);
    _callback->Take();
    // The close button of a rewarded video is there from the start, so the back key is ignored for
    // a reason other than a missing button.
    ASSERT_TRUE(MediationStandIn::IsCloseButtonShown());
    pressBack();
    EXPECT_TRUE(MediationStandIn::IsFullScreenAdShowing());
    Step(1.0f, 5);
    pressBack(); // also after the reward is earned
    EXPECT_TRUE(MediationStandIn::IsFullScreenAdShowing());
    // The 5 s are over by now, yet no reward has been reported: it is sent when the ad closes,
    // just ahead of the close itself.
    EXPECT_TRUE(_callback->Take().empty());
    EXPECT_EQ(listener->Heard, 0);
    EXPECT_TRUE(MediationStandIn::PressClose());
    EXPECT_TRUE(MediationStandIn::WaitIdle());
    EXPECT_EQ(_callback->Take(), (Calls{"reward", "closed"}));

    pressBack();
    // The two presses on each ad were kept from the game; this one, with no ad up, is the first it
    // hears.
    EXPECT_EQ(listener->Heard, 1);
}

TEST_F(MediationStandInTest, ACloseCanBeReportedTwiceAsSomeAdaptersDo) {
    MediationSettings settings = MediationStandIn::GetSettings();
    settings.ReportCloseTwice = true;
    // With a duration of zero the video counts as watched at once, and the test needs no long step
    // before closing.
    settings.RewardedDurationSeconds = 0.0f;
    MediationStandIn::SetSettings(settings);
    Mediation::ZelkAdmobRewarded ad("unit-r", _callback);
    ad.Load();
    Step(0.5f);
    ASSERT_TRUE(ad.Show());
    Step(0.1f);
    EXPECT_TRUE(MediationStandIn::PressClose());
    EXPECT_TRUE(MediationStandIn::WaitIdle());
    const Calls calls = _callback->Take();
    // Counts the closes alone, so the other callbacks of the ad don't matter here.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "closed"), 2);
}

TEST_F(MediationStandInTest, BannersAreDrawnAtTheirSizesAndPayOncePerLoadedAd) {
    Engine::ScreenDef screen;
    screen.Width = 720;
    screen.Height = 1280;
    // 320 dpi is twice Android's baseline of 160, so sizes double: a footer of 320 by 50 becomes
    // 640 by 100 pixels, and an mrec of 300 by 250 becomes 600 by 500.
    screen.Dpi = 320.0f;
    ASSERT_TRUE(Engine::Screen::Configure(screen));
    Mediation::ZelkAdmobFooter footer;
    Mediation::ZelkAdmobMrec mrec;
    footer.Initialize("footer", _callback, true);
    mrec.Initialize("mrec", _callback, false);
    EXPECT_FLOAT_EQ(footer.GetWidthInPixels(), 640.0f);
    EXPECT_FLOAT_EQ(footer.GetHeightInPixels(), 100.0f);
    EXPECT_FLOAT_EQ(mrec.GetWidthInPixels(), 600.0f);
    EXPECT_FLOAT_EQ(mrec.GetHeightInPixels(), 500.0f);

    footer.Show(); // wanted before an ad is there: drawn once one is
    EXPECT_FALSE(MediationStandIn::IsBannerShown(AdFormat::Footer));
    footer.Load();
    Step(0.5f);
    EXPECT_EQ(_callback->Take(), Calls{"loaded"});
    // The answer to the load came at the end of the last step; the banner is drawn, and its
    // impression paid, in a further frame.
    Step(0.1f);
    EXPECT_TRUE(MediationStandIn::IsBannerShown(AdFormat::Footer));
    EXPECT_EQ(_callback->Take(), (Calls{"impression", "paid:3:1500:USD"}));
    footer.Show();
    Step(0.1f, 2);
    EXPECT_TRUE(_callback->Take().empty()); // one impression per received ad
    footer.Load(); // a refresh while shown: the new ad's impression
    Step(0.5f);
    Step(0.1f);
    EXPECT_EQ(_callback->Take(), (Calls{"loaded", "impression", "paid:3:1500:USD"}));
    // The left edge is half of what the footer leaves free: (720 - 640) / 2 = 40.
    EXPECT_EQ(DrawnAd("FooterAd"), (Engine::Rect{40.0f, 0.0f, 640.0f, 100.0f})); // bottom, centred
    EXPECT_TRUE(MediationStandIn::TapAd(AdFormat::Footer));
    // The tap was made while the banner was up, so its click is still reported after the hide. The
    // tap after the hide is refused.
    footer.Hide();
    EXPECT_FALSE(MediationStandIn::IsBannerShown(AdFormat::Footer));
    EXPECT_FALSE(MediationStandIn::TapAd(AdFormat::Footer));
    EXPECT_TRUE(MediationStandIn::WaitIdle());
    EXPECT_EQ(_callback->Take(), Calls{"clicked"});
    EXPECT_FALSE(footer.GetMediationAdapterClassName().empty());

    mrec.Load();
    Step(0.5f);
    // The ad is already loaded, so it counts as shown at once, with no frame in between.
    mrec.Show(10, 20);
    EXPECT_TRUE(MediationStandIn::IsBannerShown(AdFormat::Mrec));
    // Its top-left corner 10 px from the left and 20 px from the top of the screen.
    EXPECT_EQ(DrawnAd("MrecAd"), (Engine::Rect{10.0f, 1280.0f - 20.0f - 500.0f, 600.0f, 500.0f}));
    mrec.Destroy();
    EXPECT_FALSE(MediationStandIn::IsBannerShown(AdFormat::Mrec));
}

TEST_F(MediationStandInTest, ADestroyedAdCallsBackNoMore) {
    auto ad = std::make_unique<Mediation::ZelkAdmobInterstitial>("unit", _callback);
    ad->Load();
    Step(0.25f);
    // The load is halfway through its 500 ms. The later steps pass that point, and still no answer
    // may come.
    ad->Destroy();
    Step(0.5f, 2);
    EXPECT_TRUE(_callback->Take().empty());
    // Destroy is final: loading again brings no ad and no callback.
    ad->Load();
    EXPECT_FALSE(ad->Show());
    Step(0.5f, 2);
    EXPECT_TRUE(_callback->Take().empty());
}

// Asks for a load in its first frame, as the game's ad units do.
class LoadOnFirstFrame final : public Engine::Component {
public:
    std::function<void()> Load;
    void Update() override { std::exchange(Load, nullptr)(); }
};

// A frames run steps its frames as fast as the machine allows while the world's clock
// hardly moves: the stand-in's latency passes in stepped time there, so the answer lands on
// the same frame of every run (30 frames of 1/60 s for 500 ms), never after the run.
TEST(MediationStandInFramesRunTest, ALoadIsAnsweredAfterItsLatencyInSteppedFrames) {
    BpTest::EngineTestContext engine([](Engine::EngineContextDef& def) { def.FramesWaitForOutsideWork = true; },
                                     BpTest::RealTime::Manual);
    MediationSettings settings;
    settings.LoadLatencyMs = 500;
    settings.LoadScript = {LoadOutcome::Fill};
    MediationStandIn::SetSettings(settings);
    auto callback = std::make_shared<RecordingCallback>();
    Mediation::ZelkAdmobInterstitial ad("unit-1", callback);
    // Set before any frame runs, so the request is made in the first stepped frame and the latency
    // counts from there.
    Engine::GameObject::Create("asker")->AddComponent<LoadOnFirstFrame>()->Load = [&ad] { ad.Load(); };
    // The request falls in frame 1, so after frame 30 just 29 frames have passed, about 483 ms.
    // Two more frames take it beyond 500 ms.
    engine.Context().RunFrames(30);
    EXPECT_TRUE(callback->Take().empty());
    engine.Context().RunFrames(2);
    ASSERT_TRUE(MediationStandIn::WaitIdle());
    EXPECT_EQ(callback->Take(), Calls{"loaded"});
}

TEST_F(MediationStandInTest, TheMediationStartsAfterItsLatencyAndHasNoAdInspector) {
    struct Recorder final : Mediation::IZelkMediationCallbacks {
        std::mutex Mutex;
        std::vector<std::string> Calls;
        void OnMediationInitialized() override {
            std::lock_guard lock(Mutex);
            Calls.push_back("initialized");
        }
        void onAdInspectorFailedToOpen(const std::string& error) override {
            std::lock_guard lock(Mutex);
            Calls.push_back(error);
        }
    };
    auto recorder = std::make_shared<Recorder>();
    // The adapter list stays empty until the mediation has started, and is filled at the end of
    // the test.
    EXPECT_TRUE(Mediation::ZelkAdmobMediation::AdaptersStatus().empty());
    Mediation::ZelkAdmobMediation::Initialize(false, true, recorder);
    // The default start latency applies here. It has to be longer than 0.2 s and no longer than
    // 0.4 s for the two steps to fall on either side of it.
    Step(0.2f);
    EXPECT_TRUE(recorder->Calls.empty());
    Step(0.2f);
    Mediation::ZelkAdmobMediation::openAdInspector();
    EXPECT_TRUE(MediationStandIn::WaitIdle());
    EXPECT_EQ(recorder->Calls,
              (std::vector<std::string>{"initialized", Mediation::ZelkAdmobMediation::InspectorFailure}));
    EXPECT_FALSE(Mediation::ZelkAdmobMediation::AdaptersStatus().empty());
}

TEST_F(MediationStandInTest, EveryLoadShowClickCloseAndPaidEventIsOneJsonLine) {
    MediationSettings settings = MediationStandIn::GetSettings();
    // Error first and fill second, so both load results are logged before the ad is shown.
    settings.LoadScript = {LoadOutcome::Error, LoadOutcome::Fill};
    // No delay, so the ad can be closed right after Show without stepping a frame.
    settings.InterstitialCloseDelaySeconds = 0.0f;
    MediationStandIn::SetSettings(settings);
    Mediation::ZelkAdmobInterstitial ad("unit-log", _callback);
    ad.Load();
    Step(0.5f);
    ad.Load();
    Step(0.5f);
    ASSERT_TRUE(ad.Show());
    EXPECT_TRUE(MediationStandIn::TapAd(AdFormat::Interstitial));
    EXPECT_TRUE(MediationStandIn::PressClose());
    EXPECT_TRUE(MediationStandIn::WaitIdle());

    const auto lines = LogLines();
    std::vector<std::string> events;
    for (const auto& line : lines) {
        EXPECT_EQ(line["format"], "interstitial");
        EXPECT_EQ(line["ad_unit_id"], "unit-log");
        EXPECT_TRUE(line.contains("time"));
        // Joins the event with its result where there is one, for example "load:error"; events
        // without a result, such as "show", stay as they are.
        events.push_back(line["event"].get<std::string>() +
                         (line.contains("result") ? ":" + line["result"].get<std::string>() : std::string()));
    }
    EXPECT_EQ(events, (std::vector<std::string>{"load:error", "load:fill", "show", "paid", "click", "close"}));
    EXPECT_EQ(lines[0]["reason"], settings.FailureReason);
    EXPECT_EQ(lines[3]["value_micros"], 1500);
    EXPECT_EQ(lines[3]["currency"], "USD");
    // The log in memory must hold as many entries as the file has lines.
    EXPECT_EQ(MediationStandIn::GetRecentLog().size(), lines.size());
}

TEST(MediationStandInFileTest, TheSettingsFileOfTheDataFolderIsRead) {
    BpTest::TempFolder folder("bp-mediation-file");
    {
        // Written and closed before the context is created, since the settings are read from its
        // data folder.
        std::ofstream out(folder.Path() / Mediation::MediationSettingsFile::FileName);
        out << R"({"load_latency_ms": 0, "load_script": ["no_fill"]})";
    }
    BpTest::EngineTestContext engine([&](Engine::EngineContextDef& def) { def.DataFolder = folder.Path(); });
    EXPECT_EQ(MediationStandIn::GetSettings().LoadLatencyMs, 0);
    auto callback = std::make_shared<RecordingCallback>();
    Mediation::ZelkAdmobRewarded ad("unit", callback);
    ad.Load();
    EXPECT_TRUE(MediationStandIn::WaitIdle());
    // The file gives no reason for a missing fill, so the default one is expected.
    EXPECT_EQ(callback->Take(), Calls{"failed:" + MediationSettings().NoFillReason});
}

} // namespace
