#pragma once
// The full-screen helpers of one ads setup: the tap blocker laid over the game while an
// interstitial is up, and the loading screen of an on-demand rewarded ad. Both are built
// from the framework configuration's templates and kept across scene loads; destroying the
// AdsUi destroys them, so each setup replaces the overlays of the one before. Main thread.
#include "Plinth/PlinthConfig.h"
#include "platform/engine/Handle.h"

#include <functional>

namespace Engine {
class GameObject;
}

namespace Plinth::Modules::Advertisement::Ui {
class BlockerActivator;
}

namespace Plinth::Modules::Advertisement {

class AdsUi {
public:
    /// `loadingScreen` may be empty (no on-demand rewarded ads). A blocker template whose
    /// object has no BlockerActivator is logged; this AdsUi then has no blocker.
    AdsUi(PlinthConfig::ObjectTemplate loadingScreen, PlinthConfig::ObjectTemplate interactionBlocker);
    ~AdsUi();
    AdsUi(const AdsUi&) = delete;
    AdsUi& operator=(const AdsUi&) = delete;

    void ShowLoadingScreen();
    void HideLoadingScreen();
    /// Covers the screen; an accepted tap hides it and runs `onTap`.
    void ShowBlocker(std::function<void()> onTap);
    /// Hides the blocker and drops its tap action.
    void HideBlocker();

    /// Null when there is none (or it is gone).
    Engine::GameObject* GetLoadingScreen() const;
    Ui::BlockerActivator* GetBlockerActivator() const;

private:
    Engine::Handle<Engine::GameObject> _loadingScreen;
    Engine::Handle<Ui::BlockerActivator> _blockerActivator;
    Engine::Handle<Engine::GameObject> _blockerObject; ///< what the blocker template built
};

} // namespace Plinth::Modules::Advertisement
