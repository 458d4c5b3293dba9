/*
 * Deals each refill's three shapes by choosing between a normal, a solvable and an unsolvable set,
 * then building the one chosen. A level must be selected before the chances count for anything;
 * without one they stay at zero. The solvable and unsolvable builders take a trial of the board,
 * fill its mask table shape by shape and hand both to the searches, falling back to a normal set
 * when nothing is found. The forced-loss flag carries a postponed unsolvable set from one refill
 * to the next. The mask storage is shared by all trials, so only one trial may be in use at a
 * time.
 */
#include "game/rules/BlockSetGenerator.h"

#include "Plinth/Debug.h"
#include "game/rules/BoardController.h"
#include "game/rules/GameConfig.h"
#include "game/rules/Utils.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace BlockPuzzle {

namespace {

// The draws for the level and for the kind of set start above zero because they are compared with
// `<=`: a chance of 0 can then never be met.
constexpr float MinSetKindDraw = 0.01f;

// Puts the highest floor first, so a reader can stop at the first floor not above its value: with
// floors 1000, 500 and 0, a score of 700 stops at 500. The sort is stable, so of two entries with
// the same floor the one listed first is used.
template <class Entry, class Floor>
void SortByFloorDescending(std::vector<Entry>& entries, Floor floor) {
    std::stable_sort(entries.begin(), entries.end(),
                     [&](const Entry& a, const Entry& b) { return floor(a) > floor(b); });
}

} // namespace

BlockSetGenerator::BlockSetGenerator(BlockSetGeneratorDef def)
    : _gameConfig(def.Config != nullptr ? *def.Config : GameConfig::Instance()),
      _random(def.Random != nullptr ? *def.Random : GetGlobalRandomSource()),
      _getCurrentScore(std::move(def.GetCurrentScore)), _getBestScore(std::move(def.GetBestScore)) {
    // The provider's callback and the update handler below both hold `this`, so the generator must
    // stay at one address while they can be called.
    _blockShapesProvider = std::make_unique<ProbabilitiesBasedBlockShapesProvider>(
        _gameConfig, _random, [this] { return GetCurrentScore(); });
    LoadDifficultyLevelsData();
    LoadDifficultyLevelsDistribution();
    _configUpdatedSubscription = _gameConfig.OnConfigUpdated().Subscribe([this] { OnGameConfigUpdated(); });
}

void BlockSetGenerator::LoadConfig() {
    LoadDifficultyLevelsData();
    LoadDifficultyLevelsDistribution();
}

void BlockSetGenerator::LoadDifficultyLevelsData() {
    auto levels = _gameConfig.GetDifficultyLevelsData();
    // Only a missing list keeps the old levels; a list that is present but empty replaces them.
    if (!levels) {
        return;
    }
    for (DifficultyLevel& level : *levels) {
        SortByFloorDescending(level.BlockGenerationSettings,
                              [](const BlockGenerationSettingsEntry& entry) { return entry.ScoreFloor; });
    }
    _difficultyLevels = std::move(*levels);
}

void BlockSetGenerator::LoadDifficultyLevelsDistribution() {
    auto distribution = _gameConfig.GetDifficultyLevelsDistribution();
    if (!distribution) {
        return;
    }
    SortByFloorDescending(*distribution, [](const BestScoreEntry& entry) { return entry.BestScoreFloor; });
    _difficultyLevelProbabilities = std::move(*distribution);
}

void BlockSetGenerator::SelectDifficultyLevel() {
    const std::int32_t bestScore = _getBestScore ? _getBestScore() : 0;
    // One number picks the level by running sum. With probabilities 0.2, 0.5 and 0.3, a draw of
    // 0.6 passes 0.2 and stops at 0.7, the second item. If they add up to only 0.9, a draw of 0.95
    // names none.
    const float r = _random.Range(MinSetKindDraw, 1.0f);
    std::string name;
    for (const BestScoreEntry& entry : _difficultyLevelProbabilities) {
        if (entry.BestScoreFloor > bestScore) {
            continue;
        }
        // Only the first entry that applies is used.
        float sum = 0.0f;
        for (const DifficultyLevelProbability& item : entry.DifficultyLevelProbabilities) {
            sum += item.Probability;
            if (r <= sum) {
                name = item.Name;
                break;
            }
        }
        break;
    }
    // The order matters: the drawn name is tried first, and only when it matches nothing do the
    // other two tests decide whether the first level is needed. With no levels loaded there is
    // still no current level afterwards.
    if (SetDifficultyLevel(name) || _currentDifficultyLevel || _difficultyLevels.empty()) {
        // A draw that names no level leaves the current one.
        return;
    }
    // Only the very first choice may find no level; a game cannot be dealt without one.
    Plinth::Debug::LogWarning("BlockSetGenerator: no difficulty level drawn for best score " +
                              std::to_string(bestScore) + " and none chosen before; using the first level");
    // The name passed is a view into the list; that is fine because the call changes only the
    // separate current-level copy, not the list.
    SetDifficultyLevel(_difficultyLevels.front().Name);
}

