#pragma once
// What a tap on a more-games icon does. None names no operation: such an icon ignores taps.
#include <cstdint>

namespace Plinth::Modules::CrossPromo::MoreGames {

enum class ClickOperationType : std::int32_t {
    None = 0,
    ExternalStore = 1, ///< the store page, with the click recorded by attribution
    RunApp = 2,        ///< the installed game starts
    MiniStore = 3,     ///< the mini store opens, when the scene has one
};

} // namespace Plinth::Modules::CrossPromo::MoreGames
