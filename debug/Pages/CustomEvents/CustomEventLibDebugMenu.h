#pragma once
// The "Custom Event Lib" page: the library's counters, its rules and their states, and
// buttons that count triggers, send a test event, check the rules and reset the record.
// Reading it never creates the library. Debug devices only. Main thread.
#include "debug/DebugMenuPage.h"

#include <string>

namespace Plinth::Debugging::Pages {

class CustomEventLibDebugMenu : public DebugMenuPage {
public:
    std::string GetPageTitle() const override { return "Custom Event Lib"; }

    /// The polled texts of "Status", "Frameworks", "Data" and "Events".
    static std::string StatusText();
    static std::string FrameworksText();
    static std::string DataText();
    static std::string EventsText();
    /// The iOS migrator's state, or "CustomEventsiOSConversion not available".
    static std::string GetMigration();

protected:
    void BuildPage() override;
};

} // namespace Plinth::Debugging::Pages
