// The orbits of a group's sets, listed by one set of each and their sizes alone, against the full
// listing of the orbit of every set; and the colex ranks of subsets, both ways.
#include <gtest/gtest.h>

#include <algorithm>

#include "combo/orbits.h"
#include "combo/wheel_search.h"

namespace numora::combo {
namespace {

PointSet SetOf(const std::array<std::uint8_t, 8>& a, int k) {
  PointSet s;
  for (int j = 0; j < k; ++j) s.Add(a[static_cast<std::size_t>(j)]);
  return s;
}

TEST(Orbits, SetOrbitsPartTheSetsWithTheSizesOfTheFullListing) {
  struct Case {
    int v, k;
    Generators generators;
  };
  std::vector<Case> cases{
      // A shift of seven numbers beside one fixed: orbits of 7 sets and of 1.
      {8, 4, {{1, 2, 3, 4, 5, 6, 0, 7}}},
      // Half turns of four pairs: many sets map onto themselves in part.
      {8, 4, {{1, 0, 3, 2, 5, 4, 7, 6}, {2, 3, 0, 1, 6, 7, 4, 5}}},
      // The same shift with the fixed number first, and shifts of two blocks of four apart: sets
      // missing the last number's orbit, one of them a set of its own.
      {8, 4, {{0, 2, 3, 4, 5, 6, 7, 1}}},
      {8, 4, {{1, 2, 3, 0, 4, 5, 6, 7}, {0, 1, 2, 3, 5, 6, 7, 4}}}};
  for (Generators& generators : IcosahedronGroups(13)) cases.push_back({13, 5, std::move(generators)});
  // Sets whose numbers span up to three bytes of a set's bits: under the shift of all twenty,
  // and under the shifts of three blocks of five beside three fixed numbers.
  cases.push_back({20, 5, SearchGroups(20)[1]});
  cases.push_back({18, 6, BlockShiftGroups(18).front()});
  ASSERT_GT(cases.size(), 2U);
  for (const Case& c : cases) {
    const GroupTable elements = GroupElements(c.v, c.generators);
    const ColexRanks ranks(c.v, c.k);
    const SetOrbits sets = ListSetOrbits(c.v, c.k, elements, ranks);
    const SubsetOrbits full = ListSubsetOrbits(c.v, c.k, elements, ranks);
    ASSERT_EQ(sets.representative.size(), full.representative.size()) << c.v << " numbers";
    ASSERT_EQ(sets.size.size(), sets.representative.size());
    // Each set of the pool in exactly one orbit listed, each orbit as large as said.
    std::vector<PointSet> every;
    for (std::size_t o = 0; o < sets.size.size(); ++o) {
      const std::vector<PointSet> orbit = OrbitOf(SetOf(sets.representative[o], c.k), elements);
      EXPECT_EQ(sets.size[o], orbit.size()) << c.v << " numbers, orbit " << o;
      every.insert(every.end(), orbit.begin(), orbit.end());
    }
    std::sort(every.begin(), every.end());
    EXPECT_EQ(std::unique(every.begin(), every.end()), every.end()) << c.v << " numbers";
    EXPECT_EQ(every.size(), ChooseSaturated(c.v, c.k));
  }
}

TEST(Orbits, ColexRanksGoBothWays) {
  for (auto [v, n] : {std::pair{9, 1}, {12, 4}, {20, 5}, {23, 7}, {70, 2}}) {
    const ColexRanks ranks(v, n);
    for (std::uint64_t rank = 0; rank < ChooseSaturated(v, n); ++rank) {
      const std::array<std::uint8_t, 8> subset = ranks.Unrank(rank, n);
      ASSERT_TRUE(std::is_sorted(subset.begin(), subset.begin() + n));
      ASSERT_LT(subset[static_cast<std::size_t>(n - 1)], v);
      ASSERT_EQ(ranks.Rank(subset.data(), n), rank) << v << " numbers, " << n << " at once";
    }
  }
}

}  // namespace
}  // namespace numora::combo
