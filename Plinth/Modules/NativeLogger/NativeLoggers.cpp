/*
 * Carries service log lines to their destination: the Android class hands them to the Java bridge,
 * the editor class to the engine's log.
 */
#include "Plinth/Modules/NativeLogger/NativeLoggers.h"

#include "Plinth/Debug.h"
#include "Plinth/Modules/NativePlugins/Android/Logger/NativeLogger.h"

namespace Plinth::Modules::NativeLogger {

using JavaLogger = NativePlugins::Android::NativeLogger;

// JavaLogger is the plug-in bridge, not this namespace's NativeLogger facade. Calling the facade
// here would come back to this method through the registered service and recurse without end.
void NativeLoggerAndroid::LogVerbose(const std::string& message) { JavaLogger::Verbose(message); }
void NativeLoggerAndroid::LogDebug(const std::string& message) { JavaLogger::Debug(message); }
void NativeLoggerAndroid::LogInfo(const std::string& message) { JavaLogger::Info(message); }
void NativeLoggerAndroid::LogWarning(const std::string& message) { JavaLogger::Warning(message); }
void NativeLoggerAndroid::LogError(const std::string& message) { JavaLogger::Error(message); }

// Verbose, debug and info share one engine level, so they cannot be told apart there; warnings and
// errors keep their own.
void NativeLoggerEditor::LogVerbose(const std::string& message) { Debug::Log(message); }
void NativeLoggerEditor::LogDebug(const std::string& message) { Debug::Log(message); }
void NativeLoggerEditor::LogInfo(const std::string& message) { Debug::Log(message); }
void NativeLoggerEditor::LogWarning(const std::string& message) { Debug::LogWarning(message); }
void NativeLoggerEditor::LogError(const std::string& message) { Debug::LogError(message); }

} // namespace Plinth::Modules::NativeLogger
