#pragma once
// The DOS clock: time of day and date, and pauses.
#include <string>

namespace numora {

class Clock {
 public:
  virtual ~Clock() = default;
  // Seconds since midnight, with fractions (the DOS TIMER value).
  virtual double SecondsSinceMidnight() = 0;
  // "hh:mm:ss", 24-hour.
  virtual std::string TimeText() = 0;
  // "mm-dd-yyyy".
  virtual std::string DateText() = 0;
  // Waits the given time; the screen is presented first. Never a busy wait.
  virtual void Pause(double seconds) = 0;
};

}  // namespace numora
