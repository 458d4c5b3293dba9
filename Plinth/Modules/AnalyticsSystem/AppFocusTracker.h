#pragma once
// Reports the app going to the background and coming back, and what was on screen when it
// left: the last screen, or the interstitial shown at the start or the end of a game.
// Group "auto_tracker". Main thread.
#include "Plinth/Modules/AnalyticsSystem/AnalyticsEnums.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

#include <memory>
#include <vector>

namespace Plinth::Modules::AnalyticsSystem {

class Manager;

class AppFocusTracker final : public Engine::Component {
public:
    void InjectDependencies(std::weak_ptr<Manager> givenManager) { manager = std::move(givenManager); }
    /// The "screen" value a move to the background would carry now.
    std::string BackgroundScreenName() const;

protected:
    void Start() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    std::weak_ptr<Manager> manager;
    AppScreen screen = AppScreen::Game;
    GameEvent gameEvent = GameEvent::Start;
    bool isInterstitialScreen = false;
    std::vector<Engine::Subscription> _subscriptions;
};

} // namespace Plinth::Modules::AnalyticsSystem
