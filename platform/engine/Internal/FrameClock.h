#pragma once
// The stepped clock of a context. Times are kept as doubles so long runs stay exact.
namespace Engine {
struct FrameClock {
    int FrameCount = 0;
    double Time = 0.0;         ///< scaled seconds
    double UnscaledTime = 0.0;
    double Realtime = 0.0;     ///< unscaled seconds since start; the stepped clock is the real one
    float DeltaTime = 0.0f;
    float UnscaledDeltaTime = 0.0f;
    float TimeScale = 1.0f;

    void Advance(float unscaledDelta) {
        ++FrameCount;
        UnscaledDeltaTime = unscaledDelta;
        DeltaTime = unscaledDelta * TimeScale;
        Time += DeltaTime;
        UnscaledTime += unscaledDelta;
        Realtime += unscaledDelta;
    }
};
} // namespace Engine
