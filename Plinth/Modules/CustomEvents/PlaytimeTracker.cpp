/*
 * Turns frame time into five-second steps for the library; Initialize must have set the handle
 * before a step can be delivered.
 */
#include "Plinth/Modules/CustomEvents/PlaytimeTracker.h"

#include "Plinth/Modules/CustomEvents/CustomEventLib.h"
#include "platform/engine/Application.h"
#include "platform/engine/Time.h"

#include <algorithm>

namespace Plinth::Modules::CustomEvents {

void PlaytimeTracker::Initialize(CustomEventLib* lib) { _lib = Engine::Handle<CustomEventLib>(lib); }

void PlaytimeTracker::Update() {
    if (!Engine::Application::IsFocused()) {
        return;
    }
    _playtimeInSeconds += std::min(Engine::Time::GetUnscaledDeltaTime(), limitDeltaTime);
    if (_playtimeInSeconds >= static_cast<float>(playtimeSendIntervalInSeconds)) {
        // Subtracting instead of zeroing keeps the remainder: 5.3 leaves 0.3 towards the next
        // step.
        _playtimeInSeconds -= static_cast<float>(playtimeSendIntervalInSeconds);
        if (CustomEventLib* lib = _lib.Get()) {
            lib->IncreasePlaytime(playtimeSendIntervalInSeconds);
        }
    }
}

} // namespace Plinth::Modules::CustomEvents
