#pragma once
// The AI log recorder's page: the current or the previous round's log, a switch between
// the two, and a button that mails the shown round to the testers with its colour and bold
// tags taken out. The page is laid out afresh each time it comes back, so it shows the
// recorder's log of that moment. Without a recorder it shows an empty round and mails
// nothing. Main thread only.
#include "debug/DebugMenuPage.h"

#include <string>

namespace Plinth::Debugging {
class ButtonControl;
class TextControl;
} // namespace Plinth::Debugging

namespace Plinth::Modules::LogAI {

class AiLoggerDebugPage : public Plinth::Debugging::DebugMenuPage {
public:
    static constexpr const char* SeePreviousRoundLabel = "See Previous Round";
    static constexpr const char* SeeCurrentRoundLabel = "See Current Round";
    static constexpr const char* SendEmailLabel = "Send email with the logs";

    std::string GetPageTitle() const override { return "Ai Logger"; }

    /// `logs` without its colour tags, then without its bold tags (each pattern greedy
    /// within a line, as the recorder writes one tag of each kind per entry).
    static std::string StripTags(const std::string& logs);

    bool IsOnCurrentRound() const { return _onCurrentRound; }

protected:
    void BuildPage() override;
    void OnPageShown() override;

private:
    void Refresh();
    void ToggleRound();
    void SendEmail();
    /// The shown round's log; empty without a recorder.
    std::string ShownLogs() const;

    Plinth::Debugging::TextControl* _logControl = nullptr;
    Plinth::Debugging::ButtonControl* _toggleRoundButton = nullptr;
    bool _onCurrentRound = true;
};

} // namespace Plinth::Modules::LogAI
