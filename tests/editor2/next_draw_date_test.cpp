// The date offered for a lottery's next draw, from the weekdays of its recent draws.
#include "editor2/next_draw_date.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace numora {
namespace {

// Draws on the days `first`, `first` + gaps[0], ... cycling through the gaps, `count` of them.
std::vector<DrawRecord> DrawsEvery(DrawDate first, std::vector<long> gaps, int count) {
  std::vector<DrawRecord> draws;
  long day = DayNumber(first);
  for (int i = 0; i < count; ++i) {
    DrawRecord draw;
    draw.SetField(kDateField, StoredDateText(DateOfDayNumber(day)));
    draws.push_back(draw);
    // The gaps repeat in turn: {3, 4} from Wednesday 10/7/26 gives Saturday, Wednesday and so on.
    // Nineteen draws span 18 gaps, or 63 days, and end on Wednesday 12/9/26, so the next is
    // Saturday 12/12/26. `gaps` must not be empty, as its size is the divisor.
    day += gaps[static_cast<std::size_t>(i) % gaps.size()];
  }
  return draws;
}

// The text goes into the field as given, without passing through StoredDateText, so a case can
// hold an unreadable date such as "12/?/26". The draws are taken by value, which leaves the
// caller's list as it was.
std::vector<DrawRecord> WithDate(std::vector<DrawRecord> draws, std::string_view date) {
  DrawRecord draw;
  draw.SetField(kDateField, date);
  draws.push_back(draw);
  return draws;
}

struct Spacing {
  const char* name;
  std::vector<DrawRecord> draws;
  // Empty when no date can be offered: there are no draws, or the latest date cannot be read.
  std::optional<DrawDate> next;
};

class NextDrawDateTest : public ::testing::TestWithParam<Spacing> {};

// In the one-off case the weekly Wednesdays end on 10/14/26 and a Thursday draw follows on
// 10/22/26. The expected date is Wednesday 10/28, not Thursday 10/29.
TEST_P(NextDrawDateTest, FollowsTheLotterysDrawingDays) { EXPECT_EQ(NextDrawDate(GetParam().draws), GetParam().next); }

// 2 December 2026 is a Wednesday.
INSTANTIATE_TEST_SUITE_P(
    Lotteries, NextDrawDateTest,
    ::testing::Values(
        Spacing{"WednesdayAndSaturdayAfterAWednesday", DrawsEvery({2026, 10, 7}, {3, 4}, 19), DrawDate{2026, 12, 12}},
        Spacing{"WednesdayAndSaturdayAfterASaturday", DrawsEvery({2026, 10, 7}, {3, 4}, 20), DrawDate{2026, 12, 16}},
        Spacing{"Daily", DrawsEvery({2026, 11, 1}, {1}, 40), DrawDate{2026, 12, 11}},
        Spacing{"Weekly", DrawsEvery({2026, 1, 7}, {7}, 20), DrawDate{2026, 5, 27}},
        Spacing{"AOneOffDayDoesNotCount", WithDate(DrawsEvery({2026, 6, 3}, {7}, 20), "10/22/26"), DrawDate{2026, 10, 28}},
        Spacing{"ALatestDateOfTwoDigitDays", WithDate({}, "1/2/27"), DrawDate{2027, 1, 9}},
        Spacing{"LeapDay", DrawsEvery({2028, 2, 1}, {1}, 29), DrawDate{2028, 3, 1}},
        Spacing{"UnreadableLatestDate", WithDate(DrawsEvery({2026, 10, 7}, {3, 4}, 5), "12/?/26"), std::nullopt},
        Spacing{"NoDraws", {}, std::nullopt}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace numora
