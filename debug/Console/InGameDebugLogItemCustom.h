#pragma once
// A console row with the testers' two extra buttons: "Suppress Popup" stops this entry
// (its whole text) from showing the popup again, "Disclose Popup" allows it again; and an
// e-mail button that sends the entry to the testers' address. Main thread only.
#include "debug/Console/InGameDebugLogItem.h"

#include <string>

namespace Plinth::Modules::InGameConsole {

class InGameDebugLogManagerCustom;

class InGameDebugLogItemCustom final : public InGameDebugLogItem {
public:
    static constexpr const char* SuppressLabel = "Suppress Popup";
    static constexpr const char* DiscloseLabel = "Disclose Popup";

    /// The template's buttons (set before activation; any may be null).
    void SetCustomParts(Engine::UI::Button* suppressButton, Engine::UI::Text* suppressText,
                        Engine::UI::Button* emailButton);

    /// The console's content, then the suppress button for this entry.
    void SetContent(const DebugLogEntry& logEntry, std::string_view logEntryTimestamp, int entryIndex,
                    bool isExpanded) override;
    /// Opens the mail composer to the testers with this entry; nothing without an entry.
    void EmailTo();

    /// "<product> <company> <version>" as the engine's application settings report them.
    static std::string GetEmailSubject();
    /// The suppress button's label now.
    std::string GetSuppressLabel() const;
    /// What a press of the suppress button does (the button calls it).
    void PressSuppressButton();

protected:
    void Awake() override;

private:
    void RefreshSuppressButton();
    InGameDebugLogManagerCustom* GetManager() const;

    Engine::Handle<Engine::GameObject> suppressPopupTransform;
    Engine::Handle<Engine::UI::Text> suppressPopupText;
    Engine::Handle<Engine::UI::Button> _emailButton;
    Engine::Handle<Engine::Component> debugLogManager;
    Engine::Subscription _suppressClick;
    Engine::Subscription _emailClick;
};

} // namespace Plinth::Modules::InGameConsole
