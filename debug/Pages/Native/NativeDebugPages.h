#pragma once
// The pages of the native services.
namespace Plinth::Debugging::NativePages {

/// Records the page types of this folder with the menu's page registry.
void RegisterNativeDebugPages();

} // namespace Plinth::Debugging::NativePages
