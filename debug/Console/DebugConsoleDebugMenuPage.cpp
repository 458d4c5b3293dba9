/*
 * Adds the button whose press asks DebugConsoleManager to show the popup, if one was loaded.
 */
#include "debug/Console/DebugConsoleDebugMenuPage.h"

#include "debug/Console/DebugConsoleManager.h"

namespace Plinth::Modules::InGameConsole {

void DebugConsoleDebugMenuPage::BuildPage() {
    AddButton("Show Console Popup", {"ShowLogPopup", [] { DebugConsoleManager::ShowLogPopup(); }});
}

} // namespace Plinth::Modules::InGameConsole
