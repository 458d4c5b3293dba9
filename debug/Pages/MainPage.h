#pragma once
// The menu's first tab, "Main": the framework's version, a wipe of the preference storage,
// the start-up of the framework on demand and the live report of every module. Not shown
// in production.
#include "debug/DebugMenuPage.h"
#include "platform/engine/Event.h"

namespace Plinth::Debugging {

class MainPage : public DebugMenuPage {
public:
    std::string GetPageTitle() const override { return "Main"; }

    /// Deletes every preference key ("DEBUG_DISABLED" too) and flushes the storage.
    static void ClearPlayerPrefs();
    /// Starts the framework on the initializer of this run. Refused, with a warning, when
    /// there is no initializer or its start-up is running or done: a second start-up would
    /// step the modules again. The consent handler is subscribed on the first start only.
    void InitializePlinth();
    /// Follows the targeted-ads consent with crash reports, AppsFlyer's anonymisation,
    /// Firebase Analytics and Facebook's automatic app events.
    static void OnTargetedAdsConsentChanged();

protected:
    void BuildPage() override;

private:
    Engine::Subscription _consentGiven;
    Engine::Subscription _consentWithdrawn;
};

} // namespace Plinth::Debugging