bool BlockSetGenerator::SetDifficultyLevel(std::string_view difficultyLevelName) {
    for (const DifficultyLevel& level : _difficultyLevels) {
        if (level.Name == difficultyLevelName) {
            _currentDifficultyLevel = level;
            Plinth::Debug::Log("Setting difficulty level to " + level.Name);
            return true;
        }
    }
    return false;
}

std::string BlockSetGenerator::GetCurrentDifficultyLevelName() const {
    return _currentDifficultyLevel ? _currentDifficultyLevel->Name : std::string();
}

std::int32_t BlockSetGenerator::GetCurrentScore() const {
    return _getCurrentScore ? _getCurrentScore() : 0;
}

// Decides in a fixed order: a postponed loss, then the loss chance, then the solvable chance, then
// a normal set. With a loss chance of 0.1 and a solvable chance of 0.5, draws of 0.4 and 0.3 give
// a solvable set, while a first draw of 0.05 tries a loss whatever the second is.
std::vector<Shape> BlockSetGenerator::GenerateBlockSet(const BoardController& boardController,
                                                       const SquaresStatesLookup& grids) {
    _debugDifficultyLevelName = GetCurrentDifficultyLevelName();
    // Recorded before the flag is cleared below, so the panel shows what this refill started with.
    _debugIsForcedLossRequired = _isForcedLossRequired;
    const std::int32_t score = GetCurrentScore();

    if (_isForcedLossRequired) {
        Plinth::Debug::Log("Forced loss is required. Generating Unsolvable block set.");
        // Cleared before the call, not after: the builder sets the flag again when it has to
        // postpone, and clearing it later would lose that.
        _isForcedLossRequired = false;
        return GenerateUnsolvableBlockSet(boardController, grids);
    }

    // Both numbers are drawn before either is tested, so the debug fields hold both and the first
    // outcome does not change how many are taken here.
    const float r1 = _random.Range(MinSetKindDraw, 1.0f);
    const float r2 = _random.Range(MinSetKindDraw, 1.0f);

    float solvableChance = 0.0f;
    float lossChance = 0.0f;
    if (_currentDifficultyLevel) {
        const DifficultyLevel& level = *_currentDifficultyLevel;
        // Settings by score take precedence; the flat rates count only when that list is empty. If
        // every floor is above the score, both chances stay 0 and the set is normal.
        if (!level.BlockGenerationSettings.empty()) {
            for (const BlockGenerationSettingsEntry& entry : level.BlockGenerationSettings) {
                if (entry.ScoreFloor <= score) {
                    solvableChance = entry.SolvableBlockSetGenerationFrequency;
                    lossChance = entry.ForcedLossFrequency;
                    break;
                }
            }
        } else {
            solvableChance = level.SolvableBlockSetGenerationFlatRate;
            lossChance = level.ForcedLossFlatRate;
        }
    }

    _debugForcedLossChance = lossChance;
    _debugSolvableBlockSetChance = solvableChance;
    _debugRandomNumberForForcedLoss = r1;
    _debugRandomNumberForSolvableBlockSet = r2;
    _debugBfsChance = _blockShapesProvider->GetShapeChance("9", score);

    if (r1 <= lossChance) {
        // "Tried", because the builder may return a normal set instead and postpone the loss.
        _debugGenerationResult = "Tried to generate unsolvable block set";
        return GenerateUnsolvableBlockSet(boardController, grids);
    }
    if (r2 <= solvableChance) {
        _debugGenerationResult = "Solvable block set generated";
        return GenerateSolvableBlockSet(boardController, grids);
    }
    _debugGenerationResult = "Normal block set generated";
    return GenerateNormalBlockSet();
}

