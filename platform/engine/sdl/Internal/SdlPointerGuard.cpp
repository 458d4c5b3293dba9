#include "platform/engine/sdl/Internal/SdlPointerGuard.h"

namespace Engine::SdlDetail {

namespace {
constexpr int MousePointerId = 0;

bool CutsOffTheHold(const DeviceEvent& event) {
    return (event.Type == DeviceEventType::Focus && !event.Flag) ||
           (event.Type == DeviceEventType::Pause && event.Flag);
}
} // namespace

void SdlPointerGuard::Push(PointerPhase phase, Vector2 position, std::vector<DeviceEvent>& out) const {
    DeviceEvent e;
    e.Type = DeviceEventType::Pointer;
    e.Pointer = {phase, MousePointerId, position};
    out.push_back(e);
}

void SdlPointerGuard::Apply(const DeviceEvent& event, std::vector<DeviceEvent>& out) {
    if (event.Type == DeviceEventType::Pointer && event.Pointer.PointerId == MousePointerId) {
        _position = event.Pointer.Position;
        switch (event.Pointer.Phase) {
        case PointerPhase::Down:
            _held = true;
            _stale = false;
            break;
        case PointerPhase::Up:
            if (!_held && _stale) {
                // A click SDL took for a repeat: its press comes first.
                Push(PointerPhase::Down, _position, out);
            }
            _held = false;
            _stale = false;
            _watching = false; // SDL has seen a release: it agrees with the system again
            break;
        case PointerPhase::Move:
        case PointerPhase::Cancel:
            break;
        }
        out.push_back(event);
        return;
    }
    if (CutsOffTheHold(event) && _held) {
        // Before the focus event, so its handlers already see no pointer held.
        Push(PointerPhase::Cancel, _position, out);
        _held = false;
        _watching = true;
    }
    out.push_back(event);
}

void SdlPointerGuard::Reconcile(bool sdlHeld, bool systemHeld, std::vector<DeviceEvent>& out) {
    if (!_watching) {
        return;
    }
    if (!sdlHeld) {
        _watching = false;
        _stale = false;
        return;
    }
    if (!systemHeld) {
        _stale = true; // the release was lost
        return;
    }
    if (_stale) {
        // The button is down again, and SDL, still holding the old press, said nothing.
        Push(PointerPhase::Down, _position, out);
        _held = true;
        _stale = false;
    }
}

} // namespace Engine::SdlDetail
