/*
 * Collects scripted events in one queue and hands them over in the order they were queued at the
 * next poll. Each typed queue method fills just the fields its event type needs and leaves the
 * rest at their defaults.
 */
#include "platform/engine/NullDevice.h"

#include <utility>

namespace Engine {

NullDevice::NullDevice(const DeviceDef& def) : _width(def.Width), _height(def.Height) {}

void NullDevice::PollEvents(std::vector<DeviceEvent>& out) {
    // Appends, so events already in `out` stay ahead of these. Clearing the queue afterwards
    // delivers each event once.
    out.insert(out.end(), _queued.begin(), _queued.end());
    _queued.clear();
}

void NullDevice::QueuePointer(PointerPhase phase, Vector2 position, int pointerId) {
    DeviceEvent e;
    e.Type = DeviceEventType::Pointer;
    // The pointer id comes before the position here, unlike in the parameter list.
    e.Pointer = {phase, pointerId, position};
    _queued.push_back(e);
}

void NullDevice::QueueKeyDown(Key key) {
    DeviceEvent e;
    e.Type = DeviceEventType::KeyDown;
    e.KeyCode = key;
    _queued.push_back(e);
}

void NullDevice::QueueKeyUp(Key key) {
    DeviceEvent e;
    e.Type = DeviceEventType::KeyUp;
    e.KeyCode = key;
    _queued.push_back(e);
}

void NullDevice::QueueText(std::string text) {
    DeviceEvent e;
    e.Type = DeviceEventType::TextInput;
    e.Text = std::move(text);
    // Moves the whole event so that the text is not copied again.
    _queued.push_back(std::move(e));
}

void NullDevice::QueueFocus(bool hasFocus) {
    DeviceEvent e;
    e.Type = DeviceEventType::Focus;
    e.Flag = hasFocus;
    _queued.push_back(e);
}

void NullDevice::QueuePause(bool paused) {
    DeviceEvent e;
    e.Type = DeviceEventType::Pause;
    e.Flag = paused;
    _queued.push_back(e);
}

void NullDevice::QueueQuit() {
    DeviceEvent e;
    e.Type = DeviceEventType::Quit;
    _queued.push_back(e);
}

} // namespace Engine
