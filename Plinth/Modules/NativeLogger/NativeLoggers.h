#pragma once
// The implementations of INativeLogger. Android writes through the Java logger bridge, one
// Java level per service level, without a tag. iOS and the other platforms write nothing
// (the iOS levels are only offered by its bridge). The editor one writes to the engine's
// log; the factory never picks it.
#include "Plinth/Modules/NativeLogger/INativeLogger.h"

namespace Plinth::Modules::NativeLogger {

class NativeLoggerAndroid final : public INativeLogger {
public:
    void LogVerbose(const std::string& message) override;
    void LogDebug(const std::string& message) override;
    void LogInfo(const std::string& message) override;
    void LogWarning(const std::string& message) override;
    void LogError(const std::string& message) override;
};

class NativeLoggerIos final : public INativeLogger {
public:
    void LogVerbose(const std::string&) override {}
    void LogDebug(const std::string&) override {}
    void LogInfo(const std::string&) override {}
    void LogWarning(const std::string&) override {}
    void LogError(const std::string&) override {}
};

class NativeLoggerDummy final : public INativeLogger {
public:
    void LogVerbose(const std::string&) override {}
    void LogDebug(const std::string&) override {}
    void LogInfo(const std::string&) override {}
    void LogWarning(const std::string&) override {}
    void LogError(const std::string&) override {}
};

class NativeLoggerEditor final : public INativeLogger {
public:
    void LogVerbose(const std::string& message) override;
    void LogDebug(const std::string& message) override;
    void LogInfo(const std::string& message) override;
    void LogWarning(const std::string& message) override;
    void LogError(const std::string& message) override;
};

} // namespace Plinth::Modules::NativeLogger
