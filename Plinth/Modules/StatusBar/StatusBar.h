#pragma once
// The status bar rule run once when the app loads: on a device with a top notch, and only
// when the Android app configuration asks for it, the status bar shows above the game (the
// notch area is lost anyway). The bar starts hidden, so nothing is sent when it stays so.
// Main thread.
namespace Plinth::Modules::StatusBar {

class StatusBar {
public:
    /// Reads the Android configuration's ShowStatusBar and the top notch, then applies.
    static void Initialize();
    /// The rule itself, over the two facts.
    static void Initialize(bool showStatusBar, bool hasTopNotch);
};

} // namespace Plinth::Modules::StatusBar
