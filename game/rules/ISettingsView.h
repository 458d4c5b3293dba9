#pragma once
// What the settings controller needs of the settings screen: its actions, which the
// controller sets while it is attached, and the click sounds that follow the sound setting.
// The presentation's settings view implements it. Main thread only.
#include <functional>

namespace BlockPuzzle {

/// The screen's events; an empty entry is not raised.
struct SettingsViewActions {
    std::function<void()> OnLeaderboard;
    std::function<void()> OnSound;
    std::function<void()> OnBackgroundSound;
    std::function<void()> OnRestart;
    std::function<void()> OnConsent;
    std::function<void()> OnContactUs;
    std::function<void()> OnClose;
    std::function<void()> OnThemeChange;
};

class ISettingsView {
public:
    virtual ~ISettingsView() = default;

    /// Replaces every action at once; empty actions detach the controller.
    virtual void SetActions(SettingsViewActions actions) = 0;
    /// The buttons' click sounds (and the header's two buttons) follow the sound setting.
    virtual void UpdateButtonsSounds() = 0;
};

} // namespace BlockPuzzle
