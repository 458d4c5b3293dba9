/*
 * Turns a calendar date into localized text by using the English month and week-day names directly
 * as dictionary keys, so a name found in no dictionary still reads as English.
 */
#include "Plinth/Modules/Localization/LocalizationDate.h"

#include "Plinth/Modules/Localization/LocalizationController.h"

#include <array>
#include <cstdio>
#include <string_view>

namespace RevizIvuvo::Localization::Helpers {

namespace {

using Core::LocalizationController;

constexpr std::array<std::string_view, 12> MonthNames = {
    "January", "February", "March", "April", "May", "June", "July", "August", "September", "October",
    "November", "December",
};

constexpr std::array<std::string_view, 7> DayNames = {
    "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday",
};

} // namespace

std::string LocalizationDate::LocalizedMonth(const std::chrono::year_month_day& date) {
    const unsigned month = static_cast<unsigned>(date.month());
    // Only the month is checked, so 31 February still yields a month name, while LocalizedDay
    // needs a date that exists.
    if (month < 1 || month > 12) {
        return std::string();
    }
    return LocalizationController::Get(MonthNames[month - 1]);
}

std::string LocalizationDate::LocalizedDay(const std::chrono::year_month_day& date) {
    if (!date.ok()) {
        return std::string();
    }
    const std::chrono::weekday day{std::chrono::sys_days{date}};
    // c_encoding counts from 0 for Sunday, matching DayNames: 5 January 2026 gives 1, "Monday".
    return LocalizationController::Get(DayNames[day.c_encoding()]);
}

std::string LocalizationDate::LocalizedLongDate(const std::chrono::year_month_day& date) {
    char dayOfMonth[8];
    // The remainder keeps the day to two digits.
    std::snprintf(dayOfMonth, sizeof dayOfMonth, "%02u", static_cast<unsigned>(date.day()) % 100u);
    char year[16];
    std::snprintf(year, sizeof year, "%04d", static_cast<int>(date.year()));
    return LocalizedDay(date) + ", " + dayOfMonth + " " + LocalizedMonth(date) + ", " + year;
}

} // namespace RevizIvuvo::Localization::Helpers
