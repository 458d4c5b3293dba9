#include "platform/tween/Internal/TweenWorld.h"

#include "platform/engine/EngineContext.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

namespace Tween::Detail {

namespace {
constexpr std::size_t DefaultCapacity = 200;

// Frame deltas are floats summed into a double, so a tween of 0.3 s stepped three times
// by 0.1 s falls short by a few millionths; boundaries within this margin count as reached.
constexpr double BoundaryMargin = 1e-5;

std::weak_ptr<TweenWorld> g_world;
const Engine::EngineContext* g_worldContext = nullptr;
bool g_tearingDown = false; // a world is being destroyed: make no new one from its destructors

void LogException(std::string_view name, const char* what) {
    Engine::WriteLog(Engine::LogType::Exception,
                     std::string("Tween: an exception left ") + std::string(name) + ": " + what, "tween");
}
} // namespace

TweenWorld::TweenWorld() : _capacity(DefaultCapacity) { _tweens.reserve(_capacity); }

TweenWorld::~TweenWorld() {
    // The callbacks' captures die here and may call back into the library.
    g_tearingDown = true;
    _tweens.clear();
    g_tearingDown = false;
}

std::shared_ptr<TweenRecord> TweenWorld::Add(std::unique_ptr<ITweenCore> core, TargetKey target, float duration) {
    auto record = std::make_shared<TweenRecord>();
    record->Core = std::move(core);
    record->Target = std::move(target);
    record->Duration = duration;
    record->CreatedFrame = Engine::Time::GetFrameCount();
    _tweens.push_back(record);
    if (!_warnedCapacity && _tweens.size() > _capacity) {
        _warnedCapacity = true;
        Engine::WriteLog(Engine::LogType::Warning,
                         "Tween: more than " + std::to_string(_capacity) +
                             " tweens at once; the list grows, but raise the capacity with Tween::Initialize",
                         "tween");
    }
    return record;
}

void TweenWorld::Update(float deltaTime, float unscaledDeltaTime) {
    const int frame = Engine::Time::GetFrameCount();
    ++_updating;
    // Tweens made by callbacks during this walk sit past `count` and first step next frame.
    const std::size_t count = _tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The record is owned by the list, which only grows during the walk.
        TweenRecord& record = *_tweens[i];
        if (record.Killed || record.Completed) {
            continue;
        }
        if (!record.Target.IsAlive()) {
            record.Killed = true; // its object is gone: end without a word to it
            continue;
        }
        // A tween made earlier in this frame starts from this frame's clock.
        const double delta =
            record.CreatedFrame == frame ? 0.0 : static_cast<double>(record.IgnoreTimeScale ? unscaledDeltaTime : deltaTime);
        Step(record, delta);
    }
    --_updating;
    Sweep();
}

void TweenWorld::Step(TweenRecord& record, double delta) {
    record.Elapsed += delta;
    if (record.Elapsed + BoundaryMargin < record.Delay) {
        return;
    }
    if (!record.Started && !Start(record)) {
        return;
    }
    const double t = std::max(0.0, record.Elapsed - record.Delay);
    const double duration = record.Duration;
    if (duration <= 0.0) {
        Finish(record, record.Loop == LoopType::Yoyo && record.Loops > 0 && record.Loops % 2 == 0 ? 0.0f : 1.0f);
        return;
    }
    const double loopsDone = std::floor((t + BoundaryMargin) / duration);
    if (record.Loops >= 0 && loopsDone >= record.Loops) {
        // A yoyo ends where its last loop ends: back at the start after an even count.
        const bool lastIsBackward = record.Loop == LoopType::Yoyo && record.Loops % 2 == 0;
        Finish(record, lastIsBackward ? 0.0f : 1.0f);
        return;
    }
    const double local = std::clamp((t - loopsDone * duration) / duration, 0.0, 1.0);
    const bool backward = record.Loop == LoopType::Yoyo && std::fmod(loopsDone, 2.0) == 1.0;
    const float position = static_cast<float>(backward ? 1.0 - local : local);
    if (!Apply(record, Evaluate(record.Curve, position))) {
        return;
    }
    Invoke(record, &TweenRecord::OnUpdate, "a tween's OnUpdate");
}

bool TweenWorld::Start(TweenRecord& record) {
    record.Started = true;
    if (record.Core) {
        try {
            record.Core->Capture();
        } catch (const std::exception& e) {
            LogException("a tween's getter", e.what());
            record.Killed = true;
            return false;
        } catch (...) {
            LogException("a tween's getter", "unknown exception");
            record.Killed = true;
            return false;
        }
    }
    Invoke(record, &TweenRecord::OnStart, "a tween's OnStart");
    return record.IsLive();
}

bool TweenWorld::Apply(TweenRecord& record, float fraction) {
    if (!record.Core) {
        return true;
    }
    try {
        record.Core->Apply(fraction);
        return true;
    } catch (const std::exception& e) {
        LogException("a tween's setter", e.what());
    } catch (...) {
        LogException("a tween's setter", "unknown exception");
    }
    // A value that cannot be written would fail every frame: end the tween silently.
    record.Killed = true;
    return false;
}

