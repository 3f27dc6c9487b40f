#include "common/binomial.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace numora {

std::uint64_t Binomial(long total, long chosen) {
  if (chosen < 0 || total < 0 || chosen > total) return 0;
  const std::uint64_t n = static_cast<std::uint64_t>(total);
  const std::uint64_t k = std::min(static_cast<std::uint64_t>(chosen), n - static_cast<std::uint64_t>(chosen));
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

std::string CountWithCommas(std::uint64_t count) {
  std::string digits = std::to_string(count);
  const std::size_t length = digits.size();
  if (length > 6) digits.insert(length - 6, ",");
  if (length > 3) digits.insert(digits.size() - 3, ",");
  return digits;
}

}  // namespace numora
