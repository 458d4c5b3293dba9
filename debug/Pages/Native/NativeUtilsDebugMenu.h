#pragma once
// Device utilities: the store page, the support mail, the screen as the native facade
// sees it, and on iOS the alternate app icons.
#include "debug/DebugMenuPage.h"
#include <string>

namespace Plinth::Debugging::NativePages {

class NativeUtilsDebugMenu : public DebugMenuPage {
public:
    std::string GetPageTitle() const override { return "Native Utils"; }

    /// The screen report of the "Info" text, in grey.
    static std::string ScreenReport();

protected:
    void BuildPage() override;

private:
    void AddAlternateIcons();
};

} // namespace Plinth::Debugging::NativePages
