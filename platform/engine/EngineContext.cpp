#include "platform/engine/EngineContext.h"

#include <atomic>

#include "platform/engine/DeviceTable.h"
#include "platform/engine/FrameHeartbeat.h"
#include "platform/engine/Internal/EngineState.h"
#include "platform/engine/Internal/Misuse.h"
#include "platform/engine/Log.h"
#include "platform/engine/ModalDialogs.h"
#include "platform/engine/OutsideWork.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Screen.h"
#include "platform/engine/prefs/MemoryPreferenceStore.h"
#include "platform/engine/prefs/SqlitePreferenceStore.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <exception>
#include <thread>

namespace Engine {

namespace {
EngineContext* g_current = nullptr;
// Read from SDK threads, so it is kept apart from g_current, which only the main thread reads.
std::atomic<std::thread::id> g_mainThread{};

template <class Fn>
void Guarded(const char* where, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Detail::LogCallbackException(e.what(), where);
    } catch (...) {
        Detail::LogCallbackException("unknown exception", where);
    }
}
} // namespace

EngineState* CurrentState() { return g_current != nullptr ? &g_current->GetState() : nullptr; }

EngineContext::EngineContext(EngineContextDef def) : _state(std::make_unique<EngineState>()) {
    if (g_current != nullptr) {
        throw EngineContextError("an engine context is already current; destroy it before creating another");
    }
    if (def.DataFolder.empty()) {
        throw EngineContextError("EngineContextDef.DataFolder is empty; give the context a data folder");
    }

    ApplicationDef app = def.Application;
    app.DataFolder = def.DataFolder;
    app.TargetFrameRate = def.TargetFrameRate;
    if (def.Platform) {
        app.Platform = *def.Platform;
    }
    if (!Application::Reset(app)) {
        throw EngineContextError("the data folder \"" + def.DataFolder.string() + "\" cannot be used; pick a writable folder");
    }
    _state->DataFolder = def.DataFolder;
    _state->Clock.RealClock = std::move(def.RealClock);
    _state->Clock.RealStart = _state->Clock.RealClock ? _state->Clock.RealClock() : std::chrono::steady_clock::now();
    _state->FramesWaitForOutsideWork = def.FramesWaitForOutsideWork;
    // The screen is the device's design size, with a density that matches the device class.
    Screen::Configure(Screen::DefaultsFor(app.Device, def.DeviceSettings.Width, def.DeviceSettings.Height));

    if (def.Device) {
        _state->Device = std::move(def.Device);
    } else {
        TakeDeviceStartFailure();
        _state->Device = CreateDevice(def.DeviceName, def.DeviceSettings);
        if (!_state->Device) {
            if (std::string why = TakeDeviceStartFailure(); !why.empty()) {
                throw EngineContextError(why);
            }
            throw EngineContextError("device \"" + def.DeviceName + "\" could not start; see the log for why");
        }
    }
    if (int width = 0, height = 0; _state->Device->GetFittedSize(width, height)) {
        // A window shrunk to fit the desktop: the screen is the window.
        WriteLog(LogType::Log, "The window fits the desktop at " + std::to_string(width) + " x " +
                                   std::to_string(height) + "; the screen has that size", "device");
        Screen::Configure(Screen::DefaultsFor(app.Device, width, height));
    }

    if (def.Prefs == PrefsStorage::Sqlite) {
        _state->Prefs = std::make_shared<SqlitePreferenceStore>(def.DataFolder);
    } else {
        _state->Prefs = std::make_shared<MemoryPreferenceStore>();
    }
    PlayerPrefs::SetStore(_state->Prefs);
    Resources::ClearSprites(); // sprites are registered per run

    g_current = this;
    g_mainThread.store(std::this_thread::get_id());

    // Application events reach every live component; the hooks run before later subscribers.
    EngineState& state = *_state;
    state.AppSubscriptions.push_back(
        Application::OnFocusChanged.Subscribe([&state](bool hasFocus) { state.Graph.BroadcastFocus(hasFocus); }));
    state.AppSubscriptions.push_back(
        Application::OnPauseChanged.Subscribe([&state](bool paused) { state.Graph.BroadcastPause(paused); }));
    state.AppSubscriptions.push_back(Application::OnQuitting.Subscribe([&state] { state.Graph.BroadcastQuit(); }));
}

