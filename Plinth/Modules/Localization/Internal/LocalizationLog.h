#pragma once
// The package's log lines go straight to the engine log under "localization", in every
// build: a missing translation must be visible in release test runs as well.
#include "platform/engine/Log.h"

#include <string_view>

namespace RevizIvuvo::Localization::Internal {

inline constexpr std::string_view LogCategory = "localization";

inline void LogInfo(std::string_view message) { Engine::WriteLog(Engine::LogType::Log, message, LogCategory); }
inline void LogWarning(std::string_view message) { Engine::WriteLog(Engine::LogType::Warning, message, LogCategory); }
inline void LogError(std::string_view message) { Engine::WriteLog(Engine::LogType::Error, message, LogCategory); }

} // namespace RevizIvuvo::Localization::Internal
