#pragma once
// The media kind of a promotion surface; analytics turns it into a campaign name.
#include <cstdint>

namespace Plinth::Modules::CrossPromo {

enum class CrossPromoMediaTypes : std::int32_t {
    Unknown = 0,
    VideoPopup = 1,
    Banner = 2,
    Icon = 3,
    Text = 4,
    SettingsButtonIcon = 5,
    MoreGamesPanelIcons = 6,
    MiniStorePainelIcons = 7,
};

} // namespace Plinth::Modules::CrossPromo
