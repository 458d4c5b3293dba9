#include "platform/engine/BuildInfo.h"

// Stamped by the build (CMakeLists.txt) on this file alone, so a new identifier recompiles
// nothing else.
#ifndef BP_BUILD_GUID
#define BP_BUILD_GUID "unknown"
#endif

namespace Engine {

namespace {
constexpr const char* EngineVersion = "1.0.0";
}

std::string BuildInfo::GetBuildGUID() { return BP_BUILD_GUID; }

std::string BuildInfo::GetEngineVersion() { return EngineVersion; }

} // namespace Engine
