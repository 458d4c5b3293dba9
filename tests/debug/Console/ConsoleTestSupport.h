#pragma once
// A console built from its template in a test's own engine context (the null device unless
// the test picks another), with the main-thread queue the console's popup goes through.
#include "Plinth/ThreadManager.h"
#include "debug/Console/DebugConsoleTemplate.h"
#include "debug/Console/InGameDebugLogItemCustom.h"
#include "debug/Console/InGameDebugLogManagerCustom.h"
#include "debug/Console/InGameDebugPopupCustom.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "support/EngineTestContext.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace ConsoleTest {

namespace Console = Plinth::Modules::InGameConsole;

class ConsoleFixture {
public:
    explicit ConsoleFixture(const std::function<void(Engine::EngineContextDef&)>& configure = {})
        : _engine([&](Engine::EngineContextDef& def) {
              def.DeviceSettings.Width = 540;
              def.DeviceSettings.Height = 960;
              if (configure) {
                  configure(def);
              }
          }) {
        Plinth::ThreadManager::Instance();
        _root = Console::DebugConsoleTemplate::Build(nullptr)->GetHandle();
        _engine.Step();
    }

    BpTest::EngineTestContext& Engine() { return _engine; }
    Console::InGameDebugLogManagerCustom& Manager() {
        auto* manager = _root.Get()->GetComponent<Console::InGameDebugLogManagerCustom>();
        EXPECT_NE(manager, nullptr);
        return *manager;
    }
    Console::InGameDebugPopupCustom& Popup() {
        auto* popup = dynamic_cast<Console::InGameDebugPopupCustom*>(Manager().GetPopup());
        EXPECT_NE(popup, nullptr);
        return *popup;
    }
    /// The window's row that shows the entry whose message is `message`, or null.
    Console::InGameDebugLogItemCustom* RowOf(const std::string& message) {
        for (auto* item : Manager().GetItems()) {
            if (item->GetGameObject()->IsActiveSelf() && item->GetEntry() != nullptr &&
                item->GetEntry()->LogString == message) {
                return dynamic_cast<Console::InGameDebugLogItemCustom*>(item);
            }
        }
        return nullptr;
    }
    void Step(int frames = 1) { _engine.Step(frames); }

private:
    Engine::ScopedLogMute _mute; // the expected errors stay off stderr
    BpTest::EngineTestContext _engine;
    Engine::Handle<Engine::GameObject> _root;
};

} // namespace ConsoleTest
