/*
 * Stores and reads the game's records through two private templates that turn exceptions into a
 * logged false or none, so callers need no try blocks. The best score and settings pass a further
 * range check after loading. No record is kept in memory here: each load goes to the store again.
 */
#include "game/rules/SaveManager.h"

#include "Plinth/DataCache.h"
#include "Plinth/Debug.h"
#include "game/rules/ScoreLimits.h"

#include <exception>

namespace BlockPuzzle {

template <class T>
bool SaveManager::Save(const char* key, const T& record) {
    try {
        Plinth::DataCache::SaveData(key, record, true);
        return true;
    } catch (const std::exception& error) {
        Plinth::Debug::LogErrorFormat("SaveManager: saving \"{0}\" failed: {1}", key, error.what());
        return false;
    }
}

template <class T>
std::optional<T> SaveManager::Load(const char* key) {
    try {
        return Plinth::DataCache::LoadData<T>(key);
    } catch (const std::exception& error) {
        Plinth::Debug::LogErrorFormat(
            "SaveManager: the stored \"{0}\" cannot be read ({1}); it is ignored and the defaults are used",
            key, error.what());
        return std::nullopt;
    }
}

template <class T>
std::optional<T> SaveManager::RefuseOutOfRange(std::optional<T> record, const char* key, const char* field,
                                               std::int64_t value) {
    // None passes straight through, so the value given with it does not matter.
    if (!record || ScoreLimits::IsInRange(value)) {
        return record;
    }
    Plinth::Debug::LogErrorFormat(
        "SaveManager: the stored \"{0}\" holds {1} {2}, outside 0 to {3}; it is ignored and the defaults are used",
        key, field, value, ScoreLimits::MaxScore);
    return std::nullopt;
}

// The optional itself is the saved type, so none is written over the earlier game and a later load
// finds no game.
bool SaveManager::SaveGame(const std::optional<GameInfo>& gameInfo) { return Save(GameInfoKey, gameInfo); }

std::optional<GameInfo> SaveManager::LoadGame() { return Load<GameInfo>(GameInfoKey); }

bool SaveManager::SaveBestScore(const BestScoreInfo& bestScoreInfo) {
    return Save(BestScoreKey, bestScoreInfo);
}

std::optional<BestScoreInfo> SaveManager::LoadBestScoreInfo() {
    std::optional<BestScoreInfo> record = Load<BestScoreInfo>(BestScoreKey);
    // Read before the call below, because the order in which arguments are evaluated is
    // unspecified and the record is moved in that call.
    const std::int64_t value = record ? record->BestScore : 0;
    return RefuseOutOfRange(std::move(record), BestScoreKey, "BestScore", value);
}

bool SaveManager::SaveTutorialProgress(const TutorialInfo& tutorialInfo) {
    return Save(TutorialProgressKey, tutorialInfo);
}

std::optional<TutorialInfo> SaveManager::LoadTutorialProgress() {
    return Load<TutorialInfo>(TutorialProgressKey);
}

bool SaveManager::SaveSettings(const SettingsInfo& settingsInfo) { return Save(SettingsKey, settingsInfo); }

std::optional<SettingsInfo> SaveManager::LoadSettings() {
    std::optional<SettingsInfo> record = Load<SettingsInfo>(SettingsKey);
    const std::int64_t value = record ? record->GamesCount : 0;
    // One bad count drops the whole record: a GamesCount of -1 loses the other stored settings
    // too, and the caller gets none.
    return RefuseOutOfRange(std::move(record), SettingsKey, "GamesCount", value);
}

} // namespace BlockPuzzle
