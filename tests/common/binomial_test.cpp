/*
 * Compares Binomial with known counts, runs the same results through CountWithCommas, and then
 * tests both sides of the 64-bit limit.
 */
#include "common/binomial.h"

#include <gtest/gtest.h>

#include <limits>

namespace numora {
namespace {

TEST(Binomial, ExactBinomialWithTwoCommasAtMost) {
  struct Case {
    long k, n;
    std::uint64_t value;
    const char* text;
  };
  // Rows give k before n, the reverse of the call. A k outside 0 to n counts as 0. Only the last
  // two groups of three digits are split off, so 3176716400 becomes 3176,716,400.
  const Case cases[] = {
      {6, 49, 13983816, "13,983,816"},   {5, 36, 376992, "376,992"},
      {6, 80, 300500200, "300,500,200"}, {7, 80, 3176716400, "3176,716,400"},
      {5, 30, 142506, "142,506"},        {5, 39, 575757, "575,757"},
      {2, 30, 435, "435"},               {1, 1000, 1000, "1,000"},
      {5, 5, 1, "1"},                    {0, 49, 1, "1"},
      {7, 5, 0, "0"},                    {-1, 49, 0, "0"},
      {10, 60, 75394027566, "75394,027,566"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Binomial(c.n, c.k), c.value) << c.k << " of " << c.n;
    EXPECT_EQ(CountWithCommas(Binomial(c.n, c.k)), c.text) << c.k << " of " << c.n;
  }
}

TEST(Binomial, ResultsBeyond64BitsSaturateInsteadOfWrapping) {
  // The true value has 35 digits, far above the 20-digit maximum.
  EXPECT_EQ(Binomial(120, 60), std::numeric_limits<std::uint64_t>::max());
  // The largest central binomial that fits still comes out exact.
  EXPECT_EQ(Binomial(67, 33), 14226520737620288370ull);
}

}  // namespace
}  // namespace numora
