/*
 * Sends a line to the registered platform logger at the matching level, or drops it when there is
 * none. Instance() is asked again for each line, so no pointer is held between calls.
 */
#include "Plinth/Modules/NativeLogger/NativeLogger.h"

namespace Plinth::Modules::NativeLogger {

void NativeLogger::Verbose(const std::string& message) {
    // Without this test a line logged before registration would call through a null pointer.
    if (INativeLogger* logger = Instance()) {
        logger->LogVerbose(message);
    }
}
void NativeLogger::Debug(const std::string& message) {
    if (INativeLogger* logger = Instance()) {
        logger->LogDebug(message);
    }
}
void NativeLogger::Info(const std::string& message) {
    if (INativeLogger* logger = Instance()) {
        logger->LogInfo(message);
    }
}
void NativeLogger::Warning(const std::string& message) {
    if (INativeLogger* logger = Instance()) {
        logger->LogWarning(message);
    }
}
void NativeLogger::Error(const std::string& message) {
    if (INativeLogger* logger = Instance()) {
        logger->LogError(message);
    }
}

} // namespace Plinth::Modules::NativeLogger
