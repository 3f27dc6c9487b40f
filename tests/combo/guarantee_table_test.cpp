// The guarantee table of a wheel list, guaranteed or evenly spread.
#include <gtest/gtest.h>

#include "combo/guarantee_table.h"

namespace numora::combo {
namespace {

// An evenly spread list as the wheel program writes it: key number 1 in every set, a pool of
// seven, four of the 35 combinations of four (every ninth) completing each set of five.
constexpr const char* kEvenSpread =
    "\"Wheeling  4 out of  35 possible sets of 5 numbers plus 1 keys.\"\r\n"
    "\"POOL:   4  9  15  22  28  33  40 \"\r\n"
    "\"Key numbers are:  1 \"\r\n"
    "\"  1  4  9 15 22\"\r\n"
    "\"  1  4 15 28 40\"\r\n"
    "\"  1  9 15 33 40\"\r\n"
    "\"  1 22 28 33 40\"\r\n";

TEST(GuaranteeTable, OfAnEvenSpreadWheel) {
  const auto wheel = ReadWheelList(kEvenSpread);
  ASSERT_TRUE(wheel.has_value());
  const auto table = GuaranteeTable(*wheel, 4);
  ASSERT_EQ(table.size(), 6u);  // 2 if 2; 2 and 3 if 3; 2, 3 and 4 if 4
  struct Row { int t, p; std::uint64_t total, met; };
  // Pairs by hand: 4 9 15 22 gives 6; 4 15 28 40 adds 5; 9 15 33 40 adds 4; 22 28 33 40
  // adds 4 = 19 of 21 (missing 4-33 and 9-28). Only 4 9 28 33 meets every set in two at most.
  const Row expected[] = {{2, 2, 21, 19}, {2, 3, 35, 35}, {3, 3, 35, 16},
                          {2, 4, 35, 35}, {3, 4, 35, 34}, {4, 4, 35, 4}};
  for (std::size_t i = 0; i < table.size(); ++i) {
    EXPECT_EQ(table[i].t, expected[i].t);
    EXPECT_EQ(table[i].p, expected[i].p);
    EXPECT_EQ(table[i].total, expected[i].total) << expected[i].t << " if " << expected[i].p;
    EXPECT_EQ(table[i].met, expected[i].met) << expected[i].t << " if " << expected[i].p;
  }
  EXPECT_TRUE(table[1].Full());
  EXPECT_FALSE(table[0].Full());
  EXPECT_NEAR(table[0].Percent(), 100.0 * 19 / 21, 1e-9);
}

}  // namespace
}  // namespace numora::combo
