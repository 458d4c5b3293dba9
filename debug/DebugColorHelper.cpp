/*
 * Gives the string_view overloads their bodies: each hands its text to UiUtility::ColoredText with
 * one fixed colour and returns the resulting string. Nothing is stored between calls, so their
 * order does not matter. The const char* overloads in the header end up here too, once a null
 * pointer has become an empty view.
 */
#include "debug/DebugColorHelper.h"

#include "Plinth/UiUtility.h"
#include "debug/DebugColor.h"

namespace Plinth::Debugging {

// The result is a std::string of its own, so the characters behind `text` need to live only until
// the call returns.
std::string DebugColorHelper::White(std::string_view text) { return UiUtility::ColoredText(text, DebugColor::White); }
std::string DebugColorHelper::Yellow(std::string_view text) { return UiUtility::ColoredText(text, DebugColor::Yellow); }
std::string DebugColorHelper::Green(std::string_view text) { return UiUtility::ColoredText(text, DebugColor::Green); }
std::string DebugColorHelper::Red(std::string_view text) { return UiUtility::ColoredText(text, DebugColor::Red); }
std::string DebugColorHelper::Cyan(std::string_view text) { return UiUtility::ColoredText(text, DebugColor::Cyan); }
std::string DebugColorHelper::Gray(std::string_view text) { return UiUtility::ColoredText(text, DebugColor::Gray); }
std::string DebugColorHelper::Blue(std::string_view text) { return UiUtility::ColoredText(text, DebugColor::Blue); }
std::string DebugColorHelper::YellowDark(std::string_view text) {
    return UiUtility::ColoredText(text, DebugColor::YellowDark);
}
std::string DebugColorHelper::GreenDark(std::string_view text) {
    return UiUtility::ColoredText(text, DebugColor::GreenDark);
}
std::string DebugColorHelper::RedDark(std::string_view text) { return UiUtility::ColoredText(text, DebugColor::RedDark); }
std::string DebugColorHelper::CyanDark(std::string_view text) {
    return UiUtility::ColoredText(text, DebugColor::CyanDark);
}
std::string DebugColorHelper::Magenta(std::string_view text) {
    return UiUtility::ColoredText(text, DebugPalette::Magenta);
}

} // namespace Plinth::Debugging
