#pragma once
// Stand-in of what the game reaches of the current Android activity: its runOnUiThread and
// moveTaskToBack, its window (flags, decor-fits-system-windows, status bar colour, the
// insets controller) and the window's decor view (system UI visibility and its listener),
// plus android.os.Build$VERSION.SDK_INT. A desktop window has no system bars, so the
// stand-in keeps the state Android would and records each call in order
// ("setSystemUiVisibility(4102)"), for tests and tools. The API level starts at the one
// the native utility reports. Any thread (the calls come on the Android UI thread).
#include <functional>
#include <string>
#include <vector>

namespace Android {

class ActivityWindow {
public:
    /// The Activity's runOnUiThread: `action` runs later on the stand-in's UI thread.
    static void RunOnUiThread(std::function<void()> action);

    static int GetSdkInt();
    static void SetSdkInt(int apiLevel);

    static void SetOnSystemUiVisibilityChangeListenerNull();
    static void SetSystemUiVisibility(int visibility);
    static int GetSystemUiVisibility();

    static void SetFlags(int flags, int mask);
    static int GetFlags();
    static void SetDecorFitsSystemWindows(bool fits);
    static void SetStatusBarColor(int color);
    /// The insets controller's show and hide, by inset type bits.
    static void ShowInsets(int types);
    static void HideInsets(int types);
    /// The inset types shown now (status bars 1, navigation bars 2); all at start.
    static int GetShownInsets();

    /// The activity's moveTaskToBack: the app goes to the background and keeps running. On
    /// the desktop the window is minimized; false (the call failed) without a window.
    /// Main thread (it reaches the engine's window).
    static bool MoveTaskToBack(bool nonRoot);

    /// The calls so far, oldest first.
    static std::vector<std::string> GetCalls();
    /// Back to a fresh window and the default API level, with no calls recorded.
    static void Reset();
};

} // namespace Android
