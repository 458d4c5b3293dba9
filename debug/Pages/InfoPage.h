#pragma once
// The menu's second tab, "Info": device and build facts. The one page a device that is not a
// debug device can see.
#include "debug/DebugMenuPage.h"

namespace Plinth::Debugging {

class InfoPage : public DebugMenuPage {
public:
    std::string GetPageTitle() const override { return "Info"; }
    bool IsAvailableInProduction() const override { return true; }

protected:
    void BuildPage() override;
};

} // namespace Plinth::Debugging