void TweenWorld::Finish(TweenRecord& record, float fraction) {
    // Exactly the end value, not the eased value of the last frame.
    if (!Apply(record, fraction)) {
        return;
    }
    record.Completed = true;
    Invoke(record, &TweenRecord::OnUpdate, "a tween's OnUpdate");
    Invoke(record, &TweenRecord::OnComplete, "a tween's OnComplete");
    if (!record.Killed) {
        record.Killed = true;
        Invoke(record, &TweenRecord::OnKill, "a tween's OnKill");
    }
}

void TweenWorld::Invoke(TweenRecord& record, std::function<void()> TweenRecord::*callback, std::string_view name) {
    std::function<void()>& slot = record.*callback;
    if (!slot || !record.Target.IsAlive()) {
        return;
    }
    // Moved out while it runs: the callback may replace itself or kill its own tween.
    std::function<void()> running = std::move(slot);
    slot = nullptr;
    try {
        running();
    } catch (const std::exception& e) {
        LogException(name, e.what());
    } catch (...) {
        LogException(name, "unknown exception");
    }
    if (!slot) {
        slot = std::move(running);
    }
}

void TweenWorld::Kill(TweenRecord& record, bool complete) {
    if (record.Killed) {
        return;
    }
    if (!record.Target.IsAlive()) {
        record.Killed = true;
    } else {
        if (complete && !record.Completed) {
            if (!record.Started && !Start(record)) {
                // OnStart ended it (or the getter failed); nothing more to do.
                Sweep();
                return;
            }
            const bool lastIsBackward =
                record.Loop == LoopType::Yoyo && record.Loops > 0 && record.Loops % 2 == 0;
            if (Apply(record, lastIsBackward ? 0.0f : 1.0f)) {
                record.Completed = true;
                Invoke(record, &TweenRecord::OnComplete, "a tween's OnComplete");
            }
        }
        if (!record.Killed) {
            record.Killed = true;
            Invoke(record, &TweenRecord::OnKill, "a tween's OnKill");
        }
    }
    Sweep();
}

int TweenWorld::Kill(const TargetKey& target, bool complete) {
    if (target.IsEmpty()) {
        return 0;
    }
    // Matched first: the callbacks of the kills may add tweens with the same target,
    // which this call does not kill.
    std::vector<std::shared_ptr<TweenRecord>> matched;
    for (const auto& record : _tweens) {
        if (record->IsLive() && record->Target.Matches(target)) {
            matched.push_back(record);
        }
    }
    ++_updating;
    int killed = 0;
    for (const auto& record : matched) {
        if (record->IsLive()) {
            Kill(*record, complete);
            ++killed;
        }
    }
    --_updating;
    Sweep();
    return killed;
}

bool TweenWorld::IsTweening(const TargetKey& target) const {
    if (target.IsEmpty()) {
        return false;
    }
    return std::any_of(_tweens.begin(), _tweens.end(),
                       [&](const auto& record) { return record->IsLive() && record->Target.Matches(target); });
}

void TweenWorld::Reserve(std::size_t capacity) {
    _capacity = capacity;
    _warnedCapacity = false;
    _tweens.reserve(capacity);
}

std::size_t TweenWorld::GetLiveCount() const {
    return static_cast<std::size_t>(
        std::count_if(_tweens.begin(), _tweens.end(), [](const auto& record) { return record->IsLive(); }));
}

void TweenWorld::Sweep() {
    if (_updating > 0) {
        return;
    }
    std::erase_if(_tweens, [](const auto& record) { return record->Killed || record->Completed; });
}

std::shared_ptr<TweenWorld> CurrentWorld(bool create, std::string_view caller) {
    Engine::EngineContext* context = Engine::EngineContext::GetCurrent();
    if (context == nullptr) {
        if (create) {
            Engine::WriteLog(Engine::LogType::Error,
                             std::string(caller) + " refused: no engine context is current; tween inside a running game",
                             "tween");
        }
        return nullptr;
    }
    // A world ends with its context (the context drops the hook that owns it), so a live
    // world with the same context pointer is this context's, even if an address is reused.
    std::shared_ptr<TweenWorld> world = g_world.lock();
    if (world && g_worldContext == context) {
        if (!world->IsOwnerThread()) {
            Engine::WriteLog(Engine::LogType::Error,
                             std::string(caller) + " refused: called off the main thread; queue it to the main thread",
                             "tween");
            return nullptr;
        }
        return world;
    }
    if (!create || g_tearingDown) {
        return nullptr;
    }
    world = std::make_shared<TweenWorld>();
    g_world = world;
    g_worldContext = context;
    context->SetTweenHook([world](float deltaTime, float unscaledDeltaTime) { world->Update(deltaTime, unscaledDeltaTime); });
    return world;
}

} // namespace Tween::Detail
