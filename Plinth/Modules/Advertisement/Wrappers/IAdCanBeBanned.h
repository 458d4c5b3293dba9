#pragma once
// An ad placement that visibility bans apply to: bans are kept per format.
#include "Plinth/Modules/Advertisement/BraskAdType.h"

namespace Plinth::Modules::Advertisement::Wrappers {

class IAdCanBeBanned {
public:
    virtual ~IAdCanBeBanned() = default;
    virtual BraskAdType GetAdType() const = 0;
};

} // namespace Plinth::Modules::Advertisement::Wrappers
