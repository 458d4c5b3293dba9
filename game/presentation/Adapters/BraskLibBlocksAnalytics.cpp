/*
 * Two streams end in the static Analytics calls: ad events, which Start subscribes to on the event
 * hub and which pass through ReportAd, and game moments, which the game reports by calling the
 * methods directly. The streams meet in lastScreen: ChangeScreen writes it and ReportAd reads it,
 * so the order of screen changes and ad events decides where an ad is counted. Whatever arrives
 * before analytics is ready is dropped, not queued for later.
 */
#include "game/presentation/Adapters/BraskLibBlocksAnalytics.h"

#include "Plinth/EventManager.h"
#include "Plinth/Modules/AnalyticsSystem/Analytics.h"

namespace BlockPuzzle {

namespace {
using Plinth::Modules::AnalyticsSystem::AdvertisementEvent;
using Plinth::Modules::AnalyticsSystem::AdvertisementType;
using Plinth::Modules::AnalyticsSystem::Analytics;
using Plinth::Modules::AnalyticsSystem::GameEvent;
using Plinth::Modules::AnalyticsSystem::GameMode;
} // namespace

// Must run once per component: nothing here empties _subscriptions, so a second run would add
// another set of handlers and each ad event would be reported twice.
void BraskLibBlocksAnalytics::Start() {
    Plinth::EventManager& hub = Plinth::EventManager::Instance();
    // The handlers resolve the component by handle: a raise that reaches one after the
    // object went does nothing.
    const auto follow = [&](Engine::Event<>& event, void (BraskLibBlocksAnalytics::*operation)()) {
        _subscriptions.push_back(event.Subscribe(Engine::CallWhileAlive(this, operation)));
    };
    follow(hub.OnImpressionInterstitial(), &BraskLibBlocksAnalytics::EventFullscreenBannerShow);
    follow(hub.OnClickInterstitial(), &BraskLibBlocksAnalytics::EventFullscreenBannerClick);
    follow(hub.OnCloseFullScreenBanner(), &BraskLibBlocksAnalytics::EventFullscreenBannerClose);
    // Only the interstitial has its close followed as well; the medium rectangle and the banner
    // are followed for show and click.
    follow(hub.OnImpressionMrec(), &BraskLibBlocksAnalytics::EventMediumRectBannerShow);
    follow(hub.OnClickMrec(), &BraskLibBlocksAnalytics::EventMediumRectBannerClick);
    follow(hub.OnImpressionBanner(), &BraskLibBlocksAnalytics::EventBannerShow);
    follow(hub.OnClickBanner(), &BraskLibBlocksAnalytics::EventBannerClick);
}

// Counts the event against the screen that is current when it arrives, not the one where the ad
// was requested: after a reported change to Settings, a banner click counts for Settings until the
// next change. The game mode is the same for all ads.
void BraskLibBlocksAnalytics::ReportAd(AdvertisementType type, AdvertisementEvent adsEvent) {
    if (!Analytics::IsReady()) {
        return;
    }
    Analytics::Advertisement(type, adsEvent, lastScreen, GameMode::Mode1);
}

void BraskLibBlocksAnalytics::EventFullscreenBannerShow() { ReportAd(AdvertisementType::Interstitial, AdvertisementEvent::Show); }
void BraskLibBlocksAnalytics::EventFullscreenBannerClick() { ReportAd(AdvertisementType::Interstitial, AdvertisementEvent::Click); }
void BraskLibBlocksAnalytics::EventFullscreenBannerClose() { ReportAd(AdvertisementType::Interstitial, AdvertisementEvent::Close); }
void BraskLibBlocksAnalytics::EventMediumRectBannerShow() { ReportAd(AdvertisementType::MediumRect, AdvertisementEvent::Show); }
void BraskLibBlocksAnalytics::EventMediumRectBannerClick() { ReportAd(AdvertisementType::MediumRect, AdvertisementEvent::Click); }
void BraskLibBlocksAnalytics::EventMediumRectBannerClose() { ReportAd(AdvertisementType::MediumRect, AdvertisementEvent::Close); }
void BraskLibBlocksAnalytics::EventBannerShow() { ReportAd(AdvertisementType::Banner, AdvertisementEvent::Show); }
void BraskLibBlocksAnalytics::EventBannerClick() { ReportAd(AdvertisementType::Banner, AdvertisementEvent::Click); }
void BraskLibBlocksAnalytics::EventBannerClose() { ReportAd(AdvertisementType::Banner, AdvertisementEvent::Close); }

// Makes no readiness check, so callers must have made it; otherwise lastScreen could move to a
// screen that analytics never received. The field is set before the report, so code that runs
// inside ShowScreen already sees the new screen.
void BraskLibBlocksAnalytics::ChangeScreen(AppScreen screen) {
    lastScreen = screen;
    Analytics::ShowScreen(screen);
}

void BraskLibBlocksAnalytics::EventScreenChangeGame() {
    if (Analytics::IsReady()) {
        ChangeScreen(AppScreen::Game);
    }
}

// The order matters beyond the two reports: lastScreen ends as EndGame, so ads that show over the
// results are counted there and not under Scoreboard.
void BraskLibBlocksAnalytics::EventScreenChangeGameResult() {
    if (!Analytics::IsReady()) {
        return;
    }
    ChangeScreen(AppScreen::Scoreboard);
    ChangeScreen(AppScreen::EndGame);
}

void BraskLibBlocksAnalytics::EventScreenChangeSettings() {
    if (Analytics::IsReady()) {
        ChangeScreen(AppScreen::Settings);
    }
}

// The 0 stands where EventGameFinish passes the final score, as a new game has none yet.
void BraskLibBlocksAnalytics::EventGameStart() {
    if (Analytics::IsReady()) {
        Analytics::Game(GameEvent::Start, 0, Plinth::Modules::AnalyticsSystem::Parameters{});
    }
}

void BraskLibBlocksAnalytics::EventGameFinish(std::int32_t score) {
    if (Analytics::IsReady()) {
        Analytics::Game(GameEvent::Finish, score, Plinth::Modules::AnalyticsSystem::Parameters{});
    }
}

void BraskLibBlocksAnalytics::EventShowRevive() {
    if (Analytics::IsReady()) {
        Analytics::ShowRevive();
    }
}

void BraskLibBlocksAnalytics::EventAcceptRevive(bool accepted) {
    if (Analytics::IsReady()) {
        Analytics::AcceptRevive(accepted);
    }
}

} // namespace BlockPuzzle
