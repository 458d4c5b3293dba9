#pragma once
// Runs the routines of a context: starts them, resumes them when their wait is over and
// frees their coroutine frames when they end or are stopped.
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Internal/FrameClock.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

namespace Detail {
struct RoutineRun {
    std::uint64_t Id = 0;
    Handle<Component> Owner;
    const Component* OwnerPtr = nullptr; ///< for matching only; never dereferenced
    Routine::HandleType Root;
    Routine::HandleType Leaf;            ///< the innermost routine, the one to resume
    WaitSpec Wait;
    int SuspendFrame = 0;
    bool SuspendedAtEndOfFrame = false;  ///< suspended during the end-of-frame phase
    double ResumeAt = 0.0;
    bool Running = false;                ///< inside a step; the frame is freed after it
    bool Ended = false;
};
} // namespace Detail

class RoutineRunner {
public:
    explicit RoutineRunner(const FrameClock& clock) : _clock(clock) {}
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;
    ~RoutineRunner() { Clear(); }

    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(const Component& owner, RoutineHandle handle);
    void StopAllFor(const Component& owner);
    bool IsRunning(std::uint64_t id) const;
    /// Resumes every routine whose wait is over: the normal phase after delayed calls, or
    /// the end-of-frame phase.
    void RunPhase(bool endOfFrame);
    void SetWait(Detail::RoutineRun& run, Detail::WaitSpec spec);
    /// Frees every routine (context end).
    void Clear();
    std::size_t GetRunningCount() const;

private:
    void Step(Detail::RoutineRun& run);
    void End(Detail::RoutineRun& run);
    bool IsReady(Detail::RoutineRun& run, bool endOfFrame);
    void Compact();

    const FrameClock& _clock;
    std::vector<std::unique_ptr<Detail::RoutineRun>> _runs;
    int _phaseDepth = 0;
    bool _inEndOfFramePhase = false;
};

} // namespace Engine
