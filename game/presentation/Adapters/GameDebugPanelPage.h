#pragma once
// The game's debug panel in the debug menu: the block-set generator's last decision, polled
// while the page shows, and (in debug builds, where the panel exists) the switch that shows
// the panel over the board, as a tap on the header's score does. The page is laid out
// afresh each time it comes back, so the switch shows the panel's state of that moment.
// Main thread only.
#include "debug/DebugMenuPage.h"

namespace BlockPuzzle {

class GameDebugPanelPage : public Plinth::Debugging::DebugMenuPage {
public:
    std::string GetPageTitle() const override { return "Game Debug Panel"; }

    /// The panel's lines for the running game's generator, or a yellow notice without one.
    static std::string GetGeneratorReport();

protected:
    void OnPageShown() override;
};

/// Records the game's page types with the debug menu; the app calls it before the menu is made.
void RegisterGameDebugPages();

} // namespace BlockPuzzle
