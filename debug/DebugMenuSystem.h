#pragma once
// The debug menu's way in from the game. The menu itself is not in this build: asking it
// to open only keeps the production gate (a device that is not a debug device has to ask
// a fixed number of times first) and logs that there is no menu to show. Main thread.
#include "Plinth/Singleton.h"

namespace Plinth::Debugging {

class DebugMenuSystem : public Singleton<DebugMenuSystem> {
public:
    /// Requests a device that is not a debug device makes before the menu opens for it.
    static constexpr int ProductionSecurityTapCount = 10;

    /// One tap of the settings screen's hidden gesture: refreshes the debug menu's remote
    /// values; on a debug device, or once the taps reach ProductionSecurityTapCount, the
    /// preference "DEBUG_DISABLED" becomes 0 and the menu is asked to open.
    void OpenMenuWithProductionSecurity();

    /// Taps counted towards the production gate.
    int GetProductionTapCount() const { return _productionTaps; }
    /// Times the menu was asked to open.
    int GetOpenRequestCount() const { return _openRequests; }
    /// Forgets the counts (tests; the instance is kept for the whole run otherwise).
    void ResetForTesting();

private:
    friend class Singleton<DebugMenuSystem>;
    DebugMenuSystem() = default;

    void OpenMenu();

    int _productionTaps = 0;
    int _openRequests = 0;
};

} // namespace Plinth::Debugging
