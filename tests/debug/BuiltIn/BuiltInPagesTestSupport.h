#pragma once
// The framework's pages in a test: the real menu on bare widgets in an engine context whose
// device records the links it is asked to open and the clipboard's texts, a debug device
// unless the test says otherwise. A page is made through the registry by its type and
// shown the way a tester opens it: the menu opened, its tab selected, one frame run.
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

class PagesFixture {
public:
    explicit PagesFixture(bool debugDevice = true, const std::function<void(Engine::EngineContextDef&)>& configure = {})
        : _engine([&](Engine::EngineContextDef& def) {
              def.Application.IsDebugBuild = debugDevice;
              auto device = std::make_unique<RecordingDevice>();
              _device = device.get();
              def.Device = std::move(device);
              if (configure) {
                  configure(def);
              }
          }) {
        DebugMenuPageRegistry::ResetForTesting();
        Plinth::Modules::DebugMenuConfig::DebugMenuRemoteConfig::Instance().ResetForTesting();
        Menu().ResetForTesting();
    }
    ~PagesFixture() {
        Menu().ResetForTesting();
        DebugMenuPageRegistry::ResetForTesting();
    }

    static DebugMenuSystem& Menu() { return DebugMenuSystem::Instance(); }
    void Step(int frames = 1) { _engine.Step(frames); }
    BpTest::EngineTestContext& Engine() { return _engine; }
    RecordingDevice& Device() { return *_device; }

    void CreateMenu(bool discover = false) {
        if (Menu().IsCreated()) {
            return;
        }
        DebugMenuSystemDef def;
        def.Templates = BareTemplates();
        def.DiscoverPages = discover;
        Menu().Create(std::move(def));
    }

    /// The page of type T, made by the menu, opened on its tab and built.
    template <class T>
    T* Show() {
        CreateMenu();
        auto* page = Menu().CreatePage<T>();
        if (page == nullptr) {
            return nullptr;
        }
        Menu().OpenMenu();
        for (int i = 0; i < static_cast<int>(Menu().GetPages().size()); ++i) {
            if (Menu().GetPage(i) == page) {
                Menu().OnTabSelected(i);
            }
        }
        Step();
        return page;
    }

    /// The page's control labelled `label` (plain text of the label), or null.
    template <class C = Control>
    static C* Find(DebugMenuPage* page, const std::string& label) {
        for (Control* control : page->GetControls()) {
            if (auto* typed = dynamic_cast<C*>(control); typed != nullptr && LabelOf(control) == label) {
                return typed;
            }
        }
        return nullptr;
    }
    static std::string LabelOf(Control* control) {
        if (auto* text = dynamic_cast<TextControl*>(control)) {
            return text->LabelText.Get()->GetText();
        }
        if (auto* button = dynamic_cast<ButtonControl*>(control)) {
            return button->LabelText.Get()->GetText();
        }
        if (auto* toggle = dynamic_cast<ToggleControl*>(control)) {
            return toggle->LabelText.Get()->GetText();
        }
        if (auto* state = dynamic_cast<StateControl*>(control)) {
            return state->labelText.Get()->GetText();
        }
        return {};
    }
    static std::string ValueOf(Control* control) {
        auto* text = dynamic_cast<TextControl*>(control);
        return text != nullptr ? text->ValueText.Get()->GetText() : std::string();
    }
    /// Clicks the page's button labelled `label`; false when there is none.
    static bool Click(DebugMenuPage* page, const std::string& label) {
        auto* button = Find<ButtonControl>(page, label);
        if (button == nullptr) {
            return false;
        }
        button->Button.Get()->OnClick.Raise();
        return true;
    }

private:
    RecordingDevice* _device = nullptr;
    BpTest::EngineTestContext _engine;
};

} // namespace BuiltInPagesTest
