#pragma once
// Picks the implementation of INativeSharing for the running platform. Until the platform
// implementations exist every platform gets the one that does nothing.
#include "Plinth/Modules/NativeSharing/INativeSharing.h"

#include <memory>

namespace Plinth::Modules::NativeSharing {

class NativeSharingFactory {
public:
    /// A new implementation; never null. The caller (the service locator) owns it.
    static std::shared_ptr<INativeSharing> CreateImplementation();
};

} // namespace Plinth::Modules::NativeSharing
