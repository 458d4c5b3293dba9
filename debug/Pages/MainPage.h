#pragma once
// The menu's first tab, "Main": the framework's version and state. Not shown in production.
#include "debug/DebugMenuPage.h"

namespace Plinth::Debugging {

class MainPage : public DebugMenuPage {
public:
    std::string GetPageTitle() const override { return "Main"; }

protected:
    void BuildPage() override;
};

} // namespace Plinth::Debugging
