#include "platform/real_clock.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

namespace numora {
namespace {

// No pause of the programs comes near a day; longer requests are cut, so that no value can
// overflow the sleep.
constexpr double kLongestPause = 24 * 3600.0;

struct LocalNow {
  std::tm time{};
  double fraction = 0;
};

LocalNow ReadLocalNow() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t whole = system_clock::to_time_t(now);
  LocalNow reading;
  localtime_r(&whole, &reading.time);
  const duration<double> sinceWhole = now - system_clock::from_time_t(whole);
  // to_time_t may round rather than truncate; keep the fraction within a second either way.
  reading.fraction = std::clamp(sinceWhole.count(), 0.0, 0.999999);
  return reading;
}

std::string TwoDigits(int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

}  // namespace

std::string TimeTextOf(const std::tm& time) {
  return TwoDigits(time.tm_hour) + ":" + TwoDigits(time.tm_min) + ":" + TwoDigits(time.tm_sec);
}

std::string DateTextOf(const std::tm& time) {
  char year[16];
  std::snprintf(year, sizeof year, "%04d", time.tm_year + 1900);
  return TwoDigits(time.tm_mon + 1) + "-" + TwoDigits(time.tm_mday) + "-" + year;
}

double SecondsSinceMidnightOf(const std::tm& time, double fractionOfSecond) {
  // A leap second (tm_sec 60) still reads as the last second of the day, never as the next day.
  const int second = std::min(time.tm_sec, 59);
  return time.tm_hour * 3600.0 + time.tm_min * 60.0 + second + fractionOfSecond;
}

double RealClock::SecondsSinceMidnight() {
  const LocalNow now = ReadLocalNow();
  return SecondsSinceMidnightOf(now.time, now.fraction);
}

std::string RealClock::TimeText() { return TimeTextOf(ReadLocalNow().time); }

std::string RealClock::DateText() { return DateTextOf(ReadLocalNow().time); }

void RealClock::Pause(double seconds) {
  display_.Present();
  if (!(seconds > 0)) return;  // also NaN
  std::this_thread::sleep_for(std::chrono::duration<double>(std::min(seconds, kLongestPause)));
}

}  // namespace numora
