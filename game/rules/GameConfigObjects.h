#pragma once
// The records of the game's remote configuration values, read by field name with
// DataCache's JSON reader: every JSON key is the field name exactly. A list the text leaves
// out is empty, a number 0, a text empty.
//   "game_config"                 GameConfigObject
//   "revive_config"               ReviveConfigObject
//   "interstitials_probabilities" InterstitialsProbabilitiesConfigObject
// The limits a game_config must respect are checked by GameConfig::FindConfigProblem.
#include "Plinth/Serialization/JsonRecord.h"

#include <cstdint>
#include <string>
#include <vector>

namespace BlockPuzzle {

/// One shape: its code, the name of its square sprite and its 5 by 5 grid, row by row from
/// the top (value k is row k / 5, column k % 5; true is a square).
struct BlockDataEntry {
    std::string shapeId;
    std::string squareSpriteName;
    std::vector<bool> squaresScheme;
    PLINTH_JSON_FIELDS(shapeId, squareSpriteName, squaresScheme)
};

struct ShapeChanceEntry {
    std::string shapeId;
    float chance = 0.0f; ///< the chances of one band are meant to add up to 1
    PLINTH_JSON_FIELDS(shapeId, chance)
};

/// The shape chances that apply from a current score of `scoreFloor` up.
struct ScoreEntry {
    std::int32_t scoreFloor = 0;
    std::vector<ShapeChanceEntry> shapeChances;
    PLINTH_JSON_FIELDS(scoreFloor, shapeChances)
};

/// The two set-kind chances of a level from a current score of `ScoreFloor` up.
struct BlockGenerationSettingsEntry {
    std::int32_t ScoreFloor = 0;
    float SolvableBlockSetGenerationFrequency = 0.0f;
    float ForcedLossFrequency = 0.0f;
    PLINTH_JSON_FIELDS(ScoreFloor, SolvableBlockSetGenerationFrequency, ForcedLossFrequency)
};

struct DifficultyLevel {
    std::string Name;                                ///< levels are found by exact name
    float SolvableBlockSetGenerationFlatRate = 0.0f; ///< used when the level has no settings
    float ForcedLossFlatRate = 0.0f;                 ///< used when the level has no settings
    std::vector<BlockGenerationSettingsEntry> BlockGenerationSettings;
    PLINTH_JSON_FIELDS(Name, SolvableBlockSetGenerationFlatRate, ForcedLossFlatRate, BlockGenerationSettings)
};

struct DifficultyLevelProbability {
    std::string Name;
    float Probability = 0.0f; ///< the probabilities of one entry are meant to add up to 1
    PLINTH_JSON_FIELDS(Name, Probability)
};

/// The level chances that apply from a best score of `BestScoreFloor` up.
struct BestScoreEntry {
    std::int32_t BestScoreFloor = 0;
    std::vector<DifficultyLevelProbability> DifficultyLevelProbabilities;
    PLINTH_JSON_FIELDS(BestScoreFloor, DifficultyLevelProbabilities)
};

struct GameConfigObject {
    std::vector<BlockDataEntry> block_data;
    std::vector<ScoreEntry> block_distribution;
    std::vector<DifficultyLevel> difficulty_levels_data;
    std::vector<BestScoreEntry> difficulty_level_distribution;
    PLINTH_JSON_FIELDS(block_data, block_distribution, difficulty_levels_data, difficulty_level_distribution)
};

struct ReviveConfigObject {
    std::int32_t minimalScoreThreshold = 0;  ///< the least current score at which a revive is offered
    std::int32_t popupShowTimeInSeconds = 0; ///< the revive popup's countdown
    PLINTH_JSON_FIELDS(minimalScoreThreshold, popupShowTimeInSeconds)
};

struct InterstitialsProbabilitiesConfigObject {
    float ShowEndGameInterstitialProbability = 0.8f;
    float ShowOnFocusInterstitialProbability = 0.8f;
    PLINTH_JSON_FIELDS(ShowEndGameInterstitialProbability, ShowOnFocusInterstitialProbability)
};

} // namespace BlockPuzzle
