/*
 * Turns the analytics enumerations into the strings that events carry. Each overload keeps a table
 * of names and passes it to one shared lookup, which uses the enumerator's number as the index.
 * The order of a table must therefore match the numbers in the enumeration, and a new enumerator
 * needs its name at the same position.
 */
#include "Plinth/Modules/AnalyticsSystem/AnalyticsEnums.h"

#include <array>
#include <string_view>

namespace Plinth::Modules::AnalyticsSystem {
namespace {

// N is deduced from the table, so the bound follows the array handed in. With five names, 4 gives
// the last one, while 5 gives "5" and -1 gives "-1".
template <class E, std::size_t N>
std::string NameIn(const std::array<std::string_view, N>& names, E value) {
    const auto index = static_cast<std::int32_t>(value);
    if (index >= 0 && static_cast<std::size_t>(index) < N) {
        return std::string(names[static_cast<std::size_t>(index)]);
    }
    return std::to_string(index);
}

} // namespace

std::string GetAnalyticsName(AdvertisementType value) {
    // A declared size larger than the list would still compile and give an empty name for the
    // extra index.
    static constexpr std::array<std::string_view, 5> names{"banner", "interstitial", "medium_rect", "rewarded", "fast_rewarded"};
    return NameIn(names, value);
}
std::string GetAnalyticsName(AdvertisementEvent value) {
    static constexpr std::array<std::string_view, 4> names{"click", "show", "close", "impression"};
    return NameIn(names, value);
}
std::string GetAnalyticsName(AppScreen value) {
    static constexpr std::array<std::string_view, 5> names{"game", "store", "settings", "scoreboard", "end_game"};
    return NameIn(names, value);
}
std::string GetAnalyticsName(GameMode value) {
    static constexpr std::array<std::string_view, 2> names{"mode_1", "mode_2"};
    return NameIn(names, value);
}
std::string GetAnalyticsName(GameEvent value) {
    static constexpr std::array<std::string_view, 4> names{"start", "finish", "win", "lose"};
    return NameIn(names, value);
}
std::string GetAnalyticsName(ThemeItem value) {
    static constexpr std::array<std::string_view, 3> names{"background", "card_block", "card_face"};
    return NameIn(names, value);
}
std::string GetAnalyticsName(TutorialSource value) {
    static constexpr std::array<std::string_view, 2> names{"first_open", "menu"};
    return NameIn(names, value);
}
std::string GetAnalyticsName(TutorialScreen value) {
    static constexpr std::array<std::string_view, 2> names{"screen_1", "screen_2"};
    return NameIn(names, value);
}
std::string GetAnalyticsName(TutorialAction value) {
    static constexpr std::array<std::string_view, 3> names{"open", "finish", "skip"};
    return NameIn(names, value);
}

} // namespace Plinth::Modules::AnalyticsSystem
