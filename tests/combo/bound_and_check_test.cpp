// The lower bounds and the exhaustive check of a wheel's guarantee.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "combo/combinatorics.h"
#include "combo/coverage_check.h"
#include "combo/random.h"

namespace numora::combo {
namespace {

// The bound by its recursive definition: L(v, k, t) = ceil(v / k * L(v - 1, k - 1, t - 1)).
std::uint64_t SchoenheimByDefinition(std::uint64_t v, std::uint64_t k, int t) {
  if (t == 0) return 1;
  const std::uint64_t inner = SchoenheimByDefinition(v - 1, k - 1, t - 1);
  return (v * inner + k - 1) / k;
}

TEST(LowerBound, SchoenheimMatchesItsDefinition) {
  for (int v = 8; v <= 80; ++v)
    for (int k = 5; k <= 7; ++k)
      for (int t = 2; t <= 4; ++t)
        EXPECT_EQ(SchoenheimBound(v, k, t), SchoenheimByDefinition(v, k, t)) << v << " " << k << " " << t;
}

TEST(LowerBound, KnownValues) {
  struct Case { int v, k, t; std::uint64_t bound; };
  for (const Case& c : {Case{7, 3, 2, 7}, Case{22, 6, 3, 77}, Case{26, 6, 3, 130},
                        Case{49, 6, 3, 948}, Case{10, 6, 3, 7}, Case{6, 6, 3, 1}}) {
    EXPECT_EQ(SchoenheimBound(c.v, c.k, c.t), c.bound) << c.v << " " << c.k << " " << c.t;
  }
  // 3 if 6 on 49: 13,983,816 six-sets, each set of six meets 260,624 of them in three or more.
  EXPECT_EQ(SubsetsMetByOneSet(49, 6, 6, 3), 260624u);
  EXPECT_EQ(WheelLowerBound(49, 6, 6, 3), 54u);
  EXPECT_EQ(WheelLowerBound(22, 6, 3, 3), 77u);
}

TEST(LowerBound, ChooseIsExactAndKnowsOverflow) {
  EXPECT_EQ(Choose(49, 6), 13983816u);
  EXPECT_EQ(Choose(80, 7), 3176716400u);
  EXPECT_EQ(Choose(5, 7), 0u);
  EXPECT_EQ(Choose(67, 33), 14226520737620288370u);
  EXPECT_FALSE(Choose(70, 35).has_value());
}

std::vector<PointSet> Sets(const std::vector<std::vector<int>>& lists) {
  std::vector<PointSet> sets;
  for (const auto& list : lists) sets.push_back(PointSet::Of(list));
  return sets;
}

// The seven lines of the plane of order two meet every pair of its seven points.
const std::vector<std::vector<int>> kFanoLines = {{0, 1, 2}, {0, 3, 4}, {0, 5, 6}, {1, 3, 5},
                                                  {1, 4, 6}, {2, 3, 6}, {2, 4, 5}};

TEST(CoverageCheck, HandWorkedWheels) {
  const CoverageResult all = CheckCoverage(7, Sets(kFanoLines), 2, 2);
  EXPECT_TRUE(all.Guaranteed());
  EXPECT_EQ(all.total, 21u);
  EXPECT_EQ(all.met, 21u);

  // Without the line 1 3 5 its three pairs are missed; the lowest of them is named.
  auto lines = kFanoLines;
  lines.erase(lines.begin() + 3);
  const CoverageResult one = CheckCoverage(7, Sets(lines), 2, 2);
  EXPECT_FALSE(one.Guaranteed());
  EXPECT_EQ(one.met, 18u);
  EXPECT_EQ(one.firstMissed, (std::vector<int>{1, 3}));

  // Sets of five of six numbers: all six of them meet every triple; 0..4 alone misses those with 5.
  const CoverageResult five = CheckCoverage(6, Sets({{0, 1, 2, 3, 4}}), 3, 3);
  EXPECT_EQ(five.total, 20u);
  EXPECT_EQ(five.met, 10u);
  EXPECT_EQ(five.firstMissed, (std::vector<int>{0, 1, 5}));
  // ... but any three of the six hold two of 0..4: 2 if 3 is kept.
  EXPECT_TRUE(CheckCoverage(6, Sets({{0, 1, 2, 3, 4}}), 3, 2).Guaranteed());
  // Four of six numbers meet 0 1 2 in three only when they hold all of it: 3 of the 15.
  EXPECT_EQ(CheckCoverage(6, Sets({{0, 1, 2}}), 4, 3).met, 3u);
  // No sets at all: nothing met, the lowest subset named.
  const CoverageResult none = CheckCoverage(5, {}, 2, 1);
  EXPECT_EQ(none.met, 0u);
  EXPECT_EQ(none.firstMissed, (std::vector<int>{0, 1}));
}

// Every p-subset tried against every set, for comparison.
std::uint64_t MetByBruteForce(int v, const std::vector<PointSet>& sets, int p, int t,
                              std::vector<int>& firstMissed) {
  std::uint64_t met = 0;
  firstMissed.clear();
  std::vector<int> pick(static_cast<std::size_t>(v), 0);
  std::fill(pick.begin(), pick.begin() + p, 1);
  std::vector<std::vector<int>> missed;
  do {
    PointSet subset;
    std::vector<int> points;
    for (int x = 0; x < v; ++x)
      if (pick[static_cast<std::size_t>(x)]) subset.Add(x), points.push_back(x);
    const bool hit = std::any_of(sets.begin(), sets.end(), [&](PointSet s) { return CommonCount(s, subset) >= t; });
    if (hit) ++met; else missed.push_back(points);
  } while (std::prev_permutation(pick.begin(), pick.end()));
  if (!missed.empty()) firstMissed = *std::min_element(missed.begin(), missed.end());
  return met;
}

TEST(CoverageCheck, AgreesWithTryingEverySubset) {
  Random random(5);
  for (int round = 0; round < 60; ++round) {
    const int v = 6 + static_cast<int>(random.Below(7));
    const int k = 3 + static_cast<int>(random.Below(3));
    const int p = 2 + static_cast<int>(random.Below(4));
    const int t = 1 + static_cast<int>(random.Below(static_cast<std::uint32_t>(std::min(p, k))));
    std::vector<PointSet> sets(random.Below(8));
    for (PointSet& s : sets)
      while (s.Size() < k) s.Add(static_cast<int>(random.Below(static_cast<std::uint32_t>(v))));
    std::vector<int> expectedMissed;
    const std::uint64_t expected = MetByBruteForce(v, sets, p, t, expectedMissed);
    const CoverageResult got = CheckCoverage(v, sets, p, t);
    EXPECT_EQ(got.met, expected) << "round " << round << ": v " << v << " k " << k << " " << t << " if " << p;
    EXPECT_EQ(got.firstMissed, expectedMissed) << "round " << round;
  }
}

TEST(CoverageCheck, StopsWhenAsked) {
  const CoverageResult stopped = CheckCoverage(40, Sets({{0, 1, 2, 3, 4, 5}}), 6, 5, false, [] { return true; });
  EXPECT_TRUE(stopped.stopped);
  EXPECT_FALSE(stopped.Guaranteed());
}

}  // namespace
}  // namespace numora::combo
