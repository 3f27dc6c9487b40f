#include "editor2/next_draw_date.h"

#include <algorithm>
#include <array>

namespace numora {

namespace {

// A weekday with under a fifth of the draws of the lottery's busiest weekday is taken for a
// one-off draw (a holiday moved it), not for a drawing day.
constexpr int kRareShare = 5;
constexpr long kLongestGap = 14;

}  // namespace

std::optional<DrawDate> NextDrawDate(const std::vector<DrawRecord>& draws) {
  if (draws.empty()) return std::nullopt;
  const std::optional<DrawDate> latest = ParseDrawDate(draws.back().Field(kDateField));
  if (!latest) return std::nullopt;
  std::array<int, 7> onWeekday{};
  int dated = 0;  // recent draws whose date can be read
  for (auto draw = draws.rbegin(); draw != draws.rend() && dated < kDrawsForSpacing; ++draw) {
    if (const auto date = ParseDrawDate(draw->Field(kDateField))) {
      ++onWeekday[static_cast<std::size_t>(Weekday(*date))];
      ++dated;
    }
  }
  const int busiest = *std::max_element(onWeekday.begin(), onWeekday.end());
  const long latestDay = DayNumber(*latest);
  for (long gap = 1; gap <= kLongestGap; ++gap) {
    const DrawDate next = DateOfDayNumber(latestDay + gap);
    const int drawn = onWeekday[static_cast<std::size_t>(Weekday(next))];
    if (drawn > 0 && drawn * kRareShare >= busiest) return next;
  }
  return DateOfDayNumber(latestDay + 7);
}

}  // namespace numora
