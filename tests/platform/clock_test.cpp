/*
 * Checks the clock in two halves. The pure formatting functions get fixed times with exact
 * results, while the real clock, whose reading can't be predicted, is held only to its range and
 * the shape of its text. A fake display counts how often a pause presents the screen.
 */
#include "platform/real_clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/harness/harness.h"

namespace numora {
namespace {

// tm counts years from 1900 and months from 0, so December 2025 is stored as 125 and 11.
std::tm TimeOf(int year, int month, int day, int hour, int minute, int second) {
  std::tm time{};
  time.tm_year = year - 1900;
  time.tm_mon = month - 1;
  time.tm_mday = day;
  time.tm_hour = hour;
  time.tm_min = minute;
  time.tm_sec = second;
  return time;
}

TEST(ClockText, TimeDateAndSecondsSinceMidnight) {
  struct Case {
    std::tm time;
    const char* timeText;
    const char* dateText;
    double seconds;
  } cases[] = {
      {TimeOf(2025, 12, 22, 0, 0, 0), "00:00:00", "12-22-2025", 0},
      {TimeOf(1999, 1, 5, 9, 7, 3), "09:07:03", "01-05-1999", 9 * 3600 + 7 * 60 + 3},
      {TimeOf(2026, 7, 31, 23, 59, 59), "23:59:59", "07-31-2026", 86399},
      {TimeOf(2016, 12, 31, 23, 59, 60), "23:59:60", "12-31-2016", 86399},  // leap second
  };
  // The leap second would come to 86400, so it is held at 86399. With the fraction of 0.25 the
  // result still stays below a full day.
  for (const auto& c : cases) {
    EXPECT_EQ(TimeTextOf(c.time), c.timeText);
    EXPECT_EQ(DateTextOf(c.time), c.dateText);
    EXPECT_DOUBLE_EQ(SecondsSinceMidnightOf(c.time, 0.25), c.seconds + 0.25) << c.timeText;
  }
}

TEST(ClockReal, ReadsTheSystemClockInTheFormats) {
  testing::FakeDisplay display;
  RealClock clock(display);
  const double seconds = clock.SecondsSinceMidnight();
  EXPECT_GE(seconds, 0);
  EXPECT_LT(seconds, 86400);
  const std::string time = clock.TimeText();
  ASSERT_EQ(time.size(), 8u);
  EXPECT_EQ(time[2], ':');
  EXPECT_EQ(time[5], ':');
  const std::string date = clock.DateText();
  ASSERT_EQ(date.size(), 10u);
  EXPECT_EQ(date[2], '-');
  EXPECT_EQ(date[5], '-');
}

TEST(ClockReal, PausePresentsTheScreenFirst) {
  testing::FakeDisplay display;
  RealClock clock(display);
  clock.Pause(0.01);
  EXPECT_EQ(display.presents, 1);
  // Nonsense lengths return at once, still presenting.
  clock.Pause(-5);
  clock.Pause(std::numeric_limits<double>::quiet_NaN());
  clock.Pause(0);
  // One real pause and three useless lengths make four presents.
  EXPECT_EQ(display.presents, 4);
}

}  // namespace
}  // namespace numora
