#pragma once
// Every tween of one engine context, stepped by the context's tween hook. Included only
// from platform/tween.
#include "platform/tween/Internal/TweenRecord.h"

#include <cstddef>
#include <memory>
#include <string_view>
#include <thread>
#include <vector>

namespace Tween::Detail {

class TweenWorld {
public:
    TweenWorld();
    ~TweenWorld();
    TweenWorld(const TweenWorld&) = delete;
    TweenWorld& operator=(const TweenWorld&) = delete;

    /// Adds a tween that starts counting from the current frame's clock.
    std::shared_ptr<TweenRecord> Add(std::unique_ptr<ITweenCore> core, TargetKey target, float duration);
    /// One frame: game-time tweens advance by `deltaTime`, real-time ones by `unscaledDeltaTime`.
    void Update(float deltaTime, float unscaledDeltaTime);
    /// Kills every live tween with `target`'s key; returns how many.
    int Kill(const TargetKey& target, bool complete);
    void Kill(TweenRecord& record, bool complete);
    bool IsTweening(const TargetKey& target) const;
    void Reserve(std::size_t capacity);
    std::size_t GetLiveCount() const;
    bool IsOwnerThread() const { return std::this_thread::get_id() == _thread; }

private:
    void Step(TweenRecord& record, double delta);
    bool Start(TweenRecord& record);
    void Finish(TweenRecord& record, float fraction);
    bool Apply(TweenRecord& record, float fraction);
    void Invoke(TweenRecord& record, std::function<void()> TweenRecord::*callback, std::string_view name);
    void Sweep();

    std::vector<std::shared_ptr<TweenRecord>> _tweens; ///< in creation order
    std::size_t _capacity;
    int _updating = 0;          ///< > 0 while Update walks the list: removal waits
    bool _warnedCapacity = false;
    std::thread::id _thread = std::this_thread::get_id();
};

/// The current engine context's world, made (and hooked into the context's frame) on
/// first use when `create`. Null without a current context, or off the main thread.
std::shared_ptr<TweenWorld> CurrentWorld(bool create, std::string_view caller);

} // namespace Tween::Detail
