#include "menu/odds.h"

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

}  // namespace numora
