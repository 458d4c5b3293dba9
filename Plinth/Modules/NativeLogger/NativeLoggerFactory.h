#pragma once
// Picks the implementation of INativeLogger for the running platform.
#include "Plinth/Modules/NativeLogger/INativeLogger.h"

#include <memory>

namespace Plinth::Modules::NativeLogger {

class NativeLoggerFactory {
public:
    /// Android's on Android, iOS's on the iPhone, else the one that writes nothing; never
    /// null. The caller (the service locator) owns it.
    static std::shared_ptr<INativeLogger> CreateImplementation();
};

} // namespace Plinth::Modules::NativeLogger
