#pragma once
// The four records that survive a restart, each under its own key of the save store
// (DataCache, registered in its key list). Reads answer none for a missing key or an empty
// record. A record that cannot be read (not Base64, not JSON, wrong fields) is logged and
// answered as none too, and is left as it is in storage: one broken record never stops the
// game from starting and never touches the others. A score or games count outside
// ScoreLimits' range makes its record unreadable the same way (the running game's is
// checked when it is restored). Main thread only.
#include "Plinth/Singleton.h"
#include "game/rules/BestScoreInfo.h"
#include "game/rules/GameInfo.h"
#include "game/rules/SettingsInfo.h"
#include "game/rules/TutorialInfo.h"

#include <cstdint>
#include <optional>
#include <string>

namespace BlockPuzzle {

class SaveManager : public Plinth::Singleton<SaveManager> {
public:
    static constexpr const char* GameInfoKey = "gameState";
    static constexpr const char* BestScoreKey = "bestScore";
    static constexpr const char* TutorialProgressKey = "tutorial_level";
    static constexpr const char* SettingsKey = "settings";

    /// Stores the running game, or the empty record (JSON null) for none. False (logged)
    /// when the store refused the write.
    bool SaveGame(const std::optional<GameInfo>& gameInfo);
    std::optional<GameInfo> LoadGame();

    bool SaveBestScore(const BestScoreInfo& bestScoreInfo);
    std::optional<BestScoreInfo> LoadBestScoreInfo();

    bool SaveTutorialProgress(const TutorialInfo& tutorialInfo);
    std::optional<TutorialInfo> LoadTutorialProgress();

    bool SaveSettings(const SettingsInfo& settingsInfo);
    std::optional<SettingsInfo> LoadSettings();

private:
    friend class Plinth::Singleton<SaveManager>;
    SaveManager() = default;

    template <class T>
    static bool Save(const char* key, const T& record);
    template <class T>
    static std::optional<T> Load(const char* key);
    /// `record` unless its `field` holds a `value` outside the score range (logged, none).
    template <class T>
    static std::optional<T> RefuseOutOfRange(std::optional<T> record, const char* key, const char* field,
                                             std::int64_t value);
};

} // namespace BlockPuzzle
