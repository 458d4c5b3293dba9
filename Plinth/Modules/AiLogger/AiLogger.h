#pragma once
// The AI decision recorder of the debug tools: the entries of a four-player trick-taking
// card game's computer players, one text per trick, the tricks of the running round and
// the log of the previous round. Nothing records into it in this game; it is started like
// every module and records only on debug devices. Its status is set from outside as well
// (the start-up marks it Ready), so the debug-device answer is kept apart and checked too.
// Main thread only.
#include "Plinth/Module.h"
#include "Plinth/Modules/AiLogger/AiLogType.h"
#include "platform/engine/Routine.h"

#include <string>

namespace Plinth::Modules::LogAI {

class AiLogger : public Module<AiLogger> {
public:
    /// Sets Initializing and starts a routine that waits for the debug-device decision
    /// and sets Ready on a debug device; returns at once.
    void Initialize();

    /// Records one entry of the trick in progress. `playerId` 0 to 3 (Bottom, Left, Top,
    /// Right); -1 stands for the player of the last entry that named one. `context` may be
    /// empty. Dropped before the module is Ready and on a device that is not a debug device.
    void Log(const std::string& log, AiLogType aiLogType, int playerId, const std::string& context = {});
    /// Appends raw text to the trick in progress, whatever the status.
    void UpdateLogString(const std::string& logToAdd);
    /// The trick in progress goes to the front of the round's finished tricks.
    void TrickHasFinished();
    /// The round's finished tricks become the previous round's log (a trick in progress is
    /// dropped); a new, empty round starts.
    void RoundHasStarted();

    /// The trick in progress, "\n \n", then the round's finished tricks.
    std::string GetCurrentRoundLogs() const { return CurrentTrick + "\n \n" + PreviousTricks; }
    /// The previous round's finished tricks; empty before the second round.
    const std::string& GetLastRoundLogs() const { return LastRoundLogs; }
    int GetRounds() const { return Rounds; }

    /// The finished tricks of the running round, newest first.
    std::string PreviousTricks;
    /// The entries of the trick in progress, oldest first.
    std::string CurrentTrick;

    /// "<b>Bottom</b>" ... "<b>Right</b>" for players 0 to 3, empty for any other number.
    static std::string PlayerPrefix(int playerId);

private:
    Engine::Routine WaitForDebugDeviceDecision();

    int _lastID = 0;
    std::string LastRoundLogs;
    int Rounds = 0;
    bool _isDebugDevice = false; ///< the routine's answer; false until it has run
};

} // namespace Plinth::Modules::LogAI
