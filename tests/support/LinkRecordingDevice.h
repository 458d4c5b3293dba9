#pragma once
// A device with no window that records every link the engine hands it to open, and
// answers a status the test chooses (Ok: "the desktop opened it"). Links reach it only
// after ExternalUrl's filter, so what it records is what a desktop would really open; no
// browser ever starts. Pointer presses queued here arrive at the start of the next frame,
// as on the null device, so a test can click what it wants opened.
#include "platform/engine/Device.h"
#include "platform/engine/EngineContext.h"

#include <memory>
#include <string>
#include <vector>

namespace BpTest {

class LinkRecordingDevice final : public Engine::IDevice {
public:
    std::string_view GetName() const override { return "links"; }
    Engine::ServiceStatus OpenUrl(std::string_view url) override {
        Opened.emplace_back(url);
        return Answer;
    }
    void PollEvents(std::vector<Engine::DeviceEvent>& out) override {
        out.insert(out.end(), _queued.begin(), _queued.end());
        _queued.clear();
    }

    /// A pointer event at `position` (screen points from the bottom-left), next frame.
    void QueuePointer(Engine::PointerPhase phase, Engine::Vector2 position) {
        Engine::DeviceEvent e;
        e.Type = Engine::DeviceEventType::Pointer;
        e.Pointer = {phase, 0, position};
        _queued.push_back(e);
    }

    std::vector<std::string> Opened;
    Engine::ServiceStatus Answer = Engine::ServiceStatus::Ok;

private:
    std::vector<Engine::DeviceEvent> _queued;
};

/// Puts a recording device into `def` and returns it; it lives as long as the context.
inline LinkRecordingDevice* UseLinkRecordingDevice(Engine::EngineContextDef& def) {
    auto device = std::make_unique<LinkRecordingDevice>();
    LinkRecordingDevice* raw = device.get();
    def.Device = std::move(device);
    return raw;
}

} // namespace BpTest
