#pragma once
// The pages of remote configuration, crash reports, installation info, analytics, custom
// events and ad revenue.
namespace Plinth::Debugging::Pages {

/// Records those page types in the menu's page registry.
void RegisterDataDebugPages();

} // namespace Plinth::Debugging::Pages
