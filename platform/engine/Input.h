#pragma once
// Input of the current frame: pointer presses, moves and releases (mouse or touch) and
// keys. The device reports events; the frame loop applies them at the start of each
// frame, so "down" and "up" hold for exactly the frame that saw them. Main thread only.
#include "platform/engine/Math.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

/// Keys the game and its tools use. Escape is the phone's back key.
enum class Key : std::uint16_t {
    None,
    Escape, Return, Space, Backspace, Tab, Delete, BackQuote,
    LeftArrow, RightArrow, UpArrow, DownArrow,
    LeftShift, RightShift, LeftControl, RightControl,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Count
};

/// Cancel: the platform took a held pointer away (the app lost focus or went to the
/// background with it down, so its release may never come). It ends the hold like Up, but
/// it is no release: the object it was held on gets no OnPointerUp.
enum class PointerPhase : std::uint8_t { Down, Move, Up, Cancel };

/// One pointer event. Position in screen pixels, origin at the bottom-left, y up.
struct PointerEvent {
    PointerPhase Phase = PointerPhase::Down;
    int PointerId = 0; ///< 0 for the mouse; the finger id for touches
    Vector2 Position;
};

class Input {
public:
    /// Pressed during this frame / held now / released during this frame.
    static bool GetKeyDown(Key key);
    static bool GetKey(Key key);
    static bool GetKeyUp(Key key);

    /// The characters typed this frame (UTF-8, in order), empty when none; only delivered
    /// while text input is active.
    static const std::string& GetInputString();
    /// Asks the device for typed characters (an input field being edited) or to stop.
    static void SetTextInputActive(bool active);
    static bool IsTextInputActive();

    /// This frame's pointer events in the order they happened (after the multitouch filter).
    static const std::vector<PointerEvent>& GetPointerEvents();
    /// The primary pointer (the first one pressed) went down / is held / went up this frame.
    static bool GetPointerDown();
    static bool GetPointer();
    static bool GetPointerUp();
    /// The last known position of the primary pointer.
    static Vector2 GetPointerPosition();
    /// Pointers held now.
    static int GetPointerCount();
    /// Pointer `pointerId` is held now (pressed and neither released nor cancelled).
    static bool IsPointerHeld(int pointerId);

    /// With multitouch off (the default) only the first pointer pressed is seen; events of
    /// other pointers are dropped until it is released.
    static bool IsMultiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);
};

} // namespace Engine
