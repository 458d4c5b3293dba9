#pragma once
// Answers the game is waiting for from the outside world: an SDK's worker thread, a
// download. Whoever starts such work holds a token until its answer is handed to the main
// thread; a run of a fixed number of frames (EngineContext::RunFrames with
// FramesWaitForOutsideWork) waits for the tokens before each frame, so the frame on which
// an answer arrives does not depend on how busy the machine is. Any thread may call.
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

} // namespace Engine::OutsideWork
