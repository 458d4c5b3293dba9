#pragma once
// A device with no window that records every link the engine hands it to open, and
// answers a status the test chooses (Ok: "the desktop opened it"). Links reach it only
// after ExternalUrl's filter, so what it records is what a desktop would really open; no
// browser ever starts.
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

    std::vector<std::string> Opened;
    Engine::ServiceStatus Answer = Engine::ServiceStatus::Ok;
};

/// Puts a recording device into `def` and returns it; it lives as long as the context.
inline LinkRecordingDevice* UseLinkRecordingDevice(Engine::EngineContextDef& def) {
    auto device = std::make_unique<LinkRecordingDevice>();
    LinkRecordingDevice* raw = device.get();
    def.Device = std::move(device);
    return raw;
}

} // namespace BpTest
