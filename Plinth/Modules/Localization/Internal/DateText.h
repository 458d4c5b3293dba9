#pragma once
// Today's calendar date and the two date patterns of the dictionaries, kept apart from the
// controller so tests can fix "today".
#include <optional>
#include <string>
#include <string_view>

namespace RevizIvuvo::Localization::Internal {

struct CalendarDate {
    int Year = 1;
    int Month = 1; ///< 1 to 12
    int Day = 1;   ///< 1 to 31
};

/// The device's local date, or the date fixed by SetTodayOverride.
CalendarDate GetToday();
/// Fixes what GetToday answers (tests); nullopt goes back to the device clock.
void SetTodayOverride(std::optional<CalendarDate> today);

/// "dd", "mm", "yyyy" of `pattern` (in that order, case-sensitive) filled with the
/// two-digit day, two-digit month and the year. A pattern that cannot be formatted is
/// logged and returned as it is.
std::string FormatShortDate(std::string_view pattern, const CalendarDate& date);
/// "Day", "Month", "Year" of `pattern` filled with the day number, `monthName` and the year.
std::string FormatLongDate(std::string_view pattern, const CalendarDate& date, std::string_view monthName);

} // namespace RevizIvuvo::Localization::Internal
