#pragma once
// Picks the implementation of INativeLogger for the running platform. Until the platform
// implementations exist every platform gets the one that does nothing.
#include "Plinth/Modules/NativeLogger/INativeLogger.h"

#include <memory>

namespace Plinth::Modules::NativeLogger {

class NativeLoggerFactory {
public:
    /// A new implementation; never null. The caller (the service locator) owns it.
    static std::shared_ptr<INativeLogger> CreateImplementation();
};

} // namespace Plinth::Modules::NativeLogger
