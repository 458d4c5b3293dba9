/*
 * Shows the device identifier with buttons to log or copy it, and stores the choice to turn the
 * debug tools off. PrintId and CopyId both pass through IdentifiersAllowed before they read the
 * identifier, while the switch writes straight to the preferences.
 */
#include "debug/Pages/BuiltIn/DebugDeviceDebugMenuPage.h"

#include "Plinth/Debug.h"
#include "Plinth/Modules/DebugMenuConfig/DebugMenuRemoteConfig.h"
#include "Plinth/StringFormat.h"
#include "debug/DebugColorHelper.h"
#include "debug/DebugMenuControls.h"
#include "debug/DebugMenuSystem.h"
#include "platform/engine/Application.h"
#include "platform/engine/DesktopServices.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/ui/Text.h"

namespace Plinth::Debugging::Pages {

using Modules::DebugMenuConfig::DebugMenuRemoteConfig;

void DebugDeviceDebugMenuPage::BuildPage() {
    AddLongText("Unique Device Id", Engine::Application::GetDeviceUniqueIdentifier());
    AddButton("Print Id in logs", DebugAction("PrintId", [this] { PrintId(); }));
    AddButton("Copy Id to Clipboard", DebugAction("CopyId", [this] { CopyId(); }));
    // Starts off whatever is stored: switching it is what counts.
    AddToggle("Disable Debug", false, [](bool on) { SetDebugDisabled(on); });
    // A long row: the notice is a sentence, which a one-line row cuts short.
    AddLongText(DebugColorHelper::Red(ReEnableNotice()), "");
}

std::string DebugDeviceDebugMenuPage::ReEnableNotice() {
    // The count comes from the menu system's own constant, so the notice follows it when it
    // changes: a count of 10 would read "10 times".
    return Format("Disabled? Tap the version text in Settings {0} times to re-enable the debug menu "
                  "(until the app restarts)",
                  DebugMenuSystem::ProductionSecurityTapCount);
}

bool DebugDeviceDebugMenuPage::IdentifiersAllowed() const {
    // A page without a menu system counts as not allowed, and the refusal is logged so that a
    // press without effect can be explained.
    if (GetMenuSystem() != nullptr && GetMenuSystem()->DebugMenuEnabled()) {
        return true;
    }
    Debug::LogWarning("QA Device: the device id stays on debug devices");
    return false;
}

void DebugDeviceDebugMenuPage::PrintId() {
    if (IdentifiersAllowed()) {
        Debug::Log("Device Unique Id: " + Engine::Application::GetDeviceUniqueIdentifier());
    }
}

void DebugDeviceDebugMenuPage::CopyId() {
    if (!IdentifiersAllowed()) {
        return;
    }
    const Engine::ServiceStatus status = Engine::Clipboard::SetText(Engine::Application::GetDeviceUniqueIdentifier());
    // The clipboard can be refused by the platform; the press then leaves a warning and nothing
    // else changes.
    if (status != Engine::ServiceStatus::Ok) {
        Debug::LogWarning("QA Device: the clipboard is not available here");
    }
}

void DebugDeviceDebugMenuPage::SetDebugDisabled(bool disabled) {
    Engine::PlayerPrefs::SetInt(DebugMenuRemoteConfig::DebugDisabledPrefsKey, disabled ? 1 : 0);
    // Saved at once, so the choice survives if the app is killed right after the switch.
    Engine::PlayerPrefs::Save();
}

} // namespace Plinth::Debugging::Pages
