/*
 * Checks the table of expected matches, F(w, m): how many of the bought sets should hold exactly m
 * of w given numbers. The parameterised test counts combinations by brute force for small pools
 * and compares the whole table. Fixed figures cover what counting cannot reach, such as a pool of
 * 80, and set sizes for which the table stays empty.
 */
#include "wheel/expected_matches.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace numora {
namespace {

// The name becomes part of the test's name, which may hold only letters, digits and underscores,
// so an amount of 3.5 is written 3_5.
struct TableCase {
  const char* name;
  long setSize, keyCount, poolCount;
  double amount;
};

// Walks every combination of k pool positions and counts those holding exactly m of the first
// w, so the figures are checked against counting rather than against the formula.
std::vector<std::vector<double>> CountedFigures(const TableCase& c, double& combinations) {
  // Key numbers are in all sets, so only the remaining k places are drawn from the pool. k must
  // not exceed poolCount, or combinations stays 0 and the scaling below divides by it.
  const long k = c.setSize - c.keyCount;
  // Eight by eight, so that w and m up to 7 serve directly as indexes.
  std::vector<std::vector<double>> counts(8, std::vector<double>(8, 0.0));
  combinations = 0;
  // One bit stands for one pool position, so the work doubles with each number added; a pool of 14
  // takes 16384 masks.
  const long all = 1L << c.poolCount;
  for (long mask = 0; mask < all; ++mask) {
    if (__builtin_popcountl(static_cast<unsigned long>(mask)) != k) continue;
    ++combinations;
    for (int w = 4; w <= 7; ++w) {
      // The mask (1 << w) - 1 keeps the first w positions: for w = 4 it is binary 1111.
      const int held = __builtin_popcountl(static_cast<unsigned long>(mask & ((1L << w) - 1)));
      if (held >= 4 && held <= w) counts[static_cast<std::size_t>(w)][static_cast<std::size_t>(held)] += 1;
    }
  }
  for (auto& row : counts)
    for (double& cell : row) cell *= c.amount / combinations;
  return counts;
}

class ExpectedMatchTable : public ::testing::TestWithParam<TableCase> {};

TEST_P(ExpectedMatchTable, FiguresAgreeWithCountingTheCombinations) {
  const TableCase& c = GetParam();
  double combinations = 0;
  const auto counted = CountedFigures(c, combinations);
  const ExpectedMatches table = ComputeExpectedMatches(c.keyCount, c.setSize, c.amount, combinations, c.poolCount);
  const long k = c.setSize - c.keyCount;
  for (int w = 4; w <= 7; ++w) {
    for (int m = 4; m <= w; ++m) {
      // The table holds 0 for w above k, although counting finds matches there: with k = 4 and w =
      // 5, five combinations hold four of the five.
      const float expected = w <= k ? static_cast<float>(counted[static_cast<std::size_t>(w)][static_cast<std::size_t>(m)]) : 0.0f;
      EXPECT_FLOAT_EQ(table.At(w, m), expected) << "F(" << w << ", " << m << ")";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Wheels, ExpectedMatchTable,
    ::testing::Values(TableCase{"S6K0P10A21", 6, 0, 10, 21}, TableCase{"S7K3P8A70", 7, 3, 8, 70},
                      TableCase{"S7K0P12A792", 7, 0, 12, 792}, TableCase{"S5K1P9A126", 5, 1, 9, 126},
                      TableCase{"S6K2P11A3_5", 6, 2, 11, 3.5}, TableCase{"S5K0P14A1000", 5, 0, 14, 1000},
                      TableCase{"S7K1P13A2", 7, 1, 13, 2}),
    [](const ::testing::TestParamInfo<TableCase>& param) { return std::string(param.param.name); });

TEST(ExpectedMatches, TheWorkedCaseOfTenPoolNumbers) {
  // 21 of the 210 combinations are bought, a factor of 0.1. F(6, 5) is then C(6, 5) * C(4, 1) = 24
  // combinations times 0.1 = 2.4.
  const ExpectedMatches t = ComputeExpectedMatches(0, 6, 21, 210, 10);
  EXPECT_FLOAT_EQ(t.At(6, 6), 0.1f);
  EXPECT_FLOAT_EQ(t.At(6, 5), 2.4f);
  EXPECT_FLOAT_EQ(t.At(6, 4), 9.0f);
  EXPECT_FLOAT_EQ(t.At(5, 5), 0.5f);
  EXPECT_FLOAT_EQ(t.At(5, 4), 5.0f);
  EXPECT_FLOAT_EQ(t.At(4, 4), 1.5f);
  for (int m = 4; m <= 7; ++m) EXPECT_EQ(t.At(7, m), 0.0f);
}

TEST(ExpectedMatches, EightyNumbersDoNotOverflowTheCounts) {
  // Buying every combination of 7 out of 80 gives the exact counts: C(76, 3) sets hold 4 given
  // numbers, C(73, 0) * C(7, 7) = 1 holds all seven.
  const double all = 3176716400.0;
  // Amount and combinations are equal, so the factor is 1; the total is above 2147483647, the
  // largest signed 32-bit number.
  const ExpectedMatches t = ComputeExpectedMatches(0, 7, all, all, 80);
  EXPECT_FLOAT_EQ(t.At(4, 4), 70300.0f);
  EXPECT_FLOAT_EQ(t.At(7, 7), 1.0f);
  EXPECT_FLOAT_EQ(t.At(7, 4), static_cast<float>(35.0 * 62196.0));  // C(7, 4) * C(73, 3)
}

TEST(ExpectedMatches, SetSizesOutsideFiveToSevenFillNothing) {
  // With size 4 and no keys, w = 4 would fit within k, so the zeros here come from the size alone.
  for (long setSize : {0L, 4L, 8L}) {
    const ExpectedMatches t = ComputeExpectedMatches(0, setSize, 10, 100, 12);
    for (int w = 4; w <= 7; ++w)
      for (int m = 4; m <= w; ++m) EXPECT_EQ(t.At(w, m), 0.0f) << setSize;
  }
}

}  // namespace
}  // namespace numora
