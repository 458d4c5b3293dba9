/*
 * Builds rich-text markup and readable text for numbers, dates and durations, and also handles UI
 * selection, object ancestry and rect placement. The debug texts nest BoldText around ColoredText,
 * and the Append functions add one "name: value" line to the caller's string and return it for
 * chaining. Dates and durations get their zero padding from FormatInteger. Nothing is remembered
 * between calls here: the selection is held by UiSelection, which the focus and select functions
 * read and change.
 */
#include "Plinth/UiUtility.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>

#include "Plinth/ColorHelper.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Selectable.h"
#include "platform/engine/ui/UiEvents.h"

namespace Plinth {

namespace {

constexpr std::int64_t TicksPerSecond = 10'000'000;
// Ticks from 0001-01-01 to 1970-01-01.
constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;
constexpr std::int64_t MaxDateTicks = 3'155'378'975'999'999'999; // 9999-12-31 23:59:59.9999999
// Keeps the low 62 bits, the ticks, and clears the two kind bits above them.
constexpr std::uint64_t TicksMask = (std::uint64_t{1} << 62) - 1;

// In the default rounding mode a half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4. NaN
// becomes 0 and large values stop at the int limits, since casting either directly would be
// undefined.
int RoundHalfEven(float value) {
    double rounded = std::nearbyint(static_cast<double>(value));
    if (std::isnan(rounded)) {
        return 0;
    }
    return static_cast<int>(std::clamp(rounded, static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
}

// Integer in a numeric format: "" (plain), "Dn"/"dn" (at least n digits), or a custom form
// of '0' and '#' placeholders with literal text around them ("00" pads to two digits).
std::string FormatInteger(std::int64_t value, std::string_view format) {
    // The sign is kept apart so that padding lands between it and the digits: -5 with "D3" gives
    // "-005".
    std::string digits = ToText(value < 0 ? -value : value);
    std::string sign = value < 0 ? "-" : "";
    if (format.empty()) {
        return sign + digits;
    }
    // A lone "D" does not qualify; it goes on to the custom form, has no placeholder and is
    // returned as it stands.
    if ((format[0] == 'D' || format[0] == 'd') && format.size() > 1 &&
        format.find_first_not_of("0123456789", 1) == std::string_view::npos) {
        std::size_t width = std::stoul(std::string(format.substr(1)));
        if (digits.size() < width) {
            digits.insert(0, width - digits.size(), '0');
        }
        return sign + digits;
    }
    std::size_t first = format.find_first_of("0#");
    // Without a placeholder the format is plain text and the value is not shown.
    if (first == std::string_view::npos) {
        return std::string(format);
    }
    std::size_t last = format.find_last_of("0#");
    std::string_view placeholders = format.substr(first, last - first + 1);
    std::size_t width = 0;
    for (char c : placeholders) {
        // Only '0' asks for a minimum width; '#' adds none. Longer numbers are never cut: 123 with
        // "00" stays "123".
        width += c == '0' ? 1 : 0;
    }
    if (digits == "0" && width == 0) {
        digits.clear(); // "#" writes nothing for zero
    }
    if (digits.size() < width) {
        digits.insert(0, width - digits.size(), '0');
    }
    // Text before the first and after the last placeholder is kept: 5 with "00s" gives "05s".
    return std::string(format.substr(0, first)) + sign + digits + std::string(format.substr(last + 1));
}

std::string TwoDigits(std::int64_t value) { return FormatInteger(value, "00"); }

} // namespace

std::string UiUtility::EncodeColor(Engine::Color c) { return "#" + ColorHelper::Encode32(c); }

std::string UiUtility::ColoredText(std::string_view text, Engine::Color c) {
    std::string out = "<color=";
    out += EncodeColor(c);
    out += ">";
    out += text;
    out += "</color>";
    return out;
}

std::string UiUtility::ColoredText(const char* text, Engine::Color c) {
    // A string_view must not be built from a null pointer, so null is treated as empty text.
    return ColoredText(text != nullptr ? std::string_view(text) : std::string_view(), c);
}

std::string UiUtility::Hyperlink(std::string_view text, std::string_view link) {
    return "<link=" + std::string(link) + ">" + std::string(text) + "</link>";
}

std::string UiUtility::HyperlinkUnderlined(std::string_view text, std::string_view link) {
    return "<link=\"" + std::string(link) + "\">" + Underline(text) + "</link>";
}

std::string UiUtility::Underline(std::string_view text) { return "<u>" + std::string(text) + "</u>"; }

std::string UiUtility::BoldText(std::string_view text) { return "<b>" + std::string(text) + "</b>"; }

std::string UiUtility::ItalicText(std::string_view text) { return "<i>" + std::string(text) + "</i>"; }

std::string UiUtility::SizedText(std::string_view text, int size) {
    return "<size=" + ToText(size) + ">" + std::string(text) + "</size>";
}

// Takes a fraction and writes a percentage, unlike the int overload, which writes the size itself:
// 1.0f gives "100%" but 1 gives "1". The argument's type picks the meaning.
std::string UiUtility::SizedText(std::string_view text, float percent) {
    return "<size=" + ToText(RoundHalfEven(percent * 100.0f)) + "%>" + std::string(text) + "</size>";
}

std::string UiUtility::Percent(float value) { return ToText(RoundHalfEven(value * 100.0f)) + "%"; }

std::string& UiUtility::AppendBoolStatus(std::string& builder, std::string_view name, bool value) {
    std::string shown = value ? BoldText(ColoredText("True", DebugPalette::Green))
                              : BoldText(ColoredText("False", DebugPalette::Red));
    builder.append(name).append(": ").append(shown).append("\n");
    return builder;
}

std::string& UiUtility::AppendNonEmptyStr(std::string& builder, std::string_view name,
                                          std::optional<std::string_view> value) {
    std::string shown;
    // An absent value and an empty one are told apart, so a debug line shows which of the two it
    // was.
    if (!value) {
        shown = BoldText(ColoredText("NULL", DebugPalette::Red));
    } else if (value->empty()) {
        shown = BoldText(ColoredText("EMPTY", DebugPalette::Red));
    } else {
        shown = WhiteBold(*value);
    }
    builder.append(name).append(": ").append(shown).append("\n");
    return builder;
}

std::string& UiUtility::AppendDate(std::string& builder, std::string_view name, std::int64_t value) {
    builder.append(name).append(": ").append(WhiteBold(DateText(value))).append("\n");
    return builder;
}

std::string UiUtility::NullText() { return BoldText(ColoredText("NULL", DebugPalette::Yellow)); }

// Uses blue and cyan where AppendBoolStatus uses green and red, so swapping one for the other
// changes the display.
std::string UiUtility::BoolText(bool value) {
    return value ? BoldText(ColoredText("True", DebugPalette::Blue))
                 : BoldText(ColoredText("False", DebugPalette::Cyan));
}

std::string UiUtility::TextOrEmpty(std::string_view text) {
    return text.empty() ? BoldText(ColoredText("Empty", DebugPalette::Yellow)) : WhiteBold(text);
}

std::string UiUtility::WhiteBold(std::string_view text) { return BoldText(ColoredText(text, DebugPalette::White)); }

// Goes by the letters alone, in any case: "DateCreated" and "startDate" match, and so does
// "lastUpdate".
bool UiUtility::IsDateField(std::string_view fieldName) {
    return StringHelper::StartsWithIgnoreCase(fieldName, "date") ||
           StringHelper::EndsWithIgnoreCase(fieldName, "date");
}

// Takes the 64-bit form of DateTime::ToBinary and writes month/day/year and a 24-hour time. Unlike
// FromBinary it does not throw for ticks out of range; they are clamped, so a debug view always
// gets some text.
std::string UiUtility::DateText(std::int64_t value) {
    auto bits = static_cast<std::uint64_t>(value);
    unsigned kind = static_cast<unsigned>(bits >> 62);
    auto ticks = static_cast<std::int64_t>(bits & TicksMask);
    // A local date within hours of year 1 can have a negative UTC instant, stored with 2^62 added.
    // No real date has ticks above the maximum, so such a value marks the wrap, and subtracting
    // 2^62 restores it.
    if (kind == 2 && ticks > MaxDateTicks) {
        ticks -= std::int64_t{1} << 62; // a local date whose UTC ticks wrapped
    }
    // Must follow the unwrapping, which can leave a negative number; that becomes 0 here.
    ticks = std::clamp<std::int64_t>(ticks, 0, MaxDateTicks);

    // Whole seconds relative to 1970, negative for earlier dates; the fraction of a second is
    // dropped.
    std::int64_t seconds = ticks / TicksPerSecond - UnixEpochTicks / TicksPerSecond;
    if (kind == 2) {
        // Stored as the UTC instant; shown in the device's zone.
        std::time_t utc = static_cast<std::time_t>(seconds);
        std::tm local{};
        // If the C library cannot convert the time, the UTC value is shown unshifted.
        if (localtime_r(&utc, &local) != nullptr) {
            seconds += local.tm_gmtoff;
        }
    }
    using namespace std::chrono;
    // Floors rather than truncates, so times before 1970 fall on the right day: -1 second gives
    // day -1 and second 86,399, shown as 12/31/1969 23:59:59. Truncating would give day 0 and a
    // negative time.
    auto dayCount = static_cast<std::int64_t>(std::floor(static_cast<double>(seconds) / 86400.0));
    std::int64_t secondOfDay = seconds - dayCount * 86400;
    year_month_day date{sys_days{days{dayCount}}};
    std::string text;
    text += TwoDigits(static_cast<unsigned>(date.month()));
    text += "/";
    text += TwoDigits(static_cast<unsigned>(date.day()));
    text += "/";
    text += FormatInteger(static_cast<int>(date.year()), "0000");
    text += " ";
    text += TwoDigits(secondOfDay / 3600);
    text += ":";
    text += TwoDigits(secondOfDay / 60 % 60);
    text += ":";
    text += TwoDigits(secondOfDay % 60);
    return text;
}

// Writes minutes and seconds, with hours in front only when they are not zero: with "00", 65 gives
// "01:05" and 3,725 gives "01:02:05". A negative count gives "0" whatever the format.
std::string UiUtility::SecondsToString(std::int64_t sec, std::string_view format) {
    if (sec < 0) {
        return "0";
    }
    // Hours within the day; whole days are not shown, so 90,061 seconds reads as 1 hour, 1 minute
    // and 1 second.
    std::int64_t hours = sec / 3600 % 24;
    std::int64_t minutes = sec / 60 % 60;
    std::int64_t seconds = sec % 60;
    std::string text;
    if (hours != 0) {
        text += FormatInteger(hours, format);
        text += ":";
    }
    text += FormatInteger(minutes, format);
    text += ":";
    text += FormatInteger(seconds, format);
    return text;
}

std::string UiUtility::SecondsToStringFloat(float sec, std::string_view format) {
    // Rounds up, so a countdown reaches zero only when no time is left: 59.2 shows as one minute.
    // A value such as -0.5 rounds to zero and is not treated as negative.
    double up = std::ceil(static_cast<double>(sec));
    if (std::isnan(up)) {
        return "0";
    }
    // Keeps the cast below within the 64-bit range, infinities included.
    up = std::clamp(up, -9.0e18, 9.0e18);
    return SecondsToString(static_cast<std::int64_t>(up), format);
}

std::string UiUtility::SecondsToFormat(float sec) {
    // Written as a negated comparison so that NaN is caught together with negative numbers.
    if (!(sec >= 0.0f)) {
        return "0";
    }
    // Rounds to whole milliseconds before splitting, so a carry reaches the seconds and minutes.
    // The cap keeps infinity castable.
    double ms = std::nearbyint(std::min(static_cast<double>(sec) * 1000.0, 9.0e18));
    auto total = static_cast<std::int64_t>(ms);
    std::int64_t hours = total / 3'600'000 % 24;
    std::int64_t minutes = total / 60'000 % 60;
    std::int64_t seconds = total / 1000 % 60;
    std::int64_t millis = total % 1000;
    std::string text;
    if (hours != 0) {
        text += TwoDigits(hours);
        text += ":";
    }
    text += TwoDigits(minutes);
    text += ":";
    text += TwoDigits(seconds);
    text += ":";
    // Milliseconds are padded to four digits: 61.25 seconds gives "01:01:0250".
    text += FormatInteger(millis, "0000");
    return text;
}

// Replaces the first match only: "a-a" with "a" changed to "b" gives "b-a".
std::string UiUtility::Replace(std::string_view source, std::string_view oldString,
                               std::string_view newString, StringComparison comparison) {
    // An empty search text would match at position 0 and put newString in front, so the source is
    // returned unchanged.
    if (oldString.empty()) {
        return std::string(source);
    }
    std::size_t at = comparison == StringComparison::OrdinalIgnoreCase
                         ? StringHelper::FindIgnoreCase(source, oldString)
                         : source.find(oldString);
    if (at == std::string_view::npos) {
        return std::string(source);
    }
    std::string out(source.substr(0, at));
    out += newString;
    // Skips as many characters as oldString has, so a match found without regard to case must have
    // that same length.
    out += source.substr(at + oldString.size());
    return out;
}

std::optional<std::string> UiUtility::StripJson(std::optional<std::string_view> text) {
    if (!text) {
        return std::nullopt;
    }
    std::string out;
    out.reserve(text->size());
    for (char c : *text) {
        // Applies to every character, those in quoted values included; tabs and carriage returns
        // stay.
        if (c != ' ' && c != '\n') {
            out += c;
        }
    }
    return out;
}

// Gives 0 to count - 1; zero or a negative count gives an empty list.
std::vector<int> UiUtility::GetIntIDs(int count) {
    std::vector<int> ids;
    for (int i = 0; i < count; ++i) {
        ids.push_back(i);
    }
    return ids;
}

bool UiUtility::IsChild(const Engine::GameObject* parent, const Engine::GameObject* child) {
    if (parent == nullptr || child == nullptr) {
        return false;
    }
    // Starts one level up, so an object is not its own child.
    for (const Engine::GameObject* up = child->GetParent(); up != nullptr; up = up->GetParent()) {
        if (up == parent) {
            return true;
        }
    }
    return false;
}

bool UiUtility::IsParent(const Engine::GameObject* child, const Engine::GameObject* parent) {
    // Starts at the object itself, so unlike IsChild an object counts as its own parent here.
    // IsFocused needs this.
    for (const Engine::GameObject* up = child; up != nullptr; up = up->GetParent()) {
        if (up == parent) {
            return true;
        }
    }
    return false;
}

Engine::UI::RectTransform* UiUtility::AsUiRect(const Engine::Component* component) {
    return component != nullptr ? component->GetGameObject()->GetComponent<Engine::UI::RectTransform>() : nullptr;
}

void UiUtility::Focus(Engine::GameObject* object) { Engine::UI::UiSelection::SetSelected(object); }

bool UiUtility::IsFocused(const Engine::GameObject* object) {
    const Engine::GameObject* selected = Engine::UI::UiSelection::GetSelected();
    // True when the selection is the object or anything beneath it.
    return object != nullptr && selected != nullptr && IsParent(selected, object);
}

bool UiUtility::IsSelected(const Engine::UI::Selectable* selectable) {
    return selectable != nullptr && Engine::UI::UiSelection::GetSelected() == selectable->GetGameObject();
}

void UiUtility::Unselect(const Engine::UI::Selectable* selectable) {
    // Clears the selection only if this control holds it, so another control's selection survives.
    if (IsSelected(selectable)) {
        Engine::UI::UiSelection::SetSelected(nullptr);
    }
}

void UiUtility::ForceSelect(Engine::UI::Selectable* selectable) {
    // Passes through an empty selection even when the control is already selected; a null argument
    // leaves nothing selected. SetSelection, by contrast, ignores null when selecting.
    Engine::UI::UiSelection::SetSelected(nullptr);
    if (selectable != nullptr) {
        Engine::UI::UiSelection::SetSelected(selectable->GetGameObject());
    }
}

void UiUtility::SetSelection(Engine::UI::Selectable* selectable, bool select) {
    if (select) {
        if (selectable != nullptr) {
            Engine::UI::UiSelection::SetSelected(selectable->GetGameObject());
        }
    } else {
        Unselect(selectable);
    }
}

void UiUtility::ClampToScreen(Engine::UI::RectTransform* rect, float scaleX) {
    // The scale is a divisor below, so zero leaves the rect where it is.
    if (rect == nullptr || scaleX == 0.0f) {
        return;
    }
    Engine::Vector2 at = rect->GetAnchoredPosition();
    const Engine::Vector2 size = rect->GetSizeDelta();
    // Dividing by the scale turns screen pixels into the rect's units. Width 1920 at scale 2 is
    // 960 units; a rect at x 900 and 100 wide overshoots by 40 and moves to 860. One that fits
    // moves by 0.
    at.x -= std::max(0.0f, at.x + size.x - static_cast<float>(Engine::Screen::GetWidth()) / scaleX);
    // The rect reaches down from its y: at y 30 with height 50 its lower edge is at -20, so y
    // rises to 50.
    at.y -= std::min(0.0f, at.y - size.y);
    rect->SetAnchoredPosition(at);
}

void UiUtility::SetAndResize(Engine::UI::Image* image, const Engine::Sprite& sprite) {
    // An unchanged sprite returns early, so a size set since then is not reset.
    if (image == nullptr || image->GetSprite() == sprite) {
        return;
    }
    image->SetSprite(sprite);
    // Must come after SetSprite, since the native size is that of the image's current sprite.
    image->SetNativeSize();
}

} // namespace Plinth
