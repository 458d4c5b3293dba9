#pragma once
// "QA Device": the device's unique identifier, and the switch that takes the debug tools
// off this device from the next debug-device question on. Its tab shows on debug devices
// only, and the identifier's buttons check that again when pressed.
#include "debug/DebugMenuPage.h"

namespace Plinth::Debugging::Pages {

class DebugDeviceDebugMenuPage : public DebugMenuPage {
public:
    std::string GetPageTitle() const override { return "QA Device"; }

    /// The red notice under the switch: how many taps on the version text bring it back.
    static std::string ReEnableNotice();

    void PrintId();
    void CopyId();
    /// "DEBUG_DISABLED" = 1 (on) or 0 (off), flushed at once.
    static void SetDebugDisabled(bool disabled);

protected:
    void BuildPage() override;

private:
    bool IdentifiersAllowed() const;
};

} // namespace Plinth::Debugging::Pages
