#pragma once
// The framework's own pages beyond Main and Info: safe area, QA device, packages, file
// cache, localization and the event hub.
namespace Plinth::Debugging::Pages {

void RegisterFrameworkDebugPages();

} // namespace Plinth::Debugging::Pages
