#include "menu/odds.h"

#include <gtest/gtest.h>

#include <limits>

namespace numora {
namespace {

TEST(Odds, ExactBinomialWithTwoCommasAtMost) {
  struct Case {
    long k, n;
    std::uint64_t value;
    const char* text;
  };
  const Case cases[] = {
      {6, 49, 13983816, " 13,983,816"},   {5, 36, 376992, " 376,992"},
      {6, 80, 300500200, " 300,500,200"}, {7, 80, 3176716400, " 3176,716,400"},
      {5, 30, 142506, " 142,506"},        {5, 39, 575757, " 575,757"},
      {2, 30, 435, " 435"},               {1, 1000, 1000, " 1,000"},
      {5, 5, 1, " 1"},                    {0, 49, 1, " 1"},
      {7, 5, 0, " 0"},                    {-1, 49, 0, " 0"},
      {10, 60, 75394027566, " 75394,027,566"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(OddsValue(c.k, c.n), c.value) << c.k << " of " << c.n;
    EXPECT_EQ(OddsText(OddsValue(c.k, c.n)), c.text) << c.k << " of " << c.n;
  }
}

TEST(Odds, ResultsBeyond64BitsSaturateInsteadOfWrapping) {
  EXPECT_EQ(OddsValue(60, 120), std::numeric_limits<std::uint64_t>::max());
  // The largest central binomial that fits still comes out exact.
  EXPECT_EQ(OddsValue(33, 67), 14226520737620288370ull);
}


TEST(Odds, ShownTextFitsItsWidthBeyondSixtyFourBits) {
  EXPECT_EQ(ShownOddsText(6, 49, 17), " 13,983,816");
  EXPECT_EQ(ShownOddsText(33, 67, 17), " 1.4E+19");  // 14226520737620288370 has 20 digits
  EXPECT_EQ(ShownOddsText(60, 120, 17), " 9.7E+34");
  EXPECT_EQ(ShownOddsText(10, 999, 17), " 2.6E+23");
  EXPECT_EQ(ShownOddsText(0, 0, 17), " 1");
}

}  // namespace
}  // namespace numora
