#pragma once
// What the custom event library counts. The numbers are fixed: records and the older
// formats store them.
#include "Plinth/Serialization/JsonRecord.h"

#include <cstdint>

namespace Plinth::Modules::CustomEvents {

enum class CustomEventTrigger : std::int32_t {
    StartGame = 0,
    EndGame = 1,
    Interstitial = 2, ///< counted only from the debug page
    StartSession = 3,
    DailySession = 4,
    SecondsPlayed = 5,
};
PLINTH_JSON_ENUM(CustomEventTrigger, StartGame, EndGame, Interstitial, StartSession, DailySession, SecondsPlayed)

} // namespace Plinth::Modules::CustomEvents
