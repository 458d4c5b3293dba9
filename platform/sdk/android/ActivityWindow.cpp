/*
 * Keeps the state of one pretend Android window for the whole process, behind a single mutex. Each
 * window setter changes its field and records the call under the same lock, so the recorded order
 * matches the order in which the state changed. Getters and SetSdkInt record nothing.
 */
#include "platform/sdk/android/ActivityWindow.h"

#include "platform/engine/DesktopServices.h"
#include "platform/sdk/android/Internal/UiThread.h"
#include "platform/sdk/android/NotificationPermission.h"

#include <mutex>
#include <utility>

namespace Android {
namespace {

struct WindowState {
    int SdkInt = NotificationPermission::DefaultApiLevel;
    int SystemUiVisibility = 0;
    int Flags = 0;
    bool DecorFitsSystemWindows = true;
    int StatusBarColor = 0;
    // Both inset bits set: status bars 1 and navigation bars 2.
    int ShownInsets = 3;
    std::vector<std::string> Calls;
};

// A few hundred calls are plenty for any test; a long run with a debug page toggling the
// bar keeps only the latest.
constexpr std::size_t MaxCalls = 256;

// A local static is built on first use, so the mutex is ready even for a call made during static
// initialisation.
std::mutex& Mutex() {
    static std::mutex mutex;
    return mutex;
}

WindowState& State() {
    static WindowState state;
    return state;
}

// The caller must hold Mutex(). When 256 calls are kept the oldest goes first, so after 257 calls
// the list holds the 2nd to the 257th.
void Record(WindowState& state, std::string call) {
    if (state.Calls.size() >= MaxCalls) {
        state.Calls.erase(state.Calls.begin());
    }
    state.Calls.push_back(std::move(call));
}

} // namespace

void ActivityWindow::RunOnUiThread(std::function<void()> action) { Internal::UiThread::Post(std::move(action)); }

int ActivityWindow::GetSdkInt() {
    std::lock_guard lock(Mutex());
    return State().SdkInt;
}

void ActivityWindow::SetSdkInt(int apiLevel) {
    std::lock_guard lock(Mutex());
    State().SdkInt = apiLevel;
}

void ActivityWindow::SetOnSystemUiVisibilityChangeListenerNull() {
    std::lock_guard lock(Mutex());
    Record(State(), "setOnSystemUiVisibilityChangeListener(null)");
}

void ActivityWindow::SetSystemUiVisibility(int visibility) {
    std::lock_guard lock(Mutex());
    State().SystemUiVisibility = visibility;
    Record(State(), "setSystemUiVisibility(" + std::to_string(visibility) + ")");
}

int ActivityWindow::GetSystemUiVisibility() {
    std::lock_guard lock(Mutex());
    return State().SystemUiVisibility;
}

void ActivityWindow::SetFlags(int flags, int mask) {
    std::lock_guard lock(Mutex());
    WindowState& state = State();
    // Only bits in the mask change. With Flags 5, flags 2 and mask 3, bit 4 is kept and the low
    // two bits become 2, which gives 6.
    state.Flags = (state.Flags & ~mask) | (flags & mask);
    Record(state, "setFlags(" + std::to_string(flags) + ", " + std::to_string(mask) + ")");
}

int ActivityWindow::GetFlags() {
    std::lock_guard lock(Mutex());
    return State().Flags;
}

void ActivityWindow::SetDecorFitsSystemWindows(bool fits) {
    std::lock_guard lock(Mutex());
    State().DecorFitsSystemWindows = fits;
    Record(State(), std::string("setDecorFitsSystemWindows(") + (fits ? "true" : "false") + ")");
}

void ActivityWindow::SetStatusBarColor(int color) {
    std::lock_guard lock(Mutex());
    State().StatusBarColor = color;
    Record(State(), "setStatusBarColor(" + std::to_string(color) + ")");
}

void ActivityWindow::ShowInsets(int types) {
    std::lock_guard lock(Mutex());
    State().ShownInsets |= types;
    Record(State(), "insetsController.show(" + std::to_string(types) + ")");
}

void ActivityWindow::HideInsets(int types) {
    std::lock_guard lock(Mutex());
    // Clears just the given bits: hiding 1 from 3 leaves 2, and hiding it again changes nothing.
    State().ShownInsets &= ~types;
    Record(State(), "insetsController.hide(" + std::to_string(types) + ")");
}

int ActivityWindow::GetShownInsets() {
    std::lock_guard lock(Mutex());
    return State().ShownInsets;
}

bool ActivityWindow::MoveTaskToBack(bool nonRoot) {
    {
        std::lock_guard lock(Mutex());
        // Recorded before the attempt, so the call is listed even when minimizing fails.
        Record(State(), std::string("moveTaskToBack(") + (nonRoot ? "true" : "false") + ")");
    }
    // Outside the lock: the window's answer may come back through the focus handlers.
    return Engine::AppWindow::Minimize() == Engine::ServiceStatus::Ok;
}

std::vector<std::string> ActivityWindow::GetCalls() {
    std::lock_guard lock(Mutex());
    // Returns a copy made under the lock, so the caller can read it while other threads go on
    // recording.
    return State().Calls;
}

void ActivityWindow::Reset() {
    std::lock_guard lock(Mutex());
    // Replaces everything at once, including an API level set by SetSdkInt. Actions already posted
    // to the UI thread are not withdrawn here, so a late one would write into the fresh state.
    State() = WindowState{};
}

} // namespace Android
