#include "debug/Pages/AiLogger/AiLoggerDebugPage.h"

#include "Plinth/Debug.h"
#include "Plinth/Modules/AiLogger/AiLogger.h"
#include "Plinth/Modules/Native/Native.h"
#include "debug/Console/TestersAddress.h"
#include "debug/DebugMenuControls.h"

#include <regex>

namespace Plinth::Modules::LogAI {

namespace {
const std::regex& ColorTextRegex() {
    static const std::regex pattern("<color=#[0-9a-fA-F]+>(.*)</color>");
    return pattern;
}
const std::regex& BoldTextRegex() {
    static const std::regex pattern("<b>(.*)</b>");
    return pattern;
}
} // namespace

std::string AiLoggerDebugPage::StripTags(const std::string& logs) {
    const std::string uncoloured = std::regex_replace(logs, ColorTextRegex(), "$1");
    return std::regex_replace(uncoloured, BoldTextRegex(), "$1");
}

void AiLoggerDebugPage::BuildPage() { AddButton(SendEmailLabel, {"SendEmail", [this] { SendEmail(); }}); }

void AiLoggerDebugPage::OnPageShown() { Refresh(); }

std::string AiLoggerDebugPage::ShownLogs() const {
    const AiLogger* logger = AiLogger::Instance();
    if (logger == nullptr) {
        return {};
    }
    return _onCurrentRound ? logger->GetCurrentRoundLogs() : logger->GetLastRoundLogs();
}

void AiLoggerDebugPage::Refresh() {
    RemoveItem(_logControl);
    RemoveItem(_toggleRoundButton);
    _logControl = nullptr;
    _toggleRoundButton = nullptr;

    _toggleRoundButton = AddButton(_onCurrentRound ? SeePreviousRoundLabel : SeeCurrentRoundLabel,
                                   {"ToggleRound", [this] { ToggleRound(); }});
    const AiLogger* logger = AiLogger::Instance();
    const int rounds = logger != nullptr ? logger->GetRounds() : 0;
    _logControl = AddLongText("Round " + std::to_string(_onCurrentRound ? rounds : rounds - 1), ShownLogs());
}

void AiLoggerDebugPage::ToggleRound() {
    _onCurrentRound = !_onCurrentRound;
    Refresh();
}

void AiLoggerDebugPage::SendEmail() {
    if (AiLogger::Instance() == nullptr) {
        Plinth::Debug::LogWarning("AiLoggerDebugPage: no AI log recorder runs, nothing to send");
        return;
    }
    // The facade escapes recipient, subject and body into the mail link.
    Native::Native::OpenNativeEmailComposer(InGameConsole::TestersEmail, "Logs", StripTags(ShownLogs()));
}

} // namespace Plinth::Modules::LogAI
