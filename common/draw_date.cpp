/*
 * Turns typed dates into checked year, month and day values, writes them back as text, and
 * converts them to and from a running day count. Typed text is trimmed, split at its separators,
 * read digit by digit, given its century and last checked against the calendar, so a date that
 * comes out of parsing exists. Weekdays are worked out from the day count. Nothing here keeps
 * state between calls.
 */
#include "common/draw_date.h"

#include <array>
#include <cstdio>

namespace numora {

namespace {

// The digits of one part of a date; nullopt when it is empty, too long or holds a non-digit.
std::optional<int> DatePart(std::string_view text, std::size_t mostDigits) {
  // The length limit also keeps the sum below from overflowing: callers ask for four digits at
  // most, so the value stays within 9999.
  if (text.empty() || text.size() > mostDigits) return std::nullopt;
  int value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

std::string_view TrimmedDate(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\0'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

int FullYear(int year) {
  if (year >= 100) return year;
  return year >= 86 ? 1900 + year : 2000 + year;
}

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  static constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The 0 makes IsCalendarDate refuse every day of such a month, and the check keeps the table
  // index in range.
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : kDays[static_cast<std::size_t>(month - 1)];
}

bool IsCalendarDate(const DrawDate& date) {
  return date.day >= 1 && date.day <= DaysInMonth(date.year, date.month);
}

std::optional<DrawDate> ParseDrawDate(std::string_view text) {
  text = TrimmedDate(text);
  const std::size_t first = text.find_first_of("/-");
  if (first == std::string_view::npos) return std::nullopt;
  const std::size_t second = text.find_first_of("/-", first + 1);
  // Both separators must be the same, so 3/5-99 is refused; a third one lands in the year text,
  // where DatePart refuses it.
  if (second == std::string_view::npos || text[second] != text[first]) return std::nullopt;
  const auto month = DatePart(text.substr(0, first), 2);
  const auto day = DatePart(text.substr(first + 1, second - first - 1), 2);
  const std::string_view yearText = text.substr(second + 1);
  const auto year = DatePart(yearText, 4);
  if (!month || !day || !year || (yearText.size() != 2 && yearText.size() != 4)) return std::nullopt;
  const DrawDate date{yearText.size() == 2 ? FullYear(*year) : *year, *month, *day};
  if (!IsCalendarDate(date)) return std::nullopt;
  return date;
}

std::string StoredDateText(const DrawDate& date) {
  char text[16];
  // The century is dropped, so only years 1986 to 2085 come back unchanged through ParseDrawDate.
  std::snprintf(text, sizeof text, "%02d/%02d/%02d", date.month % 100, date.day % 100, date.year % 100);
  return text;
}

// The civil-calendar day count: years taken from March on, so that 29 February ends a year.
long DayNumber(const DrawDate& date) {
  const long year = date.month <= 2 ? date.year - 1L : date.year;
  const long era = (year >= 0 ? year : year - 399) / 400;
  const long yearOfEra = year - era * 400;
  const long monthFromMarch = date.month > 2 ? date.month - 3 : date.month + 9;
  // The fraction gives the days before a month counted from March: 0 for March, 31 for April, 61
  // for May. 1 January 1970 is month 10 of year 1969, so day 306 of that year.
  const long dayOfYear = (153 * monthFromMarch + 2) / 5 + date.day - 1;
  const long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

DrawDate DateOfDayNumber(long day) {
  day += 719468;
  const long era = (day >= 0 ? day : day - 146096) / 146097;
  const long dayOfEra = day - era * 146097;
  // Taking out the leap days leaves years of 365 days. Day 0 has dayOfEra 135080: less 92, plus 3,
  // divided by 365 gives year 369 of era 4, which January raises to 1970.
  const long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const long monthFromMarch = (5 * dayOfYear + 2) / 153;
  const long dayOfMonth = dayOfYear - (153 * monthFromMarch + 2) / 5 + 1;
  const long month = monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9;
  const long year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
  return {static_cast<int>(year), static_cast<int>(month), static_cast<int>(dayOfMonth)};
}

int Weekday(const DrawDate& date) {
  // 1 January 1970 was a Thursday.
  const long weekday = (DayNumber(date) + 4) % 7;
  // The remainder of a negative count is negative: day -5 gives -1, which becomes 6, a Saturday.
  return static_cast<int>(weekday < 0 ? weekday + 7 : weekday);
}

}  // namespace numora