EngineContext::~EngineContext() {
    EngineState& state = *_state;
    if (state.InFrame) {
        Detail::ReportMisuse("the engine context was destroyed inside its own frame; end it after StepFrame returns");
    }
    state.AppSubscriptions.clear();
    // Still current while the hooks run, so OnDestroy can use handles, Find and CallLater.
    state.Graph.DestroyAll();
    state.Routines.Clear();
    state.DelayedCalls.Clear();
    state.Scenes.OnLoaded.Clear();
    state.TweenHook = nullptr;
    if (PlayerPrefs::GetStore() == state.Prefs) {
        PlayerPrefs::SetStore(nullptr); // the store holds a file in our data folder
    }
    SetLogFile(""); // so is the log file
    g_current = nullptr;
    g_mainThread.store(std::thread::id());
}

EngineContext* EngineContext::GetCurrent() { return g_current; }

std::thread::id EngineContext::GetMainThreadId() { return g_mainThread.load(); }

void EngineContext::StepFrame() {
    int fps = Application::GetTargetFrameRate();
    if (fps <= 0) {
        fps = 60;
    }
    StepFrame(1.0f / static_cast<float>(fps));
}

void EngineContext::StepFrame(float deltaSeconds) {
    EngineState& s = *_state;
    if (s.InFrame) {
        Detail::ReportMisuse("StepFrame refused: called from inside a frame; step frames only from the outer loop");
        return;
    }
    if (!std::isfinite(deltaSeconds) || deltaSeconds < 0.0f) {
        WriteLog(LogType::Warning, "StepFrame: a negative or non-finite delta counts as 0", "engine");
        deltaSeconds = 0.0f;
    }
    s.InFrame = true;
    FrameHeartbeat::Beat();
    FrameHeartbeat::SetRoutine("Engine.StepFrame");

    // 1. clock
    s.Clock.Advance(deltaSeconds);

    // 2. input and application events from the device
    s.Input.BeginFrame();
    s.EventBuffer.clear();
    Guarded("the device's event poll", [&] { s.Device->PollEvents(s.EventBuffer); });
    const std::vector<DeviceEvent> events = std::move(s.EventBuffer);
    s.EventBuffer.clear();
    for (const DeviceEvent& e : events) {
        switch (e.Type) {
        case DeviceEventType::Pointer:
            s.Input.ApplyPointer(e.Pointer);
            break;
        case DeviceEventType::KeyDown:
            s.Input.ApplyKey(e.KeyCode, true);
            break;
        case DeviceEventType::KeyUp:
            s.Input.ApplyKey(e.KeyCode, false);
            break;
        case DeviceEventType::Focus:
            Guarded("a focus handler", [&] { Application::NotifyFocus(e.Flag); });
            break;
        case DeviceEventType::Pause:
            Guarded("a pause handler", [&] { Application::NotifyPause(e.Flag); });
            break;
        case DeviceEventType::Quit:
            Application::Quit();
            break;
        case DeviceEventType::LowMemory:
            Guarded("a low-memory handler", [] { Application::NotifyLowMemory(); });
            break;
        case DeviceEventType::TextInput:
            // A device may still hand over characters typed just before it was told to stop.
            if (s.Input.IsTextInputActive()) {
                s.Input.ApplyText(e.Text);
            }
            break;
        }
    }

    // 2b. an open modal dialog takes the back key before anything else can hear it
    if (s.Input.GetKeyDown(Key::Escape) && !s.Modals->Entries.empty()) {
        s.Input.ConsumeKeyDown(Key::Escape);
        Guarded("a modal dialog's back key", [] { ModalDialogs::DispatchBack(); });
    }

    // 3.-7. Start, pointer handlers, Update, delayed calls, routines, LateUpdate
    s.Graph.RunStarts();
    Detail::RoutePointers(s);
    s.Graph.RunUpdates();
    s.DelayedCalls.RunDue(s.Clock);
    s.Routines.RunPhase(false);
    s.Graph.RunLateUpdates();

    // 8. tweens
    if (s.TweenHook) {
        auto hook = s.TweenHook; // copied: the hook may replace itself
        Guarded("the tween hook", [&] { hook(s.Clock.DeltaTime, s.Clock.UnscaledDeltaTime); });
    }

    // 8b. particles, after everything that moves their objects this frame
    Detail::StepParticles(s);

    // 9. end-of-frame routines
    s.Routines.RunPhase(true);

    // 10. deletion last, after everything that may still hold this frame's raw pointers
    s.Graph.FlushDestroyed();

    // 11. scene load
    if (s.Scenes.Pending) {
        const SceneRecord record = s.Scenes.Scenes[*s.Scenes.Pending];
        s.Scenes.Pending.reset();
        s.Graph.DestroyUnkept();
        s.Scenes.Active = Scene{record.Name, record.BuildIndex};
        Guarded("the build of a scene", [&] { record.Build(); });
        s.Graph.FlushDestroyed();
        const Scene loaded = s.Scenes.Active;
        Guarded("an OnSceneLoaded handler", [&] { s.Scenes.OnLoaded.Raise(loaded); });
        s.Graph.FlushDestroyed();
        // The new scene's components start before its first picture: a view that sets
        // itself up in Start (texts, which of two layouts shows) is never drawn half-made,
        // and its texts are laid out once, not first as built and again a frame later.
        s.Graph.RunStarts();
        s.Graph.FlushDestroyed();
    }

    // 12. draw
    Detail::BuildDrawList(s);
    Guarded("the device's draw", [&] { s.Device->DrawFrame(s.Systems.Frame); });

    s.InFrame = false;
    FrameHeartbeat::SetRoutine("Engine.BetweenFrames");
}

