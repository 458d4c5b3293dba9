#pragma once
// The ad formats as the ads module names them. The numbers are fixed: they are stored.
#include "Plinth/Serialization/JsonRecord.h"

#include <cstdint>

namespace Plinth::Modules::Advertisement {

enum class BraskAdType : std::int32_t {
    Interstitial = 0,
    RewardedVideo = 1,
    MediumRect = 2,
    Banner = 3, ///< the footer banner
};
// Stored by member name (the impression statistics key their maps by it).
PLINTH_JSON_ENUM(BraskAdType, Interstitial, RewardedVideo, MediumRect, Banner)

} // namespace Plinth::Modules::Advertisement
