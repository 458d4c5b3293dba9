#pragma once
// The debug menu's "In Game Console" page: one button that brings the console's popup back
// (after its close button hid it, or before any error showed it). Debug devices only.
#include "debug/DebugMenuPage.h"

namespace Plinth::Modules::InGameConsole {

class DebugConsoleDebugMenuPage : public Debugging::DebugMenuPage {
public:
    std::string GetPageTitle() const override { return "In Game Console"; }

protected:
    void BuildPage() override;
};

} // namespace Plinth::Modules::InGameConsole
