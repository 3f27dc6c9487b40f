#include "menu/odds.h"

#include <cmath>
#include <cstdio>
#include <cstdint>
#include <limits>

#include "common/binomial.h"

namespace numora {

std::string ShownOddsText(long drawSize, long highestNumber, std::size_t width) {
  const std::uint64_t odds = Binomial(highestNumber, drawSize);
  // The number text's sign blank, then the count.
  std::string text = " " + CountWithCommas(odds);
  if (odds != std::numeric_limits<std::uint64_t>::max() && text.size() <= width) return text;
  // log10 of n over k through the log-gamma function: the value itself does not fit any integer.
  const auto n = static_cast<double>(highestNumber);
  const auto k = static_cast<double>(drawSize);
  const double power = (std::lgamma(n + 1) - std::lgamma(k + 1) - std::lgamma(n - k + 1)) / std::log(10.0);
  double exponent = std::floor(power);
  double mantissa = std::pow(10.0, power - exponent);
  if (mantissa >= 9.95) mantissa /= 10, exponent += 1;  // so that rounding never shows 10.0
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, " %.1fE+%.0f", mantissa, exponent);
  text = buffer;
  return text.substr(0, width);
}

}  // namespace numora
