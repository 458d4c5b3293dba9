#pragma once
// Answers the game is waiting for from the outside world: an SDK's worker thread, a
// download. Whoever starts such work holds a token until its answer is handed to the main
// thread, and a worker asks for its turn before each job. A run of a fixed number of
// frames (EngineContext::RunFrames with FramesWaitForOutsideWork) closes the turns while it
// steps a frame and waits for the tokens between frames, so an answer never lands inside a
// frame and always on the same one, however busy the machine is. Any thread may call.
#include <chrono>
#include <cstddef>

namespace Engine::OutsideWork {

/// One pending answer. Move-only; the answer counts as delivered when the token is dropped.
class Token {
public:
    Token() = default;
    ~Token() { Release(); }
    Token(Token&& other) noexcept : _held(other._held) { other._held = false; }
    Token& operator=(Token&& other) noexcept;
    Token(const Token&) = delete;
    Token& operator=(const Token&) = delete;

    /// Marks the answer delivered now; harmless twice.
    void Release();

private:
    friend Token Begin();
    bool _held = false;
};

/// Counts one more pending answer until the returned token is dropped.
[[nodiscard]] Token Begin();
/// Answers pending now.
std::size_t GetPendingCount();
/// Blocks until no answer is pending or `timeout` passed on the monotonic clock; true when
/// nothing is pending.
bool WaitUntilIdle(std::chrono::milliseconds timeout);

/// Called by a worker before it starts a job: returns at once, except while a frames run
/// is stepping a frame, until that frame ends.
void WaitForTurn();

/// True while a frames run (a FrameGate) lasts: its frames are stepped as fast as the
/// machine allows, so a delay that stands for the outside world's own latency counts in
/// stepped time there, to land on the same frame of every run.
bool IsFramesRunActive();

/// Held by a frames run for its length: while closed, workers wait for their turn.
class FrameGate {
public:
    FrameGate();
    ~FrameGate();
    FrameGate(const FrameGate&) = delete;
    FrameGate& operator=(const FrameGate&) = delete;

    void Close(); ///< a frame starts
    void Open();  ///< the frame ended
};

} // namespace Engine::OutsideWork
