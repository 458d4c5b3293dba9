#include "Plinth/Modules/AiLogger/AiLogger.h"

#include "Plinth/Modules/DebugMenuConfig/DebugMenuRemoteConfig.h"

namespace Plinth::Modules::AiLogger {

void AiLogger::Initialize() {
    SetStatus(ModuleStatus::Initializing);
    StartRoutine(WaitForDebugDeviceDecision());
}

Engine::Routine AiLogger::WaitForDebugDeviceDecision() {
    // The decision object is made on first use, so one per-frame check is enough.
    co_await Engine::NextFrame();
    if (DebugMenuConfig::DebugMenuRemoteConfig::Instance().IsLocalDebugDevice()) {
        SetStatus(ModuleStatus::Ready);
    }
}

} // namespace Plinth::Modules::AiLogger
