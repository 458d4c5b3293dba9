/*
 * Offers each colour as two static overloads, one for std::string_view and one for const char*.
 * The pointer form goes through Safe and then calls the view form, so the wrapping is written once
 * per colour. A new colour needs both, or a null pointer would reach the view's constructor
 * untested.
 */
#pragma once
// Debug texts in palette colours: each wraps the text in "<color=#RRGGBBAA>...</color>"
// (UiUtility::ColoredText); a null text counts as empty. They never fail.
#include <string>
#include <string_view>

namespace Plinth::Debugging {

class DebugColorHelper {
public:
    static std::string White(std::string_view text);
    static std::string Yellow(std::string_view text);
    static std::string Green(std::string_view text);
    static std::string Red(std::string_view text);
    static std::string Cyan(std::string_view text);
    static std::string Gray(std::string_view text);
    static std::string Blue(std::string_view text);
    static std::string YellowDark(std::string_view text);
    static std::string GreenDark(std::string_view text);
    static std::string RedDark(std::string_view text);
    static std::string CyanDark(std::string_view text);
    /// Pure magenta (FF00FFFF), which is not in the palette.
    static std::string Magenta(std::string_view text);

    // A string literal or char pointer picks this overload, a std::string the view overload. The
    // inner call passes a string_view, which does not convert to const char*, so the function
    // cannot call itself.
    static std::string White(const char* text) { return White(Safe(text)); }
    static std::string Yellow(const char* text) { return Yellow(Safe(text)); }
    static std::string Green(const char* text) { return Green(Safe(text)); }
    static std::string Red(const char* text) { return Red(Safe(text)); }
    static std::string Cyan(const char* text) { return Cyan(Safe(text)); }
    static std::string Gray(const char* text) { return Gray(Safe(text)); }
    static std::string Blue(const char* text) { return Blue(Safe(text)); }
    static std::string YellowDark(const char* text) { return YellowDark(Safe(text)); }
    static std::string GreenDark(const char* text) { return GreenDark(Safe(text)); }
    static std::string RedDark(const char* text) { return RedDark(Safe(text)); }
    static std::string CyanDark(const char* text) { return CyanDark(Safe(text)); }
    static std::string Magenta(const char* text) { return Magenta(Safe(text)); }

private:
    // Building a string_view from a null pointer is undefined behaviour, hence the test:
    // White(nullptr) goes on as White with a view of length 0.
    static std::string_view Safe(const char* text) { return text != nullptr ? std::string_view(text) : std::string_view(); }
};

} // namespace Plinth::Debugging
