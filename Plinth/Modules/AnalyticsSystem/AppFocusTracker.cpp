/*
 * Tracks the current screen, the last game event and whether an interstitial is showing, and turns
 * focus changes into events. Start fills this state through subscriptions; a loss of focus then
 * reads it to name the screen.
 */
#include "Plinth/Modules/AnalyticsSystem/AppFocusTracker.h"

#include "Plinth/EventManager.h"
#include "Plinth/Modules/AnalyticsSystem/Analytics.h"
#include "Plinth/Modules/AnalyticsSystem/Manager.h"

namespace Plinth::Modules::AnalyticsSystem {
namespace {
constexpr const char* Group = "auto_tracker";
} // namespace

void AppFocusTracker::Start() {
    // Read once here so that the name is right even before the next screen change is signalled.
    screen = Analytics::GetCurrentAppScreen();
    _subscriptions.push_back(Analytics::OnShowScreen().Subscribe([this](AppScreen shown) { screen = shown; }));
    _subscriptions.push_back(Analytics::OnGame().Subscribe([this](GameEvent event) { gameEvent = event; }));
    auto& hub = EventManager::Instance();
    _subscriptions.push_back(hub.OnImpressionInterstitial().Subscribe([this] { isInterstitialScreen = true; }));
    _subscriptions.push_back(hub.OnCloseFullScreenBanner().Subscribe([this] { isInterstitialScreen = false; }));
}

void AppFocusTracker::OnDestroy() { _subscriptions.clear(); }

std::string AppFocusTracker::BackgroundScreenName() const {
    if (isInterstitialScreen) {
        // With an interstitial up, a last event of Finish gives the end name; Start, the initial
        // value, gives the start name.
        return gameEvent == GameEvent::Finish ? "end_game_interstitial" : "start_game_interstitial";
    }
    return GetAnalyticsName(screen);
}

void AppFocusTracker::OnApplicationFocus(bool hasFocus) {
    // Holding the shared pointer keeps the manager alive through both sends; without a manager
    // nothing is reported.
    auto live = manager.lock();
    if (!live) {
        return;
    }
    if (hasFocus) {
        live->SendEvent(Group, "brask_app_resume");
        return;
    }
    live->SendEvent(Group, "brask_app_minimize");
    live->SendEvent(Group, "evt_sent_background", Parameters{Parameter("screen", BackgroundScreenName())});
}

} // namespace Plinth::Modules::AnalyticsSystem
