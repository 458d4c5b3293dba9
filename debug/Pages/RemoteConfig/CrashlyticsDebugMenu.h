#pragma once
// The "Crashlytics" page: writes numbered test lines to the crash-report log and reports
// or raises test errors. The buttons that raise an error out of their action are made only
// on a debug device. Debug devices only. Main thread.
#include "debug/DebugMenuPage.h"

#include <stdexcept>
#include <string>

namespace Plinth::Debugging::Pages {

class CrashlyticsDebugMenu : public DebugMenuPage {
public:
    /// Reported by "Custom Exception": "Test Custom Exception: <app version>".
    class TestException : public std::runtime_error {
    public:
        explicit TestException(const std::string& version) : std::runtime_error("Test Custom Exception: " + version) {}
    };

    std::string GetPageTitle() const override { return "Crashlytics"; }

    /// The number the next test line carries.
    int GetLogNumber() const { return logNumber; }

protected:
    void BuildPage() override;

private:
    void LogVersion();

    int logNumber = 0;
};

} // namespace Plinth::Debugging::Pages
