#pragma once
// A device without a window whose clipboard keeps every text it is given, for the share
// stand-ins that put a share's text there.
#include "platform/engine/Device.h"
#include "platform/engine/EngineContext.h"

#include <memory>
#include <string>
#include <vector>

namespace BpTest {

class ClipboardRecordingDevice final : public Engine::IDevice {
public:
    std::string_view GetName() const override { return "clipboard"; }
    void PollEvents(std::vector<Engine::DeviceEvent>&) override {}
    Engine::ServiceStatus SetClipboardText(const std::string& text) override {
        Texts.push_back(text);
        return Engine::ServiceStatus::Ok;
    }
    std::vector<std::string> Texts;
};

/// Puts a recording device into `def` and returns it; it lives as long as the context.
inline ClipboardRecordingDevice* UseClipboardRecordingDevice(Engine::EngineContextDef& def) {
    auto device = std::make_unique<ClipboardRecordingDevice>();
    ClipboardRecordingDevice* raw = device.get();
    def.Device = std::move(device);
    return raw;
}

} // namespace BpTest
