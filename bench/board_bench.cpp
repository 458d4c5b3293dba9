// Board rules on masks against the literal cell-by-cell form, on the same fixed boards.
// Each iteration answers one question on the next (board, shape) case of a fixed list.
#include "game/rules/BoardController.h"

#include "tests/support/BoardScenarios/BoardScenarios.h"
#include "tests/support/BoardScenarios/LiteralBoard.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <vector>

namespace {

using namespace BlockPuzzle;
using namespace BlockPuzzle::Testing;

// One set of shapes in two forms: Grids[i] and Masks[i] are the same shape. The literal benchmarks
// read the grids and the mask benchmarks the masks, by the same index, so the two lists must keep
// equal length and order.
struct Shapes {
    std::vector<SquaresGrid> Grids;
    std::vector<ShapeMask> Masks;
};

Shapes MakeShapes(std::vector<SquaresGrid> grids) {
    Shapes shapes;
    for (auto& grid : grids) {
        // The mask has to be built before the next line moves the grid away, or it would be made
        // from a moved-from grid.
        shapes.Masks.emplace_back(grid);
        shapes.Grids.push_back(std::move(grid));
    }
    return shapes;
}

// A dot, a bar of three, a 2 by 2 square, a big corner, a 3 by 3 square and a bar of five.
const Shapes& SingleShapes() {
    // Built on the first call and kept until exit, so the returned reference stays valid and later
    // calls build nothing.
    static const Shapes shapes = MakeShapes({
        GridFromRows({"X"}),
        GridFromRows({"XXX"}),
        GridFromRows({"XX", "XX"}),
        GridFromRows({"XXX", "X..", "X.."}),
        GridFromRows({"XXX", "XXX", "XXX"}),
        GridFromRows({"X", "X", "X", "X", "X"}),
    });
    return shapes;
}

// Pools of three, from easy to place to hard.
const std::vector<Shapes>& Pools() {
    static const std::vector<Shapes> pools{
        MakeShapes({GridFromRows({"XX", "X."}), GridFromRows({"XXX"}), GridFromRows({"X"})}),
        MakeShapes({GridFromRows({"XXX", "XXX", "XXX"}), GridFromRows({"XXXXX"}),
                    GridFromRows({"XXX", "X..", "X.."})}),
        MakeShapes({GridFromRows({".X.", "XXX", ".X."}), GridFromRows({"XX", "XX"}),
                    GridFromRows({"X", "X", "X", "X"})}),
    };
    return pools;
}

// Returns a fresh list on each call, so BoardsWithLines can change its own copy without affecting
// the other benchmarks.
std::vector<BoardState> Boards() {
    std::vector<BoardState> states;
    for (const auto& named : BenchBoards()) {
        states.push_back(named.State);
    }
    return states;
}

// Boards with complete lines for the line search: each fixed board with row 3 and column 4 full.
std::vector<BoardState> BoardsWithLines() {
    std::vector<BoardState> states = Boards();
    for (auto& state : states) {
        // The row and the column cross in one cell, so together they cover 8 + 8 - 1 = 15 cells.
        // The bits go into both masks of the state below.
        const std::uint64_t lines = BoardMasks::Row(8, 3) | BoardMasks::Column(8, 4);
        state.Occupied |= lines;
        state.Squares |= lines;
    }
    return states;
}

// ---- Does one shape fit anywhere ----

void BM_FitsAnywhere(benchmark::State& state) {
    const auto& shapes = SingleShapes();
    std::vector<Board> boards;
    for (const auto& s : Boards()) {
        // The boards are filled before the timed loop, so their setup is not measured.
        boards.emplace_back(8).SetState(s);
    }
    std::size_t b = 0;
    std::size_t s = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(boards[b].GetFittingCorners(shapes.Masks[s]));
        // The shape index runs fastest: six shapes are asked of board 0, the seventh iteration
        // asks shape 0 of board 1, and after the last board the walk starts over. Comparing and
        // resetting keeps a division out of the timed loop.
        if (++s == shapes.Masks.size()) {
            s = 0;
            b = b + 1 == boards.size() ? 0 : b + 1;
        }
    }
}
BENCHMARK(BM_FitsAnywhere);

// Walks the boards and shapes in the same order as BM_FitsAnywhere, so the two times answer the
// same questions and can be compared.
void BM_FitsAnywhere_Literal(benchmark::State& state) {
    const auto& shapes = SingleShapes();
    std::vector<LiteralBoard> boards;
    for (const auto& s : Boards()) {
        boards.push_back(LiteralBoard::FromMasks(s.Occupied, s.Squares));
    }
    std::size_t b = 0;
    std::size_t s = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(boards[b].CanBlockBePlacedOnBoard(shapes.Grids[s]));
        if (++s == shapes.Grids.size()) {
            s = 0;
            b = b + 1 == boards.size() ? 0 : b + 1;
        }
    }
}
BENCHMARK(BM_FitsAnywhere_Literal);

// ---- Does any block of a pool of three fit anywhere (the game over test) ----

