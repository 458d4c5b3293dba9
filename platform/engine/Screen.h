#pragma once
// The screen the game is laid out for: its size in pixels, its density, its safe area and
// display cutouts. On the desktop the window is letterboxed to this size, so the screen
// keeps its design size while the window is resized; a window that had to be made smaller
// to fit the desktop at start gives the screen its own size instead. The engine context sets it from the
// device's size and the application's device class when it starts; tests change it to be
// a phone or a tablet. Pixels have their origin at the bottom-left, y up. Thread-safe.
#include "platform/engine/Application.h"
#include "platform/engine/Math.h"

#include <vector>

namespace Engine {

/// A whole screen at once; read by Screen::Configure and not kept.
struct ScreenDef {
    int Width = 540;
    int Height = 960;
    float Dpi = 240.0f;
    Rect SafeArea;             ///< empty (no width or height): the whole screen
    std::vector<Rect> Cutouts; ///< display cutouts (notches, holes); empty for none
};

class Screen {
public:
    /// A screen of `width` by `height` with the whole of it safe and a density that makes
    /// its device class `deviceClass`: a phone is 360 dp across its short side, a tablet 768 dp.
    static ScreenDef DefaultsFor(DeviceClass deviceClass, int width, int height);
    /// The desktop defaults: a 540 by 960 phone, a 768 by 1024 tablet.
    static ScreenDef PhoneDef() { return DefaultsFor(DeviceClass::Phone, 540, 960); }
    static ScreenDef TabletDef() { return DefaultsFor(DeviceClass::Tablet, 768, 1024); }

    /// Replaces the whole screen and sets Application's device class to match (IsTablet()).
    /// A size below 1 pixel or a density of 0 or less is refused with a log line.
    static bool Configure(const ScreenDef& def);

    static int GetWidth();
    static int GetHeight();
    /// Dots per inch; 160 dpi is one pixel per dp.
    static float GetDpi();
    /// The part of the screen not covered by notches or rounded corners, in pixels.
    static Rect GetSafeArea();
    static std::vector<Rect> GetCutouts();

    /// Changes the size; the safe area becomes the whole screen and the cutouts are dropped.
    /// The density is kept, so the device class may change (Application follows).
    static bool SetResolution(int width, int height);
    static bool SetDpi(float dpi);
    /// The safe area is clipped to the screen.
    static void SetSafeArea(Rect safeArea);
    static void SetCutouts(std::vector<Rect> cutouts);

    /// The size in density-independent pixels (pixels × 160 / dpi).
    static float GetWidthInDp();
    static float GetHeightInDp();
    /// The platform's tablet rule: the short side is more than 600 dp. Exactly 600 is a phone.
    static bool IsTablet();
    static bool IsPhone() { return !IsTablet(); }
};

} // namespace Engine
