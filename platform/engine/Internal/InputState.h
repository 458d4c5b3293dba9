#pragma once
// Key and pointer state of the current frame, fed from device events.
#include "platform/engine/Input.h"

#include <bitset>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class InputState {
public:
    /// Forgets this frame's downs, ups and pointer events; held keys and pointers stay.
    void BeginFrame();
    void ApplyKey(Key key, bool down);
    void ApplyPointer(const PointerEvent& event);
    /// Takes a press out of this frame: GetKeyDown reads false; the key stays held.
    void ConsumeKeyDown(Key key) {
        if (const auto index = static_cast<std::size_t>(key); index < KeyCount) {
            _down.reset(index);
        }
    }
    void ApplyText(std::string_view text) { _inputString.append(text); }

    bool GetKeyDown(Key key) const { return Test(_down, key); }
    bool GetKey(Key key) const { return Test(_held, key); }
    bool GetKeyUp(Key key) const { return Test(_up, key); }

    const std::vector<PointerEvent>& GetPointerEvents() const { return _events; }
    bool GetPointerDown() const { return _primaryDown; }
    bool GetPointer() const { return _primaryId >= 0; }
    bool GetPointerUp() const { return _primaryUp; }
    Vector2 GetPointerPosition() const { return _primaryPosition; }
    int GetPointerCount() const { return static_cast<int>(_pressed.size()); }
    bool IsPointerHeld(int id) const { return IsPressed(id); }

    const std::string& GetInputString() const { return _inputString; }
    bool IsTextInputActive() const { return _textInputActive; }
    void SetTextInputActive(bool active) { _textInputActive = active; }

    bool IsMultiTouchEnabled() const { return _multiTouch; }
    void SetMultiTouchEnabled(bool enabled) { _multiTouch = enabled; }

private:
    static constexpr std::size_t KeyCount = static_cast<std::size_t>(Key::Count);
    static bool Test(const std::bitset<KeyCount>& set, Key key) {
        const auto index = static_cast<std::size_t>(key);
        return index < KeyCount && set.test(index);
    }
    bool IsPressed(int id) const;

    std::bitset<KeyCount> _held;
    std::bitset<KeyCount> _down;
    std::bitset<KeyCount> _up;
    std::vector<PointerEvent> _events;
    std::vector<int> _pressed;    ///< ids held now, in press order
    int _primaryId = -1;          ///< the first pointer pressed while none was; -1 when none
    bool _primaryDown = false;
    bool _primaryUp = false;
    Vector2 _primaryPosition;
    bool _multiTouch = false;
    std::string _inputString;     ///< typed this frame
    bool _textInputActive = false; ///< what the device was last asked
};

} // namespace Engine
