/*
 * Builds SDL events by hand and queues them for the device's next poll. The public functions fill
 * a zeroed SDL_Event and end in Push, directly or through PushWindow, and Push alone touches the
 * queue. Nothing is remembered between calls, so a caller pairs a press with its release itself.
 */
#include "platform/engine/sdl/SdlEventInjector.h"

#include "platform/engine/Screen.h"
#include "platform/engine/sdl/Internal/SdlInput.h"

#include <SDL.h>

namespace Engine::SdlEventInjector {

namespace {
bool Push(SDL_Event& event) {
    if (SDL_WasInit(SDL_INIT_EVENTS) == 0) {
        return false;
    }
    event.common.timestamp = SDL_GetTicks();
    // SDL_PushEvent returns 1 when the event is queued, 0 when an event filter drops it and a
    // negative value on failure, so only 1 counts as success.
    return SDL_PushEvent(&event) == 1;
}

bool PushWindow(SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = static_cast<Uint8>(id);
    return Push(e);
}
} // namespace

bool PushMouseButton(bool down, int x, int y) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
    return Push(e);
}

bool PushMouseMotion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return Push(e);
}

bool PushPointer(PointerPhase phase, Vector2 screenPoint) {
    const int x = static_cast<int>(screenPoint.x);
    // Flips y: with a screen height of 1920, y 0 becomes 1919 and y 1919 becomes 0. Without the -1
    // the bottom row would fall one pixel outside the screen.
    const int y = Screen::GetHeight() - 1 - static_cast<int>(screenPoint.y);
    if (phase == PointerPhase::Move) {
        return PushMouseMotion(x, y);
    }
    return PushMouseButton(phase == PointerPhase::Down, x, y);
}

bool PushKey(Key key, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = SdlDetail::ToSdlKey(key);
    e.key.keysym.scancode = SDL_GetScancodeFromKey(e.key.keysym.sym);
    return Push(e);
}

bool PushText(const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // Longer text is cut to the event's fixed buffer and still terminated, and the call can still
    // return true.
    SDL_strlcpy(e.text.text, text, sizeof(e.text.text));
    return Push(e);
}

bool PushFocus(bool gained) { return PushWindow(gained ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST); }

bool PushMinimized(bool minimized) {
    return PushWindow(minimized ? SDL_WINDOWEVENT_MINIMIZED : SDL_WINDOWEVENT_RESTORED);
}

bool PushWindowClose() { return PushWindow(SDL_WINDOWEVENT_CLOSE); }

bool PushQuit() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    return Push(e);
}

} // namespace Engine::SdlEventInjector
