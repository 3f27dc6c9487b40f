// The wheel search: every wheel it offers keeps its guarantee, the same seed gives the same
// wheel, pools split in parts combine their guarantees, and a stop keeps the best wheel.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "combo/combinatorics.h"
#include "combo/coverage_check.h"
#include "combo/joined_search.h"
#include "combo/orbit_cover.h"
#include "combo/search_run.h"
#include "combo/small_groups.h"
#include "combo/wheel_search.h"

namespace numora::combo {
namespace {

struct SearchCase {
  const char* name;
  Guarantee g;
  std::uint64_t moves;
  std::size_t atMost;  // a size the search reaches with these moves
};

class SearchResult : public ::testing::TestWithParam<SearchCase> {};

// The sizes of the orbits the group makes of the numbers, ascending.
std::vector<int> OrbitSizes(int v, const Generators& generators) {
  const GroupTable elements = GroupElements(v, generators);
  PointSet seen;
  std::vector<int> sizes;
  for (int x = 0; x < v; ++x) {
    if (seen.Has(x)) continue;
    PointSet number;
    number.Add(x);
    const std::vector<PointSet> orbit = OrbitOf(number, elements);
    for (PointSet image : orbit) seen.Add(image.Points().front());
    sizes.push_back(static_cast<int>(orbit.size()));
  }
  std::sort(sizes.begin(), sizes.end());
  return sizes;
}

// The wheel a cover under the generators holds after up to `turns` turns, stopping once it has
// `size` sets or fewer; `floor` as for its runs.
std::vector<PointSet> CoverDownTo(const Guarantee& g, const Generators& generators, std::uint64_t seed,
                                  std::size_t size, int turns, std::uint64_t floor = 0) {
  OrbitCover cover(g, generators, seed);
  cover.Start();
  for (int turn = 0; turn < turns && cover.BestSize() > size; ++turn) cover.Run(kMovesPerTurn, floor);
  return cover.Best();
}

std::vector<PointSet> SearchFor(const Guarantee& g, std::uint64_t moves, std::uint64_t seed,
                                std::uint64_t directLimit = kMaxSubsetsSearched) {
  WheelSearch search(g, seed, directLimit);
  EXPECT_TRUE(search.Searchable());
  RunSearch(search, {0, moves}, [] { return 0.0; }, {}, {});
  return search.Best();
}

TEST_P(SearchResult, IsVerifiedAndSmall) {
  const SearchCase& c = GetParam();
  const auto wheel = SearchFor(c.g, c.moves, 1);
  const CoverageResult check = CheckCoverage(c.g.v, wheel, c.g.p, c.g.t);
  EXPECT_TRUE(check.Guaranteed());
  EXPECT_LE(wheel.size(), c.atMost);
  EXPECT_GE(wheel.size(), WheelLowerBound(c.g.v, c.g.k, c.g.p, c.g.t));
  for (PointSet s : wheel) EXPECT_EQ(s.Size(), c.g.k);
}

INSTANTIATE_TEST_SUITE_P(
    Wheels, SearchResult,
    ::testing::Values(SearchCase{"pairs_of_7_by_3", {7, 3, 2, 2}, 8000, 7},
                      SearchCase{"triples_of_10_by_5", {10, 5, 3, 3}, 20000, 20},
                      SearchCase{"triples_of_15_by_6", {15, 6, 3, 3}, 20000, 40},
                      SearchCase{"three_if_four_of_14_by_6", {14, 6, 4, 3}, 24000, 12},
                      // derived from 4 if 4 on 27 numbers in sets of six
                      SearchCase{"triples_of_26_by_5", {26, 5, 3, 3}, 800000, 260},
                      // narrowed from 4 if 4 on 23 numbers, 253 sets
                      SearchCase{"four_if_four_of_22_by_7", {22, 7, 4, 4}, 400000, 253},
                      SearchCase{"pool_equal_to_set", {6, 6, 3, 3}, 1, 1}),
    [](const ::testing::TestParamInfo<SearchCase>& one) { return std::string(one.param.name); });

TEST(Search, PlainSearchShrinksAWheelOfManySets) {
  // Among some two hundred sets a move picks one holding all but one number of an unmet subset;
  // a set picked without that count leaves the wheel near 190 sets.
  const Guarantee g{16, 6, 4, 4};
  OrbitSearch search(g, {}, 1);
  search.Start();
  ASSERT_GT(search.BestSize(), 64u);
  search.Run(200000, 0);
  EXPECT_TRUE(CheckCoverage(g.v, search.Best(), g.p, g.t).Guaranteed());
  EXPECT_LE(search.BestSize(), 186u);
}

TEST(Search, SameSeedSameWheel) {
  const Guarantee g{13, 5, 3, 3};
  EXPECT_EQ(SearchFor(g, 30000, 4), SearchFor(g, 30000, 4));
}

TEST(Search, SplitPoolCombinesItsParts) {
  // Direct search held back: 3 if 5 on 14 numbers from a 3 if 3 part and another 3 if 3 part.
  const Guarantee g{14, 5, 5, 3};
  const auto wheel = SearchFor(g, 40000, 2, 1000);
  ASSERT_FALSE(wheel.empty());
  EXPECT_TRUE(CheckCoverage(g.v, wheel, g.p, g.t).Guaranteed());
}

TEST(Search, StopKeepsTheBestWheel) {
  const Guarantee g{20, 6, 3, 3};
  WheelSearch search(g, 3);
  int polls = 0;
  std::size_t shown = 0;
  const SearchEnd end = RunSearch(
      search, {1e9, 0}, [] { return 0.0; }, [&] { return ++polls > 3; },
      [&](const SearchProgress& progress) { shown = progress.bestSize; });
  EXPECT_EQ(end, SearchEnd::kStopped);
  ASSERT_FALSE(search.Best().empty());
  EXPECT_EQ(shown, search.BestSize());
  EXPECT_TRUE(CheckCoverage(g.v, search.Best(), g.p, g.t).Guaranteed());
}

TEST(Search, TimeBudgetEndsTheRun) {
  WheelSearch search({20, 6, 3, 3}, 3);
  double clock = 0;
  const SearchEnd end = RunSearch(search, {2, 0}, [&] { return clock += 0.5; }, {}, {});
  EXPECT_EQ(end, SearchEnd::kTimeUp);
}

// A wheel searched under a group holds the whole orbit of each of its sets.
bool MappedOntoItself(const std::vector<PointSet>& wheel, const Permutation& perm) {
  std::vector<PointSet> images;
  for (PointSet s : wheel) {
    PointSet image;
    for (int x : s.Points()) image.Add(perm[static_cast<std::size_t>(x)]);
    images.push_back(image);
  }
  std::vector<PointSet> sorted = wheel;
  std::sort(sorted.begin(), sorted.end());
  std::sort(images.begin(), images.end());
  return images == sorted;
}

TEST(Search, GroupsOfShiftsAndOfTranslations) {
  // 17 numbers: shifts of all, and of 16 with one fixed; those 16 also as the vector space of
  // dimension 4 over the integers mod 2, whose 16 translations move every one of them.
  const auto groups = SearchGroups(17);
  const auto translations = std::find_if(groups.begin(), groups.end(), [](const Generators& gens) { return gens.size() == 4; });
  ASSERT_NE(translations, groups.end());
  const auto elements = GroupElements(17, *translations);
  ASSERT_EQ(elements.size(), 16u);
  for (std::size_t e = 1; e < elements.size(); ++e) {
    EXPECT_EQ(elements[e][0], 0) << "the fixed number stays";
    for (std::uint8_t x = 1; x < 17; ++x) EXPECT_NE(elements[e][x], x) << "element " << e;
  }
  EXPECT_EQ(GroupElements(17, groups.front()).size(), 1u) << "the plain search first";
  EXPECT_EQ(GroupElements(17, groups[1]).size(), 17u);

  const Guarantee g{17, 6, 3, 3};
  OrbitSearch search(g, *translations, 5);
  search.Start();
  search.Run(20000, WheelLowerBound(g.v, g.k, g.p, g.t));
  ASSERT_FALSE(search.Best().empty());
  EXPECT_TRUE(CheckCoverage(g.v, search.Best(), g.p, g.t).Guaranteed());
  for (const Permutation& generator : *translations) EXPECT_TRUE(MappedOntoItself(search.Best(), generator));
}

TEST(Search, WholeOrbitsChosenAtOnce) {
  // 3 if 3 on 26 numbers under their shift: the optimal 130 sets, five whole orbits. 3 if 4 on
  // 16 numbers under the translations of the space over 2, where sets mapped onto themselves by
  // a translation make short orbits: the wheel written out still holds whole orbits.
  struct Case {
    Guarantee g;
    Generators generators;
    std::size_t atMost;
    int turns;
  };
  const auto shift = SearchGroups(26)[1];  // of all 26 numbers
  const auto space = TranslationGroups(16).front();
  for (const Case& c : {Case{{26, 6, 3, 3}, shift, 130, 400}, Case{{16, 6, 4, 3}, space, 48, 20}}) {
    ASSERT_TRUE(OrbitCover::Affordable(c.g, GroupElements(c.g.v, c.generators).size()));
    const auto wheel = CoverDownTo(c.g, c.generators, 3, c.atMost, c.turns);
    EXPECT_LE(wheel.size(), c.atMost) << c.g.v;
    EXPECT_TRUE(CheckCoverage(c.g.v, wheel, c.g.p, c.g.t).Guaranteed()) << c.g.v;
    for (const Permutation& generator : c.generators) EXPECT_TRUE(MappedOntoItself(wheel, generator));
  }
  // Groups too small to list their orbits are left to the searches that move numbers.
  EXPECT_FALSE(OrbitCover::Affordable({26, 6, 3, 3}, 1));
  EXPECT_FALSE(OrbitCover::Affordable({32, 6, 4, 4}, 2));
}

TEST(Search, CoversOfOneGroupShareItsOrbits) {
  // Covers of one group and guarantee list its orbits once while any of them holds the list; a
  // cover of the same group for another guarantee lists its own. Each keeps its own guarantee,
  // and a cover's wheel is the same whether it shares the list or made it alone.
  const auto space = TranslationGroups(16).front();
  const Guarantee triples{16, 6, 3, 3}, quadruples{16, 6, 4, 4};
  const int turns = 5;
  const auto alone = CoverDownTo(triples, space, 3, 0, turns);
  OrbitCover first(triples, space, 3), other(quadruples, space, 3), second(triples, space, 3);
  for (OrbitCover* cover : {&first, &other, &second}) {
    cover->Start();
    for (int turn = 0; turn < turns; ++turn) cover->Run(kMovesPerTurn, 0);
  }
  EXPECT_EQ(first.Best(), alone);
  EXPECT_EQ(second.Best(), alone);
  EXPECT_TRUE(CheckCoverage(16, first.Best(), 3, 3).Guaranteed());
  EXPECT_TRUE(CheckCoverage(16, other.Best(), 4, 4).Guaranteed());
  EXPECT_FALSE(CheckCoverage(16, first.Best(), 4, 4).Guaranteed());
}

TEST(Search, AffineMapsOfAField) {
  // x -> a x + b over the field of q elements, a of a given order: q times that many maps, all
  // fixing the numbers left out, and each fixed by where it takes the field's first two numbers
  // (to b and a + b). Fields of 23 and 29 numbers, of 27 (a power of 3) and 32 (of 2); 12 and
  // 30 are no prime powers.
  struct Case {
    int v, fixed, order;
  };
  for (const Case c : {Case{23, 0, 11}, Case{24, 1, 22}, Case{27, 0, 26}, Case{28, 1, 13}, Case{32, 0, 31}, Case{31, 2, 7}}) {
    const int q = c.v - c.fixed;
    const Generators generators = AffineGroup(c.v, c.fixed, c.order, 1);
    ASSERT_FALSE(generators.empty()) << c.v;
    const auto elements = GroupElements(c.v, generators);
    EXPECT_EQ(elements.size(), static_cast<std::size_t>(q * c.order)) << c.v;
    std::vector<std::pair<int, int>> images;
    for (const auto& e : elements) {
      for (int x = 0; x < c.fixed; ++x) EXPECT_EQ(e[static_cast<std::size_t>(x)], x);
      images.emplace_back(e[static_cast<std::size_t>(c.fixed)], e[static_cast<std::size_t>(c.fixed + 1)]);
    }
    std::sort(images.begin(), images.end());
    EXPECT_EQ(std::unique(images.begin(), images.end()), images.end()) << c.v;
  }
  EXPECT_TRUE(AffineGroup(12, 0, 11, 1).empty());
  EXPECT_TRUE(AffineGroup(30, 0, 29, 1).empty());
  EXPECT_TRUE(AffineGroup(23, 0, 5, 1).empty()) << "5 does not divide 22";

  // Under them the cover finds wheels no shift gives: 4 if 4 on 23 numbers in sets of seven with
  // 253 sets, one orbit of x -> a x + b for the squares a; and on 27 numbers in sets of six with
  // 1170 sets, both the lower bound (each 4 of the pool in exactly one set).
  for (const auto& [g, generators] : {std::pair{Guarantee{23, 7, 4, 4}, AffineGroup(23, 0, 11, 1)},
                                      std::pair{Guarantee{27, 6, 4, 4}, AffineGroup(27, 0, 13, 1)}}) {
    ASSERT_TRUE(OrbitCover::Affordable(g, GroupElements(g.v, generators).size()));
    const std::uint64_t bound = WheelLowerBound(g.v, g.k, g.p, g.t);
    const auto wheel = CoverDownTo(g, generators, 1, bound, 20, bound);
    EXPECT_EQ(wheel.size(), bound) << g.v;
    EXPECT_TRUE(CheckCoverage(g.v, wheel, g.p, g.t).Guaranteed()) << g.v;
    // The sets through one number, that number taken out: 3 if 3 on one number less in sets of
    // one less, 77 sets on 22 numbers and 260 on 26, again the lower bound.
    const auto derived = Derived(wheel, g.v);
    EXPECT_EQ(derived.size(), WheelLowerBound(g.v - 1, g.k - 1, 3, 3)) << g.v;
    for (PointSet s : derived) EXPECT_EQ(s.Size(), g.k - 1);
    EXPECT_TRUE(CheckCoverage(g.v - 1, derived, 3, 3).Guaranteed()) << g.v;
  }
}

TEST(Search, AffineMapsOnCopiesOfAField) {
  // The maps of the field of 8 on each of three blocks of 8 at once: 8 x 7 maps, each block kept.
  // Under them the cover finds 4 if 4 on 24 numbers in sets of six with 784 sets, the best known
  // size (the shifts give 985 or more).
  const Generators generators = AffineGroup(24, 0, 7, 3);
  const auto elements = GroupElements(24, generators);
  ASSERT_EQ(elements.size(), 56u);
  for (const auto& e : elements)
    for (int x = 0; x < 24; ++x) EXPECT_EQ(e[static_cast<std::size_t>(x)] / 8, x / 8);
  EXPECT_TRUE(AffineGroup(24, 1, 7, 3).empty()) << "23 is no multiple of 3";

  const Guarantee g{24, 6, 4, 4};
  ASSERT_TRUE(OrbitCover::Affordable(g, elements.size()));
  const auto wheel = CoverDownTo(g, generators, 1, 784, 20);
  EXPECT_LE(wheel.size(), 784u);
  EXPECT_TRUE(CheckCoverage(g.v, wheel, g.p, g.t).Guaranteed());
}

TEST(Search, SemilinearMapsOfAField) {
  // x -> a x^(p^i) + b on the field of q = p^e numbers: q times the multipliers' order times e
  // maps, the affine maps among them. A prime field has none beyond those.
  struct Case {
    int v, fixed, order, maps;
  };
  for (const Case c : {Case{32, 0, 1, 160}, Case{31, 4, 2, 162}, Case{25, 0, 3, 150}, Case{17, 1, 15, 960}}) {
    const Generators raised = AffineGroup(c.v, c.fixed, c.order, 1, true);
    ASSERT_FALSE(raised.empty()) << c.v;
    const GroupTable elements = GroupElements(c.v, raised);
    EXPECT_EQ(elements.size(), static_cast<std::size_t>(c.maps)) << c.v;
    for (const auto& e : elements)
      for (int x = 0; x < c.fixed; ++x) EXPECT_EQ(e[static_cast<std::size_t>(x)], x);
    const GroupTable affine = GroupElements(c.v, AffineGroup(c.v, c.fixed, c.order, 1));
    for (const auto& a : affine) EXPECT_NE(std::find(elements.begin(), elements.end(), a), elements.end());
    const auto groups = SemilinearGroups(c.v);
    EXPECT_NE(std::find(groups.begin(), groups.end(), raised), groups.end()) << c.v;
  }
  EXPECT_TRUE(AffineGroup(29, 0, 2, 1, true).empty()) << "29 is a prime";
  // Of 29 numbers, 27 and 25 are powers of a prime beside 2 and 4 fixed.
  const auto groups = SemilinearGroups(29);
  EXPECT_FALSE(groups.empty());
  for (const Generators& generators : groups) {
    const std::vector<int> sizes = OrbitSizes(29, generators);
    const auto fixed = std::count(sizes.begin(), sizes.end(), 1);
    EXPECT_TRUE(fixed == 2 || fixed == 4) << fixed;
  }

  // Under the translations and x -> x^2 of the field of 32 the cover finds 4 if 4 in sets of six
  // on 32 numbers with 2912 sets, within a twentieth of the best known 2809, where ten seconds of
  // the other searches gave 2892 to 3056.
  const Guarantee g{32, 6, 4, 4};
  const Generators raised = AffineGroup(32, 0, 1, 1, true);
  ASSERT_TRUE(OrbitCover::Affordable(g, 160));
  const auto wheel = CoverDownTo(g, raised, 1, 2912, 70);
  EXPECT_LE(wheel.size(), 2912u);
  EXPECT_TRUE(CheckCoverage(g.v, wheel, g.p, g.t).Guaranteed());
}

TEST(Search, MapsOfAFieldOnItsProjectiveSpace) {
  // The field of 16 over that of 2 has 15 directions (the space of four dimensions over 2 and its
  // points at infinity, 31 in all), over that of 4 it has 5 (the plane over 4, 21 points). The
  // translations keep every direction and the multipliers move them as they move the field, so
  // those of the subfield keep every one.
  struct Case {
    int v, fixed, q, r, order;
    bool raised;
    std::size_t maps;
    std::vector<int> sizes;  // of the orbits on the numbers
  };
  const std::vector<Case> cases = {
      {31, 0, 16, 2, 15, false, 240, {15, 16}},  {32, 1, 16, 2, 15, true, 960, {1, 15, 16}},
      {21, 0, 16, 4, 3, false, 48, {1, 1, 1, 1, 1, 16}}, {31, 0, 25, 5, 3, true, 150, {3, 3, 25}},
      {13, 0, 9, 3, 8, false, 72, {4, 9}}};
  for (const Case& c : cases) {
    const Generators generators = ProjectiveGroup(c.v, c.fixed, c.q, c.r, c.order, c.raised);
    ASSERT_FALSE(generators.empty()) << c.v;
    EXPECT_EQ(GroupElements(c.v, generators).size(), c.maps) << c.v;
    EXPECT_EQ(OrbitSizes(c.v, generators), c.sizes) << c.v;
    const auto groups = ProjectiveGroups(c.v);
    EXPECT_NE(std::find(groups.begin(), groups.end(), generators), groups.end()) << c.v;
  }
  EXPECT_TRUE(ProjectiveGroup(31, 0, 16, 8, 15, false).empty()) << "8 is no subfield of 16";
  EXPECT_TRUE(ProjectiveGroup(13, 0, 9, 2, 8, false).empty()) << "2 is no subfield of 9";
  EXPECT_TRUE(ProjectiveGroup(30, 0, 16, 2, 15, false).empty()) << "16 and 15 directions are 31";
  EXPECT_TRUE(ProjectiveGroups(30).empty());

  // The maps keep the space's lines: the direction of b - a goes where the maps take it, to that
  // of the images' difference. The field's elements are numbered by their coefficients base p,
  // so differences are taken digit by digit; a direction is the primitive element's power mod
  // the directions' count, read from the map multiplying by that element.
  for (const Case& c : {cases[1], cases[3]}) {
    int p = 2;
    while (c.q % p != 0) ++p;
    const int directions = (c.q - 1) / (c.r - 1), first = c.fixed + directions;
    const Generators full = ProjectiveGroup(c.v, c.fixed, c.q, c.r, c.q - 1, false);
    const Permutation& times = full[full.size() - 1];
    std::vector<int> power(static_cast<std::size_t>(c.q), -1);
    for (int x = 1, i = 0; power[static_cast<std::size_t>(x)] < 0; x = times[static_cast<std::size_t>(first + x)] - first, ++i)
      power[static_cast<std::size_t>(x)] = i;
    const auto minus = [&](int a, int b) {
      int difference = 0;
      for (int weight = 1; weight < c.q; weight *= p) difference += ((a / weight % p - b / weight % p) % p + p) % p * weight;
      return difference;
    };
    const auto direction = [&](int a, int b) { return c.fixed + power[static_cast<std::size_t>(minus(a, b))] % directions; };
    for (const auto& map : GroupElements(c.v, ProjectiveGroup(c.v, c.fixed, c.q, c.r, c.q - 1, true)))
      for (int a = 0; a < c.q; ++a)
        for (int b = 0; b < c.q; ++b) {
          if (a == b) continue;
          const int mapA = map[static_cast<std::size_t>(first + a)] - first, mapB = map[static_cast<std::size_t>(first + b)] - first;
          ASSERT_EQ(map[static_cast<std::size_t>(direction(b, a))], direction(mapB, mapA)) << c.v << " " << a << " " << b;
        }
  }

  // Under the maps x -> a x + b of the field of 16 on its 15 directions over the field of 2 the
  // cover finds 4 if 4 on 31 numbers in sets of six with 2693 sets, within a twentieth of the
  // best known 2565, where ten seconds of the other searches gave 2728.
  const Guarantee g{31, 6, 4, 4};
  const auto wheel = CoverDownTo(g, ProjectiveGroup(31, 0, 16, 2, 15, false), 1, 2693, 200);
  EXPECT_LE(wheel.size(), 2693u);
  EXPECT_TRUE(CheckCoverage(g.v, wheel, g.p, g.t).Guaranteed());
}

TEST(Search, CopiesOfAFieldBesideSeveralFixedNumbers) {
  // Beyond three fixed numbers the copies are searched while the fixed are fewer than a copy:
  // two copies of the field of 11 beside five fixed on 27 numbers and beside six on 28, not three
  // copies of the field of 5 beside five on 20.
  const auto has = [](int v, const Generators& generators) {
    const auto groups = CopiedAffineGroups(v);
    return std::find(groups.begin(), groups.end(), generators) != groups.end();
  };
  const Generators elevens = AffineGroup(27, 5, 5, 2);
  EXPECT_TRUE(has(27, elevens));
  EXPECT_TRUE(has(28, AffineGroup(28, 6, 5, 2)));
  ASSERT_FALSE(AffineGroup(20, 5, 4, 3).empty());
  EXPECT_FALSE(has(20, AffineGroup(20, 5, 4, 3)));

  // Under the maps x -> a x + b, a of order 5, on both copies at once the cover finds 4 if 4 on
  // 27 numbers in sets of seven with 638 sets, where ten seconds of the other searches gave 725
  // or more; the best known is 635.
  const Guarantee g{27, 7, 4, 4};
  ASSERT_EQ(GroupElements(g.v, elevens).size(), 55u);
  ASSERT_TRUE(OrbitCover::Affordable(g, 55));
  const auto wheel = CoverDownTo(g, elevens, 7, 638, 100);
  EXPECT_LE(wheel.size(), 638u);
  EXPECT_TRUE(CheckCoverage(g.v, wheel, g.p, g.t).Guaranteed());
}

TEST(Search, BlocksOfFourUnderTheirTranslations) {
  // Beside the shifts within blocks, blocks of four are searched under the translations of the
  // field of 4 (each map of order two): on 17 numbers, two blocks beside nine fixed, under which
  // the cover finds 4 if 4 in sets of seven with 98 sets, one below the best known.
  const Generators translations = AffineGroup(17, 9, 1, 2);
  const auto groups = BlockShiftGroups(17);
  EXPECT_NE(std::find(groups.begin(), groups.end(), translations), groups.end());
  const GroupTable elements = GroupElements(17, translations);
  ASSERT_EQ(elements.size(), 4u);
  for (const auto& e : elements)
    for (int x = 0; x < 17; ++x) EXPECT_EQ(e[e[static_cast<std::size_t>(x)]], x);

  const Guarantee g{17, 7, 4, 4};
  ASSERT_TRUE(OrbitCover::Affordable(g, elements.size()));
  const auto wheel = CoverDownTo(g, translations, 7, 98, 200);
  EXPECT_LE(wheel.size(), 98u);
  EXPECT_TRUE(CheckCoverage(g.v, wheel, g.p, g.t).Guaranteed());
}

TEST(Search, RotationsOfAnIcosahedron) {
  // The 60 rotations on one to three kinds of its things (5 cubes, 6 vertex axes, 10 face axes,
  // 12 vertices, 15 edge axes, 20 faces, 30 edges) beside up to three fixed numbers: on 22
  // numbers, 20 + 2 fixed, 5 + 15 + 2, 6 + 15 + 1, 5 + 6 + 10 + 1 and 10 + 12.
  std::vector<std::vector<int>> sizes;
  for (const Generators& generators : IcosahedronGroups(22)) {
    EXPECT_EQ(GroupElements(22, generators).size(), 60u);
    sizes.push_back(OrbitSizes(22, generators));
  }
  std::sort(sizes.begin(), sizes.end());
  const std::vector<std::vector<int>> expected{
      {1, 1, 5, 15}, {1, 1, 20}, {1, 5, 6, 10}, {1, 6, 15}, {10, 12}};
  EXPECT_EQ(sizes, expected);
  EXPECT_TRUE(IcosahedronGroups(4).empty());

  // Under the rotations on the edge axes and the vertex axes, one number fixed, the cover finds
  // 4 if 4 on 22 numbers in sets of six with 583 sets, where ten seconds of the other searches
  // gave 620 or more; the best known is 580.
  const Guarantee g{22, 6, 4, 4};
  const auto groups = IcosahedronGroups(22);
  const auto axes = std::find_if(groups.begin(), groups.end(), [](const Generators& generators) {
    return OrbitSizes(22, generators) == std::vector<int>{1, 6, 15};
  });
  ASSERT_NE(axes, groups.end());
  const auto wheel = CoverDownTo(g, *axes, 1, 583, 300);
  EXPECT_LE(wheel.size(), 583u);
  EXPECT_TRUE(CheckCoverage(g.v, wheel, g.p, g.t).Guaranteed());
}

TEST(Search, ActionsOfSmallGroups) {
  // A group acts on the cosets of each class of its subgroups: the rotations of a cube on its 2
  // sets of alternate vertices, 3 axes through faces, 4 diagonals, 6 faces, 6 axes through edges,
  // 6 orders of the face axes, 8 vertices, 12 edges, 12 diagonals of faces and its own 24
  // elements; of an icosahedron on its 5 inscribed cubes up to its own 60; the maps of the line
  // mod 7 on the 7 points and the 7 lines of the plane over the field of 2, the line's 8 points
  // and up to their own 168. Each action moves its points among all of them.
  struct Case {
    const char* name;
    SmallGroup group;
    std::size_t order;
    std::vector<std::size_t> sizes;
  };
  const std::vector<Case> cases{
      {"icosahedron", IcosahedronRotations(), 60, {5, 6, 10, 12, 15, 20, 30, 60}},
      {"cube", CubeRotations(), 24, {2, 3, 4, 6, 6, 6, 8, 12, 12, 24}},
      {"hexagon", HexagonSymmetries(), 12, {2, 2, 2, 3, 4, 6, 6, 6, 12}},
      {"affine mod 5", AffineMapsMod5(), 20, {2, 4, 5, 10, 20}},
      {"line mod 7", LineMod7Maps(), 168, {7, 7, 8, 14, 14, 21, 24, 28, 42, 42, 42, 56, 84, 168}},
  };
  for (const Case& c : cases) {
    std::vector<std::size_t> sizes;
    for (const Generators& action : TransitiveActions(c.group)) {
      const int n = static_cast<int>(action.front().size());
      sizes.push_back(static_cast<std::size_t>(n));
      // Transitive: the images of one point are all of them (the regular action of 168 is too
      // many points for a PointSet).
      const GroupTable elements = GroupElements(n, action);
      std::vector<bool> reached(static_cast<std::size_t>(n));
      for (const auto& e : elements) reached[e[0]] = true;
      EXPECT_EQ(std::count(reached.begin(), reached.end(), true), n) << c.name;
      EXPECT_EQ(c.order % elements.size(), 0u) << c.name;
    }
    EXPECT_EQ(sizes, c.sizes) << c.name;
  }

  // Side by side: an action need not be faithful. The cube's rotations on its 3 face axes and
  // twice on the 6 orders of them move 15 numbers as the 6 permutations of 3 things move those
  // things and themselves.
  const auto all = ActionGroups(18, CubeRotations(), 3, 3, true);
  EXPECT_TRUE(std::any_of(all.begin(), all.end(), [](const Generators& generators) {
    return OrbitSizes(18, generators) == std::vector<int>{1, 1, 1, 3, 6, 6} && GroupElements(18, generators).size() == 6;
  }));
  EXPECT_TRUE(std::none_of(all.begin(), all.end(), [](const Generators& generators) {
    return OrbitSizes(18, generators).size() > 6;  // three actions and three fixed at most
  }));
  EXPECT_TRUE(ActionGroups(1, CubeRotations(), 3, 3, true).empty());
}

TEST(Search, MapsOfTheLineMod7) {
  // The 168 maps on one to three of their actions beside up to three fixed numbers, each kind once.
  const auto groups = LineMod7Groups(31);
  std::vector<const Generators*> sevenEightFourteen;
  for (const Generators& generators : groups) {
    EXPECT_EQ(GroupElements(31, generators).size(), 168u);
    const std::vector<int> sizes = OrbitSizes(31, generators);
    EXPECT_LE(std::count(sizes.begin(), sizes.end(), 1), 3);
    if (sizes == std::vector<int>{1, 1, 7, 8, 14}) sevenEightFourteen.push_back(&generators);
  }
  // Two actions on 7 and two on 14 make four such groups. Under the second (the first action on
  // 7, the line's 8 points and the second on 14) the cover finds 4 if 4 on 31 numbers in sets of
  // seven with 1135 sets, within a twentieth of the best known 1122, where ten seconds of the
  // other searches gave 1189 to 1347.
  ASSERT_EQ(sevenEightFourteen.size(), 4u);
  const Guarantee g{31, 7, 4, 4};
  const auto wheel = CoverDownTo(g, *sevenEightFourteen[1], 2, 1178, 60);
  EXPECT_LE(wheel.size(), 1178u);
  EXPECT_TRUE(CheckCoverage(g.v, wheel, g.p, g.t).Guaranteed());
}

TEST(Search, SmallGroupsOnTheirOwnElements) {
  // The regular action once, beside up to two of the others and up to three fixed numbers.
  const auto groups = RegularSmallGroups(27);
  for (const Generators& generators : groups) {
    const std::vector<int> sizes = OrbitSizes(27, generators);
    const auto order = static_cast<int>(GroupElements(27, generators).size());
    EXPECT_EQ(std::count(sizes.begin(), sizes.end(), order), 1);
    EXPECT_LE(std::count(sizes.begin(), sizes.end(), 1), 3);
  }
  // Under the cube's rotations on their 24 elements and on its 3 face axes the cover finds 3 if 3
  // on 27 numbers in sets of seven with 102 sets, below the best known 104; the other searches
  // stop at 114 to 120 in ten seconds.
  const Guarantee g{27, 7, 3, 3};
  const auto cube = std::find_if(groups.begin(), groups.end(), [](const Generators& generators) {
    return OrbitSizes(27, generators) == std::vector<int>{3, 24} && GroupElements(27, generators).size() == 24;
  });
  ASSERT_NE(cube, groups.end());
  const auto wheel = CoverDownTo(g, *cube, 8, 102, 100);
  EXPECT_LE(wheel.size(), 102u);
  EXPECT_TRUE(CheckCoverage(g.v, wheel, g.p, g.t).Guaranteed());
  for (const Permutation& generator : *cube) EXPECT_TRUE(MappedOntoItself(wheel, generator));
}

TEST(Search, ShiftsWithMultipliers) {
  // The shift of the n numbers after the fixed ones with x -> m x mod n: n times the order of m
  // maps. On 24 numbers every unit m has order 2: seven groups, one of them with x -> -x; 23 is
  // prime and 22 = 2 x 11 gives one more (21, of order 2 mod 22). A prime power (27) is left to
  // the field's own maps.
  const auto fixedOf = [](const Generators& generators) {
    int fixed = 0;
    while (generators[0][static_cast<std::size_t>(fixed)] == fixed) ++fixed;
    return fixed;
  };
  const auto groups = MultiplierGroups(24);
  ASSERT_EQ(groups.size(), 8u);
  bool negates = false;
  for (const Generators& generators : groups) {
    const int fixed = fixedOf(generators);
    const int n = 24 - fixed;
    const int m = generators[1][static_cast<std::size_t>(fixed + 1)] - fixed;
    EXPECT_EQ(m * m % n, 1) << m;
    EXPECT_EQ(GroupElements(24, generators).size(), static_cast<std::size_t>(2 * n)) << m;
    negates = negates || (fixed == 0 && m == 23);
  }
  EXPECT_TRUE(negates);
  for (const Generators& generators : MultiplierGroups(27)) EXPECT_GE(fixedOf(generators), 1);
}

TEST(Search, ShiftsWithinBlocksOfAllButSeveralNumbers) {
  // On 16 numbers: 4 fixed and the other 12 in 2, 3 or 4 blocks; 6 fixed and 10 in 2; 7 fixed
  // and 9 in 3; 8 fixed and 8 in 2. Blocks of fewer than three numbers, and rests that no
  // number of blocks from 2 to 6 divides (13, 11, 7), are left out. Blocks of four have the
  // translations of the field of 4 too (two generators): 4 fixed and 3 blocks, 8 fixed and 2.
  const auto groups = BlockShiftGroups(16);
  std::vector<std::pair<int, std::size_t>> shifts, translations;  // fixed numbers, group order
  for (const Generators& generators : groups) {
    ASSERT_LE(generators.size(), 2u);
    int fixed = 0;
    while (generators[0][static_cast<std::size_t>(fixed)] == fixed) ++fixed;
    (generators.size() == 1 ? shifts : translations).emplace_back(fixed, GroupElements(16, generators).size());
  }
  const std::vector<std::pair<int, std::size_t>> expected{{4, 6}, {4, 4}, {4, 3}, {6, 5}, {7, 3}, {8, 4}};
  EXPECT_EQ(shifts, expected);
  const std::vector<std::pair<int, std::size_t>> expectedTranslations{{4, 4}, {8, 4}};
  EXPECT_EQ(translations, expectedTranslations);
}

TEST(Search, ANarrowedWheelKeepsItsPromise) {
  for (const Guarantee wide : {Guarantee{10, 5, 3, 3}, Guarantee{11, 6, 4, 3}}) {
    const auto wheel = SearchFor(wide, 20000, 1);
    for (int v = wide.v - 3; v < wide.v; ++v) {
      const auto narrowed = Narrowed(wheel, v, wide.k);
      EXPECT_LE(narrowed.size(), wheel.size());
      for (PointSet s : narrowed) {
        EXPECT_EQ(s.Size(), wide.k);
        EXPECT_LT(s.Points().back(), v);
      }
      EXPECT_TRUE(CheckCoverage(v, narrowed, wide.p, wide.t).Guaranteed()) << wide.v << " to " << v;
    }
  }
}

TEST(Search, AJoinedWheelKeepsItsPromise) {
  // 3 if 3 on 14 numbers in sets of five, joined from 3 if 3 on 13 and 2 if 2 on 13 in sets of
  // four: the first join is the two wheels together, every set of the second holding number 13;
  // the polishing then drops sets. Each wheel is checked whole.
  const Guarantee g{14, 5, 3, 3};
  JoinedSearch joined(g, 1, 1);
  joined.Start();
  const std::vector<PointSet> first = joined.Best();
  ASSERT_FALSE(first.empty());
  EXPECT_TRUE(CheckCoverage(g.v, first, g.p, g.t).Guaranteed());
  const auto through = std::count_if(first.begin(), first.end(), [](PointSet s) { return s.Has(13); });
  EXPECT_GE(through, static_cast<long>(WheelLowerBound(13, 4, 2, 2)));
  for (int turn = 0; turn < 60; ++turn) joined.Run(kMovesPerTurn, 0);
  EXPECT_LT(joined.BestSize(), first.size());
  EXPECT_LE(joined.BestSize(), 46u);  // the best known is 43
  EXPECT_TRUE(CheckCoverage(g.v, joined.Best(), g.p, g.t).Guaranteed());
  for (PointSet s : joined.Best()) EXPECT_EQ(s.Size(), g.k);
  // Joined only for t if t, t of 3 or more, with a number to spare beside a set.
  EXPECT_TRUE(JoinedSearch::Joinable({24, 7, 3, 3}));
  EXPECT_TRUE(JoinedSearch::Joinable({26, 7, 4, 4}));
  EXPECT_FALSE(JoinedSearch::Joinable({27, 6, 4, 3}));
  EXPECT_FALSE(JoinedSearch::Joinable({20, 6, 2, 2}));
  EXPECT_FALSE(JoinedSearch::Joinable({8, 7, 3, 3}));
}

TEST(Search, ALadderOfJoinsKeepsItsPromise) {
  // 3 if 3 on 14 numbers in sets of five from a wheel on the first 11 numbers kept as it is:
  // the sets through each of 11, 12 and 13 come from 2 if 2 wheels on the numbers below it.
  const Guarantee g{14, 5, 3, 3};
  WheelSearch footSearch({11, 5, 3, 3}, 1);
  footSearch.Step(20 * kMovesPerTurn);
  const std::vector<PointSet> foot = footSearch.Best();
  ASSERT_TRUE(CheckCoverage(11, foot, 3, 3).Guaranteed());
  JoinedSearch ladder(g, foot, 11, 1, 1);
  ladder.Start();
  std::vector<PointSet> first = ladder.Best();
  ASSERT_FALSE(first.empty());
  EXPECT_TRUE(CheckCoverage(g.v, first, g.p, g.t).Guaranteed());
  // The foot whole, and above it sets through each of 11, 12 and 13.
  for (PointSet s : foot) EXPECT_TRUE(std::count(first.begin(), first.end(), s) == 1);
  for (int number = 11; number < 14; ++number)
    EXPECT_TRUE(std::any_of(first.begin(), first.end(), [&](PointSet s) { return s.Points().back() == number; }));
  for (int turn = 0; turn < 60; ++turn) ladder.Run(kMovesPerTurn, 0);
  EXPECT_LT(ladder.BestSize(), first.size());
  EXPECT_TRUE(CheckCoverage(g.v, ladder.Best(), g.p, g.t).Guaranteed());
}

TEST(Search, RefusesWhatCannotBeSearched) {
  EXPECT_FALSE(WheelSearch({80, 6, 6, 4}, 1).Searchable());  // no split combines 4 if 6
  EXPECT_FALSE(WheelSearch({5, 6, 3, 3}, 1).Searchable());   // pool smaller than a set
}

}  // namespace
}  // namespace numora::combo
