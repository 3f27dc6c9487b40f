#include "menu/odds.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <numeric>

namespace numora {

std::uint64_t OddsValue(long drawSize, long highestNumber) {
  if (drawSize < 0 || highestNumber < 0 || drawSize > highestNumber) return 0;
  const std::uint64_t n = static_cast<std::uint64_t>(highestNumber);
  const std::uint64_t k = std::min(static_cast<std::uint64_t>(drawSize), n - static_cast<std::uint64_t>(drawSize));
  std::uint64_t odds = 1;
  // After step i the value is the binomial of (n - k + i) over i, so each division is exact;
  // dividing out the common factor first keeps the product inside 64 bits as long as the
  // result fits.
  for (std::uint64_t i = 1; i <= k; ++i) {
    const std::uint64_t common = std::gcd(odds, i);
    const std::uint64_t factor = (n - k + i) / (i / common);
    std::uint64_t product = 0;
    if (__builtin_mul_overflow(odds / common, factor, &product)) return std::numeric_limits<std::uint64_t>::max();
    odds = product;
  }
  return odds;
}

std::string OddsText(std::uint64_t odds) {
  std::string digits = std::to_string(odds);
  const std::size_t count = digits.size();
  // Counting digits, never the sign blank, keeps a comma from following the blank.
  if (count > 6) digits.insert(count - 6, ",");
  if (count > 3) digits.insert(digits.size() - 3, ",");
  return " " + digits;
}

std::string ShownOddsText(long drawSize, long highestNumber, std::size_t width) {
  const std::uint64_t odds = OddsValue(drawSize, highestNumber);
  std::string text = OddsText(odds);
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
