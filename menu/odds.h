#pragma once
// The odds of a lottery: how many different draws of k numbers out of n there are.
#include <cstddef>
#include <cstdint>
#include <string>

namespace numora {

// The binomial coefficient n over k, exact; 0 when k or n is out of range, the largest 64-bit
// value when the result would not fit (only a damaged header can ask for that).
std::uint64_t OddsValue(long drawSize, long highestNumber);

// The number text of the value (a leading blank) with a comma before the last three digits and
// one before the last six; longer values keep their leading digits together ("3176,716,400").
std::string OddsText(std::uint64_t odds);

// The odds as the screens show them, never longer than `width`: OddsText where it fits, else
// the value in powers of ten (" 2.6E+23"), as a hand-made header beyond 64 bits asks for.
std::string ShownOddsText(long drawSize, long highestNumber, std::size_t width);

}  // namespace numora
