#pragma once
// Dates as lotteries publish them in their results files: ISO, numbers in either order, or the
// month's name; and the ISO form the suite writes out.
#include <optional>
#include <string>
#include <string_view>

#include "common/draw_date.h"

namespace numora {

// Which of the first two numbers of "05/06/2024" is the month.
enum class DateOrder { kMonthFirst, kDayFirst };

// A published date of 1900 to 2099: ISO (2024-05-25, 2024/05/25, 20240525), numbers with
// slashes or dashes in the given order and a year of two or four digits (05/25/2024, 5-25-24),
// with dots always day first (25.05.2024), or with the month's name (25-May-2024, 25 May 2024,
// May 25, 2024). A leading weekday name and a trailing time of day ("12:00:00 AM", "T00:00:00")
// are left out; two-digit years as FullYear reads them.
std::optional<DrawDate> ParsePublishedDate(std::string_view text, DateOrder order);

// What a date text says about the order of its first two numbers: both at most 12 and unequal
// (either could be the month), one above 12 (that one is the day), or nothing (ISO, a name).
enum class DateOrderHint { kNone, kEither, kMonthFirst, kDayFirst };
DateOrderHint OrderHint(std::string_view text);

// "2024-05-25".
std::string IsoDateText(const DrawDate& date);

}  // namespace numora
