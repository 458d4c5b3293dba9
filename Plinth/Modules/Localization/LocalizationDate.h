#pragma once
// Localized names of a given date, looked up under the English month and week-day names
// ("January", "Monday") as keys. Main thread.
#include <chrono>
#include <string>

namespace RevizIvuvo::Localization::Helpers {

class LocalizationDate {
public:
    /// Get of the date's English month name ("January").
    static std::string LocalizedMonth(const std::chrono::year_month_day& date);
    /// Get of the date's English week-day name ("Monday").
    static std::string LocalizedDay(const std::chrono::year_month_day& date);
    /// "<day>, <dd> <month>, <yyyy>" from the localized day and month, e.g. "Monday, 05 January, 2026".
    static std::string LocalizedLongDate(const std::chrono::year_month_day& date);
};

} // namespace RevizIvuvo::Localization::Helpers
