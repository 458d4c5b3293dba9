/*
 * Checks the life of an engine context: how a definition is accepted or refused, which services it
 * sets up, and in what order one frame runs its phases. Small devices and recording components
 * append to one shared log, so a phase's place is read from its position there. The log has to be
 * declared before the engine, because components still write to it while the context shuts down.
 * The last test covers the table from which devices are created by name.
 */
#include "platform/engine/Application.h"
#include "platform/engine/DeviceTable.h"
#include "platform/engine/EngineContext.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Scheduler.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/prefs/SqlitePreferenceStore.h"
#include "support/EngineTestContext.h"
#include "RecordingComponent.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

using namespace Engine;
using BpTest::CallLog;
using BpTest::RecordingComponent;
using ::testing::ElementsAre;

namespace {

// Draws by appending to the shared log, so the draw's place in the frame shows.
class LoggingDevice final : public IDevice {
public:
    // Keeps a reference, so the log must outlive the context that owns this device.
    explicit LoggingDevice(CallLog& log) : _log(log) {}
    std::string_view GetName() const override { return "logging"; }
    // Adds no events; the entry marks where the frame reads its input.
    void PollEvents(std::vector<DeviceEvent>&) override { _log.push_back("input"); }
    void Draw() override { _log.push_back("draw"); }

private:
    CallLog& _log;
};

// A device that could not draw at the size asked (a window shrunk to fit a small desktop).
class FittedDevice final : public IDevice {
public:
    std::string_view GetName() const override { return "fitted"; }
    // Returning true tells the engine to use the size written here in place of the one it asked
    // for.
    bool GetFittedSize(int& width, int& height) const override {
        width = 529;
        height = 942;
        return true;
    }
};

TEST(EngineContextTest, TheScreenTakesTheSizeOfAWindowFittedToTheDesktop) {
    BpTest::EngineTestContext engine([](EngineContextDef& def) {
        def.DeviceSettings.Width = 540;
        def.DeviceSettings.Height = 960;
        def.Device = std::make_unique<FittedDevice>();
    });
    EXPECT_EQ(Screen::GetWidth(), 529);
    EXPECT_EQ(Screen::GetHeight(), 942);
    // The smaller size must not turn the phone into another kind of device.
    EXPECT_TRUE(Screen::IsPhone()) << "the device class stays";
}

TEST(EngineContextTest, OneFrameRunsItsPhasesInTheDocumentedOrder) {
    CallLog log;
    BpTest::EngineTestContext engine([&](EngineContextDef& def) { def.Device = std::make_unique<LoggingDevice>(log); });
    SceneManager::AddScene("Next", 0, [&] { log.push_back("scene build"); });

    GameObject* kept = GameObject::Create("Kept");
    // Without this the scene load below would take r away, and the second frame would have nothing
    // to log.
    DontDestroyOnLoad(kept);
    auto* r = kept->AddComponent<RecordingComponent>(log, "r");
    GameObject* doomed = GameObject::Create("Doomed");
    doomed->AddComponent<RecordingComponent>(log, "d");
    // A first frame gets Awake, OnEnable and Start out of the way, so the log below holds just the
    // phases of a running frame.
    engine.Step();
    log.clear();

    engine.Context().SetTweenHook([&](float, float) { log.push_back("tweens"); });
    r->OnUpdateDo = [&] {
        r->OnUpdateDo = nullptr;
        CallLater(0.0f, [&] { log.push_back("delayed call"); });
        // The log comes in as a parameter, not a capture: a coroutine keeps its parameters in its
        // own frame, while the captures die with this temporary lambda before the routine resumes.
        r->StartRoutine([](CallLog* l) -> Routine {
            co_await NextFrame();
            l->push_back("routine");
            co_await EndOfFrame();
            l->push_back("end of frame");
        }(&log));
        // Neither this nor the scene load acts on the spot. Both wait until after the tweens, the
        // destroyed object going before the new scene is built.
        Destroy(doomed);
        SceneManager::LoadScene("Next");
    };
    engine.Step();
    // A delay of zero still runs in the same frame, after the updates and before LateUpdate; the
    // routine waits at NextFrame and is absent.
    EXPECT_THAT(log, ElementsAre("input", "r.Update", "delayed call", "r.LateUpdate", "tweens", "d.OnDisable",
                                 "d.OnDestroy", "scene build", "draw"));
    log.clear();
    engine.Step();
    // The routine resumes after Update, then waits again at EndOfFrame, which comes after the
    // tweens but before the draw.
    EXPECT_THAT(log, ElementsAre("input", "r.Update", "routine", "r.LateUpdate", "tweens", "end of frame", "draw"));
}

TEST(EngineContextTest, OnlyOneContextAtATime) {
    BpTest::EngineTestContext first;
    BpTest::TempFolder folder;
    EngineContextDef def;
    // The definition is complete, so the running context is the one reason left for the refusal.
    def.DataFolder = folder.Path();
    def.DeviceName = "null";
    EXPECT_THROW(EngineContext second(std::move(def)), EngineContextError);
    // The failed attempt must not displace the context that was there first.
    EXPECT_EQ(EngineContext::GetCurrent(), &first.Context());
}

TEST(EngineContextTest, BadDefinitionsThrowAndLeaveNoContext) {
    ScopedLogMute mute;
    EXPECT_THROW(EngineContext(EngineContextDef{}), EngineContextError) << "no data folder";
    BpTest::TempFolder folder;
    EngineContextDef def;
    def.DataFolder = folder.Path();
    def.DeviceName = "no-such-device";
    EXPECT_THROW(EngineContext(std::move(def)), EngineContextError);
    // Both constructors threw part way, so no destructor ran; the failed constructor itself has to
    // leave nothing registered.
    EXPECT_EQ(EngineContext::GetCurrent(), nullptr);
}

TEST(EngineContextTest, SetsUpTheServicesForItsDataFolder) {
    BpTest::EngineTestContext engine([](EngineContextDef& def) {
        def.Prefs = PrefsStorage::Sqlite;
        def.Platform = RuntimePlatform::IPhonePlayer;
        def.TargetFrameRate = 30;
    });
    EXPECT_EQ(Application::GetPersistentDataPath(), engine.Folder().Path().string());
    EXPECT_EQ(Application::GetPlatform(), RuntimePlatform::IPhonePlayer);
    EXPECT_EQ(Application::GetTargetFrameRate(), 30);
    EXPECT_EQ(engine.Context().GetDataFolder(), engine.Folder().Path());
    PlayerPrefs::SetInt("answer", 42);
    EXPECT_TRUE(PlayerPrefs::Save());
    EXPECT_TRUE(std::filesystem::exists(engine.Folder() / SqlitePreferenceStore::FileName));
    engine.Step();
    // The delta comes from the target rate, 1 / 30, and not from the time the test really took.
    EXPECT_FLOAT_EQ(Time::GetDeltaTime(), 1.0f / 30.0f);
}

TEST(EngineContextTest, StepFrameInsideAFrameIsRefused) {
    CallLog log; // outlives the context, whose end still logs
    BpTest::EngineTestContext engine;
    auto* r = GameObject::Create("Thing")->AddComponent<RecordingComponent>(log, "r");
    r->OnUpdateDo = [&] { engine.Context().StepFrame(); };
    ScopedLogMute mute;
    // In a debug build the nested call must end the process, which the test framework runs as a
    // child; in a release build the statement simply runs here.
    EXPECT_DEBUG_DEATH(engine.Step(), "");
}

TEST(EngineContextTest, RunUntilQuitStopsAtTheQuitRequestAndRaisesQuitting) {
    CallLog log; // outlives the context, whose end still logs
    BpTest::EngineTestContext engine;
    GameObject::Create("Thing")->AddComponent<RecordingComponent>(log, "r");
    int frames = 0;
    engine.Context().SetTweenHook([&](float, float) {
        // Quit is queued in the tween phase of frame 3, after that frame has read its input. Frame
        // 4 reads it and still runs to its end, hence 4 frames and 4 draws.
        if (++frames == 3) {
            engine.Device().QueueQuit();
        }
    });
    engine.Context().RunUntilQuit();
    EXPECT_EQ(frames, 4) << "the quit event arrives with the next frame's input";
    EXPECT_TRUE(Application::IsQuitRequested());
    EXPECT_EQ(log.back(), "r.Quit");
    EXPECT_EQ(engine.Device().GetDrawCount(), 4);
}

TEST(EngineContextTest, RunFramesStepsAtTheTargetRate) {
    BpTest::EngineTestContext engine;
    engine.Context().RunFrames(6);
    EXPECT_EQ(Time::GetFrameCount(), 6);
    // Six frames of 1/60 second make 0.1 seconds.
    EXPECT_NEAR(Time::GetTime(), 0.1f, 1e-5);
}

TEST(DeviceTableTest, NullIsChosenOnlyByName) {
    ScopedLogMute mute;
    ASSERT_NE(FindDeviceRecord("null"), nullptr);
    EXPECT_EQ(GetDeviceTable().back().Name, "null");
    auto device = CreateDevice("null", {});
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->GetName(), "null");
    EXPECT_FALSE(device->HasWindow());
    EXPECT_EQ(CreateDevice("no-such-device", {}), nullptr);
    auto automatic = CreateDevice("", {});
    // Automatic choice may find no device on the machine, which is accepted; what it must not do
    // is settle for the null device.
    if (automatic != nullptr) {
        EXPECT_NE(automatic->GetName(), "null");
    }
}

} // namespace
