#pragma once
// Dates of draws: the forms lotteries publish them in, the form a draw history file keeps
// them in ("MM/DD/YY", as the editor takes them), and the ISO form we write out.
#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace numora {

struct CalendarDate {
  int year = 0;
  int month = 0;
  int day = 0;
  auto operator<=>(const CalendarDate&) const = default;
};

// Which of the first two numbers of "05/06/2024" is the month.
enum class DateOrder { kMonthFirst, kDayFirst };

// Two-digit years: 50 to 99 are 1950 to 1999, 00 to 49 are 2000 to 2049.
int FullYear(int twoDigitYear);

// A real day of 1900 to 2099 (leap years counted).
bool ValidDate(const CalendarDate& date);

// A published date: ISO (2024-05-25, 2024/05/25, 20240525), numbers with slashes or dashes in
// the given order and a year of two or four digits (05/25/2024, 5-25-24), with dots always
// day first (25.05.2024), or with the month's name (25-May-2024, 25 May 2024, May 25, 2024).
// A leading weekday name and a trailing time of day ("12:00:00 AM", "T00:00:00") are left out.
std::optional<CalendarDate> ParseDate(std::string_view text, DateOrder order);

// What a date text says about the order of its first two numbers: both at most 12 (either
// could be the month), one above 12 (that one is the day), or no such pair (ISO, a month name).
enum class DateOrderHint { kNone, kEither, kMonthFirst, kDayFirst };
DateOrderHint OrderHint(std::string_view text);

// "MM/DD/YY", the form the editor shows and the draw file keeps.
std::string DrawDateField(const CalendarDate& date);
// The date of a draw file's date field (typed month first, "1/2/91", "12-25-1990"), blanks
// around it left out.
std::optional<CalendarDate> DateOfDrawField(std::string_view field);
// "2024-05-25".
std::string IsoDateText(const CalendarDate& date);

}  // namespace numora
