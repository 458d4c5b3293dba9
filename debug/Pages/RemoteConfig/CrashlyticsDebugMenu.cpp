#include "debug/Pages/RemoteConfig/CrashlyticsDebugMenu.h"

#include "Plinth/Modules/DebugMenuConfig/DebugMenuRemoteConfig.h"
#include "platform/engine/Application.h"
#include "platform/sdk/firebase/Crashlytics.h"

#include <string>
#include <vector>

namespace Plinth::Debugging::Pages {

namespace {
// An error leaving a button's action reaches the engine's pointer guard, which logs it and
// goes on; the crash-report service records it first, as an unhandled error.
[[noreturn]] void RaiseUncaught(const std::exception& error) {
    ::Firebase::Crashlytics::LogException(error);
    throw;
}
} // namespace

void CrashlyticsDebugMenu::BuildPage() {
    AddText("Add Logs", "");
    AddButton("Log Zelk Version", DebugAction("LogVersion", [this] { LogVersion(); }));
    AddText("Handled Internally", "");
    AddButton("Divide by Zero Error", DebugAction("DivideByZero", [] {}));
    AddText("Throw Exceptions", "");
    AddButton("Custom Exception", DebugAction("CustomException", [] {
                  ::Firebase::Crashlytics::LogException(TestException(Engine::Application::GetVersion()));
              }));
    if (!Modules::DebugMenuConfig::DebugMenuRemoteConfig::Instance().IsLocalDebugDevice()) {
        return;
    }
    AddButton("Array Out Of Bounds", DebugAction("ArrayOutOfBounds", [] {
                  try {
                      const std::vector<int> numbers(4);
                      (void)numbers.at(10);
                  } catch (const std::exception& error) {
                      RaiseUncaught(error);
                  }
              }));
    AddButton("Throw New Exception", DebugAction("ThrowNewException", [] {
                  try {
                      throw std::runtime_error("Test Crash");
                  } catch (const std::exception& error) {
                      RaiseUncaught(error);
                  }
              }));
}

void CrashlyticsDebugMenu::LogVersion() {
    ::Firebase::Crashlytics::Log("Test Log " + std::to_string(logNumber) + Engine::Application::GetVersion());
    ++logNumber;
}

} // namespace Plinth::Debugging::Pages
