#pragma once
// The size of a banner-like ad, in screen pixels and in dp; zero until the unit received
// its first ad.
#include "platform/engine/Math.h"

namespace Plinth::Modules::Advertisement::Mediation::Api {

class IAdTypeSizeInfo {
public:
    virtual ~IAdTypeSizeInfo() = default;
    virtual Engine::Vector2 GetAdSizeInPixels() const = 0;
    virtual Engine::Vector2 GetAdSizeInDp() const = 0;
};

} // namespace Plinth::Modules::Advertisement::Mediation::Api
