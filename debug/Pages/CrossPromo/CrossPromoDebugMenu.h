#pragma once
// The cross-promotion page: opens the scene's mini store, logs the local app list as a
// template for the remote sorting value, and shows, polled while the page is visible, the
// platform's database, the module's providers, its list before and after sorting, the
// featured-icon position and which promoted apps are installed. Everything is looked up
// on use (the menu outlives scenes and a module may be missing), so a missing part reads
// "NULL" and is never created. Main thread only.
#include "Plinth/Modules/CrossPromo/ICrossPromoLocationDefiner.h"
#include "debug/DebugMenuPage.h"
#include "platform/engine/Handle.h"

#include <string>

namespace Plinth::Modules::CrossPromo {
class UiMiniStoreIconsPanel;
}

namespace Plinth::Debugging::Pages::CrossPromo {

class CrossPromoDebugMenu : public DebugMenuPage, public Plinth::Modules::CrossPromo::ICrossPromoLocationDefiner {
public:
    std::string GetPageTitle() const override { return "Cross Promo"; }
    std::string LocationName() const override { return "CpDebugMenu"; }

    /// The "Data" text.
    std::string GetData() const;
    /// The resource provider's ids, in its order, each mapped to true, as compact JSON
    /// ("{}" without a module or provider).
    static std::string GetSortingProviderStructure();

    /// Closes the menu and opens the scene's mini store over the game; nothing without one.
    void OpenMiniStore();
    void DumpSortingProviderStructure();

protected:
    void BuildPage() override;

private:
    Plinth::Modules::CrossPromo::UiMiniStoreIconsPanel* FindMiniStore();

    /// The scene's mini store of the last look-up; read as absent once its scene is gone.
    Engine::Handle<Plinth::Modules::CrossPromo::UiMiniStoreIconsPanel> _miniStorePanel;
};

/// Records the cross-promotion and AI log pages with the debug menu.
void RegisterCrossPromoAndAiLoggerDebugPages();

} // namespace Plinth::Debugging::Pages::CrossPromo
