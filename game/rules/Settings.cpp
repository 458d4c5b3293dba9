/*
 * Fills the settings from the stored record when one can be read, and otherwise keeps the values
 * of the member initializers.
 */
#include "game/rules/Settings.h"

#include "game/rules/SaveManager.h"

namespace BlockPuzzle {

Settings::Settings() {
    if (const auto stored = SaveManager::Instance().LoadSettings()) {
        *this = Settings(*stored);
    }
}

Settings::Settings(const SettingsInfo& info)
    : _isSoundOn(info.SoundOn),
      _isMusicOn(info.MusicOn),
      _gamesCount(info.GamesCount),
      _currentTheme(info.CurrentTheme) {}

} // namespace BlockPuzzle
