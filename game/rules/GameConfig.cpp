/*
 * Turns remote configuration texts into checked records and hands their contents to the game. Load
 * fetches the texts; "game_config" goes through ReadGameConfig, which parses it and runs
 * FindConfigProblem, and the result either replaces the current record or goes to
 * KeepLastGoodConfig, which picks a fallback by where the current record came from. The other
 * three values are only parsed, with no limits checked. The getters read the stored records, so
 * they give nothing or default numbers until a load has filled them. The ready event runs the same
 * load again and then tells the subscribers.
 */
#include "game/rules/GameConfig.h"

#include "Plinth/DataCache.h"
#include "Plinth/Debug.h"
#include "Plinth/Modules/RemoteConfig/IRemoteConfigSystem.h"
#include "Plinth/Modules/RemoteConfig/RemoteConfigDefaults.h"
#include "Plinth/Modules/RemoteConfig/RemoteConfigSystem.h"
#include "game/rules/BlockPool.h"
#include "game/rules/Utils.h"

#include <cmath>
#include <exception>
#include <set>

namespace BlockPuzzle {

namespace {

using Plinth::Modules::RemoteConfig::IRemoteConfigSystem;

// NaN and the infinities are refused along with numbers out of range. The upper limit is
// MaxChance, so 1.0005 passes and 1.01 does not.
bool IsChance(float value) {
    return std::isfinite(value) && value >= 0.0f && value <= GameConfig::MaxChance;
}

// Completes messages such as "has a chance that is not a number from 0 to 1"; the limit applied is
// MaxChance, slightly above the 1 that the text names.
constexpr const char* NotAChance = "that is not a number from 0 to 1";

// A "game_config" text read and checked: the record, and why it can't be played (empty
// when it can). The record is kept when it parsed, also when it is unusable.
struct ReadConfig {
    // Without a value when the text did not parse or was a JSON null; an empty Problem therefore
    // means that a value is here.
    std::optional<GameConfigObject> Record;
    std::string Problem;
};

// Declared ahead of its definition further down, where the unnamed namespace is opened again;
// within one source file both blocks are the same namespace.
ReadConfig ReadGameConfig(const std::string& text);

// Gives nothing both for a text that fails to parse and for one that parses as null, but logs only
// the failure. The old value survives because the callers assign only when a record comes back.
template <class T>
std::optional<T> ParseRecord(const std::string& text, std::string_view key) {
    try {
        return Plinth::DataCache::Deserialize<std::optional<T>>(text);
    } catch (const std::exception& error) {
        Plinth::Debug::LogError("GameConfig: could not read \"" + std::string(key) + "\" (" + error.what() +
                                "); the previous value is kept");
        return std::nullopt;
    }
}

// Stops at the first bad entry. On success `configured` holds the shapes that a distribution may
// name, so this has to run before FindDistributionProblem; two entries of the same shape leave one
// element in the set.
std::optional<std::string> FindBlockDataProblem(const GameConfigObject& config, std::set<Shape>& configured) {
    for (std::size_t i = 0; i < config.block_data.size(); ++i) {
        const BlockDataEntry& entry = config.block_data[i];
        const std::string where = "block_data[" + std::to_string(i) + "] (\"" + entry.shapeId + "\")";
        // Checked before the loop below, which indexes 25 values without a bounds check. A longer
        // scheme passes.
        if (entry.squaresScheme.size() < static_cast<std::size_t>(GameConfig::SchemeValuesCount)) {
            return where + " has " + std::to_string(entry.squaresScheme.size()) +
                   " scheme values instead of 25";
        }
        bool hasSquare = false;
        // Looks at the first 25 values only: a scheme of 30 whose single square is value 27 counts
        // as having no square.
        for (int k = 0; k < GameConfig::SchemeValuesCount; ++k) {
            hasSquare = hasSquare || entry.squaresScheme[static_cast<std::size_t>(k)];
        }
        if (!hasSquare) {
            return where + " has no square";
        }
        if (!Utils::IsValidSpriteName(entry.squareSpriteName)) {
            return where + " has a sprite name that is not letters, digits, '_' and '-'";
        }
        // A code that is no shape is never asked for; it does no harm.
        if (const Shape shape = Utils::GetShapeFromString(entry.shapeId); shape != Shape::Invalid) {
            configured.insert(shape);
        }
    }
    return std::nullopt;
}

// Works in two passes: the first checks each band's entries by themselves, the second asks whether
// a draw can succeed at each band's floor. The second relies on the first having refused negative
// and non-finite chances.
std::optional<std::string> FindDistributionProblem(const GameConfigObject& config,
                                                   const std::set<Shape>& configured) {
    bool hasFloorZero = false;
    for (std::size_t i = 0; i < config.block_distribution.size(); ++i) {
        const ScoreEntry& entry = config.block_distribution[i];
        // A negative floor also covers score 0, so it satisfies the rule as well.
        hasFloorZero = hasFloorZero || entry.scoreFloor <= 0;
        for (const ShapeChanceEntry& item : entry.shapeChances) {
            const std::string where =
                "block_distribution[" + std::to_string(i) + "] (\"" + item.shapeId + "\")";
            if (!IsChance(item.chance)) {
                return where + " has a chance " + NotAChance;
            }
            const Shape shape = Utils::GetShapeFromString(item.shapeId);
            if (shape == Shape::Invalid) {
                return where + " is not a shape code";
            }
            // `configured` comes from the block data pass, so a valid shape code without an entry
            // there is refused here rather than when the shape is dealt.
            if (!configured.contains(shape)) {
                return where + " names a shape without usable block_data";
            }
        }
    }
    if (!hasFloorZero) {
        return std::string("block_distribution has no band from score 0");
    }
    // A draw at a score ends in a band whose chances reach the drawn number; at least one
    // band that applies must have chances above 0, or every draw fails.
    for (const ScoreEntry& band : config.block_distribution) {
        // The largest chance total among the bands whose floor is at or below this one. With
        // floors 0 (0.4 and 0.6) and 100 (all 0), the band at 100 gets 1.0 from the lower band and
        // passes; with the two lists swapped, the band at 0 gets 0 and is reported. Floors are
        // compared by value, so the order of the bands in the list does not matter.
        float best = 0.0f;
        for (const ScoreEntry& other : config.block_distribution) {
            if (other.scoreFloor > band.scoreFloor) {
                continue;
            }
            // Chances are 0 or more by now, so a total above 0 proves that at least one shape can
            // be drawn.
            float total = 0.0f;
            for (const ShapeChanceEntry& item : other.shapeChances) {
                total += item.chance;
            }
            best = std::max(best, total);
        }
        if (!(best > 0.0f)) {
            return "block_distribution has no chance above 0 from score " + std::to_string(band.scoreFloor);
        }
    }
    return std::nullopt;
}

// All levels are read before the distribution, because the second loop looks up each entry's level
// name in the set that the first loop fills.
std::optional<std::string> FindDifficultyProblem(const GameConfigObject& config) {
    std::set<std::string> names;
    for (std::size_t i = 0; i < config.difficulty_levels_data.size(); ++i) {
        const DifficultyLevel& level = config.difficulty_levels_data[i];
        const std::string where = "difficulty_levels_data[" + std::to_string(i) + "]";
        if (level.Name.empty()) {
            return where + " has no Name";
        }
        // Gathers the flat rates and those of every settings entry into one flag, so a level gives
        // one message however many of its rates are bad. The flat rates are checked even when the
        // level has settings.
        bool numbers =
            IsChance(level.SolvableBlockSetGenerationFlatRate) && IsChance(level.ForcedLossFlatRate);
        for (const BlockGenerationSettingsEntry& settings : level.BlockGenerationSettings) {
            numbers = numbers && IsChance(settings.SolvableBlockSetGenerationFrequency) &&
                      IsChance(settings.ForcedLossFrequency);
        }
        if (!numbers) {
            return where + " (\"" + level.Name + "\") has a rate " + NotAChance;
        }
        names.insert(level.Name);
    }
    bool hasFloorZero = false;
    for (std::size_t i = 0; i < config.difficulty_level_distribution.size(); ++i) {
        const BestScoreEntry& entry = config.difficulty_level_distribution[i];
        hasFloorZero = hasFloorZero || entry.BestScoreFloor <= 0;
        for (const DifficultyLevelProbability& item : entry.DifficultyLevelProbabilities) {
            const std::string where =
                "difficulty_level_distribution[" + std::to_string(i) + "] (\"" + item.Name + "\")";
            // The comparison is exact, so a difference in case or a stray space makes the name
            // unknown.
            if (!names.contains(item.Name)) {
                return where + " names no difficulty level";
            }
            if (!IsChance(item.Probability)) {
                return where + " has a probability " + NotAChance;
            }
        }
    }
    if (!hasFloorZero) {
        return std::string("difficulty_level_distribution has no entry from best score 0");
    }
    return std::nullopt;
}

} // namespace

// Only switches the source: the values already loaded stay, and nothing is subscribed or read
// until Initialize is called. Load alone would read the new source but not listen to it.
void GameConfig::SetRemoteConfigSystem(IRemoteConfigSystem* remoteConfigSystem) {
    // Ready events of the previous source no longer concern this configuration.
    _configReadySubscription.Reset();
    _remoteConfigSystem = remoteConfigSystem;
}

// Looked up on each call instead of being stored, so a module instance that appears later is
// found. The result can be null, and both callers check for it.
IRemoteConfigSystem* GameConfig::GetRemoteConfigSystem() const {
    if (_remoteConfigSystem != nullptr) {
        return _remoteConfigSystem;
    }
    return Plinth::Modules::RemoteConfig::RemoteConfigSystem::Instance();
}

void GameConfig::Initialize() {
    // One subscription is enough: each ready event reloads everything once.
    if (!_configReadySubscription) {
        // With no remote configuration yet, the subscription stays empty and the next Initialize
        // tries again.
        if (IRemoteConfigSystem* remote = GetRemoteConfigSystem()) {
            _configReadySubscription = remote->OnConfigReady().Subscribe([this] { OnRemoteConfigUpdated(); });
        }
    }
    Load();
}

namespace {
// Has four outcomes: a parse error or a null gives a Problem without a Record, a broken limit
// gives both, and a usable text gives a Record alone. Remote and default texts both pass through
// here, so they meet the same limits.
ReadConfig ReadGameConfig(const std::string& text) {
    ReadConfig read;
    try {
        read.Record = Plinth::DataCache::Deserialize<std::optional<GameConfigObject>>(text);
    } catch (const std::exception& error) {
        read.Problem = std::string("is not a valid record (") + error.what() + ")";
        // Returns at once, or the check for a missing record below would replace the parse error
        // with "is null".
        return read;
    }
    if (!read.Record) {
        read.Problem = "is null";
    } else if (const auto problem = GameConfig::FindConfigProblem(*read.Record)) {
        read.Problem = "is not usable (" + *problem + ")";
    }
    return read;
}
} // namespace

// Raises the event after the load so that subscribers read the new values. It is raised even when
// a value was refused and the old one kept, so it does not prove that anything changed.
void GameConfig::OnRemoteConfigUpdated() {
    Plinth::Debug::Log("GameConfig OnRemoteConfigUpdated");
    Load();
    _onConfigUpdated.Raise();
}

void GameConfig::ResetForTesting() {
    _configReadySubscription.Reset();
    _remoteConfigSystem = nullptr;
    _currentConfig.reset();
    _currentConfigSource = ConfigSource::None;
    _reviveConfig.reset();
    _interstitialsProbabilitiesConfig.reset();
    // Creates an empty map, the state of a new object; reset() would leave the value absent, which
    // stands for a load that found no ad values.
    _adsCustomValues.emplace();
}

void GameConfig::Load() {
    IRemoteConfigSystem* remote = GetRemoteConfigSystem();
    if (remote == nullptr) {
        Plinth::Debug::LogError("GameConfig: remote configuration is not available; no remote value was loaded");
        // Takes the path of a missing text, so a first load still gets the defaults'
        // configuration. The other three values stay as they are.
        LoadGameConfig(std::nullopt);
        return;
    }
    const std::optional<std::string> gameConfigText = remote->GetValueString(std::string(GameConfigKey));

    LoadAdsCustomValues(*remote);

    // A missing or empty text is skipped without a log and leaves the earlier record in place.
    if (const auto text = remote->GetValueString(std::string(ReviveConfigKey)); text && !text->empty()) {
        if (auto record = ParseRecord<ReviveConfigObject>(*text, ReviveConfigKey)) {
            _reviveConfig = *record;
        }
    }
    if (const auto text = remote->GetValueString(std::string(InterstitialsProbabilitiesConfigKey));
        text && !text->empty()) {
        if (auto record = ParseRecord<InterstitialsProbabilitiesConfigObject>(
                *text, InterstitialsProbabilitiesConfigKey)) {
            _interstitialsProbabilitiesConfig = *record;
        }
    }

    LoadGameConfig(gameConfigText);
}

// Unlike the revive and interstitial records, a missing or empty text clears the earlier map, and
// a JSON null does too. Only a text that fails to parse keeps it.
void GameConfig::LoadAdsCustomValues(IRemoteConfigSystem& remote) {
    const auto text = remote.GetValueString(std::string(AdsCustomValuesKey));
    if (!text || text->empty()) {
        _adsCustomValues.reset();
        return;
    }
    try {
        // A parse error is thrown before the assignment happens, so the old map is untouched.
        _adsCustomValues =
            Plinth::DataCache::Deserialize<std::optional<std::map<std::string, std::string>>>(*text);
    } catch (const std::exception&) {
        Plinth::Debug::LogError("Couldn't update ads custom values.");
    }
}

void GameConfig::LoadGameConfig(const std::optional<std::string>& text) {
    if (!text || text->empty()) {
        Plinth::Debug::LogError("Could not load game config!");
        // Any other source means that a configuration is already held, and a missing text is no
        // reason to replace it.
        if (_currentConfigSource == ConfigSource::None) {
            KeepLastGoodConfig("there is no \"game_config\"", std::nullopt);
        }
        return;
    }
    ReadConfig read = ReadGameConfig(*text);
    if (!read.Problem.empty()) {
        Plinth::Debug::LogError("Could not parse game config!");
        KeepLastGoodConfig("\"game_config\" " + read.Problem, std::move(read.Record));
        return;
    }
    // An empty Problem guarantees a record here. The record and its source change together:
    // _currentConfig has a value exactly when the source is not None, and KeepLastGoodConfig
    // relies on that. A good remote record replaces one of any source.
    _currentConfig = std::move(read.Record);
    _currentConfigSource = ConfigSource::Remote;
}

void GameConfig::KeepLastGoodConfig(const std::string& reason, std::optional<GameConfigObject> unusable) {
    switch (_currentConfigSource) {
    case ConfigSource::Remote:
        Plinth::Debug::LogError("GameConfig: " + reason + "; the previous configuration is kept");
        return;
    case ConfigSource::Defaults:
        Plinth::Debug::LogError("GameConfig: " + reason + "; the defaults' configuration is kept");
        return;
    // Neither state has a configuration that passed the check, so the defaults are tried, again
    // after each further bad text while an unusable record is in use.
    case ConfigSource::None:
    case ConfigSource::UnusableRemote:
        break;
    }
    if (auto defaults = LoadDefaultConfig()) {
        Plinth::Debug::LogError("GameConfig: " + reason + "; the defaults' configuration is used");
        _currentConfig = std::move(defaults);
        _currentConfigSource = ConfigSource::Defaults;
        return;
    }
    // Present only when the text parsed but broke a limit; a newer unusable record also replaces
    // an older one.
    if (unusable) {
        // Nothing better to fall back on: each user of a broken part meets it as absent or
        // logged, and the game ends when nothing can be dealt.
        Plinth::Debug::LogError("GameConfig: " + reason +
                                " and the defaults have no usable configuration; it is used as it is");
        _currentConfig = std::move(unusable);
        _currentConfigSource = ConfigSource::UnusableRemote;
        return;
    }
    // Reached when the text gave no record at all. A previous configuration can only be an
    // unusable remote one here, since the two good sources returned above.
    Plinth::Debug::LogError("GameConfig: " + reason + " and the defaults have no usable configuration; " +
                            (_currentConfig ? "the previous one is kept" : "there is none"));
}

std::optional<GameConfigObject> GameConfig::LoadDefaultConfig() {
    using Plinth::Modules::RemoteConfig::RemoteConfigDefaults;
    const RemoteConfigDefaults* asset = RemoteConfigDefaults::LoadAsset();
    if (asset == nullptr) {
        return std::nullopt; // logged by the asset's loader
    }
    const auto found = asset->Defaults.find(std::string(GameConfigKey));
    if (found == asset->Defaults.end() || found->second.empty()) {
        Plinth::Debug::LogError("GameConfig: the remote configuration defaults have no \"game_config\"");
        return std::nullopt;
    }
    ReadConfig read = ReadGameConfig(found->second);
    if (!read.Problem.empty()) {
        Plinth::Debug::LogError("GameConfig: the defaults' \"game_config\" " + read.Problem);
        return std::nullopt;
    }
    // The move is spelled out because returning a member of a local object would otherwise copy
    // the whole record.
    return std::move(read.Record);
}

int GameConfig::GetMinimalScoreThresholdForRevive() const {
    return _reviveConfig ? _reviveConfig->minimalScoreThreshold : 0;
}

float GameConfig::GetRevivePopupShowTime() const {
    return _reviveConfig ? static_cast<float>(_reviveConfig->popupShowTimeInSeconds) : 0.0f;
}

// Without a record, a default-constructed one supplies the number, so the fallback is kept in the
// record type and not repeated here.
float GameConfig::GetShowEndGameInterstitialProbability() const {
    return _interstitialsProbabilitiesConfig.value_or(InterstitialsProbabilitiesConfigObject{})
        .ShowEndGameInterstitialProbability;
}

float GameConfig::GetShowOnFocusInterstitialProbability() const {
    return _interstitialsProbabilitiesConfig.value_or(InterstitialsProbabilitiesConfigObject{})
        .ShowOnFocusInterstitialProbability;
}

// Gives one element per block_data entry, in the same order. An entry whose code is no shape is
// not dropped: it comes out with Shape::Invalid, which users of the list have to expect.
std::optional<std::vector<BlockData>> GameConfig::ExtractBlockData() const {
    if (!_currentConfig || _currentConfig->block_data.empty()) {
        Plinth::Debug::LogError("Could not extract block data!");
        return std::nullopt;
    }
    constexpr int Side = BlockPool::BlockMatrixSize;
    std::vector<BlockData> list;
    list.reserve(_currentConfig->block_data.size());
    for (const BlockDataEntry& entry : _currentConfig->block_data) {
        BlockData& data = list.emplace_back();
        data.Shape = Utils::GetShapeFromString(entry.shapeId);
        // Checked again although FindConfigProblem does the same, because a configuration that
        // failed its check can be in use. The name becomes part of a resource path, so a refused
        // one is never loaded; the entry stays in the list without a sprite assigned here.
        if (Utils::IsValidSpriteName(entry.squareSpriteName)) {
            data.SquareSprite = Utils::LoadDeviceSpecificSpriteResource("Blocks/" + entry.squareSpriteName);
        } else {
            Plinth::Debug::LogError("GameConfig: refused square sprite name of shape \"" + entry.shapeId +
                                    "\"; use a name of letters, digits, '_' and '-'");
        }
        // Every cell starts as false, so a short scheme still gives a full square grid.
        data.SquaresScheme.assign(Side, std::vector<bool>(Side, false));
        // A short scheme reaches here only in a configuration that failed its check; its
        // missing values are empty entries.
        const std::size_t available =
            std::min(entry.squaresScheme.size(), static_cast<std::size_t>(Side * Side));
        for (std::size_t k = 0; k < available; ++k) {
            // Row by row from the top: with a side of 5, value 13 lands in row 2, column 3.
            data.SquaresScheme[k / Side][k % Side] = entry.squaresScheme[k];
        }
    }
    return list;
}

// The bands come in the order of the configuration, which nothing here sorts or requires to be
// sorted by floor.
std::optional<std::vector<ScoreEntry>> GameConfig::GetBlockDistribution() const {
    if (!_currentConfig || _currentConfig->block_distribution.empty()) {
        Plinth::Debug::LogError("Could not get block distribution!");
        return std::nullopt;
    }
    return _currentConfig->block_distribution;
}

std::optional<std::vector<DifficultyLevel>> GameConfig::GetDifficultyLevelsData() const {
    if (!_currentConfig || _currentConfig->difficulty_levels_data.empty()) {
        Plinth::Debug::LogError("Could not get difficulty levels data!");
        return std::nullopt;
    }
    return _currentConfig->difficulty_levels_data;
}

std::optional<std::vector<BestScoreEntry>> GameConfig::GetDifficultyLevelsDistribution() const {
    if (!_currentConfig || _currentConfig->difficulty_level_distribution.empty()) {
        Plinth::Debug::LogError("Could not get difficulty levels distribution!");
        return std::nullopt;
    }
    return _currentConfig->difficulty_level_distribution;
}

// Being static, it can judge a record before any GameConfig holds it. Empty lists are reported
// first, then the detailed checks run in order of dependence, and only the first problem is
// returned.
std::optional<std::string> GameConfig::FindConfigProblem(const GameConfigObject& config) {
    if (config.block_data.empty()) {
        return std::string("block_data is empty");
    }
    if (config.block_distribution.empty()) {
        return std::string("block_distribution is empty");
    }
    if (config.difficulty_levels_data.empty()) {
        return std::string("difficulty_levels_data is empty");
    }
    if (config.difficulty_level_distribution.empty()) {
        return std::string("difficulty_level_distribution is empty");
    }
    // Filled by the block data check and read by the distribution check, so those two calls can't
    // change places: with an empty set, every shape named in a band would be refused.
    std::set<Shape> configured;
    if (auto problem = FindBlockDataProblem(config, configured)) {
        return problem;
    }
    if (auto problem = FindDistributionProblem(config, configured)) {
        return problem;
    }
    return FindDifficultyProblem(config);
}

} // namespace BlockPuzzle
