#pragma once
// Feeds the custom event library the seconds played: while the app has focus it sums the
// frames' unscaled durations, each capped at one second so a stall is not counted as play,
// and hands over whole steps of five seconds, at most one per frame. On the object
// "CustomEventLib - ValueTracker". Main thread.
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace Plinth::Modules::CustomEvents {

class CustomEventLib;

class PlaytimeTracker final : public Engine::Component {
public:
    static constexpr int playtimeSendIntervalInSeconds = 5;
    static constexpr float limitDeltaTime = 1.0f;

    /// `lib` may be null (nothing is counted).
    void Initialize(CustomEventLib* lib);
    float GetPlaytimeInSeconds() const { return _playtimeInSeconds; }

protected:
    void Update() override;

private:
    Engine::Handle<CustomEventLib> _lib;
    float _playtimeInSeconds = 0.0f;
};

} // namespace Plinth::Modules::CustomEvents
