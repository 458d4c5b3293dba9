/*
 * Builds one button for each of four game events, and a press emits that event on the shared
 * EventManager. The hub is looked up at the press, not when the page is built, so no reference to
 * it is kept.
 */
#include "debug/Pages/BuiltIn/EventManagerDebugMenu.h"

#include "Plinth/EventManager.h"

namespace Plinth::Debugging::Pages {

void EventManagerDebugMenu::BuildPage() {
    AddButton("Game Round Started",
              DebugAction("EmitGameRoundStarted", [] { EventManager::Instance().EmitGameRoundStarted(); }));
    AddButton("Game Round Finished",
              DebugAction("EmitGameRoundFinished", [] { EventManager::Instance().EmitGameRoundFinished(); }));
    AddButton("End Game", DebugAction("EmitGameEnded", [] { EventManager::Instance().EmitGameEnded(); }));
    AddButton("Can Distract User",
              DebugAction("EmitOnCanDistractUser", [] { EventManager::Instance().EmitOnCanDistractUser(); }));
}

} // namespace Plinth::Debugging::Pages
