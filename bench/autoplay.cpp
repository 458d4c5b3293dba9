// autoplay N [seed]: plays N whole games headless on the real game controller with a
// greedy player, through the same views-to-rules path a finger takes (fake views on the
// null device), and prints one line per game and the totals. The seed fixes every draw of
// the rules, so two runs with the same arguments print the same lines (the last one ends
// with a checksum of the scores). Exits 1 when a game could not be played to its end.
// A tool, not a benchmark.
#include "game/rules/GameController.h"
#include "game/rules/GameInfoController.h"

#include "platform/engine/Log.h"
#include "support/EngineTestContext.h"
#include "support/SessionFakes/SessionHarness.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <string_view>

namespace {

bool ParseNumber(std::string_view text, std::uint64_t& value) {
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

int Usage() {
    std::fprintf(stderr, "usage: autoplay N [seed]   (N games, seed 1 by default)\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    using namespace BlockPuzzle;
    using namespace BlockPuzzle::Testing;

    std::uint64_t games = 0;
    std::uint64_t seed = 1;
    if (argc < 2 || argc > 3 || !ParseNumber(argv[1], games) || (argc == 3 && !ParseNumber(argv[2], seed))) {
        return Usage();
    }

    BpTest::EngineTestContext context;
    Engine::SetLogEnabled(false); // the generator and the board talk a lot; the lines below are the output
    GameInfoController::Instance().ClearGameInfo();
    SessionHarness session(context.Context(), SessionHarnessDef{.Seed = seed, .RemoteValues = {}});
    session.Game().Initialize(false);

    std::uint64_t totalScore = 0;
    std::uint64_t totalMoves = 0;
    std::uint64_t totalLines = 0;
    std::uint64_t totalRevives = 0;
    std::uint64_t unfinished = 0;
    std::int32_t bestScore = 0;
    std::uint64_t checksum = 1469598103934665603ull; // FNV-1a over the scores, to compare runs
    for (std::uint64_t game = 1; game <= games; ++game) {
        session.Game().EnterPlayState();
        const PlayedGame played = PlayUntilGameOver(session);
        std::printf("game %llu: score %d, moves %d, lines %d%s%s\n", static_cast<unsigned long long>(game),
                    played.Score, played.Moves, played.Lines, played.Revives > 0 ? ", revived" : "",
                    played.Ended ? "" : ", unfinished");
        totalScore += static_cast<std::uint64_t>(played.Score);
        totalMoves += static_cast<std::uint64_t>(played.Moves);
        totalLines += static_cast<std::uint64_t>(played.Lines);
        totalRevives += static_cast<std::uint64_t>(played.Revives);
        unfinished += played.Ended ? 0 : 1;
        bestScore = std::max(bestScore, played.Score);
        checksum = (checksum ^ static_cast<std::uint32_t>(played.Score)) * 1099511628211ull;
        session.ClearRecords();
        if (!played.Ended) {
            // Start the next game from a clean record.
            GameInfoController::Instance().ClearGameInfo();
        }
    }
    std::printf("total: %llu games, score %llu (mean %.1f, best %d), moves %llu, lines %llu, revives %llu, "
                "unfinished %llu, checksum %016llx\n",
                static_cast<unsigned long long>(games), static_cast<unsigned long long>(totalScore),
                games > 0 ? static_cast<double>(totalScore) / static_cast<double>(games) : 0.0, bestScore,
                static_cast<unsigned long long>(totalMoves), static_cast<unsigned long long>(totalLines),
                static_cast<unsigned long long>(totalRevives), static_cast<unsigned long long>(unfinished),
                static_cast<unsigned long long>(checksum));
    return unfinished == 0 ? 0 : 1;
}
