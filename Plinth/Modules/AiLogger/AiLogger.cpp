/*
 * Builds the log of computer players' decisions as rich text in strings that grow by trick and by
 * round. Log appends to the current trick, TrickHasFinished moves that text in front of the
 * earlier tricks, and RoundHasStarted turns those into the last round's log. Logging starts only
 * after the routine begun by Initialize has found a debug device.
 */
#include "Plinth/Modules/AiLogger/AiLogger.h"

#include "Plinth/Debug.h"
#include "Plinth/Modules/DebugMenuConfig/DebugMenuRemoteConfig.h"
#include "Plinth/DebugPalette.h"
#include "Plinth/UiUtility.h"

namespace Plinth::Modules::LogAI {

void AiLogger::Initialize() {
    SetStatus(ModuleStatus::Initializing);
    StartRoutine(WaitForDebugDeviceDecision());
}

Engine::Routine AiLogger::WaitForDebugDeviceDecision() {
    // The decision object is made on first use, so one per-frame check is enough.
    co_await Engine::NextFrame();
    // On any other device the routine ends without touching the status, which stays as Initialize
    // or outside code set it.
    if (DebugMenuConfig::DebugMenuRemoteConfig::Instance().IsLocalDebugDevice()) {
        _isDebugDevice = true;
        SetStatus(ModuleStatus::Ready);
    }
}

std::string AiLogger::PlayerPrefix(int playerId) {
    switch (playerId) {
    case 0: return "<b>Bottom</b>";
    case 1: return "<b>Left</b>";
    case 2: return "<b>Top</b>";
    case 3: return "<b>Right</b>";
    default: return {};
    }
}

namespace {
// The debug palette's colours, as the debug layer's colour helper writes them.
std::string Colour(AiLogType type, const std::string& text) {
    switch (type) {
    case AiLogType::BidStrategy: return UiUtility::ColoredText(text, DebugPalette::Blue);
    case AiLogType::BidCalculation: return UiUtility::ColoredText(text, DebugPalette::Cyan);
    case AiLogType::AnalysisGood: return UiUtility::ColoredText(text, DebugPalette::Green);
    case AiLogType::AnalysisBad: return UiUtility::ColoredText(text, DebugPalette::Red);
    case AiLogType::AnalysisNeutral: return UiUtility::ColoredText(text, DebugPalette::GreenDark);
    case AiLogType::MajorStrategy: return UiUtility::ColoredText(text, DebugPalette::Magenta);
    case AiLogType::PlayStrategy: return UiUtility::ColoredText(text, DebugPalette::Yellow);
    case AiLogType::PlayCalculation: return UiUtility::ColoredText(text, DebugPalette::White);
    default: return text; // a value outside the enumeration stays uncoloured
    }
}
} // namespace

void AiLogger::Log(const std::string& log, AiLogType aiLogType, int playerId, const std::string& context) {
    if (Instance() == nullptr || GetStatus() != ModuleStatus::Ready || !_isDebugDevice) {
        return;
    }
    // General entries carry no player or context, are not sent to Debug::Log and leave the
    // remembered player alone.
    if (aiLogType == AiLogType::General) {
        CurrentTrick += UiUtility::ColoredText(log, DebugPalette::Gray) + "\n";
        return;
    }
    // After an entry for player 2, one with -1 is also prefixed "Top". Before any player was
    // named, -1 means player 0, "Bottom".
    if (playerId == -1) {
        playerId = _lastID;
    } else {
        _lastID = playerId;
    }
    const std::string prefix = PlayerPrefix(playerId) + " | ";
    // The context is coloured along with the text, while the player prefix stays outside the
    // colour.
    const std::string text = context.empty() ? log : "[" + context + "] " + log;
    const std::string coloured = Colour(aiLogType, text);
    Debug::Log(prefix + coloured);
    CurrentTrick += prefix + coloured + "\n";
}

void AiLogger::UpdateLogString(const std::string& logToAdd) { CurrentTrick += logToAdd; }

void AiLogger::TrickHasFinished() {
    // Tricks "A\n" and then "B\n" give "B\n\n \nA\n\n \n": the newest comes first, and each is
    // followed by the separator.
    PreviousTricks = CurrentTrick + "\n \n" + PreviousTricks;
    CurrentTrick.clear();
}

void AiLogger::RoundHasStarted() {
    // Copied before the clearing below. TrickHasFinished has to run first if the round's final
    // trick is to be in this log.
    LastRoundLogs = PreviousTricks;
    ++Rounds;
    CurrentTrick.clear();
    PreviousTricks.clear();
}

} // namespace Plinth::Modules::LogAI
