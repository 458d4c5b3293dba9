/*
 * Keeps the wanted status bar state on the main thread and passes it to Android's UI thread when
 * Apply finds a difference. ApplyUIStates picks one of two update paths by API level. Only the
 * older path compares against the last sent integers, which its queued tasks later replace with
 * the values read back.
 */
#include "Plinth/Modules/StatusBar/StatusBarAndroid.h"

#include "Plinth/Modules/Native/NativeAndroid.h"
#include "platform/sdk/android/ActivityWindow.h"

namespace Plinth::Modules::StatusBar {

using Window = ::Android::ActivityWindow;

StatusBarAndroid::Applier& StatusBarAndroid::Applier::SetStatusBarVisibility(bool visible) {
    _isStatusBarVisible = visible;
    return *this;
}

StatusBarAndroid::Applier& StatusBarAndroid::Applier::SetStatusBarTextColorBlack(bool black) {
    _isStatusBarTextColorBlack = black;
    return *this;
}

// An unset optional means "leave as it is". A text colour change returns early because
// ApplyUIStates sends both values: a new visibility was stored just above, so one call covers
// both.
void StatusBarAndroid::Applier::Apply() {
    bool changed = false;
    if (_isStatusBarVisible && *_isStatusBarVisible != _statusBarVisible) {
        _statusBarVisible = *_isStatusBarVisible;
        changed = true;
    }
    if (_isStatusBarTextColorBlack && *_isStatusBarTextColorBlack != _statusBarTextColorBlack) {
        _statusBarTextColorBlack = *_isStatusBarTextColorBlack;
        ApplyUIStates();
        return;
    }
    if (changed) {
        ApplyUIStates();
    }
}

void StatusBarAndroid::ResetState() {
    _statusBarVisible = false;
    _statusBarTextColorBlack = false;
    // The older path never builds a value of 0, so the next update there sends both integers
    // again.
    LastSetUiVisibilityValue.store(0);
    LastWindowSetFlags.store(0);
}

void StatusBarAndroid::ApplyUIStates() {
    if (Window::GetSdkInt() < INSETS_CONTROLLER_API_VERSION) {
        UpdateStatusOldApi();
    } else {
        UpdateStatusNewApi();
    }
}

void StatusBarAndroid::UpdateStatusOldApi() {
    // The flags are separate bits, so adding equals or-ing: 4096 + 4 + 2 = 4102, and 12294 with
    // the light status bar flag.
    constexpr int immersive = SYSTEM_UI_FLAG_IMMERSIVE_STICKY + SYSTEM_UI_FLAG_FULLSCREEN + SYSTEM_UI_FLAG_HIDE_NAVIGATION;
    const int visibility = _statusBarTextColorBlack ? SYSTEM_UI_FLAG_LIGHT_STATUS_BAR + immersive : immersive;
    const int flags = _statusBarVisible
                          ? WINDOW_FLAG_TRANSLUCENT_STATUS + FLAG_FORCE_NOT_FULLSCREEN + WINDOW_FLAG_LAYOUT_IN_SCREEN
                          : WINDOW_FLAG_FULLSCREEN + WINDOW_FLAG_LAYOUT_IN_SCREEN;
    if (visibility != LastSetUiVisibilityValue.load()) {
        // Stored before the task is queued, so a second update arriving before the UI thread has
        // run does not queue the same value twice.
        LastSetUiVisibilityValue.store(visibility);
        Window::RunOnUiThread([visibility] {
            Window::SetOnSystemUiVisibilityChangeListenerNull();
            Window::SetSystemUiVisibility(visibility);
            LastSetUiVisibilityValue.store(Window::GetSystemUiVisibility());
        });
    }
    if (flags != LastWindowSetFlags.load()) {
        LastWindowSetFlags.store(flags);
        Window::RunOnUiThread([flags] {
            // The second argument is the mask: -1 has every bit set, so the window's flags are
            // replaced as a whole. A hidden bar gives 1024 + 256 = 1280.
            Window::SetFlags(flags, -1);
            LastWindowSetFlags.store(Native::NativeAndroid::GetWindowFlags());
        });
    }
}

void StatusBarAndroid::UpdateStatusNewApi() {
    // A copy for the task, which runs on the UI thread, while _statusBarVisible is a plain bool
    // belonging to the main thread.
    const bool visible = _statusBarVisible;
    Window::RunOnUiThread([visible] {
        Window::SetSystemUiVisibility(0);
        if (visible) {
            // The game is laid out behind the bar and colour 0 is fully transparent, so showing
            // the bar does not shrink the picture.
            Window::SetDecorFitsSystemWindows(false);
            Window::SetStatusBarColor(0);
        }
        if (visible) {
            Window::ShowInsets(WINDOW_INSETS_STATUS_BAR);
        } else {
            Window::HideInsets(WINDOW_INSETS_STATUS_BAR);
        }
        Window::HideInsets(WINDOW_INSETS_NAVIGATION_BAR);
    });
}

} // namespace Plinth::Modules::StatusBar
