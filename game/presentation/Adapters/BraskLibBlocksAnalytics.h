#pragma once
// Turns the game's moments and the ad events of the event hub into the framework's
// analytics calls, so the rules never know analytics. Every operation does nothing at all
// while analytics is not ready, not even the change of the screen that ad events are
// reported against. Scene singleton; main thread only.
#include "Plinth/Modules/AnalyticsSystem/AnalyticsEnums.h"
#include "Plinth/SingletonComponent.h"
#include "game/rules/IGameAnalytics.h"
#include "platform/engine/Event.h"

#include <cstdint>
#include <vector>

namespace BlockPuzzle {

class BraskLibBlocksAnalytics final : public Plinth::SingletonComponent<BraskLibBlocksAnalytics>,
                                      public IGameAnalytics {
public:
    using AppScreen = Plinth::Modules::AnalyticsSystem::AppScreen;

    // ---- ad events; the first seven follow the event hub from Start on ----
    void EventFullscreenBannerShow();
    void EventFullscreenBannerClick();
    void EventFullscreenBannerClose();
    void EventMediumRectBannerShow();
    void EventMediumRectBannerClick();
    void EventMediumRectBannerClose();
    void EventBannerShow();
    void EventBannerClick();
    void EventBannerClose();

    // ---- game moments ----
    void EventScreenChangeGame() override;
    /// The result screen opened: reported as the scoreboard, then as the end of the game.
    void EventScreenChangeGameResult() override;
    void EventScreenChangeSettings() override;
    void EventGameStart() override;
    void EventGameFinish(std::int32_t score) override;
    /// The revive popup was made.
    void EventShowRevive() override;
    /// The revive popup's answer: true for yes.
    void EventAcceptRevive(bool accepted) override;

    /// The screen ad events are reported against: the last screen change made while
    /// analytics was ready (Game at first).
    AppScreen GetLastScreen() const { return lastScreen; }

protected:
    void Start() override;

private:
    void ChangeScreen(AppScreen screen);
    void ReportAd(Plinth::Modules::AnalyticsSystem::AdvertisementType type,
                  Plinth::Modules::AnalyticsSystem::AdvertisementEvent adsEvent);

    AppScreen lastScreen = AppScreen::Game;
    std::vector<Engine::Subscription> _subscriptions; ///< the hub's ad events, for the component's life
};

} // namespace BlockPuzzle
