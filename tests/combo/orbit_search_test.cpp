// The local search itself: how close it came to a wheel below its aim survives its restarts.
#include <gtest/gtest.h>

#include "combo/orbit_search.h"

namespace numora::combo {
namespace {

struct CloseCase {
  Guarantee g;
  std::uint64_t moves;  // a turn, many of them a stall and a restart
};

class RestartsKeepHowClose : public ::testing::TestWithParam<CloseCase> {};

// The search stalls above the lower bound and restarts from fresh greedy wheels, which are larger
// than its aim and meet every subset; a covering's search also goes on counting its unmet
// subsets above the aim to see its stalls. The fewest left unmet it reports (what the portfolio
// ranks its searches by) must stay those of the wheels below the aim.
TEST_P(RestartsKeepHowClose, FewestUnmetCountsOnlyWheelsBelowTheAim) {
  const CloseCase& c = GetParam();
  OrbitSearch search(c.g, {}, 3);
  search.Start();
  for (int round = 0; round < 8; ++round) {
    search.Run(c.moves, 0);
    ASSERT_GT(search.BestSize(), 0U);
    // Nothing left unmet at the aim would have been a wheel smaller than the best.
    if (search.Unmet() > 0) {
      EXPECT_GT(search.FewestUnmet(), 0U) << "after " << search.MovesDone() << " moves";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(OrbitSearch, RestartsKeepHowClose,
                         ::testing::Values(CloseCase{{12, 5, 4, 3}, 100'000},    // 3 if 4
                                           CloseCase{{13, 5, 3, 3}, 250'000}));  // 3 if 3

}  // namespace
}  // namespace numora::combo
