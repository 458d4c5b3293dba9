/*
 * Shows the AI log of the current or the previous round and can mail it. One flag,
 * _onCurrentRound, selects the round for the text, the heading, the button label and the mail. The
 * mail button is added once in BuildPage, while Refresh replaces the other two controls whenever
 * the page is shown or the round is switched.
 */
#include "debug/Pages/AiLogger/AiLoggerDebugPage.h"

#include "Plinth/Debug.h"
#include "Plinth/Modules/AiLogger/AiLogger.h"
#include "Plinth/Modules/Native/Native.h"
#include "debug/Console/TestersAddress.h"
#include "debug/DebugMenuControls.h"

#include <cctype>
#include <string_view>

namespace Plinth::Modules::LogAI {

namespace {

// The length of an opening tag at `at` ("<b>", or "<color=#" with one or more hex digits and
// ">"), 0 when there is none.
std::size_t OpeningTagAt(const std::string& line, std::size_t at, bool colour) {
    if (!colour) {
        return line.compare(at, 3, "<b>") == 0 ? 3 : 0;
    }
    constexpr std::string_view Start = "<color=#";
    if (line.compare(at, Start.size(), Start) != 0) {
        return 0;
    }
    std::size_t end = at + Start.size();
    // The cast is needed because isxdigit is undefined for negative char values, which bytes of
    // non-ASCII text can have.
    while (end < line.size() && std::isxdigit(static_cast<unsigned char>(line[end])) != 0) {
        ++end;
    }
    // For "<color=#ff0000>" at 0 the digits end at index 14, so the length is 15. "<color=#>" has
    // no digit and a tag cut off by the line's end has no '>', so both give 0.
    return end > at + Start.size() && end < line.size() && line[end] == '>' ? end + 1 - at : 0;
}

// On each line, the first opening tag that has a closing tag after it, and the line's last
// closing tag, are removed (one greedy pair a line; tags between them stay).
std::string StripPairs(const std::string& text, bool colour) {
    const std::string closing = colour ? "</color>" : "</b>";
    std::string out;
    out.reserve(text.size());
    std::size_t lineStart = 0;
    while (lineStart <= text.size()) {
        const std::size_t newline = text.find('\n', lineStart);
        const std::size_t lineEnd = newline == std::string::npos ? text.size() : newline;
        std::string line = text.substr(lineStart, lineEnd - lineStart);
        for (std::size_t at = 0; at < line.size(); ++at) {
            const std::size_t open = OpeningTagAt(line, at, colour);
            const std::size_t close = open > 0 ? line.rfind(closing) : std::string::npos;
            // The closing tag must start at or after the end of the opening one. In "<b>a</b>
            // <b>c</b>" the opening tag at 0 pairs with the last closing tag at 13, which leaves
            // "a</b> <b>c".
            if (open > 0 && close != std::string::npos && close >= at + open) {
                line = line.substr(0, at) + line.substr(at + open, close - at - open) + line.substr(close + closing.size());
                break;
            }
        }
        out += line;
        if (newline == std::string::npos) {
            break;
        }
        // Put back only where the input had one, so line breaks survive unchanged.
        out += '\n';
        lineStart = newline + 1;
    }
    return out;
}

} // namespace

std::string AiLoggerDebugPage::StripTags(const std::string& logs) { return StripPairs(StripPairs(logs, true), false); }

void AiLoggerDebugPage::BuildPage() { AddButton(SendEmailLabel, {"SendEmail", [this] { SendEmail(); }}); }

void AiLoggerDebugPage::OnPageShown() { Refresh(); }

// Gives an empty text when no recorder runs, so callers need no check of their own.
std::string AiLoggerDebugPage::ShownLogs() const {
    const AiLogger* logger = AiLogger::Instance();
    if (logger == nullptr) {
        return {};
    }
    return _onCurrentRound ? logger->GetCurrentRoundLogs() : logger->GetLastRoundLogs();
}

// Rebuilds both controls instead of editing them, with the button added ahead of the log. The log
// is passed as a finished string, so lines recorded later appear only after another refresh.
void AiLoggerDebugPage::Refresh() {
    RemoveItem(_logControl);
    RemoveItem(_toggleRoundButton);
    _logControl = nullptr;
    _toggleRoundButton = nullptr;

    _toggleRoundButton = AddButton(_onCurrentRound ? SeePreviousRoundLabel : SeeCurrentRoundLabel,
                                   {"ToggleRound", [this] { ToggleRound(); }});
    const AiLogger* logger = AiLogger::Instance();
    const int rounds = logger != nullptr ? logger->GetRounds() : 0;
    // With three rounds counted, the current view is headed "Round 3" and the previous one "Round
    // 2".
    _logControl = AddLongText("Round " + std::to_string(_onCurrentRound ? rounds : rounds - 1), ShownLogs());
}

void AiLoggerDebugPage::ToggleRound() {
    _onCurrentRound = !_onCurrentRound;
    Refresh();
}

// Mails the round selected on the page, read again at the press, so it can hold lines newer than
// those displayed. Tags are stripped because they are markup for the menu's text.
void AiLoggerDebugPage::SendEmail() {
    if (AiLogger::Instance() == nullptr) {
        Plinth::Debug::LogWarning("AiLoggerDebugPage: no AI log recorder runs, nothing to send");
        return;
    }
    // The facade escapes recipient, subject and body into the mail link.
    Native::Native::OpenNativeEmailComposer(InGameConsole::TestersEmail, "Logs", StripTags(ShownLogs()));
}

} // namespace Plinth::Modules::LogAI
