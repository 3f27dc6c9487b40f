/*
 * Checks how typed dates are parsed and how the calendar arithmetic behaves. A table pairs each
 * text with the date ParseDrawDate should give, or with nullopt for a refusal. Plain tests then
 * cover the window for two-digit years, the stored text form, leap years, and day numbers counted
 * from 1 January 1970.
 */
#include "common/draw_date.h"

#include <gtest/gtest.h>

#include "tests/harness/case_name.h"

namespace numora {
namespace {

struct DateCase {
  const char* text;
  std::optional<DrawDate> date;
};

class DrawDateTest : public ::testing::TestWithParam<DateCase> {};

TEST_P(DrawDateTest, ReadsWhatPlayersTypeAndTheCalendarHas) {
  EXPECT_EQ(ParseDrawDate(GetParam().text), GetParam().date) << GetParam().text;
}

// Test names within a suite must be unique, so the case index is appended to whatever CaseName
// makes of the text.
INSTANTIATE_TEST_SUITE_P(
    Dates, DrawDateTest,
    ::testing::Values(DateCase{"3/20/16", DrawDate{2016, 3, 20}}, DateCase{"03/20/16  ", DrawDate{2016, 3, 20}},
                      DateCase{"12-25-90", DrawDate{1990, 12, 25}}, DateCase{"1/2/2024", DrawDate{2024, 1, 2}},
                      DateCase{"2/29/28", DrawDate{2028, 2, 29}}, DateCase{"2/29/27", std::nullopt},
                      DateCase{"2/29/00", DrawDate{2000, 2, 29}}, DateCase{"4/31/20", std::nullopt},
                      DateCase{"13/1/20", std::nullopt}, DateCase{"0/1/20", std::nullopt},
                      DateCase{"1/0/20", std::nullopt}, DateCase{"1/2/201", std::nullopt},
                      DateCase{"1/2-20", std::nullopt}, DateCase{"1/2", std::nullopt}, DateCase{"", std::nullopt},
                      DateCase{"a/b/cc", std::nullopt}, DateCase{"85/1/1", std::nullopt}),
    [](const ::testing::TestParamInfo<DateCase>& param) { return testing::CaseName(param.param.text) + "_" + std::to_string(param.index); });

TEST(DrawDate, TwoDigitYearsAndTheStoredForm) {
  // Years 86 to 99 fall in the 1900s and 0 to 85 in the 2000s, so 85 gives 2085. A four-digit year
  // passes through unchanged.
  EXPECT_EQ(FullYear(86), 1986);
  EXPECT_EQ(FullYear(99), 1999);
  EXPECT_EQ(FullYear(0), 2000);
  EXPECT_EQ(FullYear(85), 2085);
  EXPECT_EQ(FullYear(2026), 2026);
  EXPECT_EQ(StoredDateText({2016, 3, 20}), "03/20/16");
  EXPECT_EQ(StoredDateText({1999, 12, 5}), "12/05/99");
  EXPECT_TRUE(IsLeapYear(2000));
  EXPECT_FALSE(IsLeapYear(1900));
}

TEST(DrawDate, DayNumbersCountEveryDayOfTheCalendar) {
  EXPECT_EQ(DayNumber({1970, 1, 1}), 0);
  EXPECT_EQ(DayNumber({2000, 3, 1}) - DayNumber({2000, 2, 28}), 2) << "2000 was a leap year";
  EXPECT_EQ(DayNumber({1900, 3, 1}) - DayNumber({1900, 2, 28}), 1) << "1900 was not";
  EXPECT_EQ(Weekday({2026, 12, 22}), 2) << "a Tuesday";
  // Sunday counts as 0. This date lies one day before day number 0, so it also covers negative day
  // numbers.
  EXPECT_EQ(Weekday({1969, 12, 31}), 3);
  // Every day from 1986 to 2086 comes back from its number.
  for (long day = DayNumber({1986, 1, 1}); day <= DayNumber({2086, 12, 31}); ++day) {
    const DrawDate date = DateOfDayNumber(day);
    // ASSERT stops at the first bad day; EXPECT would repeat the failure for thousands of days.
    ASSERT_TRUE(IsCalendarDate(date)) << day;
    ASSERT_EQ(DayNumber(date), day);
    ASSERT_EQ(DateOfDayNumber(day + 1) > date, true);
  }
}

}  // namespace
}  // namespace numora
