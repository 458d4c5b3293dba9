/*
 * Keeps the input state of a frame and answers the static Input calls from it. BeginFrame clears
 * what belongs to a single frame; ApplyKey and ApplyPointer then fold events into the held keys,
 * the pressed pointers and the primary pointer. The Input functions read the state of the current
 * engine context, and without one they report no input.
 */
#include "platform/engine/Input.h"

#include "platform/engine/Internal/EngineState.h"
#include "platform/engine/Internal/InputState.h"

#include <algorithm>

namespace Engine {

// ---- state -------------------------------------------------------------------------------

void InputState::BeginFrame() {
    // Only per-frame data is cleared. Held keys, pressed pointers and the primary pointer's id and
    // position carry over, or a long press would end after one frame.
    _down.reset();
    _up.reset();
    _events.clear();
    _inputString.clear();
    _primaryDown = false;
    _primaryUp = false;
}

void InputState::ApplyKey(Key key, bool down) {
    const auto index = static_cast<std::size_t>(key);
    // Rejects out-of-range values before they reach the bitsets, whose test() throws on a bad
    // index.
    if (key == Key::None || index >= KeyCount) {
        return;
    }
    if (down) {
        if (!_held.test(index)) {
            _down.set(index); // a held key's repeats are not new presses
        }
        _held.set(index);
    } else if (_held.test(index)) {
        _held.reset(index);
        _up.set(index);
    }
}

bool InputState::IsPressed(int id) const { return std::find(_pressed.begin(), _pressed.end(), id) != _pressed.end(); }

// Keeps the pointers consistent and filters the event list: an early return drops the event, while
// a break lets it reach _events at the end.
void InputState::ApplyPointer(const PointerEvent& event) {
    const int id = event.PointerId;
    switch (event.Phase) {
    case PointerPhase::Down:
        if (IsPressed(id) || (!_multiTouch && !_pressed.empty())) {
            return; // a second finger while multitouch is off, or a repeated press
        }
        _pressed.push_back(id);
        // A negative id means no primary pointer. With multitouch on, if finger 3 goes down, then
        // 5, and 3 lifts, finger 5 stays pressed but is not promoted; the next new press becomes
        // primary.
        if (_primaryId < 0) {
            _primaryId = id;
            _primaryDown = true;
            _primaryPosition = event.Position;
        }
        break;
    case PointerPhase::Move:
        // With multitouch off, a held pointer shuts out the moves of others; with nothing held,
        // hovering still passes.
        if (!_multiTouch && !_pressed.empty() && !IsPressed(id)) {
            return;
        }
        if (id == _primaryId || _primaryId < 0) {
            _primaryPosition = event.Position; // a hovering mouse moves the position too
        }
        break;
    case PointerPhase::Up:
    case PointerPhase::Cancel:
        // The release of a press that was filtered out is dropped too, so no Up appears without
        // its Down.
        if (!IsPressed(id)) {
            return;
        }
        std::erase(_pressed, id);
        if (id == _primaryId) {
            _primaryId = -1;
            // A cancelled pointer was not released: no "up" for this frame.
            _primaryUp = event.Phase == PointerPhase::Up;
            _primaryPosition = event.Position;
        }
        break;
    }
    _events.push_back(event);
}

// ---- public calls ----------------------------------------------------------------------------

namespace {
const InputState* State() {
    const EngineState* s = CurrentState();
    return s != nullptr ? &s->Input : nullptr;
}
} // namespace

bool Input::GetKeyDown(Key key) { return State() != nullptr && State()->GetKeyDown(key); }
bool Input::GetKey(Key key) { return State() != nullptr && State()->GetKey(key); }
bool Input::GetKeyUp(Key key) { return State() != nullptr && State()->GetKeyUp(key); }

const std::vector<PointerEvent>& Input::GetPointerEvents() {
    // Static because a reference is returned; a local vector would be gone by the time the caller
    // read it.
    static const std::vector<PointerEvent> none;
    return State() != nullptr ? State()->GetPointerEvents() : none;
}
bool Input::GetPointerDown() { return State() != nullptr && State()->GetPointerDown(); }
bool Input::GetPointer() { return State() != nullptr && State()->GetPointer(); }
bool Input::GetPointerUp() { return State() != nullptr && State()->GetPointerUp(); }
Vector2 Input::GetPointerPosition() { return State() != nullptr ? State()->GetPointerPosition() : Vector2{}; }
int Input::GetPointerCount() { return State() != nullptr ? State()->GetPointerCount() : 0; }
bool Input::IsPointerHeld(int pointerId) { return State() != nullptr && State()->IsPointerHeld(pointerId); }

const std::string& Input::GetInputString() {
    static const std::string none;
    return State() != nullptr ? State()->GetInputString() : none;
}

void Input::SetTextInputActive(bool active) {
    EngineState* s = CurrentState();
    // The device is told only about changes, so repeating the same request costs nothing.
    if (s == nullptr || s->Input.IsTextInputActive() == active) {
        return;
    }
    s->Input.SetTextInputActive(active);
    if (s->Device) {
        s->Device->SetTextInputActive(active);
    }
}

bool Input::IsTextInputActive() { return State() != nullptr && State()->IsTextInputActive(); }

bool Input::IsMultiTouchEnabled() { return State() != nullptr && State()->IsMultiTouchEnabled(); }
void Input::SetMultiTouchEnabled(bool enabled) {
    if (EngineState* s = CurrentState()) {
        s->Input.SetMultiTouchEnabled(enabled);
    }
}

} // namespace Engine
