#pragma once
// The frame clock of the current engine context. Game time advances only in StepFrame, by
// the frame's delta (scaled by the time scale for game time), so tests step it exactly.
// Real time is the monotonic clock (EngineContextDef::RealClock), which stepping does not
// move: waits on the outside world use it, animations and game delays never do.
// All values are 0 without a current context. Main thread only.

namespace Engine {

class Time {
public:
    /// Scaled seconds of the current frame.
    static float GetDeltaTime();
    /// Seconds of the current frame, ignoring the time scale.
    static float GetUnscaledDeltaTime();
    /// Scaled seconds since the context started, at the start of this frame.
    static float GetTime();
    static float GetUnscaledTime();
    /// Monotonic real seconds since the context started, read now.
    static float GetRealtimeSinceStartup();
    /// The same in double precision, for clocks that must stay exact over a long run.
    static double GetRealtimeSinceStartupPrecise();
    /// Frames stepped so far; 1 during the first frame.
    static int GetFrameCount();
    static float GetTimeScale();
    /// 0 freezes game time; negative or non-finite values are refused with a log line.
    static void SetTimeScale(float scale);
};

} // namespace Engine
