#pragma once
// The analytics vocabulary of the game's moments and ad events, with the members the game
// reports. The numbers are part of the events' parameters.
#include <cstdint>

namespace Plinth::Modules::AnalyticsSystem {

enum class AdvertisementType : std::int32_t { Banner = 0, Interstitial = 1, MediumRect = 2 };
enum class AdvertisementEvent : std::int32_t { Click = 0, Show = 1, Close = 2 };
enum class AppScreen : std::int32_t { Game = 0, Settings = 2, Scoreboard = 3, EndGame = 4 };
enum class GameMode : std::int32_t { Mode1 = 0 };
enum class GameEvent : std::int32_t { Start = 0, Finish = 1 };

/// The parameter texts of the enumerations ("banner", "show", "scoreboard", "mode1", ...).
const char* ToAnalyticsName(AdvertisementType value);
const char* ToAnalyticsName(AdvertisementEvent value);
const char* ToAnalyticsName(AppScreen value);
const char* ToAnalyticsName(GameMode value);
const char* ToAnalyticsName(GameEvent value);

} // namespace Plinth::Modules::AnalyticsSystem