std::vector<Shape> BlockSetGenerator::GetSolvableBlockSet(const BoardController& boardController,
                                                          const SquaresStatesLookup& grids) {
    return GenerateSolvableBlockSet(boardController, grids);
}

DebugInfo BlockSetGenerator::GetDebugInfo() const {
    DebugInfo info;
    info.difficultyLevelName = _debugDifficultyLevelName;
    info.isForcedLossRequired = _debugIsForcedLossRequired;
    info.forcedLossChance = _debugForcedLossChance;
    info.solvableBlockSetChance = _debugSolvableBlockSetChance;
    info.randomNumberForForcedLoss = _debugRandomNumberForForcedLoss;
    info.randomNumberForSolvableBlockSet = _debugRandomNumberForSolvableBlockSet;
    info.bfsChance = _debugBfsChance;
    info.generationResult = _debugGenerationResult;
    return info;
}

BlockSetGenerator::Trial BlockSetGenerator::MakeTrial(const BoardController& boardController) {
    // The trial board is the game board's occupancy: cells occupied without a picture stay
    // occupied and never complete a line, as on the game board.
    const Board& board = boardController.GetBoard();
    Trial trial;
    trial.Board = {board.GetOccupiedMask(), board.GetSquaresMask(), board.GetSize()};
    // The new trial starts with an empty mask table, so the looked-up marks must start over too; a
    // mark left from the last refill would make EnsureMask skip the shape and leave its entry
    // empty.
    _maskLookedUp.fill(false);
    return trial;
}

void BlockSetGenerator::EnsureMask(Trial& trial, Shape shape, const SquaresStatesLookup& grids) {
    const auto value = static_cast<int>(shape);
    if (value < 0 || value >= ShapeValuesCount) {
        return;
    }
    const auto slot = static_cast<std::size_t>(value);
    if (_maskLookedUp[slot]) {
        return;
    }
    // Marked before the lookup, so a shape without block data is also asked for only once per
    // trial.
    _maskLookedUp[slot] = true;
    std::optional<SquaresGrid> grid = grids ? grids(shape) : std::nullopt;
    if (!grid) {
        trial.Masks[slot] = nullptr;
        return;
    }
    _maskStorage[slot] = ShapeMask(*grid, trial.Board.Size);
    // The pointer leads into the generator's fixed array, not into the trial, so it holds while
    // other masks are added and when the trial is returned by value. The next trial overwrites the
    // storage.
    trial.Masks[slot] = &_maskStorage[slot];
}

std::vector<Shape> BlockSetGenerator::GenerateNormalBlockSet() {
    // Without a list from the provider the set is empty, so callers can receive fewer than
    // BlockSetSize shapes.
    return _blockShapesProvider->GetNextShapes(BlockSetSize).value_or(std::vector<Shape>{});
}

std::vector<Shape> BlockSetGenerator::Shuffle(std::vector<Shape> shapes) {
    // One random key per element, sorted stably: equal keys keep their order. The key sits
    // above the element's place in one number, so a plain sort of numbers is that order.
    std::vector<std::uint64_t> keyed;
    keyed.reserve(shapes.size());
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        // The place fills the low 32 bits and is what the loop below reads back. Keys 7, 2 and 7
        // for A, B and C give the order B, A, C: the tie between A and C is settled by place.
        keyed.push_back(static_cast<std::uint64_t>(static_cast<std::uint32_t>(_random.Next())) << 32 | i);
    }
    std::sort(keyed.begin(), keyed.end());
    std::vector<Shape> shuffled;
    shuffled.reserve(shapes.size());
    for (std::uint64_t entry : keyed) {
        shuffled.push_back(shapes[static_cast<std::size_t>(entry & 0xFFFFFFFFu)]);
    }
    return shuffled;
}

