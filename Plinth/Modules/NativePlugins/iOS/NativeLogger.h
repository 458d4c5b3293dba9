#pragma once
// The bridge to iOS's unified log. The desktop build is no iOS build, so every call does
// nothing here (the iOS logger service does not call it either). Main thread.
#include <string>

namespace Plinth::Modules::NativePlugins::iOS {

class NativeLogger {
public:
    static void Initialize() {}
    static void Default(const std::string& /*message*/) {}
    static void Info(const std::string& /*message*/) {}
    static void Debug(const std::string& /*message*/) {}
    static void Error(const std::string& /*message*/) {}
    static void Fault(const std::string& /*message*/) {}
};

} // namespace Plinth::Modules::NativePlugins::iOS
