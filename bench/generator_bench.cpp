// Block-set generation on masks against the literal cell-by-cell form of its searches, on
// the same fixed boards (tests/support/Generator): empty, mid-game, a crowded revive board
// and the forced-loss worst cases. The game's configuration as shipped, at a score of 1000
// (every band applies, so candidate lists hold each shape four or five times).
//
//   BM_NormalSet, BM_SolvableSet, BM_UnsolvableSet   one refill of that kind, the whole
//       generator (grids, masks, lists, search, shuffle), a seeded random source;
//   BM_LiteralSolvableSet, BM_LiteralUnsolvableSet   the same refill with the literal
//       searches over the LiteralBoard;
//   BM_UnsolvableSearch, BM_LiteralUnsolvableSearch  the forced-loss search alone on 16
//       fixed candidate lists per board, one list per iteration; "worst_us" is the slowest
//       list.
#include "Plinth/Modules/RemoteConfig/RemoteConfigSystemFake.h"
#include "game/rules/BlockSetGenerator.h"
#include "game/rules/Board.h"
#include "game/rules/BoardController.h"
#include "game/rules/GameConfig.h"
#include "game/rules/ProbabilitiesBasedBlockShapesProvider.h"
#include "platform/engine/Log.h"
#include "tests/support/Generator/GeneratorScenarios.h"
#include "tests/support/Generator/LiteralBlockSetSearch.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>

