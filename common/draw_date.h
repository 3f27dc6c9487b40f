#pragma once
// Drawing dates as players type them and the draw file keeps them: month, day and year with "/"
// or "-" between, the year in two or four digits.
#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace numora {

struct DrawDate {
  int year = 0;  // four digits
  int month = 0;
  int day = 0;
  auto operator<=>(const DrawDate&) const = default;
};

// Two-digit years: 86 to 99 are 1986 to 1999 (the suite's first draws), 00 to 85 are 2000 to
// 2085. Four-digit years stand as they are.
int FullYear(int year);

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);
// Whether the day exists in the calendar (29 February only in leap years).
bool IsCalendarDate(const DrawDate& date);

// "m/d/yy", "mm/dd/yy", "m/d/yyyy" (or with "-"), blanks around it allowed; nullopt for anything
// else or a day the calendar does not have.
std::optional<DrawDate> ParseDrawDate(std::string_view text);

// The draw file's 8-character form: "mm/dd/yy".
std::string StoredDateText(const DrawDate& date);

// Days since 1 January 1970 (negative before), for counting days between draws.
long DayNumber(const DrawDate& date);
DrawDate DateOfDayNumber(long day);
// 0 Sunday to 6 Saturday.
int Weekday(const DrawDate& date);

}  // namespace numora
