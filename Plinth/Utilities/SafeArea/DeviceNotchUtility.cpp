/*
 * Forwards the four notch queries to one shared provider and builds the debug text from the same
 * queries, so the text shows what other callers get. Nothing is cached here except the provider
 * itself; each call asks it again.
 */
#include "Plinth/Utilities/SafeArea/DeviceNotchUtility.h"

#include "Plinth/StringFormat.h"
#include "Plinth/Utilities/SafeArea/NotchProviderFactory.h"
#include "platform/engine/Screen.h"

#include <cstdio>
#include <memory>

namespace Plinth::Utilities::DeviceNotchUtility {

namespace {

const INotchProvider& Provider() {
    // The dereference below needs a non-null provider, which the factory's make_unique ensures.
    static const std::unique_ptr<INotchProvider> provider = NotchProviderFactory::CreateNotchProvider();
    return *provider;
}

} // namespace

float DeviceNotchUtility::GetTopNotchHeight() { return Provider().GetTopNotchHeight(); }

float DeviceNotchUtility::GetBottomNotchHeight() { return Provider().GetBottomNotchHeight(); }

float DeviceNotchUtility::GetLeftNotchWidth() { return Provider().GetLeftNotchWidth(); }

float DeviceNotchUtility::GetRightNotchWidth() { return Provider().GetRightNotchWidth(); }

std::string DeviceNotchUtility::GetDebugString() {
    // Read straight from the engine rather than through the provider, so the last line of the text
    // can be compared with the notch sizes above it.
    const Engine::Rect safeArea = Engine::Screen::GetSafeArea();
    std::string text = "Notch Data\n";
    text += Format("Has Notch: {0}\n", HasNotch());
    text += Format("Top: {0}, height: {1}\n", HasTopNotch(), GetTopNotchHeight());
    text += Format("Bottom: {0}, height: {1}\n", HasBottomNotch(), GetBottomNotchHeight());
    text += Format("Left: {0}, width: {1}\n", HasLeftNotch(), GetLeftNotchWidth());
    text += Format("Right: {0}, width: {1}\n", HasRightNotch(), GetRightNotchWidth());
    text += Format("Screen Size: {0} x {1}\n", Engine::Screen::GetWidth(), Engine::Screen::GetHeight());
    text += RectToText(safeArea.x, safeArea.y, safeArea.width, safeArea.height);
    return text;
}

std::string RectToText(float x, float y, float width, float height) {
    char buffer[128];
    // The text is cut at 127 characters plus the terminator, so extremely large values lose the
    // end of the text instead of overrunning the buffer.
    std::snprintf(buffer, sizeof buffer, "(x:%.2f, y:%.2f, width:%.2f, height:%.2f)", static_cast<double>(x),
                  static_cast<double>(y), static_cast<double>(width), static_cast<double>(height));
    return buffer;
}

} // namespace Plinth::Utilities::DeviceNotchUtility