std::vector<Shape> BlockSetGenerator::GenerateSolvableBlockSet(const BoardController& boardController,
                                                               const SquaresStatesLookup& grids) {
    const std::int32_t score = GetCurrentScore();
    Trial trial = MakeTrial(boardController);
    // Each drawn shape gets its mask before the search sees it, so only shapes that really come up
    // are looked up.
    const auto draw = [&] {
        const Shape shape = _blockShapesProvider->GetNextShape(score);
        EnsureMask(trial, shape, grids);
        return shape;
    };
    std::optional<ShapeTriple> found =
        BlockSetSearch::FindSolvableByDrawing(trial.Board, trial.Masks, draw, MaxSolvableSearchDraws);
    if (!found) {
        // This search gets a finished list instead of a callback, so every mask has to be in the
        // table before it starts.
        std::vector<Shape> drawable = Shuffle(_blockShapesProvider->GetDrawableShapes(score));
        for (Shape shape : drawable) {
            EnsureMask(trial, shape, grids);
        }
        found = BlockSetSearch::FindSolvableExhaustively(trial.Board, trial.Masks, drawable);
        if (!found) {
            Plinth::Debug::LogWarning("BlockSetGenerator: no three shapes drawable at score " +
                                      std::to_string(score) +
                                      " fit this board in any order; a normal set is given");
            return GenerateNormalBlockSet();
        }
    }
    // Shuffled so that the order in the pool does not give away the order in which the search
    // returned the shapes.
    return Shuffle({found->begin(), found->end()});
}

std::vector<Shape>
BlockSetGenerator::CreateShapesListForUnsolvableBlockSet(Trial& trial, std::int32_t score,
                                                         const SquaresStatesLookup& grids) {
    std::vector<Shape> shapes = _blockShapesProvider->GetPossibleShapes(score).value_or(std::vector<Shape>{});
    // Runs from the back so that erasing an element moves only those already checked. The test
    // comes before the decrement, so the unsigned index ends cleanly at 0 and an empty list makes
    // no pass.
    for (std::size_t i = shapes.size(); i-- > 0;) {
        EnsureMask(trial, shapes[i], grids);
        const ShapeMask* mask = trial.Masks[static_cast<std::size_t>(static_cast<int>(shapes[i]))];
        // A shape without block data counts as having no squares.
        if (mask == nullptr || mask->GetSquaresCount() <= SimpleShapeMaxSquares) {
            shapes.erase(shapes.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    return shapes;
}

std::vector<Shape> BlockSetGenerator::GenerateUnsolvableBlockSet(const BoardController& boardController,
                                                                 const SquaresStatesLookup& grids) {
    Trial trial = MakeTrial(boardController);
    const int size = trial.Board.Size;
    // Masking with AllCells keeps bits outside the board out of the count. On an 8 by 8 board, 30
    // occupied cells leave 34 free, more than 32, and the loss is postponed; 32 occupied cells
    // leave exactly 32 and the search goes ahead.
    const int freeCells = size * size - std::popcount(trial.Board.Occupied & BoardMasks::AllCells(size));
    if (freeCells > size * size / 2) {
        // Makes the next GenerateBlockSet come straight back here without drawing chances, and so
        // on at each refill until a set is found or the flag is cleared from outside.
        _isForcedLossRequired = true;
        return GenerateNormalBlockSet();
    }

    // The list is the same each time it is made for this board and score; only its shuffle
    // is new, so it is made once and shuffled twice.
    const std::vector<Shape> possible =
        CreateShapesListForUnsolvableBlockSet(trial, GetCurrentScore(), grids);
    std::vector<Shape> doesNotFit;
    for (Shape shape : Shuffle(possible)) {
        // Relies on the masks that building the list has already put in the trial.
        if (!BlockSetSearch::Fits(trial.Board, trial.Masks, shape)) {
            doesNotFit.push_back(shape);
        }
    }
    const std::vector<Shape> candidates = Shuffle(possible);
    // A shape that has no place on the board as it stands is used when there is one; otherwise the
    // search has to find three shapes that each fit now but not together.
    const std::optional<ShapeTriple> found =
        doesNotFit.empty()
            ? BlockSetSearch::FindUnsolvableWithoutShapeThatDoesNotFit(trial.Board, trial.Masks, candidates)
            : BlockSetSearch::FindUnsolvableWithShapeThatDoesNotFit(trial.Board, trial.Masks, doesNotFit,
                                                                    candidates);
    if (!found) {
        _isForcedLossRequired = true;
        return GenerateNormalBlockSet();
    }
    return Shuffle({found->begin(), found->end()});
}

} // namespace BlockPuzzle
