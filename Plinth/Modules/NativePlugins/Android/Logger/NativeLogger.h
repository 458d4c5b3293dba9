#pragma once
// The bridge to the Java logger of the native plug-ins: each call goes to the Java method of
// the same level. The Java object is made on the first call (the cloud store logs through
// here before start-up registers the logger service) and kept for the process. The
// one-string forms leave the tag to the Java side. Main thread.
#include <string>

namespace Plinth::Modules::NativePlugins::Android {

class NativeLogger {
public:
    static void Verbose(const std::string& message);
    static void Verbose(const std::string& tag, const std::string& message);
    static void Debug(const std::string& message);
    static void Debug(const std::string& tag, const std::string& message);
    static void Info(const std::string& message);
    static void Info(const std::string& tag, const std::string& message);
    static void Warning(const std::string& message);
    static void Warning(const std::string& tag, const std::string& message);
    static void Error(const std::string& message);
    static void Error(const std::string& tag, const std::string& message);
    static void Wtf(const std::string& message);
    static void Wtf(const std::string& tag, const std::string& message);
};

} // namespace Plinth::Modules::NativePlugins::Android
