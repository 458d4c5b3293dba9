#pragma once
// The stepped clock of a context, and its sample of the real clock. Times are kept as
// doubles so long runs stay exact.
#include <chrono>
#include <functional>

namespace Engine {
struct FrameClock {
    using RealClockFn = std::function<std::chrono::steady_clock::time_point()>;

    int FrameCount = 0;
    double Time = 0.0;         ///< scaled seconds
    double UnscaledTime = 0.0;
    /// Monotonic real seconds since the context started, sampled at the start of each
    /// frame. Waits on the outside world use it; stepping frames does not move it.
    double Realtime = 0.0;
    float DeltaTime = 0.0f;
    float UnscaledDeltaTime = 0.0f;
    float TimeScale = 1.0f;

    void Advance(float unscaledDelta) {
        ++FrameCount;
        UnscaledDeltaTime = unscaledDelta;
        DeltaTime = unscaledDelta * TimeScale;
        Time += DeltaTime;
        UnscaledTime += unscaledDelta;
        Realtime = ReadRealtime();
    }

    /// Real seconds since the context started, read now.
    double ReadRealtime() const {
        const auto now = RealClock ? RealClock() : std::chrono::steady_clock::now();
        return std::chrono::duration<double>(now - RealStart).count();
    }

    RealClockFn RealClock; ///< empty: std::chrono::steady_clock
    std::chrono::steady_clock::time_point RealStart{};
};
} // namespace Engine
