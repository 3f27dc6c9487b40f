#pragma once
// The DOS clock on the system clock, in local time.
#include <ctime>
#include <string>

#include "platform/clock.h"
#include "platform/display.h"

namespace numora {

// The clock's texts and reading for a broken-down local time.
std::string TimeTextOf(const std::tm& time);
std::string DateTextOf(const std::tm& time);
double SecondsSinceMidnightOf(const std::tm& time, double fractionOfSecond);

class RealClock final : public Clock {
 public:
  // Pauses present `display` first: the screen must show what the program waits over.
  explicit RealClock(Display& display) : display_(display) {}

  double SecondsSinceMidnight() override;
  std::string TimeText() override;
  std::string DateText() override;
  void Pause(double seconds) override;

 private:
  Display& display_;
};

}  // namespace numora
