#pragma once
// The Android status bar over a full-screen game: a wanted visibility and text colour, sent
// to Android only when they change. Before API level 30 through the system-UI-visibility and
// window flags, from 30 on through the window's insets controller (which ignores the text
// colour). The navigation bar always stays hidden. Android's calls run on its UI thread;
// the main thread keeps the last values it sent, and the queued task overwrites them with
// what Android reports. Main thread.
#include <atomic>
#include <optional>

namespace Plinth::Modules::StatusBar {

class StatusBarAndroid {
public:
    static constexpr int SYSTEM_UI_FLAG_HIDE_NAVIGATION = 2;
    static constexpr int SYSTEM_UI_FLAG_FULLSCREEN = 4;
    static constexpr int SYSTEM_UI_FLAG_IMMERSIVE_STICKY = 4096;
    static constexpr int SYSTEM_UI_FLAG_LIGHT_STATUS_BAR = 8192;
    static constexpr int FLAG_FORCE_NOT_FULLSCREEN = 2048;
    static constexpr int WINDOW_FLAG_FULLSCREEN = 1024;
    static constexpr int WINDOW_FLAG_LAYOUT_IN_SCREEN = 256;
    static constexpr int WINDOW_FLAG_TRANSLUCENT_STATUS = 67108864;
    static constexpr int WINDOW_INSETS_STATUS_BAR = 1;
    static constexpr int WINDOW_INSETS_NAVIGATION_BAR = 2;
    static constexpr int INSETS_CONTROLLER_API_VERSION = 30;

    /// Records the wanted values; Apply() sends what changed.
    class Applier {
    public:
        Applier& SetStatusBarVisibility(bool visible);
        Applier& SetStatusBarTextColorBlack(bool black);
        void Apply();

    private:
        std::optional<bool> _isStatusBarVisible;
        std::optional<bool> _isStatusBarTextColorBlack;
    };

    static bool IsStatusBarVisible() { return _statusBarVisible; }
    static bool IsStatusBarTextColorBlack() { return _statusBarTextColorBlack; }
    static int GetLastSetUiVisibilityValue() { return LastSetUiVisibilityValue.load(); }
    static int GetLastWindowSetFlags() { return LastWindowSetFlags.load(); }

    /// Back to the state of a fresh run (tests).
    static void ResetState();

private:
    static void ApplyUIStates();
    static void UpdateStatusOldApi();
    static void UpdateStatusNewApi();

    static inline bool _statusBarVisible = false;
    static inline bool _statusBarTextColorBlack = false;
    // Written by the main thread and by the UI-thread tasks.
    static inline std::atomic<int> LastSetUiVisibilityValue{0};
    static inline std::atomic<int> LastWindowSetFlags{0};
};

} // namespace Plinth::Modules::StatusBar
