#pragma once
// Loads the in-game console at start-up, on debug devices only: on any other device nothing
// of it is made and logs reach only the system's logger. Main thread only.
#include "platform/engine/Handle.h"

namespace Plinth::Modules::InGameConsole {

class InGameDebugPopupCustom;

class DebugConsoleManager {
public:
    /// Runs once when the app loads (the start-up calls it with the other load hooks).
    /// Asks the debug-device decision; on a debug device builds the console from its
    /// template, kept across scene loads. A second call
    /// while the console exists does nothing.
    static void Initialize();

    /// The console's popup; null when the console was not loaded in this engine context.
    static InGameDebugPopupCustom* GetLogPopup();

    /// What the debug menu's "In Game Console" page does with its "Show Console Popup"
    /// button: shows the popup unless the window was just opened from it. Nothing when the
    /// console was not loaded.
    static void ShowLogPopup();

private:
    static inline Engine::Handle<InGameDebugPopupCustom> s_logPopup;
};

} // namespace Plinth::Modules::InGameConsole
