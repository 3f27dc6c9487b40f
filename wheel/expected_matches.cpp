/*
 * Fills each cell with an exact count of ways, scaled by the bought share of all combinations.
 */
#include "wheel/expected_matches.h"

#include "common/binomial.h"

namespace numora {

ExpectedMatches ComputeExpectedMatches(long keyCount, long setSize, double amount, double combinations,
                                       long poolCount) {
  ExpectedMatches table;
  // Also keeps the division below from a zero divisor.
  if (setSize < 5 || setSize > 7 || combinations <= 0) return table;
  const long free = setSize - keyCount;
  const double share = amount / combinations;
  for (long m = kFewestMatches; m <= free && m <= kMostMatches; ++m) {
    for (long w = m; w <= free && w <= kMostMatches; ++w) {
      // With 5 free places and a pool of 10, w = 5 and m = 4 give 5 * 5 = 25.
      const std::uint64_t ways = Binomial(w, m) * Binomial(poolCount - w, free - m);
      table.figures[static_cast<std::size_t>(w)][static_cast<std::size_t>(m)] =
          static_cast<float>(share * static_cast<double>(ways));
    }
  }
  return table;
}

}  // namespace numora
