/*
 * Keeps one process-wide description of the simulated screen behind a mutex and derives sizes in
 * dp and the device class from it. Setters check their input before locking, so a refused call
 * changes nothing. Changes to size or density work out the device class under the lock and pass it
 * to Application after releasing it.
 */
#include "platform/engine/Screen.h"

#include "platform/engine/Log.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <string>
#include <utility>

namespace Engine {

namespace {
std::mutex g_mutex;
ScreenDef g_screen;

constexpr float PhoneShortSideDp = 360.0f;
constexpr float TabletShortSideDp = 768.0f;
constexpr float TabletMinimumDp = 600.0f;

Rect FullScreen(int width, int height) { return {0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)}; }

// Cuts a rectangle to the screen. On a 100 x 200 screen, x -10, y 20, width 50, height 300 becomes
// x 0, y 20, width 40, height 180. The far edges are clamped from the near ones up, so a rectangle
// wholly outside ends with zero size, never a negative one.
Rect ClipToScreen(Rect r, int width, int height) {
    const float x0 = std::clamp(r.x, 0.0f, static_cast<float>(width));
    const float y0 = std::clamp(r.y, 0.0f, static_cast<float>(height));
    const float x1 = std::clamp(r.x + r.width, x0, static_cast<float>(width));
    const float y1 = std::clamp(r.y + r.height, y0, static_cast<float>(height));
    return {x0, y0, x1 - x0, y1 - y0};
}

// The caller must hold g_mutex when passing g_screen. A short side of 1080 pixels at 480 dpi is
// 1080 * 160 / 480 = 360 dp, a phone; exactly 600 dp still counts as a phone.
bool IsTabletLocked(const ScreenDef& s) {
    const float shortSide = static_cast<float>(std::min(s.Width, s.Height));
    return shortSide * 160.0f / s.Dpi > TabletMinimumDp;
}

// Called with the lock released: Application takes its own lock.
void SyncDeviceClass(bool tablet) { Application::SetDeviceClass(tablet ? DeviceClass::Tablet : DeviceClass::Phone); }

bool IsValidSize(int width, int height) { return width >= 1 && height >= 1; }
} // namespace

ScreenDef Screen::DefaultsFor(DeviceClass deviceClass, int width, int height) {
    ScreenDef def;
    // At least one pixel keeps the density computed below above zero.
    def.Width = std::max(width, 1);
    def.Height = std::max(height, 1);
    const float shortSide = static_cast<float>(std::min(def.Width, def.Height));
    const float dp = deviceClass == DeviceClass::Tablet ? TabletShortSideDp : PhoneShortSideDp;
    // Picks the density that gives the short side its target dp: a phone 1080 pixels wide gets
    // 1080 * 160 / 360 = 480 dpi, a tablet 1536 wide gets 1536 * 160 / 768 = 320.
    def.Dpi = shortSide * 160.0f / dp;
    def.SafeArea = FullScreen(def.Width, def.Height);
    return def;
}

bool Screen::Configure(const ScreenDef& def) {
    // Written as a negated comparison so that NaN is refused too. Density is a divisor in every dp
    // computation.
    if (!IsValidSize(def.Width, def.Height) || !(def.Dpi > 0.0f) || !std::isfinite(def.Dpi)) {
        WriteLog(LogType::Error,
                 "Screen::Configure refused: " + std::to_string(def.Width) + " x " + std::to_string(def.Height) +
                     " at " + std::to_string(def.Dpi) + " dpi; give a size of at least 1 pixel and a positive density");
        return false;
    }
    bool tablet = false;
    {
        std::lock_guard lock(g_mutex);
        g_screen = def;
        // A safe area without width or height means none was given, so the whole screen is used.
        g_screen.SafeArea = def.SafeArea.width > 0.0f && def.SafeArea.height > 0.0f
                                ? ClipToScreen(def.SafeArea, def.Width, def.Height)
                                : FullScreen(def.Width, def.Height);
        tablet = IsTabletLocked(g_screen);
    }
    SyncDeviceClass(tablet);
    return true;
}

int Screen::GetWidth() {
    std::lock_guard lock(g_mutex);
    return g_screen.Width;
}

int Screen::GetHeight() {
    std::lock_guard lock(g_mutex);
    return g_screen.Height;
}

float Screen::GetDpi() {
    std::lock_guard lock(g_mutex);
    return g_screen.Dpi;
}

Rect Screen::GetSafeArea() {
    std::lock_guard lock(g_mutex);
    return g_screen.SafeArea;
}

std::vector<Rect> Screen::GetCutouts() {
    std::lock_guard lock(g_mutex);
    return g_screen.Cutouts;
}

bool Screen::SetResolution(int width, int height) {
    if (!IsValidSize(width, height)) {
        WriteLog(LogType::Error, "Screen::SetResolution refused: " + std::to_string(width) + " x " +
                                     std::to_string(height) + "; give a size of at least 1 pixel");
        return false;
    }
    bool tablet = false;
    {
        std::lock_guard lock(g_mutex);
        g_screen.Width = width;
        g_screen.Height = height;
        // The old safe area and cutouts were in pixels of the previous size, so they are reset;
        // callers set them again afterwards. Density stays, so the class can change: 1080 x 1920
        // at 480 dpi is a phone, 2160 x 3840 is 720 dp and a tablet.
        g_screen.SafeArea = FullScreen(width, height);
        g_screen.Cutouts.clear();
        tablet = IsTabletLocked(g_screen);
    }
    SyncDeviceClass(tablet);
    return true;
}

bool Screen::SetDpi(float dpi) {
    if (!(dpi > 0.0f) || !std::isfinite(dpi)) {
        WriteLog(LogType::Error, "Screen::SetDpi refused: " + std::to_string(dpi) + "; give a positive density");
        return false;
    }
    bool tablet = false;
    {
        std::lock_guard lock(g_mutex);
        g_screen.Dpi = dpi;
        tablet = IsTabletLocked(g_screen);
    }
    SyncDeviceClass(tablet);
    return true;
}

void Screen::SetSafeArea(Rect safeArea) {
    std::lock_guard lock(g_mutex);
    // Unlike in Configure, an empty rectangle stays empty here and does not turn into the full
    // screen.
    g_screen.SafeArea = ClipToScreen(safeArea, g_screen.Width, g_screen.Height);
}

void Screen::SetCutouts(std::vector<Rect> cutouts) {
    std::lock_guard lock(g_mutex);
    g_screen.Cutouts = std::move(cutouts);
}

float Screen::GetWidthInDp() {
    std::lock_guard lock(g_mutex);
    // Size and density are read under one lock, so a change on another thread cannot mix old and
    // new values.
    return static_cast<float>(g_screen.Width) * 160.0f / g_screen.Dpi;
}

float Screen::GetHeightInDp() {
    std::lock_guard lock(g_mutex);
    return static_cast<float>(g_screen.Height) * 160.0f / g_screen.Dpi;
}

bool Screen::IsTablet() {
    std::lock_guard lock(g_mutex);
    // Computed from the current size and density on each call, not read back from Application.
    return IsTabletLocked(g_screen);
}

} // namespace Engine
