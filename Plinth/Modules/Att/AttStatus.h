#pragma once
// The outcome of the tracking permission, as advertising and attribution follow it.
#include <cstdint>

namespace Plinth::Modules::Att {

enum class AttStatus : std::int32_t {
    Disabled = 0, ///< no prompt on this platform, or none needed
    Accepted = 1,
    Declined = 2,
};

} // namespace Plinth::Modules::Att
