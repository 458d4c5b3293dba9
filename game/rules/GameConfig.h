#pragma once
// Everything of the block puzzle that is tuned remotely: the shapes' forms and sprites, the
// shape chances by score, the difficulty levels and their chances by best score (the
// "game_config" value), the revive rule ("revive_config"), two interstitial probabilities
// ("interstitials_probabilities") and a free map of ad values ("ads_custom_values").
// Load() reads them from remote configuration and keeps the last good value of each: a
// value that is missing, is not valid JSON or (for game_config) breaks the limits that the
// generator and the pool rely on is logged and does not replace a working one. Before any
// remote game_config was good, the last good one is the defaults asset's, so a broken value
// on a first launch still gives a playable game. Main thread.
#include "Plinth/Singleton.h"
#include "game/rules/BlockData.h"
#include "game/rules/GameConfigObjects.h"
#include "platform/engine/Event.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Plinth::Modules::RemoteConfig {
class IRemoteConfigSystem;
}

namespace BlockPuzzle {

class GameConfig : public Plinth::Singleton<GameConfig> {
public:
    static constexpr std::string_view GameConfigKey = "game_config";
    static constexpr std::string_view ReviveConfigKey = "revive_config";
    static constexpr std::string_view InterstitialsProbabilitiesConfigKey = "interstitials_probabilities";
    static constexpr std::string_view AdsCustomValuesKey = "ads_custom_values";
    /// Values of a squaresScheme that are read; later ones are ignored.
    static constexpr int SchemeValuesCount = 25;

    /// The game uses Instance(); tests make their own.
    GameConfig() = default;
    GameConfig(const GameConfig&) = delete;
    GameConfig& operator=(const GameConfig&) = delete;

    /// The remote configuration to read (not owned; must outlive this object or be reset
    /// with null). Without one, the remote configuration module's instance is read.
    void SetRemoteConfigSystem(Plinth::Modules::RemoteConfig::IRemoteConfigSystem* remoteConfigSystem);

    /// Forgets every value and the subscription, as at the start of a run (tests that start
    /// a new run in the same process).
    void ResetForTesting();

    /// Subscribes to the remote configuration's ready event (once; a later call keeps that
    /// subscription) and loads. Called each time a game scene starts.
    void Initialize();
    /// Reads the four values; see the file comment for what is kept.
    void Load();
    /// The ready handler: logs, loads, raises OnConfigUpdated.
    void OnRemoteConfigUpdated();

    /// Raised after each reload that the remote configuration triggered. Subscribers keep
    /// the token for as long as they live.
    Engine::Event<>& OnConfigUpdated() { return _onConfigUpdated; }

    /// Absent until a "game_config" was loaded (the defaults asset's when no remote one was
    /// usable).
    const std::optional<GameConfigObject>& GetCurrentConfig() const { return _currentConfig; }
    const std::optional<ReviveConfigObject>& GetReviveConfig() const { return _reviveConfig; }
    const std::optional<InterstitialsProbabilitiesConfigObject>& GetInterstitialsProbabilitiesConfig() const {
        return _interstitialsProbabilitiesConfig;
    }
    /// Empty at first; absent after a load that found no "ads_custom_values".
    const std::optional<std::map<std::string, std::string>>& GetAdsCustomValues() const {
        return _adsCustomValues;
    }

    bool IsReviveAvailable() const { return _reviveConfig.has_value(); }
    /// 0 without a revive record.
    int GetMinimalScoreThresholdForRevive() const;
    /// Seconds; 0 without a revive record.
    float GetRevivePopupShowTime() const;
    /// The record's values; 0.8 each without a record.
    float GetShowEndGameInterstitialProbability() const;
    float GetShowOnFocusInterstitialProbability() const;

    /// New block data built from the configuration (sprites loaded afresh); absent, logged,
    /// without a configuration or block data.
    std::optional<std::vector<BlockData>> ExtractBlockData() const;
    /// Copies of the configuration's lists; absent, logged, when there is none or it is empty.
    std::optional<std::vector<ScoreEntry>> GetBlockDistribution() const;
    std::optional<std::vector<DifficultyLevel>> GetDifficultyLevelsData() const;
    std::optional<std::vector<BestScoreEntry>> GetDifficultyLevelsDistribution() const;

    /// Chances, probabilities and rates above this are refused (1 and a margin for authored
    /// values that were rounded).
    static constexpr float MaxChance = 1.001f;

    /// The first limit that `config` breaks, in words; none when it is usable: its four lists
    /// are filled; every scheme has 25 values with a square among them and a sprite name of
    /// letters, digits, '_' and '-'; a band applies from score 0, every band's shapes (with
    /// those of the bands below it) include a configured shape with a chance above 0, and
    /// every chance is a number from 0 to MaxChance; every level has a name and rates from 0
    /// to MaxChance, a best-score entry applies from 0 and every level name in the entries
    /// names a level with a probability from 0 to MaxChance.
    static std::optional<std::string> FindConfigProblem(const GameConfigObject& config);

private:
    Plinth::Modules::RemoteConfig::IRemoteConfigSystem* GetRemoteConfigSystem() const;
    void LoadAdsCustomValues(Plinth::Modules::RemoteConfig::IRemoteConfigSystem& remote);
    void LoadGameConfig(const std::optional<std::string>& text);
    /// `reason` kept `text` from replacing the configuration: keeps the last good one, or on
    /// a first load takes the defaults asset's; `unusable` is what the text gave, used as it
    /// is only when the defaults have nothing usable either.
    void KeepLastGoodConfig(const std::string& reason, std::optional<GameConfigObject> unusable);
    /// The defaults asset's "game_config" when it passes FindConfigProblem; none, logged,
    /// otherwise.
    static std::optional<GameConfigObject> LoadDefaultConfig();

    /// Where _currentConfig came from.
    enum class ConfigSource { None, Remote, Defaults, UnusableRemote };

    Plinth::Modules::RemoteConfig::IRemoteConfigSystem* _remoteConfigSystem = nullptr;
    Engine::Subscription _configReadySubscription;
    Engine::Event<> _onConfigUpdated;
    std::optional<GameConfigObject> _currentConfig;
    ConfigSource _currentConfigSource = ConfigSource::None;
    std::optional<ReviveConfigObject> _reviveConfig;
    std::optional<InterstitialsProbabilitiesConfigObject> _interstitialsProbabilitiesConfig;
    std::optional<std::map<std::string, std::string>> _adsCustomValues{std::in_place};
};

} // namespace BlockPuzzle
