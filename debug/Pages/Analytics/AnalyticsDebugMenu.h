#pragma once
// The "Analytics" page: whether the pipeline is ready, each provider's sent-event count, a
// reset of the trackers' record, and a test that initializes analytics when needed and
// then fires every catalogue operation over all enum combinations. Debug devices only.
// Main thread.
#include "debug/DebugMenuPage.h"
#include "Plinth/Modules/AnalyticsSystem/AnalyticsEnums.h"
#include "platform/engine/Routine.h"

#include <cstdint>
#include <map>
#include <string>

namespace Plinth::Debugging::Pages {

class AnalyticsDebugMenu : public DebugMenuPage {
public:
    enum class Status : std::int32_t {
        None = 0,
        Initializing = 1,
        InitializingError = 2,
        TestingEvents = 3,
        EventError = 4,
        Done = 5
    };
    static std::string ToString(Status status);

    std::string GetPageTitle() const override { return "Analytics"; }

    Status GetStatus() const { return status; }
    bool IsInitialized() const { return initialized; }

    /// The polled texts of "Status", "Testing Status" and "Providers".
    static std::string ReadyText();
    std::string TestingStatusText() const;
    static std::string ProvidersText();

    /// What "Clear Data" does: a new trackers' record in place of the shared one, unsaved.
    static void ClearData();
    /// Starts the test routine on this page (the "Test Common Events" button).
    void StartTest();

protected:
    void BuildPage() override;

private:
    Engine::Routine TestCommonEvents();
    void InitializeAnalytics();
    void TestEvents();

    Status status = Status::None;
    bool initialized = false;
    std::map<Modules::AnalyticsSystem::ThemeItem, std::int32_t> theme;
};

} // namespace Plinth::Debugging::Pages
