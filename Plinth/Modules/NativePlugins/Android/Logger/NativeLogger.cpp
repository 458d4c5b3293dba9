/*
 * Maps the static logging calls onto one Java logger object, which Java() creates on demand. Every
 * method is a single forward that picks the overload with or without a tag; no level is filtered
 * here.
 */
#include "Plinth/Modules/NativePlugins/Android/Logger/NativeLogger.h"

#include "platform/sdk/android/NativeLogger.h"

namespace Plinth::Modules::NativePlugins::Android {
namespace {

const ::Android::NativeLogger& Java() {
    // Being local to the function, the object is built when first needed, so a call from another
    // file's static initialiser also finds it ready.
    static const ::Android::NativeLogger javaObject;
    return javaObject;
}

} // namespace

void NativeLogger::Verbose(const std::string& message) { Java().v(message); }
// The tag comes first in the tagged forms. Both parameters are strings, so swapped arguments
// compile without a warning.
void NativeLogger::Verbose(const std::string& tag, const std::string& message) { Java().v(tag, message); }
void NativeLogger::Debug(const std::string& message) { Java().d(message); }
void NativeLogger::Debug(const std::string& tag, const std::string& message) { Java().d(tag, message); }
void NativeLogger::Info(const std::string& message) { Java().i(message); }
void NativeLogger::Info(const std::string& tag, const std::string& message) { Java().i(tag, message); }
void NativeLogger::Warning(const std::string& message) { Java().w(message); }
void NativeLogger::Warning(const std::string& tag, const std::string& message) { Java().w(tag, message); }
void NativeLogger::Error(const std::string& message) { Java().e(message); }
void NativeLogger::Error(const std::string& tag, const std::string& message) { Java().e(tag, message); }
// INativeLogger has no such level, so this one is reached by calling the bridge directly and not
// through the service.
void NativeLogger::Wtf(const std::string& message) { Java().wtf(message); }
void NativeLogger::Wtf(const std::string& tag, const std::string& message) { Java().wtf(tag, message); }

} // namespace Plinth::Modules::NativePlugins::Android