void EngineContext::RunFrames(int count) {
    // An answer the outside world owes (a fetch, an SDK's start) is waited for before the
    // frame, so it arrives on the same frame on an idle and on a loaded machine. Bounded
    // on the real clock: a silent server costs a second a frame until its own time-out
    // (on the same real clock) gives up, and never more than the budget for the run.
    constexpr auto WaitPerFrame = std::chrono::seconds(1);
    constexpr auto WaitBudget = std::chrono::seconds(30);
    using Clock = std::chrono::steady_clock;
    Clock::duration waited{};
    bool budgetSpent = false;
    // Workers start no job while a frame is stepped, so no answer lands inside one.
    std::optional<OutsideWork::FrameGate> gate;
    if (_state->FramesWaitForOutsideWork) {
        gate.emplace();
    }
    for (int i = 0; i < count && !Application::IsQuitRequested(); ++i) {
        if (_state->FramesWaitForOutsideWork && !budgetSpent && OutsideWork::GetPendingCount() > 0) {
            const auto before = Clock::now();
            OutsideWork::WaitUntilIdle(std::chrono::duration_cast<std::chrono::milliseconds>(
                std::min<Clock::duration>(WaitPerFrame, WaitBudget - waited)));
            waited += Clock::now() - before;
            if (waited >= WaitBudget) {
                budgetSpent = true;
                WriteLog(LogType::Warning,
                         "RunFrames: answers from the outside world still pending after 30 s; the frames go on "
                         "without waiting for them",
                         "engine");
            }
        }
        if (gate && !budgetSpent) {
            gate->Close();
        }
        StepFrame();
        if (gate) {
            gate->Open();
        }
    }
}

void EngineContext::RunUntilQuit() {
    RunUntil([] { return Application::IsQuitRequested(); });
    Application::NotifyQuitting();
}

void EngineContext::RunUntil(const std::function<bool()>& done) {
    using Clock = std::chrono::steady_clock;
    // Until the first frame that shows something, frames are not held to the frame rate: a
    // start-up scene that draws nothing yet steps every millisecond (its waits are mostly
    // on worker threads), so the first picture comes as soon as it is ready. Bounded, so a
    // start-up that never draws goes back to the frame rate soon.
    constexpr auto StartupWithoutPacing = std::chrono::seconds(1);
    constexpr auto StartupStep = std::chrono::milliseconds(1);
    const auto started = Clock::now();
    bool shown = false;
    auto last = started;
    auto next = started;
    while (!done()) {
        int fps = Application::GetTargetFrameRate();
        if (fps <= 0) {
            fps = 60;
        }
        const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
        if (!_state->Device->HasRealClock()) {
            StepFrame();
            continue;
        }
        const auto now = Clock::now();
        float delta = std::chrono::duration<float>(now - last).count();
        last = now;
        // A long stall (a debugger, a dragged window) must not make game time jump.
        delta = std::min(delta, 1.0f / 3.0f);
        StepFrame(_state->Clock.FrameCount == 0 ? 1.0f / static_cast<float>(fps) : delta);
        shown = shown || !_state->Systems.Frame.Quads.empty();
        const auto after = Clock::now();
        if (done()) {
            break;
        }
        if (!shown && after - started < StartupWithoutPacing) {
            std::this_thread::sleep_for(StartupStep);
            next = Clock::now();
            continue;
        }
        next += period;
        if (next < after - period) {
            next = after; // fell behind: don't race to catch up
        }
        std::this_thread::sleep_until(next);
    }
}

void EngineContext::SetTweenHook(std::function<void(float, float)> hook) { _state->TweenHook = std::move(hook); }

IDevice& EngineContext::GetDevice() { return *_state->Device; }

const std::filesystem::path& EngineContext::GetDataFolder() const { return _state->DataFolder; }

bool EngineContext::IsInFrame() const { return _state->InFrame; }

std::size_t EngineContext::GetObjectCount() const { return _state->Objects.GetCount(); }

} // namespace Engine
