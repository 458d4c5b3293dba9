#pragma once
// Picks the implementation of INativePopups for the running platform. Until the platform
// implementations exist every platform gets the one that does nothing.
#include "Plinth/Modules/NativePopups/INativePopups.h"

#include <memory>

namespace Plinth::Modules::NativePopups {

class NativePopupsFactory {
public:
    /// A new implementation; never null. The caller (the service locator) owns it.
    static std::shared_ptr<INativePopups> CreateImplementation();
};

} // namespace Plinth::Modules::NativePopups
