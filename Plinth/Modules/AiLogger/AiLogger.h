#pragma once
// The AI decision recorder of the debug tools. Nothing records into it in this game; it is
// started like every module and becomes Ready on debug devices. Its status is set from
// outside as well (the start-up marks it Ready). Main thread.
#include "Plinth/Module.h"
#include "platform/engine/Routine.h"

namespace Plinth::Modules::AiLogger {

class AiLogger : public Module<AiLogger> {
public:
    /// Sets Initializing and starts a routine that waits for the debug-device decision
    /// and sets Ready on a debug device; returns at once.
    void Initialize();

private:
    Engine::Routine WaitForDebugDeviceDecision();
};

} // namespace Plinth::Modules::AiLogger
