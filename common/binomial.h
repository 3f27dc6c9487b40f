#pragma once
// How many ways there are to choose k of n: the odds of a lottery, the combinations of a wheel.
#include <cstdint>
#include <string>

namespace numora {

// The binomial coefficient total over chosen, exact; 0 when k or n is out of range, the largest 64-bit
// value when the result would not fit (only damaged input can ask for that).
std::uint64_t Binomial(long total, long chosen);

// The digits of a count with a comma before the last three and one before the last six;
// longer counts keep their leading digits together ("3176,716,400").
std::string CountWithCommas(std::uint64_t count);

}  // namespace numora
