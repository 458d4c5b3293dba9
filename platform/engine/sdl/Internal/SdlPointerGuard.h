#pragma once
// Keeps the mouse's pointer honest across a lost focus. SDL never hears a release that
// happens while the window is minimized or has lost the pointer to another window, so it
// goes on believing the left button held: the next real press then looks like a repeat to
// it and is dropped, and only its release comes through. Between SDL's translated events
// and the engine, this guard
// - cancels the held pointer when the window loses focus, is minimized or goes to the
//   background: the hold is cut off, and a release that comes later is no drop;
// - after that, while SDL still believes the button held, compares it with the button the
//   system reports, and reports the press SDL swallows once the button is really down
//   again (or, for a click too quick to be seen, just before its release).
// Plain logic without SDL types, driven by SdlDevice::PollEvents. Main thread only.
#include "platform/engine/Device.h"

#include <vector>

namespace Engine::SdlDetail {

class SdlPointerGuard {
public:
    /// Passes one translated event on to `out`, with what the guard adds before it.
    void Apply(const DeviceEvent& event, std::vector<DeviceEvent>& out);
    /// True while SDL's idea of the left button may be stale: call Reconcile once per poll.
    bool IsWatching() const { return _watching; }
    /// `sdlHeld`: SDL believes the left button held; `systemHeld`: the system reports it held.
    void Reconcile(bool sdlHeld, bool systemHeld, std::vector<DeviceEvent>& out);

private:
    void Push(PointerPhase phase, Vector2 position, std::vector<DeviceEvent>& out) const;

    bool _held = false;     ///< the engine was told the mouse's pointer is down
    bool _watching = false; ///< a hold was cut off while SDL believed the button held
    bool _stale = false;    ///< SDL believes it held, the system says released: its next press is lost
    Vector2 _position;      ///< the mouse's last position, in the engine's screen points
};

} // namespace Engine::SdlDetail
