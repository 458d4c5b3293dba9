#pragma once
// The player's settings in memory: sound, music, games started and the skin number.
#include "game/rules/SettingsInfo.h"

#include <cstdint>

namespace BlockPuzzle {

class Settings {
public:
    static constexpr std::int32_t DefaultTheme = 1; ///< Wood

    /// Reads "settings"; without a readable record: sound on, music on, 0 games, Wood.
    Settings();
    /// The given record's values (tests and callers that already read it).
    explicit Settings(const SettingsInfo& info);

    bool IsSoundOn() const { return _isSoundOn; }
    void SetSoundOn(bool on) { _isSoundOn = on; }
    bool IsMusicOn() const { return _isMusicOn; }
    void SetMusicOn(bool on) { _isMusicOn = on; }
    std::int32_t GetGamesCount() const { return _gamesCount; }
    void SetGamesCount(std::int32_t count) { _gamesCount = count; }
    std::int32_t GetCurrentTheme() const { return _currentTheme; }
    void SetCurrentTheme(std::int32_t theme) { _currentTheme = theme; }

private:
    bool _isSoundOn = true;
    bool _isMusicOn = true;
    std::int32_t _gamesCount = 0;
    std::int32_t _currentTheme = DefaultTheme;
};

} // namespace BlockPuzzle
