#pragma once
// The service of the platform's own log (Android's system log, iOS's unified log), so lines
// show in the device's log viewer rather than only in the engine's log. Registered at
// start-up in ServiceLocator<INativeLogger>. Main thread.
#include <string>

namespace Plinth::Modules::NativeLogger {

class INativeLogger {
public:
    virtual ~INativeLogger() = default;
    virtual void LogVerbose(const std::string& message) = 0;
    virtual void LogDebug(const std::string& message) = 0;
    virtual void LogInfo(const std::string& message) = 0;
    virtual void LogWarning(const std::string& message) = 0;
    virtual void LogError(const std::string& message) = 0;
};

} // namespace Plinth::Modules::NativeLogger
