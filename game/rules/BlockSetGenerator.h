#pragma once
// Decides the three shapes offered at each refill of the pool. A set is normal (drawn shape
// by shape from the score's chances), solvable (three shapes that fit in some order on the
// current board) or unsolvable (three that fit in no order: the game ends unless the player
// revives). How often each kind comes is set by the difficulty level drawn at each new game
// from the best score; an unsolvable set is attempted only on a board at most half free,
// otherwise it is postponed to the next refill (the forced-loss flag).
//
// Every trial runs on the masks of a copy of the board, so the game board is only read.
// The searches are bounded: the solvable one draws at most MaxSolvableSearchDraws shapes,
// then searches every shape the score can draw, then gives a normal set; the unsolvable ones
// are finite by nature and reuse each trial answer. Main thread.
#include "game/rules/BlockSetGeneratorSearch.h"
#include "game/rules/GameConfigObjects.h"
#include "game/rules/ProbabilitiesBasedBlockShapesProvider.h"
#include "game/rules/RandomSource.h"
#include "game/rules/Shape.h"
#include "game/rules/ShapeMask.h"
#include "game/rules/SquaresGrid.h"
#include "platform/engine/Event.h"

#include <array>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace BlockPuzzle {

class BoardController;
class GameConfig;

/// What the generator reads besides the board. Not kept after construction except as
/// described per field.
struct BlockSetGeneratorDef {
    /// Null: GameConfig::Instance(). Kept; must outlive the generator.
    GameConfig* Config = nullptr;
    /// Null: the global source. Kept; must outlive the generator.
    IRandomSource* Random = nullptr;
    /// The running game's score (the header's); 0 when empty. Kept.
    std::function<std::int32_t()> GetCurrentScore;
    /// The best score (the score manager's); 0 when empty. Kept.
    std::function<std::int32_t()> GetBestScore;
};

/// The generator's last decision, for the debug panel.
struct DebugInfo {
    std::string difficultyLevelName;
    bool isForcedLossRequired = false;
    float forcedLossChance = 0.0f;
    float solvableBlockSetChance = 0.0f;
    float randomNumberForForcedLoss = 0.0f;
    float randomNumberForSolvableBlockSet = 0.0f;
    float bfsChance = 0.0f;
    std::string generationResult;
    std::optional<std::string> remoteConfigVariation;
};

/// The trimmed squares grid of a shape from the pool's block data (the pool controller's
/// GetSquaresStates); none when the block data lacks the shape.
using SquaresStatesLookup = std::function<std::optional<SquaresGrid>(Shape)>;

/// Anything that answers GetSquaresStates(shape) like the pool controller.
template <class T>
concept SquaresStatesSource = requires(T& source, Shape shape) {
    { source.GetSquaresStates(shape) } -> std::convertible_to<std::optional<SquaresGrid>>;
};

class BlockSetGenerator {
public:
    static constexpr int BlockSetSize = 3;
    /// Shape draws of the solvable search before it turns to searching every shape.
    static constexpr int MaxSolvableSearchDraws = 64;
    /// Grids of this many squares or fewer never go into an unsolvable set.
    static constexpr int SimpleShapeMaxSquares = 2;

    /// Makes the provider, loads the levels and follows configuration updates. No level is
    /// selected yet.
    explicit BlockSetGenerator(BlockSetGeneratorDef def = {});
    BlockSetGenerator(const BlockSetGenerator&) = delete;
    BlockSetGenerator& operator=(const BlockSetGenerator&) = delete;

    /// Reloads the levels and their distribution (the current level stays as it is).
    void LoadConfig();
    void OnGameConfigUpdated() { LoadConfig(); }
    /// The configuration's levels, each one's settings sorted by floor from highest down;
    /// without a list the levels read before are kept.
    void LoadDifficultyLevelsData();
    /// The configuration's best-score entries sorted by floor from highest down; without a
    /// list the entries read before are kept.
    void LoadDifficultyLevelsDistribution();

    /// Draws the level for a new game from the best score. When the draw names no level
    /// (chances that add up to less than the draw, no entry for the best score), the current
    /// level stays; only when there is none yet the first level is used, with a log line.
    void SelectDifficultyLevel();
    /// The first level named exactly `difficultyLevelName` becomes current (logged); false,
    /// nothing changed, when no level has that name.
    bool SetDifficultyLevel(std::string_view difficultyLevelName);
    /// The current level's name; empty while there is none.
    std::string GetCurrentDifficultyLevelName() const;

