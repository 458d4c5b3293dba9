/*
 * Shows the state of the analytics pipeline as polled texts and runs a test of it as a routine
 * spread over frames. The button starts TestCommonEvents, which first brings analytics up through
 * InitializeAnalytics, then waits for readiness, then lets TestEvents fire the calls. The routine
 * reports through status and initialized, and TestingStatusText reads both, so the page follows
 * the run without being told. Exceptions from the two helpers end the run in an error status
 * instead of leaving the routine.
 */
#include "debug/Pages/Analytics/AnalyticsDebugMenu.h"

#include "Plinth/Debug.h"
#include "Plinth/ModuleStatusHelper.h"
#include "Plinth/Modules/AnalyticsSystem/Analytics.h"
#include "Plinth/Modules/AnalyticsSystem/Data.h"
#include "Plinth/Modules/AnalyticsSystem/IProvider.h"
#include "Plinth/Modules/Facebook/FacebookManager.h"
#include "Plinth/Modules/RemoteConfig/RemoteConfigSystem.h"
#include "Plinth/TypeName.h"
#include "Plinth/UiUtility.h"
#include "debug/DebugColorHelper.h"

#include <array>
#include <exception>

namespace Plinth::Debugging::Pages {

namespace AS = Modules::AnalyticsSystem;

namespace {

constexpr std::array AdTypes{AS::AdvertisementType::Banner, AS::AdvertisementType::Interstitial,
                             AS::AdvertisementType::MediumRect, AS::AdvertisementType::Rewarded,
                             AS::AdvertisementType::FastRewarded};
constexpr std::array AdEvents{AS::AdvertisementEvent::Click, AS::AdvertisementEvent::Show,
                              AS::AdvertisementEvent::Close, AS::AdvertisementEvent::Impression};
constexpr std::array Screens{AS::AppScreen::Game, AS::AppScreen::Store, AS::AppScreen::Settings,
                             AS::AppScreen::Scoreboard, AS::AppScreen::EndGame};
constexpr std::array Modes{AS::GameMode::Mode1, AS::GameMode::Mode2};
constexpr std::array GameEvents{AS::GameEvent::Start, AS::GameEvent::Finish, AS::GameEvent::Win, AS::GameEvent::Lose};
constexpr std::array ThemeItems{AS::ThemeItem::Background, AS::ThemeItem::CardBack, AS::ThemeItem::CardFace};

} // namespace

std::string AnalyticsDebugMenu::ToString(Status value) {
    switch (value) {
    case Status::None: return "None";
    case Status::Initializing: return "Initializing";
    case Status::InitializingError: return "InitializingError";
    case Status::TestingEvents: return "TestingEvents";
    case Status::EventError: return "EventError";
    case Status::Done: return "Done";
    }
    // Reached only by a number outside the enum: a Status cast from 9 gives "9".
    return std::to_string(static_cast<std::int32_t>(value));
}

std::string AnalyticsDebugMenu::ReadyText() {
    return AS::Analytics::IsReady() ? DebugColorHelper::Green("Ready") : DebugColorHelper::Yellow("Not Ready");
}

std::string AnalyticsDebugMenu::TestingStatusText() const {
    // The two parts are independent: a run that fails while sending events shows "EventError"
    // beside "Inited", because initialized stays true once set.
    return ToString(status) + " " + (initialized ? DebugColorHelper::Green("Inited") : DebugColorHelper::Yellow("Not Inited"));
}

std::string AnalyticsDebugMenu::ProvidersText() {
    const AS::Manager* manager = AS::Analytics::GetManager();
    // No manager gives an empty text, so the row stays blank until analytics has one.
    if (manager == nullptr) {
        return "";
    }
    // The builder is shared static storage, so it is cleared before use and holds this text only
    // until the next user clears it.
    std::string& text = StringBuilder;
    text.clear();
    for (const auto& provider : manager->GetProviders()) {
        if (provider == nullptr) {
            continue;
        }
        text += Format("{0} {1} Sent Events {2}\n", UiUtility::Bold(DebugColorHelper::White(SimpleTypeNameOf(*provider))),
                       ModuleStatusHelper::ToStringColored(provider->GetStatus()),
                       UiUtility::Bold(DebugColorHelper::White(std::to_string(provider->EventsSentCount()))));
    }
    return DebugColorHelper::Gray(text);
}

// A default-constructed record replaces the shared one whole, so no field of the old record
// survives.
void AnalyticsDebugMenu::ClearData() { AS::Data::Set(AS::Data{}); }

void AnalyticsDebugMenu::BuildPage() {
    AddText("Status", [] { return ReadyText(); });
    AddText("Testing Status", [this] { return TestingStatusText(); });
    AddButton("Test Common Events", DebugAction("StartTest", [this] { StartTest(); }));
    AddButton("Clear Data", DebugAction("ClearData", [] { ClearData(); }));
    AddLongText("Providers", [] { return ProvidersText(); });
}

void AnalyticsDebugMenu::StartTest() { StartRoutine(TestCommonEvents()); }

// Status moves from Initializing to TestingEvents to Done, and each failure sets its own error
// value and ends the run. A later press starts again from Initializing, whatever the last run
// left.
Engine::Routine AnalyticsDebugMenu::TestCommonEvents() {
    co_await Engine::NextFrame();
    Debug::Log("AnalyticsTest.Start");
    status = Status::Initializing;
    try {
        InitializeAnalytics();
    } catch (const std::exception& error) {
        status = Status::InitializingError;
        Debug::LogException(error);
        co_return;
    }
    Debug::Log("wait for Analytics.IsReady");
    // Yields a frame between checks, as a plain loop on the main thread would stop the frames that
    // initialization may need.
    while (!AS::Analytics::IsReady()) {
        co_await Engine::NextFrame();
    }
    // Being ready does not mean that each provider came up, so one left in this list still fails
    // the run before an event is sent.
    if (!AS::Analytics::NotInitializedProviders().empty()) {
        status = Status::InitializingError;
        co_return;
    }
    status = Status::TestingEvents;
    // TestEvents runs without yielding, so this frame gives the polled text a chance to show
    // TestingEvents first.
    co_await Engine::NextFrame();
    Debug::Log("testing");
    try {
        TestEvents();
    } catch (const std::exception& error) {
        status = Status::EventError;
        Debug::LogException(error);
        co_return;
    }
    status = Status::Done;
}

void AnalyticsDebugMenu::InitializeAnalytics() {
    // Analytics is initialized once per page object; later runs skip straight to the events.
    if (initialized) {
        return;
    }
    Debug::Log("Analytics.Initialize - Start");
    ClearData();
    auto* remoteConfig = Modules::RemoteConfig::RemoteConfigSystem::Instance();
    if (remoteConfig == nullptr) {
        // Both logic_errors thrown here are caught in TestCommonEvents, which logs them and sets
        // InitializingError.
        throw std::logic_error("Analytics test: there is no remote configuration module to initialize");
    }
    remoteConfig->Initialize();
    auto* facebook = Modules::Facebook::FacebookManager::CreateInstance();
    if (facebook == nullptr) {
        throw std::logic_error("Analytics test: the Facebook manager could not be created");
    }
    facebook->Initialize();
    // Takes both modules as arguments, so they are obtained and initialized before this call.
    AS::Analytics::Initialize(remoteConfig, facebook, nullptr);
    Debug::Log("Analytics.Initialize - SUCCESS");
    // Set last, so an exception above leaves it false and the next press repeats the whole
    // sequence.
    initialized = true;
}

void AnalyticsDebugMenu::TestEvents() {
    // Nested loops cover each combination: 5 types, 4 events, 5 screens and 2 modes make 200 calls
    // in one frame.
    for (const auto type : AdTypes) {
        for (const auto adEvent : AdEvents) {
            for (const auto screen : Screens) {
                for (const auto mode : Modes) {
                    AS::Analytics::Advertisement(type, adEvent, screen, mode);
                }
            }
        }
    }
    for (const auto item : ThemeItems) {
        theme[item] = 0;
    }
    for (const auto item : ThemeItems) {
        for (const std::int32_t value : {0, 1, 2}) {
            AS::Analytics::UseTheme(item, value);
        }
    }
    for (const auto gameEvent : GameEvents) {
        // Scores run 0, 10, up to 90, as 100 is excluded: ten per event, so 40 calls here and 80
        // in the loop per mode below.
        for (std::int32_t score = 0; score < 100; score += 10) {
            AS::Analytics::Game(gameEvent, score, AS::Parameters{});
        }
    }
    for (const auto mode : Modes) {
        for (const auto gameEvent : GameEvents) {
            for (std::int32_t score = 0; score < 100; score += 10) {
                AS::Analytics::GameMode(mode, gameEvent, score);
            }
        }
    }
    for (const auto screen : Screens) {
        AS::Analytics::ShowScreen(screen);
    }
}

} // namespace Plinth::Debugging::Pages
