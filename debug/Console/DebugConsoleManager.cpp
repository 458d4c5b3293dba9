/*
 * Builds the console from its template and keeps a handle to the popup inside it. Initialize must
 * have succeeded before the other two methods have a popup to work with; until then one returns
 * null and the other does nothing.
 */
#include "debug/Console/DebugConsoleManager.h"

#include "Plinth/Debug.h"
#include "Plinth/Modules/DebugMenuConfig/DebugMenuRemoteConfig.h"
#include "debug/Console/DebugConsoleTemplate.h"
#include "debug/Console/InGameDebugPopupCustom.h"
#include "platform/engine/GameObject.h"

#include <string>

namespace Plinth::Modules::InGameConsole {

void DebugConsoleManager::Initialize() {
    if (s_logPopup.Get() != nullptr) {
        return;
    }
    // The decision's singleton is made on first use, so it is always there to ask.
    if (!DebugMenuConfig::DebugMenuRemoteConfig::Instance().IsLocalDebugDevice()) {
        return;
    }
    // Load gives an empty template for a name it does not know, which tests false here.
    const Engine::UI::UiTemplate consoleTemplate = DebugConsoleTemplate::Load(DebugConsoleTemplate::ResourceName);
    if (!consoleTemplate) {
        Debug::LogError("DebugConsoleManager: no console template named " +
                        std::string(DebugConsoleTemplate::ResourceName) + "; the in-game console is not loaded");
        return;
    }
    Engine::GameObject* console = Engine::UI::Instantiate(consoleTemplate, nullptr);
    // The handle stays null on this path, so a later call tries again from the start.
    if (console == nullptr) {
        return;
    }
    Engine::DontDestroyOnLoad(console);
    s_logPopup = Engine::Handle<InGameDebugPopupCustom>(console->GetComponentInChildren<InGameDebugPopupCustom>(true));
}

InGameDebugPopupCustom* DebugConsoleManager::GetLogPopup() { return s_logPopup.Get(); }

void DebugConsoleManager::ShowLogPopup() {
    if (auto* popup = s_logPopup.Get()) {
        popup->ShowIfHidden();
    }
}

} // namespace Plinth::Modules::InGameConsole
