/*
 * Each setter locks the weak record, writes one setting straight into it and returns the same
 * handle for chaining. When the record is gone, the lock fails and the call has no effect. Kill is
 * the exception: it goes through the current world, which does the ending.
 */
#include "platform/tween/Tweener.h"

#include "platform/engine/Log.h"
#include "platform/tween/Internal/TweenWorld.h"

#include <cmath>
#include <string>

namespace Tween {

Tweener& Tweener::SetEase(Ease ease) {
    if (auto record = _record.lock()) {
        record->Curve = ease;
    }
    return *this;
}

Tweener& Tweener::SetDelay(float seconds) {
    if (auto record = _record.lock()) {
        // The finite test is needed for NaN, which compares false against 0 and would slip past
        // the sign test.
        if (!std::isfinite(seconds) || seconds < 0.0f) {
            Engine::WriteLog(Engine::LogType::Error,
                             "Tweener.SetDelay: " + std::to_string(seconds) + " is not a delay; using 0", "tween");
            seconds = 0.0f;
        }
        record->Delay = seconds;
    }
    return *this;
}

Tweener& Tweener::SetLoops(int loops, LoopType type) {
    if (auto record = _record.lock()) {
        // Stored as -1 or at least 1: -7 becomes -1, 0 becomes 1, 4 stays 4.
        record->Loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        record->Loop = type;
    }
    return *this;
}

Tweener& Tweener::SetIgnoreTimeScale(bool ignore) {
    if (auto record = _record.lock()) {
        record->IgnoreTimeScale = ignore;
    }
    return *this;
}

Tweener& Tweener::SetTarget(TargetKey target) {
    if (auto record = _record.lock()) {
        record->Target = std::move(target);
    }
    return *this;
}

Tweener& Tweener::OnStart(std::function<void()> callback) {
    if (auto record = _record.lock()) {
        record->OnStart = std::move(callback);
    }
    return *this;
}

Tweener& Tweener::OnUpdate(std::function<void()> callback) {
    if (auto record = _record.lock()) {
        record->OnUpdate = std::move(callback);
    }
    return *this;
}

Tweener& Tweener::OnComplete(std::function<void()> callback) {
    if (auto record = _record.lock()) {
        record->OnComplete = std::move(callback);
    }
    return *this;
}

Tweener& Tweener::OnKill(std::function<void()> callback) {
    if (auto record = _record.lock()) {
        record->OnKill = std::move(callback);
    }
    return *this;
}

void Tweener::Kill(bool complete) {
    // The locked pointer is held until return, so the record outlives the kill even if the world
    // drops its own reference meanwhile.
    auto record = _record.lock();
    if (!record) {
        return;
    }
    if (auto world = Detail::CurrentWorld(false, "Tweener.Kill")) {
        world->Kill(*record, complete);
    }
}

bool Tweener::IsActive() const {
    auto record = _record.lock();
    // Both tests matter: a record can still be held somewhere after its tween has ended.
    return record && record->IsLive();
}

} // namespace Tween