    /// The next set for the pool, by the current level's chances.
    std::vector<Shape> GenerateBlockSet(const BoardController& boardController,
                                        const SquaresStatesLookup& grids);
    /// A set that fits in some order, on demand (the revive refill); the forced-loss flag
    /// and the debug fields are left alone.
    std::vector<Shape> GetSolvableBlockSet(const BoardController& boardController,
                                           const SquaresStatesLookup& grids);

    template <SquaresStatesSource Pool>
    std::vector<Shape> GenerateBlockSet(const BoardController& boardController, Pool& blockPoolController) {
        return GenerateBlockSet(boardController, Lookup(blockPoolController));
    }
    template <SquaresStatesSource Pool>
    std::vector<Shape> GetSolvableBlockSet(const BoardController& boardController,
                                           Pool& blockPoolController) {
        return GetSolvableBlockSet(boardController, Lookup(blockPoolController));
    }

    DebugInfo GetDebugInfo() const;

    ProbabilitiesBasedBlockShapesProvider& GetBlockShapesProvider() { return *_blockShapesProvider; }
    const std::vector<DifficultyLevel>& GetDifficultyLevels() const { return _difficultyLevels; }
    const std::vector<BestScoreEntry>& GetDifficultyLevelProbabilities() const {
        return _difficultyLevelProbabilities;
    }
    /// A copy of the level made current; a reload does not change it.
    const std::optional<DifficultyLevel>& GetCurrentDifficultyLevel() const {
        return _currentDifficultyLevel;
    }
    bool IsForcedLossRequired() const { return _isForcedLossRequired; }
    void SetForcedLossRequired(bool required) { _isForcedLossRequired = required; }

private:
    template <class Pool>
    static SquaresStatesLookup Lookup(Pool& pool) {
        return [&pool](Shape shape) -> std::optional<SquaresGrid> { return pool.GetSquaresStates(shape); };
    }

    // One refill's view of the board and of the shapes' grids.
    struct Trial {
        TrialBoard Board;
        ShapeMaskTable Masks{};
    };
    Trial MakeTrial(const BoardController& boardController);
    /// Makes `shape`'s mask available in the trial (looked up once per refill).
    void EnsureMask(Trial& trial, Shape shape, const SquaresStatesLookup& grids);

    std::vector<Shape> GenerateNormalBlockSet();
    std::vector<Shape> GenerateSolvableBlockSet(const BoardController& boardController,
                                                const SquaresStatesLookup& grids);
    std::vector<Shape> GenerateUnsolvableBlockSet(const BoardController& boardController,
                                                  const SquaresStatesLookup& grids);
    /// The possible shapes without those of SimpleShapeMaxSquares squares or fewer (not yet
    /// shuffled: each list of the search is a new shuffle of it).
    std::vector<Shape> CreateShapesListForUnsolvableBlockSet(Trial& trial, std::int32_t score,
                                                             const SquaresStatesLookup& grids);
    std::vector<Shape> Shuffle(std::vector<Shape> shapes);
    std::int32_t GetCurrentScore() const;

    GameConfig& _gameConfig;
    IRandomSource& _random;
    std::function<std::int32_t()> _getCurrentScore;
    std::function<std::int32_t()> _getBestScore;
    std::unique_ptr<ProbabilitiesBasedBlockShapesProvider> _blockShapesProvider;
    Engine::Subscription _configUpdatedSubscription;

    std::vector<DifficultyLevel> _difficultyLevels;
    std::optional<DifficultyLevel> _currentDifficultyLevel;
    std::vector<BestScoreEntry> _difficultyLevelProbabilities;
    bool _isForcedLossRequired = false;

    // Storage of the trial masks of the refill being made; valid only inside one call.
    std::array<ShapeMask, ShapeValuesCount> _maskStorage{};
    std::array<bool, ShapeValuesCount> _maskLookedUp{};

    std::string _debugDifficultyLevelName;
    bool _debugIsForcedLossRequired = false;
    float _debugForcedLossChance = 0.0f;
    float _debugSolvableBlockSetChance = 0.0f;
    float _debugRandomNumberForForcedLoss = 0.0f;
    float _debugRandomNumberForSolvableBlockSet = 0.0f;
    float _debugBfsChance = 0.0f;
    std::string _debugGenerationResult;
};

} // namespace BlockPuzzle
