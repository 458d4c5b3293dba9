#pragma once
// "Event Manager": raises the hub's game events by hand; every listener hears them as the
// real ones.
#include "debug/DebugMenuPage.h"

namespace Plinth::Debugging::Pages {

class EventManagerDebugMenu : public DebugMenuPage {
public:
    std::string GetPageTitle() const override { return "Event Manager"; }

protected:
    void BuildPage() override;
};

} // namespace Plinth::Debugging::Pages
