#pragma once
// The frame loop's pulse, for watchdogs on other threads: a count of frames started and a
// short name of the routine the main thread is in. The engine beats at the start of every
// frame; code about to hold the main thread on purpose names its routine first, so a
// watchdog's report can say where the loop stopped. Any thread reads; the main thread writes.
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine::FrameHeartbeat {

/// Frames started since the process began.
std::uint64_t GetBeats();
/// The routine the main thread named last ("Engine.StepFrame" while a frame runs).
std::string GetRoutine();

/// Called by the engine at the start of each frame.
void Beat();
void SetRoutine(std::string_view routine);

} // namespace Engine::FrameHeartbeat
