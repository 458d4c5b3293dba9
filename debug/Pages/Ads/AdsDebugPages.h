#pragma once
// The advertising pages of the debug menu.
namespace Plinth::Modules::Advertisement::DebugPages {

/// Records the ads page type with the menu's page registry.
void RegisterAdsDebugPages();

} // namespace Plinth::Modules::Advertisement::DebugPages
