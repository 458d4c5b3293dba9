#pragma once
// The Android status bar: visibility and text colour, and the last values sent.
#include "debug/DebugMenuPage.h"

namespace Plinth::Debugging::NativePages {

class StatusBarDebugPage : public DebugMenuPage {
public:
    std::string GetPageTitle() const override { return "StatusBar"; }

protected:
    void BuildPage() override;
};

} // namespace Plinth::Debugging::NativePages
