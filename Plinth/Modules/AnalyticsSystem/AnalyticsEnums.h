#pragma once
// The analytics vocabulary: the enumerations whose values events carry, and their analytics
// names. The numbers are fixed.
#include <cstdint>
#include <string>

namespace Plinth::Modules::AnalyticsSystem {

enum class AdvertisementType : std::int32_t { Banner = 0, Interstitial = 1, MediumRect = 2, Rewarded = 3, FastRewarded = 4 };
enum class AdvertisementEvent : std::int32_t { Click = 0, Show = 1, Close = 2, Impression = 3 };
enum class AppScreen : std::int32_t { Game = 0, Store = 1, Settings = 2, Scoreboard = 3, EndGame = 4 };
enum class GameMode : std::int32_t { Mode1 = 0, Mode2 = 1 };
enum class GameEvent : std::int32_t { Start = 0, Finish = 1, Win = 2, Lose = 3 };
enum class ThemeItem : std::int32_t { Background = 0, CardBack = 1, CardFace = 2 };
enum class TutorialSource : std::int32_t { FirstOpen = 0, Menu = 1 };
enum class TutorialScreen : std::int32_t { Screen1 = 0, Screen2 = 1 };
enum class TutorialAction : std::int32_t { Open = 0, Finish = 1, Skip = 2 };

/// The analytics name of a value ("banner", "end_game", "mode_1", "card_block", ...); a
/// number that names no member gives its decimal digits.
std::string GetAnalyticsName(AdvertisementType value);
std::string GetAnalyticsName(AdvertisementEvent value);
std::string GetAnalyticsName(AppScreen value);
std::string GetAnalyticsName(GameMode value);
std::string GetAnalyticsName(GameEvent value);
std::string GetAnalyticsName(ThemeItem value);
std::string GetAnalyticsName(TutorialSource value);
std::string GetAnalyticsName(TutorialScreen value);
std::string GetAnalyticsName(TutorialAction value);

} // namespace Plinth::Modules::AnalyticsSystem
