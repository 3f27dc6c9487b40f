/*
 * Checks how dates in published result files become calendar days. ParsePublishedDate is told
 * whether day or month comes first and uses that where the written form leaves it open, while
 * OrderHint reports what a single date reveals about that order. Results are compared as ISO text,
 * with "none" for a refused date.
 */
#include "common/published_date.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace numora {
namespace {

std::string Iso(const std::optional<DrawDate>& date) { return date ? IsoDateText(*date) : "none"; }

// The order argument matters for forms such as 5/6/2024, which is 6 May or 5 June. A leading year,
// a month name or dots settle the order themselves. A time after the day is ignored, but
// impossible days, foreign month names, three-digit years and stray leading characters refuse the
// whole date.
TEST(PublishedDate, FormsReadAsTheirDay) {
  const struct {
    const char* text;
    DateOrder order;
    const char* iso;
  } cases[] = {
      {"2024-05-25", DateOrder::kMonthFirst, "2024-05-25"},
      {"2024/5/25", DateOrder::kDayFirst, "2024-05-25"},
      {"20240525", DateOrder::kMonthFirst, "2024-05-25"},
      {"05/25/2024", DateOrder::kMonthFirst, "2024-05-25"},
      {"5/6/2024", DateOrder::kMonthFirst, "2024-05-06"},
      {"5/6/2024", DateOrder::kDayFirst, "2024-06-05"},
      {"5-25-24", DateOrder::kMonthFirst, "2024-05-25"},
      {"12/25/90", DateOrder::kMonthFirst, "1990-12-25"},
      {"25.05.2024", DateOrder::kMonthFirst, "2024-05-25"},  // dots are always day first
      {"25-May-2024", DateOrder::kMonthFirst, "2024-05-25"},
      {"25 May 2024", DateOrder::kMonthFirst, "2024-05-25"},
      {"25-SEPT-99", DateOrder::kMonthFirst, "1999-09-25"},
      {"May 25, 2024", DateOrder::kMonthFirst, "2024-05-25"},
      {"Sat, 25 May 2024", DateOrder::kMonthFirst, "2024-05-25"},
      {"09/26/2020 12:00:00 AM", DateOrder::kMonthFirst, "2020-09-26"},
      {"2024-05-25T00:00:00", DateOrder::kMonthFirst, "2024-05-25"},
      {"2024-02-29", DateOrder::kMonthFirst, "2024-02-29"},
      {"2023-02-29", DateOrder::kMonthFirst, "none"},
      {"13/25/2024", DateOrder::kMonthFirst, "none"},
      {"2024-05", DateOrder::kMonthFirst, "none"},
      {"25 Mai 2024", DateOrder::kMonthFirst, "none"},
      {"1899-12-31", DateOrder::kMonthFirst, "none"},
      {"5/6/202", DateOrder::kMonthFirst, "none"},
      {"x5/6/2024", DateOrder::kMonthFirst, "none"},
      {"", DateOrder::kMonthFirst, "none"},
  };
  for (const auto& c : cases) EXPECT_EQ(Iso(ParsePublishedDate(c.text, c.order)), c.iso) << c.text;
}

// kEither means both readings are valid and differ. kNone covers two situations: a form that fixes
// its own order, and 05/05, where both readings give the same day.
TEST(PublishedDate, OrderHintsTellWhichNumberIsTheMonth) {
  EXPECT_EQ(OrderHint("05/06/2024"), DateOrderHint::kEither);
  EXPECT_EQ(OrderHint("05/05/2024"), DateOrderHint::kNone);
  EXPECT_EQ(OrderHint("25/06/2024"), DateOrderHint::kDayFirst);
  EXPECT_EQ(OrderHint("06/25/2024"), DateOrderHint::kMonthFirst);
  EXPECT_EQ(OrderHint("2024-05-06"), DateOrderHint::kNone);
  EXPECT_EQ(OrderHint("05.06.2024"), DateOrderHint::kNone);
  EXPECT_EQ(OrderHint("6 May 2024"), DateOrderHint::kNone);
}

// The century turns between 85 and 86: 85 is read as 2085 and 86 as 1986.
TEST(PublishedDate, TwoDigitYearsFollowTheSuitesRule) {
  EXPECT_EQ(Iso(ParsePublishedDate("12-25-85", DateOrder::kMonthFirst)), "2085-12-25");
  EXPECT_EQ(Iso(ParsePublishedDate("25-Dec-86", DateOrder::kMonthFirst)), "1986-12-25");
}

}  // namespace
}  // namespace numora
