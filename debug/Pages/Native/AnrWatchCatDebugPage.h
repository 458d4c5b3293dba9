#pragma once
// The ANR watchdog: whether it runs, and its test stall, now or after a few seconds of game
// time. The stall holds the main thread for a minute, so its buttons exist only on a debug
// device.
#include "debug/DebugMenuPage.h"
#include "platform/engine/Scheduler.h"

namespace Plinth::Debugging::NativePages {

class AnrWatchCatDebugPage : public DebugMenuPage {
public:
    std::string GetPageTitle() const override { return "ANR Handlers"; }

    /// Calls the watchdog's stall after `delaySeconds` of unscaled game time; the main thread
    /// runs on meanwhile. Refused (logged) on a device that is no debug device.
    void TestAnr(float delaySeconds);

protected:
    void BuildPage() override;

private:
    Engine::DelayedCall _pending;
};

} // namespace Plinth::Debugging::NativePages
