/*
 * Checks the date texts: today's short and long date from patterns in the dictionary, month and
 * day names by number, and texts for a given date by its English names. UsePatterns enables
 * settings holding the wanted patterns and starts the controller. Tests that need a known day then
 * replace today's date with SetTodayOverride before asking for a text.
 */
#include "LocalizationFixture.h"

#include "Plinth/Modules/Localization/LocalizationDate.h"

#include <chrono>

namespace LocalizationTest {
namespace {

using RevizIvuvo::Localization::Helpers::LocalizationDate;
using RevizIvuvo::Localization::Internal::CalendarDate;
using RevizIvuvo::Localization::Internal::SetTodayOverride;
using namespace std::chrono_literals;

class LocalizationDateTest : public LocalizationFixture {
protected:
    // Fills in only a few names on purpose, so tests can also reach a missing one. German has no
    // patterns, so these come from English.
    void UsePatterns(const std::string& shortPattern, const std::string& longPattern) {
        UseSettings(MakeDictionary(DeviceLanguage::English,
                                   {{"lc_date_display_way_short", shortPattern},
                                    {"lc_date_display_way_long", longPattern},
                                    {"lc_months_march", "March"},
                                    {"lc_months_march_short", "Mar"},
                                    {"lc_months_december", "December"},
                                    {"lc_days_sunday", "Sunday"},
                                    {"lc_days_saturday_short", "Sat"}}),
                    {MakeDictionary(DeviceLanguage::German, {{"lc_months_march", "März"},
                                                             {"March", "März"},
                                                             {"Thursday", "Donnerstag"}})});
        LocalizationController::Initialize();
    }
};

struct ShortDateCase {
    const char* Name;
    // Used as the English text of the short date pattern; the long pattern is the same for every
    // row.
    const char* Pattern;
    CalendarDate Today;
    const char* Expected;
};

class LocalizationShortDateTest : public LocalizationDateTest, public ::testing::WithParamInterface<ShortDateCase> {};

TEST_P(LocalizationShortDateTest, FillsThePattern) {
    // The long pattern has no effect on the short date, but the helper needs both.
    UsePatterns(GetParam().Pattern, "Month Day, Year");
    SetTodayOverride(GetParam().Today);
    EXPECT_EQ(LocalizationController::GetShortDateLocalization(), GetParam().Expected);
}

// Day and month are padded to two digits but the year is not, so 987 stays "987". In "dd {mm}" the
// month becomes the placeholder {1}; with the braces around it that reads {{1}}, an escaped brace
// pair, which prints "{1}" instead of the month.
INSTANTIATE_TEST_SUITE_P(Cases, LocalizationShortDateTest,
                         ::testing::Values(ShortDateCase{"DayFirst", "dd.mm.yyyy", {2026, 3, 5}, "05.03.2026"},
                                           ShortDateCase{"MonthFirst", "mm/dd/yyyy", {2026, 12, 31}, "12/31/2026"},
                                           ShortDateCase{"ShortYear", "yyyy-mm-dd", {987, 10, 10}, "987-10-10"},
                                           ShortDateCase{"CaseSensitive", "DD.MM.YYYY", {2026, 3, 5}, "DD.MM.YYYY"},
                                           ShortDateCase{"EscapedBraces", "dd {mm}", {2026, 3, 5}, "05 {1}"},
                                           // A brace that is not a placeholder: the pattern as it is.
                                           ShortDateCase{"StrayBrace", "dd} mm", {2026, 3, 5}, "dd} mm"}),
                         [](const ::testing::TestParamInfo<ShortDateCase>& info) { return std::string(info.param.Name); });

// The day is not padded here, unlike in the short date. After the change to German, pattern and
// month are looked up separately: the pattern falls back to English while the month reads "März".
TEST_F(LocalizationDateTest, LongDateUsesTheLocalizedMonth) {
    UsePatterns("dd.mm.yyyy", "Day. Month Year");
    SetTodayOverride(CalendarDate{2026, 3, 5});
    EXPECT_EQ(LocalizationController::GetLongDateLocalization(), "5. March 2026");
    LocalizationController::ChangeLanguageWithoutSave(DeviceLanguage::German);
    EXPECT_EQ(LocalizationController::GetLongDateLocalization(), "5. März 2026");
}

TEST_F(LocalizationDateTest, TodayComesFromTheDeviceClock) {
    // With only the year in the pattern, the whole text is a number that stoi can read.
    UsePatterns("yyyy", "Year");
    const auto now = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
    const int year = static_cast<int>(std::chrono::year_month_day{now}.year());
    // Local and UTC years differ at most around New Year.
    const int shown = std::stoi(LocalizationController::GetShortDateLocalization());
    EXPECT_LE(std::abs(shown - year), 1);
}

// Numbers start at 1, and the week starts on Sunday, so 7 is Saturday. A number out of range gives
// an empty text without a logged line, while a valid number whose name is missing gives its key.
TEST_F(LocalizationDateTest, MonthAndDayNamesByNumber) {
    UsePatterns("dd", "Day");
    EXPECT_EQ(LocalizationController::GetMonthLocalization(3), "March");
    EXPECT_EQ(LocalizationController::GetShortMonthLocalization(3), "Mar");
    EXPECT_EQ(LocalizationController::GetMonthLocalization(12), "December");
    EXPECT_EQ(LocalizationController::GetDayLocalization(1), "Sunday");
    EXPECT_EQ(LocalizationController::GetShortDayLocalization(7), "Sat");
    ClearLines();
    for (int outOfRange : {0, 13, -1}) {
        EXPECT_EQ(LocalizationController::GetMonthLocalization(outOfRange), "");
        EXPECT_EQ(LocalizationController::GetShortMonthLocalization(outOfRange), "");
    }
    for (int outOfRange : {0, 8}) {
        EXPECT_EQ(LocalizationController::GetDayLocalization(outOfRange), "");
        EXPECT_EQ(LocalizationController::GetShortDayLocalization(outOfRange), "");
    }
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(LocalizationController::GetDayLocalization(2), "lc_days_monday") << "a missing name gives its key";
}

TEST_F(LocalizationDateTest, DatesByEnglishNames) {
    UsePatterns("dd", "Day");
    LocalizationController::ChangeLanguageWithoutSave(DeviceLanguage::German);
    const std::chrono::year_month_day date{2026y / std::chrono::March / 5d}; // a Thursday
    EXPECT_EQ(LocalizationDate::LocalizedMonth(date), "März");
    EXPECT_EQ(LocalizationDate::LocalizedDay(date), "Donnerstag");
    // Has a fixed layout with a padded day; the long pattern set above, "Day", is not used.
    EXPECT_EQ(LocalizationDate::LocalizedLongDate(date), "Donnerstag, 05 März, 2026");
    EXPECT_EQ(LocalizationDate::LocalizedMonth({2026y / std::chrono::January / 1d}), "January")
        << "not translated: the English name itself";
}

} // namespace
} // namespace LocalizationTest
