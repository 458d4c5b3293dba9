#pragma once
// Picks the implementation of INativeSharing for the running platform: Android's over
// the native sharing library, iOS's over the iOS native functions; every other platform
// gets the one whose networks are all null.
#include "Plinth/Modules/NativeSharing/INativeSharing.h"

#include <memory>

namespace Plinth::Modules::NativeSharing {

class NativeSharingFactory {
public:
    /// A new implementation; never null. The caller (the service locator) owns it.
    static std::shared_ptr<INativeSharing> CreateImplementation();
};

} // namespace Plinth::Modules::NativeSharing
