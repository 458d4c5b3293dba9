/*
 * Reports refused calls and escaped callback exceptions through WriteLog under the "engine" tag,
 * and compares the calling thread with the one recorded in the current context's state.
 */
#include "platform/engine/Internal/Misuse.h"

#include "platform/engine/EngineContext.h"
#include "platform/engine/Internal/EngineState.h"
#include "platform/engine/Log.h"

#include <cassert>
#include <string>

namespace Engine::Detail {

void ReportMisuse(std::string_view message, const GameObject* context) {
    WriteLog(LogType::Error, message, "engine", context);
    // Comes after the log line because a failing assert aborts; with NDEBUG defined it does
    // nothing and the caller carries on.
    assert(false && "engine misuse; see the log line above");
}

void LogCallbackException(std::string_view what, std::string_view where, const GameObject* context) {
    std::string line = "Exception in ";
    line += where;
    line += ": ";
    line += what;
    WriteLog(LogType::Exception, line, "engine", context);
}

bool IsMainThread() {
    EngineContext* current = EngineContext::GetCurrent();
    return current == nullptr || current->GetState().MainThread == std::this_thread::get_id();
}

} // namespace Engine::Detail
