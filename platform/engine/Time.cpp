/*
 * Gives access to the clock of the current engine state, which is looked up again on every call.
 * Without a state the readings are 0, the time scale is a neutral 1 and setting the scale does
 * nothing.
 */
#include "platform/engine/Time.h"

#include "platform/engine/Internal/EngineState.h"
#include "platform/engine/Log.h"

#include <cmath>
#include <string>

namespace Engine {

float Time::GetDeltaTime() {
    const EngineState* s = CurrentState();
    return s != nullptr ? s->Clock.DeltaTime : 0.0f;
}
float Time::GetUnscaledDeltaTime() {
    const EngineState* s = CurrentState();
    return s != nullptr ? s->Clock.UnscaledDeltaTime : 0.0f;
}
float Time::GetTime() {
    const EngineState* s = CurrentState();
    return s != nullptr ? static_cast<float>(s->Clock.Time) : 0.0f;
}
float Time::GetUnscaledTime() {
    const EngineState* s = CurrentState();
    return s != nullptr ? static_cast<float>(s->Clock.UnscaledTime) : 0.0f;
}
// Asks the clock for a new reading, so two calls within one frame can differ, unlike the stored
// frame times.
float Time::GetRealtimeSinceStartup() {
    const EngineState* s = CurrentState();
    return s != nullptr ? static_cast<float>(s->Clock.ReadRealtime()) : 0.0f;
}
double Time::GetRealtimeSinceStartupPrecise() {
    const EngineState* s = CurrentState();
    return s != nullptr ? s->Clock.ReadRealtime() : 0.0;
}
int Time::GetFrameCount() {
    const EngineState* s = CurrentState();
    return s != nullptr ? s->Clock.FrameCount : 0;
}
float Time::GetTimeScale() {
    const EngineState* s = CurrentState();
    return s != nullptr ? s->Clock.TimeScale : 1.0f;
}
void Time::SetTimeScale(float scale) {
    EngineState* s = CurrentState();
    if (s == nullptr) {
        return;
    }
    // The finite check is needed for NaN, which compares false with < 0.
    if (!std::isfinite(scale) || scale < 0.0f) {
        WriteLog(LogType::Error, "Time scale " + std::to_string(scale) + " refused: use a finite value of 0 or more",
                 "engine");
        return;
    }
    s->Clock.TimeScale = scale;
}

} // namespace Engine
