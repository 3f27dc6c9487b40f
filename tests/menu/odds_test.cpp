/*
 * Compares the odds text at width 17, from grouped digits to the exponent form used when they
 * don't fit.
 */
#include "menu/odds.h"

#include <gtest/gtest.h>

namespace numora {
namespace {

TEST(Odds, ShownTextFitsItsWidthBeyondSixtyFourBits) {
  EXPECT_EQ(ShownOddsText(6, 49, 17), " 13,983,816");
  // Commas part only the last two groups, so 3176 stays whole.
  EXPECT_EQ(ShownOddsText(7, 80, 17), " 3176,716,400");
  EXPECT_EQ(ShownOddsText(33, 67, 17), " 1.4E+19");  // 14226520737620288370 has 20 digits
  EXPECT_EQ(ShownOddsText(60, 120, 17), " 9.7E+34");
  EXPECT_EQ(ShownOddsText(10, 999, 17), " 2.6E+23");
  EXPECT_EQ(ShownOddsText(0, 0, 17), " 1");
}

}  // namespace
}  // namespace numora
