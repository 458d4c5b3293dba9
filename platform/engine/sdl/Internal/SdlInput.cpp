/*
 * Turns an SDL event into at most one engine event, appended to the caller's vector, and maps key
 * codes in both directions. TranslateEvent chooses the case and fills the event through the Push
 * helpers, except for typed text, which it builds itself. Key events go through TranslateKey
 * first, and a key without an engine counterpart appends nothing. No state is kept between calls,
 * so repeated or paired SDL events are not merged.
 */
#include "platform/engine/sdl/Internal/SdlInput.h"

#include <array>
#include <utility>

namespace Engine::SdlDetail {

namespace {
struct KeyPair {
    SDL_Keycode Sdl;
    Key Engine;
};

// Both lookups search from the top, so for an engine key with two rows the first decides what
// ToSdlKey returns: Key::Escape gives SDLK_ESCAPE, not SDLK_AC_BACK, and Key::Return gives
// SDLK_RETURN, not the keypad's Enter. Letters, digits and F12 are handled before the search.
constexpr std::array<KeyPair, 28> Named{{
    {SDLK_ESCAPE, Key::Escape},       {SDLK_AC_BACK, Key::Escape},     {SDLK_RETURN, Key::Return},
    {SDLK_KP_ENTER, Key::Return},     {SDLK_SPACE, Key::Space},        {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_TAB, Key::Tab},             {SDLK_DELETE, Key::Delete},      {SDLK_BACKQUOTE, Key::BackQuote},
    {SDLK_LEFT, Key::LeftArrow},      {SDLK_RIGHT, Key::RightArrow},   {SDLK_UP, Key::UpArrow},
    {SDLK_DOWN, Key::DownArrow},      {SDLK_LSHIFT, Key::LeftShift},   {SDLK_RSHIFT, Key::RightShift},
    {SDLK_LCTRL, Key::LeftControl},   {SDLK_RCTRL, Key::RightControl}, {SDLK_F1, Key::F1},
    {SDLK_F2, Key::F2},               {SDLK_F3, Key::F3},              {SDLK_F4, Key::F4},
    {SDLK_F5, Key::F5},               {SDLK_F6, Key::F6},              {SDLK_F7, Key::F7},
    {SDLK_F8, Key::F8},               {SDLK_F9, Key::F9},              {SDLK_F10, Key::F10},
    {SDLK_F11, Key::F11},
}};

// Needs the engine's letters and digits to be numbered without gaps: SDLK_c is 2 past SDLK_a, so
// it becomes Key::A plus 2.
template <class Enum>
Enum Offset(Enum first, int by) {
    return static_cast<Enum>(static_cast<int>(first) + by);
}

// SDL counts rows down from the top: in a frame 720 high, row 0 lands at y 719.5 and row 719 at
// 0.5. Pointer id 0 is the one SdlPointerGuard takes for the mouse.
void PushPointer(PointerPhase phase, int x, int y, int screenHeight, std::vector<DeviceEvent>& out) {
    DeviceEvent e;
    e.Type = DeviceEventType::Pointer;
    // Pixel centres, y up: the top-left pixel is (0.5, height - 0.5).
    e.Pointer = {phase, 0, {static_cast<float>(x) + 0.5f, static_cast<float>(screenHeight - y) - 0.5f}};
    out.push_back(e);
}

// SdlPointerGuard acts on the flag: Focus with false and Pause with true both cut off a held
// pointer.
void PushFlag(DeviceEventType type, bool flag, std::vector<DeviceEvent>& out) {
    DeviceEvent e;
    e.Type = type;
    e.Flag = flag;
    out.push_back(e);
}

void PushKey(DeviceEventType type, Key key, std::vector<DeviceEvent>& out) {
    DeviceEvent e;
    e.Type = type;
    e.KeyCode = key;
    out.push_back(e);
}
} // namespace

Key TranslateKey(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) {
        return Offset(Key::A, static_cast<int>(key - SDLK_a));
    }
    if (key >= SDLK_0 && key <= SDLK_9) {
        return Offset(Key::Alpha0, static_cast<int>(key - SDLK_0));
    }
    if (key == SDLK_F12) {
        return Key::F12;
    }
    for (const KeyPair& pair : Named) {
        if (pair.Sdl == key) {
            return pair.Engine;
        }
    }
    return Key::None;
}

SDL_Keycode ToSdlKey(Key key) {
    if (key >= Key::A && key <= Key::Z) {
        return SDLK_a + (static_cast<int>(key) - static_cast<int>(Key::A));
    }
    if (key >= Key::Alpha0 && key <= Key::Alpha9) {
        return SDLK_0 + (static_cast<int>(key) - static_cast<int>(Key::Alpha0));
    }
    if (key == Key::F12) {
        return SDLK_F12;
    }
    for (const KeyPair& pair : Named) {
        if (pair.Engine == key) {
            return pair.Sdl;
        }
    }
    return SDLK_UNKNOWN;
}

void TranslateEvent(const SDL_Event& event, int screenHeight, std::vector<DeviceEvent>& out) {
    switch (event.type) {
    case SDL_QUIT:
        PushFlag(DeviceEventType::Quit, false, out);
        break;
    case SDL_APP_LOWMEMORY:
        PushFlag(DeviceEventType::LowMemory, false, out);
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        PushFlag(DeviceEventType::Pause, true, out);
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        PushFlag(DeviceEventType::Pause, false, out);
        break;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            PushFlag(DeviceEventType::Focus, true, out);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            PushFlag(DeviceEventType::Focus, false, out);
            break;
        // Minimizing counts as a pause just as going to the background does; a platform that
        // reports both gives two Pause events in a row.
        case SDL_WINDOWEVENT_MINIMIZED:
            PushFlag(DeviceEventType::Pause, true, out);
            break;
        case SDL_WINDOWEVENT_RESTORED:
            PushFlag(DeviceEventType::Pause, false, out);
            break;
        case SDL_WINDOWEVENT_CLOSE:
            PushFlag(DeviceEventType::Quit, false, out);
            break;
        default:
            break;
        }
        break;
    // SDL's repeat mark is not looked at, so a key kept down can give several KeyDown events
    // before its KeyUp.
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        const Key key = TranslateKey(event.key.keysym.sym);
        if (key != Key::None) {
            PushKey(event.type == SDL_KEYDOWN ? DeviceEventType::KeyDown : DeviceEventType::KeyUp, key, out);
        }
        break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Every pointer event carries the same id, so letting another button through would make
        // its release end the left button's hold.
        if (event.button.button == SDL_BUTTON_LEFT) {
            PushPointer(event.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up, event.button.x,
                        event.button.y, screenHeight, out);
        }
        break;
    case SDL_MOUSEMOTION:
        PushPointer(PointerPhase::Move, event.motion.x, event.motion.y, screenHeight, out);
        break;
    case SDL_TEXTINPUT: {
        DeviceEvent e;
        e.Type = DeviceEventType::TextInput;
        e.Text = event.text.text; // UTF-8, NUL-terminated by SDL
        if (!e.Text.empty()) {
            out.push_back(std::move(e));
        }
        break;
    }
    default:
        break;
    }
}

} // namespace Engine::SdlDetail
