#pragma once
// The menu's second tab, "Info": the frame-rate monitor switch, the framework's version and
// start-up lamp, the device and build facts and the Firebase installation token. The one
// page a device that is not a debug device can see; there the token and its buttons are
// hidden, since identifiers stay on debug devices.
#include "debug/DebugMenuPage.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ObjectTemplates.h"

namespace Plinth::Debugging {

class ButtonControl;
class TextControl;

class InfoPage : public DebugMenuPage {
public:
    /// Where the frame-rate monitor registers its template object.
    static constexpr const char* MonitorTemplatePath = "DebugMenu/FrameRateMonitor";
    /// The testers' mailbox that receives the token.

    std::string GetPageTitle() const override { return "Info"; }
    bool IsAvailableInProduction() const override { return true; }

    /// The Firebase module's token ("NULL" until it is fetched), "None" without the module.
    static std::string GetTokenLine();
    /// The device and build facts, one value line each, in grey.
    static std::string GetDeviceReport();

    /// On: the monitor from its template (loaded on first use); off: the monitor destroyed.
    void SetProfiler(bool on);
    void EmailToken();
    void LogToken();

    Engine::GameObject* GetMonitorObject() const { return _monitorObject.Get(); }

protected:
    void BuildPage() override;
    void OnPageShown() override;

private:
    /// Identifiers may be shown here: the device is a debug device now.
    bool IdentifiersAllowed() const;

    Engine::ObjectTemplates::Builder _monitorTemplate;
    Engine::Handle<Engine::GameObject> _monitorObject;
    Engine::Handle<TextControl> _tokenText;
    Engine::Handle<ButtonControl> _emailButton;
    Engine::Handle<ButtonControl> _logButton;
};

} // namespace Plinth::Debugging
