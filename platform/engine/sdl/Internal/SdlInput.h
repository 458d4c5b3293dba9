#pragma once
// SDL events to the engine's device events: the left mouse button and motion become
// pointer 0 (bottom-left origin, pixel centres), keys map to Key (Escape and the Android
// back key are the back key), typed characters to text input, focus, minimize and the close
// button to focus, pause and quit.
#include "platform/engine/Device.h"

#include <SDL.h>

#include <vector>

namespace Engine::SdlDetail {

/// Appends what `event` means to `out`; most SDL events mean nothing to the engine.
/// `screenHeight` is the frame's height, for turning y upwards.
void TranslateEvent(const SDL_Event& event, int screenHeight, std::vector<DeviceEvent>& out);

/// The engine key of an SDL key, or Key::None.
Key TranslateKey(SDL_Keycode key);
/// The SDL key of an engine key (for synthetic input), or SDLK_UNKNOWN.
SDL_Keycode ToSdlKey(Key key);

} // namespace Engine::SdlDetail
