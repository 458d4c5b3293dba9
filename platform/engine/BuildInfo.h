#pragma once
// Facts of the build the engine itself carries: the build's unique identifier, made afresh
// each time the project is configured, and the engine layer's version. Any thread.
#include <string>

namespace Engine {

class BuildInfo {
public:
    /// 32 lower-case hexadecimal digits; "unknown" when the build did not stamp one.
    static std::string GetBuildGUID();
    static std::string GetEngineVersion();
};

} // namespace Engine