namespace {

using namespace BlockPuzzle;
using namespace BlockPuzzle::Testing;

// The generator reads this through GetCurrentScore and the literal loops pass it to the provider,
// so both forms build their lists for the same score.
constexpr std::int32_t Score = 1000;

// The shipped configuration with one level that always picks one kind of set.
struct KindSetup {
    // The two chances choose the kind of set: 1 and 0 give solvable, 0 and 1 forced loss, 0 and 0
    // normal. The name "Bench" must be the same in the level and in the distribution. That
    // distribution has one entry, with weight 1, so the pick has one possible outcome. The grids
    // come from the same record that Config loads as JSON, so shapes and configuration agree.
    KindSetup(float solvable, float loss) {
        GameConfigObject record = ShippedGameConfig();
        record.difficulty_levels_data = {DifficultyLevel{"Bench", solvable, loss, {}}};
        record.difficulty_level_distribution = {BestScoreEntry{0, {{"Bench", 1.0f}}}};
        Grids = GridsOf(record);
        Remote = MakeRemoteConfig({{"game_config", ToJsonText(record)}});
        // The system is set before Load so that the load finds the record above.
        Config.SetRemoteConfigSystem(Remote.get());
        Config.Load();
    }
    ShapeGrids Grids;
    // Owns the system that Config is given as a raw pointer. It is declared before Config and so
    // destroyed after it.
    std::unique_ptr<Plinth::Modules::RemoteConfig::RemoteConfigSystemFake> Remote;
    GameConfig Config;
};

// Built on the first call and kept until exit, so the configuration is parsed outside the timed
// loops. Benches that use the same kind share one instance by reference.
KindSetup& Normal() {
    static KindSetup setup(0.0f, 0.0f);
    return setup;
}
KindSetup& Solvable() {
    static KindSetup setup(1.0f, 0.0f);
    return setup;
}
KindSetup& Unsolvable() {
    static KindSetup setup(0.0f, 1.0f);
    return setup;
}

// A function-local static, because AllBoardArgs already asks for the boards while the benchmarks
// are registered, before main. The benches keep references into this list, so it must not change
// afterwards.
const std::vector<GeneratorBoard>& AllBoards() {
    static const std::vector<GeneratorBoard> boards = GeneratorBoards();
    return boards;
}
const std::vector<GeneratorBoard>& LossBoards() {
    static const std::vector<GeneratorBoard> boards = ForcedLossBoards();
    return boards;
}

// Logging of fallbacks would dominate the figures; the benches measure the work alone.
struct QuietLog {
    // Held as a function-local static in the refill benches, so logging goes off once, at the
    // first of them, and this type does not turn it on again.
    QuietLog() { Engine::SetLogEnabled(false); }
};

// The benchmark's argument is an index into `boards`, so it must have been registered from the
// same list. Everything above the loop is setup and is not timed.
void RunGenerator(benchmark::State& state, KindSetup& setup, const std::vector<GeneratorBoard>& boards) {
    static QuietLog quiet;
    const GeneratorBoard& named = boards[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(named.Name);
    Board board(8);
    board.SetState({named.Board.Occupied, named.Board.Squares, 0});
    BoardController controller(board);
    // Each run of the function starts again from this seed, but the source moves on between
    // iterations, so one run times a fixed sequence of different refills. The literal set benches
    // use the same seed.
    SeededRandomSource random(1234);
    BlockSetGeneratorDef def;
    // The definition holds plain pointers. The configuration is static and the random source is
    // declared before the generator, so both outlive it.
    def.Config = &setup.Config;
    def.Random = &random;
    def.GetCurrentScore = [] { return Score; };
    BlockSetGenerator generator(std::move(def));
    // The level is picked once, outside the loop, so the figures cover the refill and not the
    // pick.
    generator.SelectDifficultyLevel();
    const SquaresStatesLookup grids = LookupOf(setup.Grids);
    for (auto _ : state) {
        benchmark::DoNotOptimize(generator.GenerateBlockSet(controller, grids));
    }
}

void BM_NormalSet(benchmark::State& state) {
    RunGenerator(state, Normal(), AllBoards());
}
void BM_SolvableSet(benchmark::State& state) {
    RunGenerator(state, Solvable(), AllBoards());
}
// This kind runs on the loss boards, so its registration must use LossBoardArgs.
void BM_UnsolvableSet(benchmark::State& state) {
    RunGenerator(state, Unsolvable(), LossBoards());
}

// ---- The literal form of the same refills ----

std::vector<Shape> WithoutSimpleShapes(std::vector<Shape> shapes, const ShapeGrids& grids) {
    // Counts the filled cells of each shape's grid and drops the shape at or below the limit: rows
    // 11 and 10 make three squares, so that shape goes if the limit is three or more. Repeated
    // shapes are judged one by one and the rest keep their order. Each listed shape needs a grid,
    // since the pointer is read without a check.
    std::erase_if(shapes, [&](Shape shape) {
        const auto& grid = grids[static_cast<std::size_t>(shape)];
        int squares = 0;
        for (const auto& row : *grid) {
            squares += static_cast<int>(std::count(row.begin(), row.end(), true));
        }
        return squares <= BlockSetGenerator::SimpleShapeMaxSquares;
    });
    return shapes;
}

// Draws one random key per entry and sorts by key. Shapes A, B, C with keys 7, 2, 7 come out as B,
// A, C: the stable sort leaves equal keys in their first order. A list of n entries uses n draws,
// so adding or moving a call changes the numbers that later steps get.
std::vector<Shape> Shuffled(std::vector<Shape> shapes, IRandomSource& random) {
    std::vector<std::pair<std::int32_t, Shape>> keyed;
    for (Shape shape : shapes) {
        keyed.emplace_back(random.Next(), shape);
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < keyed.size(); ++i) {
        shapes[i] = keyed[i].second;
    }
    return shapes;
}

// The board is turned into its literal form once, before the loop, so that conversion is not in
// the figure.
void BM_LiteralSolvableSet(benchmark::State& state) {
    static QuietLog quiet;
    KindSetup& setup = Solvable();
    const GeneratorBoard& named = AllBoards()[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(named.Name);
    const LiteralBoard board = LiteralBlockSetSearch::ToLiteral(named.Board);
    SeededRandomSource random(1234);
    ProbabilitiesBasedBlockShapesProvider provider(setup.Config, random, [] { return Score; });
    for (auto _ : state) {
        auto found = LiteralBlockSetSearch::FindSolvableByDrawing(
            board, setup.Grids, [&] { return provider.GetNextShape(Score); },
            BlockSetGenerator::MaxSolvableSearchDraws);
        // Only when the limited drawing finds no set does the search over a shuffled list of the
        // drawable shapes run. Its cost therefore counts only in the iterations that need it.
        if (!found) {
            const std::vector<Shape> drawable = Shuffled(provider.GetDrawableShapes(Score), random);
            found = LiteralBlockSetSearch::FindSolvableExhaustively(board, setup.Grids, drawable);
        }
        benchmark::DoNotOptimize(found);
    }
}

void BM_LiteralUnsolvableSet(benchmark::State& state) {
    static QuietLog quiet;
    KindSetup& setup = Unsolvable();
    const GeneratorBoard& named = LossBoards()[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(named.Name);
    const LiteralBoard board = LiteralBlockSetSearch::ToLiteral(named.Board);
    SeededRandomSource random(1234);
    ProbabilitiesBasedBlockShapesProvider provider(setup.Config, random, [] { return Score; });
    for (auto _ : state) {
        // If the provider has no list, the empty one stands in: nothing is tested for fit and the
        // search below gets no candidates.
        const std::vector<Shape> possible = WithoutSimpleShapes(
            provider.GetPossibleShapes(Score).value_or(std::vector<Shape>{}), setup.Grids);
        std::vector<Shape> doesNotFit;
        // Shuffled before the filter, so the shapes without a place are in random order too.
        // Repeats stay in and are tested again.
        for (Shape shape : Shuffled(possible, random)) {
            if (!LiteralBlockSetSearch::Fits(board, setup.Grids, shape)) {
                doesNotFit.push_back(shape);
            }
        }
        // A second, separate shuffle of the full list. Shapes that do not fit are therefore among
        // the candidates as well.
        const std::vector<Shape> candidates = Shuffled(possible, random);
        benchmark::DoNotOptimize(doesNotFit.empty()
                                     ? LiteralBlockSetSearch::FindUnsolvableWithoutShapeThatDoesNotFit(
                                           board, setup.Grids, candidates)
                                     : LiteralBlockSetSearch::FindUnsolvableWithShapeThatDoesNotFit(
                                           board, setup.Grids, doesNotFit, candidates));
    }
}

// ---- The forced-loss search alone, on identical lists ----

struct SearchCase {
    // Entries with no place on the board, repeats included. When it is empty, the benches take the
    // search that works without such a shape.
    std::vector<Shape> DoesNotFit;
    // The whole list of possible shapes in an order of its own, including those in DoesNotFit.
    std::vector<Shape> Candidates;
};

// With the fixed seed, both search benches get the same 16 cases for the same board. The possible
// shapes are asked for once, so the cases differ only in order: DoesNotFit holds the same entries
// in each, and all 16 take the same one of the two searches.
std::vector<SearchCase> SearchCases(const TrialBoard& board, const ShapeMasks& masks) {
    KindSetup& setup = Unsolvable();
    SeededRandomSource random(99);
    ProbabilitiesBasedBlockShapesProvider provider(setup.Config, random, [] { return Score; });
    const std::vector<Shape> possible =
        WithoutSimpleShapes(provider.GetPossibleShapes(Score).value_or(std::vector<Shape>{}), setup.Grids);
    std::vector<SearchCase> cases(16);
    for (SearchCase& searchCase : cases) {
        for (Shape shape : Shuffled(possible, random)) {
            if (!BlockSetSearch::Fits(board, masks.Table, shape)) {
                searchCase.DoesNotFit.push_back(shape);
            }
        }
        searchCase.Candidates = Shuffled(possible, random);
    }
    return cases;
}

// Takes the fastest of the repeats for each list, then the slowest of those. Timings of 5, 3, 4
// and 9, 7, 8 give bests of 3 and 7, so the result is 7. The minimum drops delays that hit a
// single repeat, while the maximum keeps the hardest list. `repeats` must be at least 1, or the
// starting 1e18 is returned; no cases give 0.
template <class Search>
double WorstMicroseconds(const std::vector<SearchCase>& cases, int repeats, Search&& search) {
    double worst = 0.0;
    for (const SearchCase& searchCase : cases) {
        double best = 1e18;
        for (int i = 0; i < repeats; ++i) {
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(search(searchCase));
            best = std::min(
                best,
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        }
        worst = std::max(worst, best);
    }
    return worst;
}

void BM_UnsolvableSearch(benchmark::State& state) {
    const GeneratorBoard& named = LossBoards()[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(named.Name);
    const ShapeMasks masks(Unsolvable().Grids);
    const std::vector<SearchCase> cases = SearchCases(named.Board, masks);
    // Captures by reference and serves both the timed loop and the worst-case pass, so the two
    // measure the same call.
    const auto search = [&](const SearchCase& c) {
        return c.DoesNotFit.empty()
                   ? BlockSetSearch::FindUnsolvableWithoutShapeThatDoesNotFit(named.Board, masks.Table,
                                                                              c.Candidates)
                   : BlockSetSearch::FindUnsolvableWithShapeThatDoesNotFit(named.Board, masks.Table,
                                                                           c.DoesNotFit, c.Candidates);
    };
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(search(cases[next]));
        // Goes round the lists, from 15 back to 0, so the mean time covers them nearly evenly: 20
        // iterations run lists 0 to 3 twice and the others once.
        next = (next + 1) % cases.size();
    }
    // Runs after the loop and so does not add to the benchmark's own time. Each list is timed five
    // times.
    state.counters["worst_us"] = WorstMicroseconds(cases, 5, search);
}

void BM_LiteralUnsolvableSearch(benchmark::State& state) {
    const GeneratorBoard& named = LossBoards()[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(named.Name);
    // The masks serve only to build the cases, so that they match those of BM_UnsolvableSearch.
    // The timed search works on the grids and the literal board.
    const ShapeMasks masks(Unsolvable().Grids);
    const ShapeGrids& grids = Unsolvable().Grids;
    const std::vector<SearchCase> cases = SearchCases(named.Board, masks);
    const LiteralBoard board = LiteralBlockSetSearch::ToLiteral(named.Board);
    const auto search = [&](const SearchCase& c) {
        return c.DoesNotFit.empty()
                   ? LiteralBlockSetSearch::FindUnsolvableWithoutShapeThatDoesNotFit(board, grids,
                                                                                     c.Candidates)
                   : LiteralBlockSetSearch::FindUnsolvableWithShapeThatDoesNotFit(board, grids, c.DoesNotFit,
                                                                                  c.Candidates);
    };
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(search(cases[next]));
        next = (next + 1) % cases.size();
    }
    // Each list is timed once, so a delay during that one run stays in the figure, unlike with the
    // best of five above.
    state.counters["worst_us"] = WorstMicroseconds(cases, 1, search);
}

// Registers one run per board, with the board's index as the argument. Apply calls this while the
// static registrations below are set up.
void AllBoardArgs(benchmark::internal::Benchmark* bench) {
    for (std::size_t i = 0; i < AllBoards().size(); ++i) {
        bench->Arg(static_cast<std::int64_t>(i));
    }
}
void LossBoardArgs(benchmark::internal::Benchmark* bench) {
    for (std::size_t i = 0; i < LossBoards().size(); ++i) {
        bench->Arg(static_cast<std::int64_t>(i));
    }
}

// The board list given to Apply must be the one the bench indexes; a longer list would lead to
// reads past the end.
BENCHMARK(BM_NormalSet)->Apply(AllBoardArgs)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SolvableSet)->Apply(AllBoardArgs)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LiteralSolvableSet)->Apply(AllBoardArgs)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UnsolvableSet)->Apply(LossBoardArgs)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LiteralUnsolvableSet)->Apply(LossBoardArgs)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UnsolvableSearch)->Apply(LossBoardArgs)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LiteralUnsolvableSearch)->Apply(LossBoardArgs)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
