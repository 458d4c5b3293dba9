/*
 * Adds two buttons to the console row: one switches the popup off or on for the shown entry's
 * text, the other opens a mail with that text. The text from GetCopyContent serves both as the
 * suppression key and as the mail body. Showing an entry and pressing the suppress button both end
 * in RefreshSuppressButton, which brings the label in line with the manager's answer for the
 * current entry.
 */
#include "debug/Console/InGameDebugLogItemCustom.h"

#include "Plinth/Modules/Native/Native.h"
#include "debug/Console/InGameDebugLogManagerCustom.h"
#include "debug/Console/Internal/ConsoleScope.h"
#include "debug/Console/TestersAddress.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

namespace Plinth::Modules::InGameConsole {

void InGameDebugLogItemCustom::SetCustomParts(Engine::UI::Button* suppressButton, Engine::UI::Text* suppressText,
                                              Engine::UI::Button* emailButton) {
    // The button's object is kept instead of the button itself; RefreshSuppressButton looks the
    // component up on it each time.
    suppressPopupTransform = suppressButton != nullptr ? suppressButton->GetGameObject()->GetHandle()
                                                       : Engine::Handle<Engine::GameObject>();
    suppressPopupText = Engine::Handle<Engine::UI::Text>(suppressText);
    _emailButton = Engine::Handle<Engine::UI::Button>(emailButton);
}

void InGameDebugLogItemCustom::Awake() {
    // This override replaces the base version, so without this call the copy button would have no
    // handler.
    InGameDebugLogItem::Awake();
    // Looked up once: a row that wakes while no manager is registered keeps an empty handle, and
    // its suppress button then changes nothing.
    if (auto* manager = InGameDebugLogManager::Instance()) {
        debugLogManager = manager->GetHandle();
    }
    if (auto* button = _emailButton.Get()) {
        _emailClick = button->OnClick.Subscribe([this] { EmailTo(); });
    }
}

InGameDebugLogManagerCustom* InGameDebugLogItemCustom::GetManager() const {
    // A missing manager and one of another type both come out as null, so callers need a single
    // check.
    return dynamic_cast<InGameDebugLogManagerCustom*>(debugLogManager.Get());
}

void InGameDebugLogItemCustom::SetContent(const DebugLogEntry& logEntry, std::string_view logEntryTimestamp,
                                          int entryIndex, bool isExpanded) {
    // The base call stores the entry first; the suppress label is worked out from that stored
    // entry.
    InGameDebugLogItem::SetContent(logEntry, logEntryTimestamp, entryIndex, isExpanded);
    RefreshSuppressButton();
}

std::string InGameDebugLogItemCustom::GetSuppressLabel() const {
    const auto* manager = GetManager();
    const bool suppressed = manager != nullptr && GetEntry() != nullptr && manager->CheckIfSuppressed(GetCopyContent());
    return suppressed ? DiscloseLabel : SuppressLabel;
}

void InGameDebugLogItemCustom::PressSuppressButton() {
    Internal::ConsoleScope scope;
    auto* manager = GetManager();
    if (manager == nullptr || GetEntry() == nullptr) {
        return;
    }
    // Taken once so that the check and the change use the same key. Repeats of a line share this
    // key, as it holds no time.
    const std::string text = GetCopyContent();
    if (manager->CheckIfSuppressed(text)) {
        manager->RemoveFromSuppressedLogs(text);
    } else {
        manager->AddToSuppressedLogs(text);
    }
    RefreshSuppressButton();
}

void InGameDebugLogItemCustom::RefreshSuppressButton() {
    if (auto* label = suppressPopupText.Get()) {
        label->SetText(GetSuppressLabel());
    }
    // The row shows another entry after every refresh: one handler, for the entry shown now.
    _suppressClick.Reset();
    auto* object = suppressPopupTransform.Get();
    if (auto* button = object != nullptr ? object->GetComponent<Engine::UI::Button>() : nullptr) {
        _suppressClick = button->OnClick.Subscribe([this] { PressSuppressButton(); });
    }
}

std::string InGameDebugLogItemCustom::GetEmailSubject() {
    return Engine::Application::GetProductName() + " " + Engine::Application::GetCompanyName() + " " +
           Engine::Application::GetVersion();
}

void InGameDebugLogItemCustom::EmailTo() {
    Internal::ConsoleScope scope;
    const std::string body = GetCopyContent();
    // Empty only when the row has no entry, since the text form of an entry holds at least its
    // line feed.
    if (body.empty()) {
        return;
    }
    Native::Native::OpenNativeEmailComposer(TestersEmail, GetEmailSubject(), body);
}

} // namespace Plinth::Modules::InGameConsole
