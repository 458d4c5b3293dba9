#pragma once
// Shapes drawn by the chances of the game configuration's block distribution for the
// current score (through BlocksProbabilitiesLoader), reloaded on every configuration
// update. The block-set generator's provider. Main thread.
#include "game/rules/BlockShapesProviderBase.h"
#include "game/rules/BlocksProbabilitiesLoader.h"
#include "game/rules/RandomSource.h"
#include "platform/engine/Event.h"

#include <functional>

namespace BlockPuzzle {

class GameConfig;

class ProbabilitiesBasedBlockShapesProvider : public BlockShapesProviderBase {
public:
    /// Draws per shape before a broken distribution (no shape code reachable) is given up
    /// on; then a fallback shape is used.
    static constexpr int MaxDrawsPerShape = 1000;

    /// `gameConfig` and `random` must outlive the provider; `getCurrentScore` gives the
    /// running game's score (the header's). Loads the distribution and follows its updates.
    ProbabilitiesBasedBlockShapesProvider(GameConfig& gameConfig, IRandomSource& random,
                                          std::function<std::int32_t()> getCurrentScore);
    // Its configuration subscription refers to this object.
    ProbabilitiesBasedBlockShapesProvider(const ProbabilitiesBasedBlockShapesProvider&) = delete;
    ProbabilitiesBasedBlockShapesProvider& operator=(const ProbabilitiesBasedBlockShapesProvider&) = delete;

    /// Reads the score once and draws `shapesCount` shapes for it.
    std::optional<std::vector<Shape>> GetNextShapes(int shapesCount) override;
    /// Draws until the id is a shape code, at most MaxDrawsPerShape times; then logs and
    /// gives the first shape the score can draw (else one it lists, else A).
    Shape GetNextShape(std::int32_t currentScore) override;
    /// The shapes of every band that applies, in band order; ids that are no shape code are
    /// left out, repeated shapes stay.
    std::optional<std::vector<Shape>> GetPossibleShapes(std::int32_t currentScore) override;
    float GetShapeChance(std::string_view shapeString, std::int32_t currentScore) override;
    /// The shapes (once each) that a draw at `currentScore` can give.
    std::vector<Shape> GetDrawableShapes(std::int32_t currentScore) const;

    void LoadConfig() { _loader.Initialize(); }
    void OnGameConfigUpdated() { _loader.Initialize(); }
    BlocksProbabilitiesLoader& GetLoader() { return _loader; }

private:
    Shape GetFallbackShape(std::int32_t currentScore) const;

    BlocksProbabilitiesLoader _loader;
    std::function<std::int32_t()> _getCurrentScore;
    Engine::Subscription _configUpdatedSubscription;
};

} // namespace BlockPuzzle
