#pragma once
// What every placement wrapper shows of itself: its unit's id and two events, raised when
// its ad came on screen and when it left. The ads module hangs the default visibility bans
// on the events; the game lays its screens out again on the footer's. Main thread only.
#include "platform/engine/Event.h"

#include <string>

namespace Plinth::Modules::Advertisement::Wrappers {

class IAdWrapper {
public:
    virtual ~IAdWrapper() = default;
    /// The unit's ad unit id; empty without a unit.
    virtual std::string GetAdUnitId() const = 0;

    Engine::Event<> OnAdShown;
    Engine::Event<> OnAdHidden;
};

} // namespace Plinth::Modules::Advertisement::Wrappers
