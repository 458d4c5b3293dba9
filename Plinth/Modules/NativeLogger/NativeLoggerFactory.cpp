/*
 * Chooses the logger by asking for the running platform, Android first, then iOS, with the silent
 * logger as the fallback.
 */
#include "Plinth/Modules/NativeLogger/NativeLoggerFactory.h"

#include "Plinth/Modules/Native/Native.h"
#include "Plinth/Modules/NativeLogger/NativeLoggers.h"

namespace Plinth::Modules::NativeLogger {

std::shared_ptr<INativeLogger> NativeLoggerFactory::CreateImplementation() {
    using Plinth::Modules::Native::Native;
    // The constant IsAndroid() would not do here: it is true wherever this build runs, so the
    // desktop would get the Java logger too.
    if (Native::IsRunOnAndroid()) {
        return std::make_shared<NativeLoggerAndroid>();
    }
    if (Native::IsRunOnIos()) {
        return std::make_shared<NativeLoggerIos>();
    }
    return std::make_shared<NativeLoggerDummy>();
}

} // namespace Plinth::Modules::NativeLogger
