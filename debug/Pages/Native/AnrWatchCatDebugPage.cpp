#include "debug/Pages/Native/AnrWatchCatDebugPage.h"

#include "Plinth/Debug.h"
#include "Plinth/Modules/ANRWatchCat/AnrWatchCatController.h"
#include "Plinth/Modules/DebugMenuConfig/DebugMenuRemoteConfig.h"
#include "Plinth/ReflectionExtensions.h"

namespace Plinth::Debugging::NativePages {

using Modules::ANRWatchCat::AnrWatchCatController;

namespace {

bool IsDebugDevice() { return Modules::DebugMenuConfig::DebugMenuRemoteConfig::Instance().IsLocalDebugDevice(); }

} // namespace

void AnrWatchCatDebugPage::BuildPage() {
    AddText("Is the WatchCat currently running?",
            [] { return std::string(AnrWatchCatController::Instance().IsRunning() ? "True" : "False"); });
    if (!IsDebugDevice()) {
        return; // the stall freezes the game for a minute: testers' devices only
    }
    AddButton("Crash instantly", {"TestAnr", [this] { TestAnr(0.0f); }});
    AddButton("Crash after 5 seconds", {"TestAnr", [this] { TestAnr(5.0f); }});
}

void AnrWatchCatDebugPage::TestAnr(float delaySeconds) {
    if (!IsDebugDevice()) {
        Debug::LogWarning("AnrWatchCatDebugPage: the ANR test runs on a debug device only");
        return;
    }
    _pending.Cancel(); // one test at a time: a second press starts the wait again
    _pending = Engine::CallLater(
        this, delaySeconds,
        [] { ReflectionExtensions::CallViaReflection(AnrWatchCatController::Instance(), "TestAnr"); },
        /*unscaledTime=*/true);
}

} // namespace Plinth::Debugging::NativePages
