/*
 * Supplies today's date and fills the dictionaries' date patterns. A pattern's date words are
 * first turned into numbered placeholders, then TryFormat puts the values in; if that fails, the
 * untouched pattern is logged and returned.
 */
#include "Plinth/Modules/Localization/Internal/DateText.h"

#include "Plinth/Modules/Localization/Internal/Format.h"
#include "Plinth/Modules/Localization/Internal/LocalizationLog.h"

#include <ctime>
#include <vector>

namespace RevizIvuvo::Localization::Internal {

namespace {

std::optional<CalendarDate> TodayOverride; // main thread only, like the rest of the package

// Continues after the inserted text, so `to` is not searched again. `from` must not be empty, or
// the loop would not end.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    std::size_t position = 0;
    while ((position = text.find(from, position)) != std::string::npos) {
        text.replace(position, from.size(), to);
        position += to.size();
    }
}

std::string TwoDigits(int value) { return value > 9 ? std::to_string(value) : "0" + std::to_string(value); }

std::string FormatOrRaw(std::string_view original, const std::string& pattern, const std::vector<std::string>& args) {
    std::string error;
    if (auto text = TryFormat(pattern, args, &error)) {
        return *text;
    }
    LogWarning("Date pattern \"" + std::string(original) + "\" could not be formatted (" + error +
               "); it is shown as it is.");
    return std::string(original);
}

} // namespace

CalendarDate GetToday() {
    if (TodayOverride) {
        return *TodayOverride;
    }
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // std::tm counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1.
    return CalendarDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

void SetTodayOverride(std::optional<CalendarDate> today) { TodayOverride = today; }

std::string FormatShortDate(std::string_view pattern, const CalendarDate& date) {
    // "dd.mm.yyyy" becomes "{0}.{1}.{2}", and 5 March 2024 gives "05.03.2024". Braces already in
    // the pattern are read as placeholders too.
    std::string text(pattern);
    ReplaceAll(text, "dd", "{0}");
    ReplaceAll(text, "mm", "{1}");
    ReplaceAll(text, "yyyy", "{2}");
    return FormatOrRaw(pattern, text, {TwoDigits(date.Day), TwoDigits(date.Month), std::to_string(date.Year)});
}

std::string FormatLongDate(std::string_view pattern, const CalendarDate& date, std::string_view monthName) {
    std::string text(pattern);
    ReplaceAll(text, "Day", "{0}");
    ReplaceAll(text, "Month", "{1}");
    ReplaceAll(text, "Year", "{2}");
    // The month name goes in as an argument, after the word replacement, so braces or the word
    // "Day" inside it stay as they are.
    return FormatOrRaw(pattern, text, {std::to_string(date.Day), std::string(monthName), std::to_string(date.Year)});
}

} // namespace RevizIvuvo::Localization::Internal
