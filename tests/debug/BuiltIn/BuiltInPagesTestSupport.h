#pragma once
// The framework's pages in a test: the real menu on bare widgets in an engine context whose
// device records the links it is asked to open and the clipboard's texts, a debug device
// unless the test says otherwise; pages are shown and driven with the menu's test helpers.
#include "../DebugMenuTestSupport.h"

#include "platform/engine/Device.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace BuiltInPagesTest {

using namespace DebugMenuTest;

/// No window; keeps every link and clipboard text it is given.
class RecordingDevice final : public Engine::IDevice {
public:
    std::string_view GetName() const override { return "recording"; }
    void PollEvents(std::vector<Engine::DeviceEvent>&) override {}
    Engine::ServiceStatus OpenUrl(std::string_view url) override {
        Links.emplace_back(url);
        return Engine::ServiceStatus::Ok;
    }
    Engine::ServiceStatus SetClipboardText(const std::string& text) override {
        Clipboard.push_back(text);
        return Engine::ServiceStatus::Ok;
    }
    std::vector<std::string> Links;
    std::vector<std::string> Clipboard;
};

/// The log lines written while it lives (kept off the test output).
class Lines {
public:
    Lines() : _sink(Engine::AddLogSink([this](const Engine::LogEntry& e) { All.push_back(e.Message); })) {}
    ~Lines() { Engine::RemoveLogSink(_sink); }
    int CountWith(const std::string& part) const {
        return static_cast<int>(std::count_if(All.begin(), All.end(), [&](const std::string& line) {
            return line.find(part) != std::string::npos;
        }));
    }
    std::vector<std::string> All;

private:
    Engine::ScopedLogMute _mute;
    int _sink;
};

/// The menu fixture over a recording device.
class PagesFixture : public MenuFixture {
public:
    explicit PagesFixture(bool debugDevice = true, const std::function<void(Engine::EngineContextDef&)>& configure = {})
        : MenuFixture(debugDevice, false, [&](Engine::EngineContextDef& def) {
              def.Device = std::make_unique<RecordingDevice>();
              if (configure) {
                  configure(def);
              }
          }) {}

    RecordingDevice& Device() { return static_cast<RecordingDevice&>(Engine().Context().GetDevice()); }
};

} // namespace BuiltInPagesTest