void BM_AnyPoolBlockFits(benchmark::State& state) {
    const auto& pools = Pools();
    std::vector<Board> boards;
    for (const auto& s : Boards()) {
        boards.emplace_back(8).SetState(s);
    }
    std::vector<BoardController> controllers;
    for (auto& board : boards) {
        // Controllers are made only once the boards vector has stopped growing, since growth could
        // move the boards they were constructed from.
        controllers.emplace_back(board);
    }
    std::size_t b = 0;
    std::size_t p = 0;
    for (auto _ : state) {
        const auto& masks = pools[p].Masks;
        const BoardController& controller = controllers[b];
        // any_of stops at the first block that fits, so an iteration costs one to three checks,
        // depending on the pool's order. The literal form stops in the same way.
        const bool fits = std::any_of(masks.begin(), masks.end(), [&](const ShapeMask& mask) {
            return controller.CanBlockBePlacedOnBoard(mask);
        });
        benchmark::DoNotOptimize(fits);
        if (++p == pools.size()) {
            p = 0;
            b = b + 1 == boards.size() ? 0 : b + 1;
        }
    }
}
BENCHMARK(BM_AnyPoolBlockFits);

void BM_AnyPoolBlockFits_Literal(benchmark::State& state) {
    const auto& pools = Pools();
    std::vector<LiteralBoard> boards;
    for (const auto& s : Boards()) {
        boards.push_back(LiteralBoard::FromMasks(s.Occupied, s.Squares));
    }
    std::size_t b = 0;
    std::size_t p = 0;
    for (auto _ : state) {
        const auto& grids = pools[p].Grids;
        const LiteralBoard& board = boards[b];
        const bool fits = std::any_of(grids.begin(), grids.end(), [&](const SquaresGrid& grid) {
            return board.CanBlockBePlacedOnBoard(grid);
        });
        benchmark::DoNotOptimize(fits);
        if (++p == pools.size()) {
            p = 0;
            b = b + 1 == boards.size() ? 0 : b + 1;
        }
    }
}
BENCHMARK(BM_AnyPoolBlockFits_Literal);

// ---- Complete lines ----

void BM_CompleteLines(benchmark::State& state) {
    std::vector<Board> boards;
    for (const auto& s : BoardsWithLines()) {
        boards.emplace_back(8).SetState(s);
    }
    std::size_t b = 0;
    for (auto _ : state) {
        // There is no shape here, so each iteration simply moves on to the next board.
        benchmark::DoNotOptimize(boards[b].FindCompleteLines());
        b = b + 1 == boards.size() ? 0 : b + 1;
    }
}
BENCHMARK(BM_CompleteLines);

void BM_CompleteLines_Literal(benchmark::State& state) {
    std::vector<LiteralBoard> boards;
    for (const auto& s : BoardsWithLines()) {
        boards.push_back(LiteralBoard::FromMasks(s.Occupied, s.Squares));
    }
    std::size_t b = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(boards[b].GetCompleteLines());
        b = b + 1 == boards.size() ? 0 : b + 1;
    }
}
BENCHMARK(BM_CompleteLines_Literal);

// ---- Trial placement: restore the snapshot, place at a position, clear the lines ----

struct TrialCase {
    BoardState Snapshot;
    std::vector<int> Position;
};

// Both trial benchmarks take their cases from this list, and the literal board finds the positions
// for both, so they replay identical placements.
std::vector<TrialCase> TrialCases() {
    std::vector<TrialCase> cases;
    const auto& shapes = SingleShapes();
    for (const auto& s : Boards()) {
        const LiteralBoard board = LiteralBoard::FromMasks(s.Occupied, s.Squares);
        for (const auto& grid : shapes.Grids) {
            const auto positions = board.GetPossibleBlockPositions(grid);
            if (!positions.empty()) {
                // Takes the middle position: index 2 of five, index 0 of one. A shape that fits
                // nowhere on a board adds no case.
                cases.push_back({s, positions[positions.size() / 2]});
            }
        }
    }
    return cases;
}

void BM_TrialPlacement(benchmark::State& state) {
    const auto cases = TrialCases();
    std::vector<std::uint64_t> cells;
    for (const auto& c : cases) {
        std::uint64_t mask = 0;
        for (int i : c.Position) {
            // Sets one bit per cell index, so cells 0, 1 and 8 give 0x103. The one must be 64 bits
            // wide because indexes on an 8 by 8 board reach 63. Done ahead of the loop, so the
            // conversion is not timed.
            mask |= std::uint64_t{1} << i;
        }
        cells.push_back(mask);
    }
    Board board(8);
    BoardController controller(board);
    std::size_t k = 0;
    for (auto _ : state) {
        // Each trial starts from its own snapshot, whatever the previous one left on the board.
        // The restore is timed here and in the literal form alike.
        board.SetState(cases[k].Snapshot);
        benchmark::DoNotOptimize(controller.EmulateBlockPlacement(cells[k]));
        k = k + 1 == cases.size() ? 0 : k + 1;
    }
}
BENCHMARK(BM_TrialPlacement);

void BM_TrialPlacement_Literal(benchmark::State& state) {
    const auto cases = TrialCases();
    std::vector<std::vector<LiteralCell>> snapshots;
    for (const auto& c : cases) {
        snapshots.push_back(LiteralBoard::FromMasks(c.Snapshot.Occupied, c.Snapshot.Squares).Cells);
    }
    LiteralBoard board(8);
    std::size_t k = 0;
    for (auto _ : state) {
        // Overwrites the cells in place, without allocating. The board must already hold at least
        // as many cells as the snapshot, which is why it is created at the full size of 8.
        std::copy(snapshots[k].begin(), snapshots[k].end(), board.Cells.begin());
        benchmark::DoNotOptimize(board.EmulateBlockPlacement(cases[k].Position));
        k = k + 1 == cases.size() ? 0 : k + 1;
    }
}
BENCHMARK(BM_TrialPlacement_Literal);

} // namespace

BENCHMARK_MAIN();
