#pragma once
// The saved settings ("settings"): sound, music, games started and the skin number
// (0 Bubbles, 1 Wood).
#include "Plinth/Serialization/JsonRecord.h"

#include <cstdint>

namespace BlockPuzzle {

struct SettingsInfo {
    bool SoundOn = false;
    bool MusicOn = false;
    std::int32_t GamesCount = 0;
    std::int32_t CurrentTheme = 0;

    bool operator==(const SettingsInfo&) const = default;

    PLINTH_JSON_FIELDS(SoundOn, MusicOn, GamesCount, CurrentTheme)
};

} // namespace BlockPuzzle
