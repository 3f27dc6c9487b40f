#include "combo/wheel_search.h"

#include <algorithm>
#include <array>
#include <bit>
#include <functional>
#include <numeric>

#include "combo/combinatorics.h"
#include "combo/joined_search.h"
#include "combo/orbit_cover.h"
#include "combo/small_groups.h"

namespace numora::combo {

namespace {

// Group searches are left out when listing the orbits of every subset would cost more than this.
constexpr std::uint64_t kMaxOrbitWork = 8'000'000;
// Turns each of the best few candidate splits gets before one is chosen.
constexpr std::size_t kTrialTurns = 40;
constexpr std::size_t kSplitsTried = 3;
constexpr std::size_t kSplitsRanked = 16;
constexpr std::size_t kRevisitEvery = 8;
// Pools searched for wheels of a few numbers more, to be narrowed to this one.
constexpr int kMostNumbersAdded = 3;
// Numbers a ladder of joins goes down at most: its foot, a wheel known to be smallest under
// affine maps, is on v - 1 to v - 4 numbers.
constexpr int kMostNumbersDropped = 4;
// Turns a search choosing whole orbits has each round, where the others have one: its wheels are
// the smallest wherever its group suits the pool, and its distance from a smaller one (a few
// orbits, each many subsets) ranks it below searches that move single numbers.
constexpr int kCoverTurns = 2;
// Turns more each round for the searches closest to a wheel smaller than the best, and for the
// search that found the best. With thirty to eighty searches on a pool these decide much: 3 and
// 3 left them behind (geometric mean of size/record over the wheels of 10 to 32 numbers, 3 if 3
// and 4 if 4 in sets of five to seven in 10 s: 1.045 against 1.041). The three closest have a
// sixth of the round each, at least kCloseTurns: a cover under a small group can need a hundred
// turns or more (4 if 4 on 16 numbers in sets of seven: alone, one under shifts of blocks of
// three comes to 76 sets, the best known, in about a hundred, where a round had given it two
// among seventy-seven searches).
constexpr int kCloseTurns = 6;
constexpr std::size_t kCloseSearches = 3, kCloseShare = 6;
// The search holding the best wheel has twice these the round after it found a smaller one: one
// coming down wheel after wheel (the plain search dropping sets from a joined wheel, a cover
// finding one below the other) goes on while it does. Geometric mean as above, eight seeds:
// 1.0215 against 1.0221 with these alone.
constexpr int kHolderTurns = 8;
// Fixed numbers of the groups only the covers search: with a few more fixed the orbits of a good
// wheel are often fewer and shorter (3 if 3 on 28 numbers: 190 sets under the shift of 24).
constexpr int kFewestFixedCoverOnly = 3;
constexpr int kMostFixedCoverOnly = 6;
// The shifts within equal blocks that only the covers search: two to six blocks of all numbers
// but three to nine fixed ones.
constexpr int kMostFixedWithBlocks = 9;
constexpr int kMostBlocks = 6;
// Those groups are searched only where their subsets fall in few orbits, where covers do best;
// elsewhere they would only take turns from the others.
constexpr std::uint64_t kMostOrbitsCoverOnly = 400;
// Affine maps of fields of fewer numbers than this are left out: their groups are too small to
// matter beside the shifts.
constexpr int kFewestAffinePoints = 7;
// Rounds the covers under affine maps have a turn in. Their orbits are few, so a cover reaches
// its smallest wheel in a few turns (4 if 4 on 27 numbers in sets of six: 1170 sets, the lower
// bound, in two); after these rounds they have more only while among the best searches.
constexpr std::size_t kBriefRounds = 4;
// A joined search (two smaller wheels searched, then joined) has a turn for every three of the
// others' each round while its wheel is within a twentieth of the best, and in the first five
// rounds and its first 400 turns, while the smaller wheels come down; else one a round. With more
// it takes too many turns where it does not lead; with a share throughout, likewise. Its first
// turns are counted, not only rounds, for the turns a round gives it vary with the searches
// beside it: 3 if 3 on 25 numbers in sets of seven has eleven rounds in ten seconds, five of
// which gave its joined search some 260 turns, and that search jumps from 106 sets to 89 after
// some 280 of its own (86 after 380).
constexpr std::size_t kJoinedTurnsOnce = 3;
constexpr std::size_t kJoinedLead = 20;
constexpr std::size_t kJoinedTrialRounds = 5;
constexpr std::uint64_t kJoinedTrialTurns = 400;
// Wheels in sets of more numbers than this are not searched to derive others from.
constexpr int kMostDerivedSetSize = 7;
// Multipliers of the shift of up to this order: larger groups of them leave too few orbits.
constexpr int kMostMultiplierOrder = 3;
// The same affine maps on two or three copies of a field of at least five numbers, with up to
// three numbers fixed, or up to nine while they are fewer than a copy (4 if 4 on 26 to 28 numbers
// in sets of seven: two copies of the field of 11 with four to six fixed; on 28, alone, 869 sets
// in a second where the searches had stopped at 928). Up to half a copy only was worse (geometric
// mean of size/record over the wheels of 10 to 32 numbers, 3 if 3 and 4 if 4 in sets of five to
// seven in 10 s, eight seeds: 1.0227 against 1.0217).
constexpr int kMostFieldCopies = 3;
constexpr int kFewestCopiedPoints = 5;
constexpr int kMostFixedWithCopies = 3;
constexpr int kMostFixedBesideCopies = 9;
// The maps x -> a x^(p^i) + b of a field of p^e numbers, e > 1, beside up to four fixed numbers
// (see SemilinearGroups). Their subsets fall in few orbits, as the affine maps' do, but the
// wheels they keep are others: 4 if 4 in sets of six on 32 numbers 2864 to 2928 sets (the best
// known 2809), where the other searches stopped at 2892 to 3056 in ten seconds; in sets of seven
// on 29 to 31 numbers 4 to 7 % fewer (31: 1295 against 1395). Geometric mean of size/record over
// the wheels of 10 to 32 numbers, 3 if 3 and 4 if 4 in sets of five to seven in 10 s, seeds 1 to
// 8: 1.0158 / 1.0156 / 1.0165 / 1.0152 / 1.0144 / 1.0160 / 1.0177 / 1.0167 against 1.0187 /
// 1.0185 / 1.0169 / 1.0162 / 1.0181 / 1.0178 / 1.0196 / 1.0176 without them. Up to six fixed
// gave the same.
constexpr int kMostFixedSemilinear = 4;
// The same maps on the projective space a field makes over a subfield (see ProjectiveGroups),
// beside as many fixed numbers, searched by covers with four turns a round. They keep wheels no
// other search finds: 4 if 4 in sets of six on 31 numbers 2687 to 2698 sets on seven seeds of
// eight (the other searches stopped at 2728), on 23 numbers 718 to 722 (745 to 759 on seven of
// eight), in sets of seven on 32 numbers 1439 to 1531 on four seeds (1550), 3 if 3 in sets of
// seven on 24 numbers 79 on two (80 to 82); they take a few hundred to a thousand turns, which
// two a round seldom give them. Geometric mean of size/record over the wheels of 10 to 32
// numbers, 3 if 3 and 4 if 4 in sets of five to seven in 10 s, seeds 1 to 8: 1.0148 / 1.0182 /
// 1.0169 / 1.0171 / 1.0175 / 1.0177 / 1.0192 / 1.0161 against 1.0168 / 1.0164 / 1.0181 /
// 1.0177 / 1.0176 / 1.0194 / 1.0208 / 1.0175 without them; with two turns a round, seeds 1 to
// 4: 1.0156 / 1.0185 / 1.0164 / 1.0175.
constexpr int kProjectiveTurns = 4;
// The rotations of an icosahedron on the things of one to three of its kinds beside up to three
// fixed numbers (see IcosahedronGroups), searched by covers where the p-subsets fall in at most
// 200 of their orbits. The covers find wheels no other search gives: 4 if 4 in sets of six on 21
// numbers 504 sets (the other searches 525), on 22 580-583 (620-638), in sets of seven on 24 357
// (374); 3 if 3 on 20 numbers in sets of six 70 (75). They find those in 6 to 400 turns, where
// two a round would give them 20 to 40 in the ten seconds: they have eight. On larger pools they
// only took turns from the others (4 if 4 on 27 numbers in sets of seven 638 to 781 sets).
constexpr int kMostIcosahedronKinds = 3;
constexpr int kMostFixedBesideIcosahedron = 3;
constexpr std::uint64_t kMostOrbitsIcosahedron = 200;
constexpr int kIcosahedronTurns = 8;
// The maps of the line mod 7 on one to three of their actions beside up to three fixed numbers
// (see LineMod7Groups), searched by covers where the p-subsets fall in at most 400 of their
// orbits, four turns a round. Their covers keep wheels no other search finds: 4 if 4 in sets of
// seven on 31 numbers 1131 to 1140 sets on five seeds of eight, in about forty turns under the
// maps on 7, 8 and 14 things beside two fixed numbers (the best known 1122; the other searches
// stopped at 1189 to 1347), on 32 numbers 1433 to 1483 on three (1458 to 1550). They take turns
// from the others, though: geometric mean of size/record over the wheels of 10 to 32 numbers,
// 3 if 3 and 4 if 4 in sets of five to seven in 10 s, seeds 1 to 8: 1.0162 / 1.0192 / 1.0175 /
// 1.0164 / 1.0157 / 1.0177 / 1.0199 / 1.0170 against 1.0165 / 1.0211 / 1.0176 / 1.0176 /
// 1.0154 / 1.0175 / 1.0190 / 1.0162 without them (4 if 4 on 31 numbers in sets of six, under the
// projective maps, 2728 sets on four seeds where it had 2686 to 2700). With eight turns a round
// where at most 200 orbits, seeds 1 to 4: 1.0166 / 1.0192 / 1.0196 / 1.0165.
constexpr int kLineMod7Turns = 4;
// Small groups on their own elements beside up to two of their smaller actions (the same one
// twice too) and up to three fixed numbers (see RegularSmallGroups), searched by covers where the
// p-subsets fall in at most 600 of their orbits, four turns a round. The rotations of a cube on
// their 24 elements and on its 3 axes through faces give 3 if 3 on 27 numbers in sets of seven
// with 102 sets, below the best known 104 (alone, in 6 to 263 turns on eight seeds of eight). In
// the portfolio, geometric mean of size/record over the wheels of 10 to 32 numbers, 3 if 3 and
// 4 if 4 in sets of five to seven in 10 s, seeds 1 to 4: 1.0192 / 1.0205 / 1.0176 / 1.0170
// against 1.0180 / 1.0221 / 1.0188 / 1.0172 without them.
constexpr int kMostActionsBesideRegular = 2;
constexpr int kMostFixedBesideRegular = 3;
constexpr std::uint64_t kMostOrbitsRegular = 600;
constexpr int kRegularTurns = 4;

// Shifts within `blocks` equal blocks of positions from `first` on.
std::vector<int> BlockShift(int v, int first, int blocks) {
  std::vector<int> perm(static_cast<std::size_t>(v));
  std::iota(perm.begin(), perm.end(), 0);
  const int length = (v - first) / blocks;
  for (int b = 0; b < blocks; ++b)
    for (int i = 0; i < length; ++i)
      perm[static_cast<std::size_t>(first + b * length + i)] = first + b * length + (i + 1) % length;
  return perm;
}

// The shifts within equal blocks of at least three numbers of all numbers but a few fixed ones,
// fewest to most fixed, and for each fewest to most blocks.
void AddBlockShifts(int v, int fewestFixed, int mostFixed, int fewestBlocks, int mostBlocks,
                    std::vector<Generators>& groups) {
  for (int fixed = fewestFixed; fixed <= mostFixed; ++fixed)
    for (int blocks = fewestBlocks; blocks <= mostBlocks; ++blocks) {
      const int rest = v - fixed;
      if (rest % blocks == 0 && rest / blocks >= 3) groups.push_back({BlockShift(v, fixed, blocks)});
    }
}

// The translations of the vector space of `dimension` over the integers mod the prime `q`, on
// the positions from `first` on: one generator a coordinate, adding 1 to it.
Generators Translations(int v, int first, int q, int dimension) {
  int points = 1;
  for (int d = 0; d < dimension; ++d) points *= q;
  Generators generators;
  for (int d = 0, weight = 1; d < dimension; ++d, weight *= q) {
    Permutation perm(static_cast<std::size_t>(v));
    std::iota(perm.begin(), perm.end(), 0);
    for (int x = 0; x < points; ++x) {
      const int digit = (x / weight) % q;
      perm[static_cast<std::size_t>(first + x)] = first + x + ((digit + 1) % q - digit) * weight;
    }
    generators.push_back(std::move(perm));
  }
  return generators;
}

// q as a power p^e of a prime, or {0, 0} when it is none.
std::pair<int, int> AsPrimePower(int q) {
  for (int p = 2; p <= q; ++p) {
    if (q % p != 0) continue;
    int e = 0;
    while (q % p == 0) q /= p, ++e;
    return q == 1 ? std::pair(p, e) : std::pair(0, 0);
  }
  return {0, 0};
}

// Multiplication by a primitive element of the field of p^e elements, each element numbered by
// its coefficients base p as a polynomial in a root of a primitive polynomial of degree e. The
// first monic polynomial whose root's powers run through every nonzero element is taken.
std::vector<int> TimesPrimitive(int p, int e) {
  int q = 1;
  for (int i = 0; i < e; ++i) q *= p;
  std::vector<int> times(static_cast<std::size_t>(q));
  for (int poly = 1; poly < q; ++poly) {  // the lower coefficients, the constant first
    if (poly % p == 0) continue;          // a zero constant has the root 0
    for (int x = 0; x < q; ++x) {
      // Shift the coefficients up one power, then put back the top one as minus the lower ones.
      const int top = x / (q / p);
      int product = (x % (q / p)) * p;
      for (int i = 0, weight = 1, c = poly; i < e; ++i, weight *= p, c /= p) {
        const int digit = (product / weight) % p;
        product += ((digit - top * (c % p)) % p + p) % p * weight - digit * weight;
      }
      times[static_cast<std::size_t>(x)] = product;
    }
    int length = 1;
    for (int x = times[1]; x != 1 && length < q; x = times[static_cast<std::size_t>(x)]) ++length;
    if (length == q - 1) return times;
  }
  return {};
}

// x -> x^p on the field of q = p^e elements, from its multiplication by a primitive element: the
// power of that element p times as high, 0 kept.
Permutation ToThePrime(const std::vector<int>& times, int p) {
  const auto q = static_cast<int>(times.size());
  std::vector<int> powers;  // the primitive element's powers 0 .. q - 2
  for (int i = 0, x = 1; i < q - 1; ++i, x = times[static_cast<std::size_t>(x)]) powers.push_back(x);
  Permutation raised(static_cast<std::size_t>(q), 0);
  for (int i = 0; i < q - 1; ++i)
    raised[static_cast<std::size_t>(powers[static_cast<std::size_t>(i)])] = powers[static_cast<std::size_t>(i * p % (q - 1))];
  return raised;
}

bool IsPrime(int q) {
  if (q < 2) return false;
  for (int d = 2; d * d <= q; ++d)
    if (q % d == 0) return false;
  return true;
}

// Whether a group searched only by whole orbits is worth its turns: its subsets fall in few
// orbits, and listing them is affordable.
bool CoverOnlyWorthwhile(const Guarantee& g, const Generators& generators,
                         std::uint64_t mostOrbits = kMostOrbitsCoverOnly) {
  const std::size_t order = GroupElements(g.v, generators).size();
  return ChooseSaturated(g.v, g.p) / order <= mostOrbits && OrbitCover::Affordable(g, order);
}

// The translations of all numbers but `fixed` ones when the rest are a power (a square or more)
// of a prime: the rest as a vector space over the prime field.
void AddTranslations(int v, int fixed, std::vector<Generators>& groups) {
  const int rest = v - fixed;
  for (int q = 2; q * q <= rest; ++q) {
    if (!IsPrime(q)) continue;
    int dimension = 0, power = 1;
    while (power < rest) power *= q, ++dimension;
    if (power == rest) groups.push_back(Translations(v, fixed, q, dimension));
  }
}

}  // namespace

std::vector<Generators> IcosahedronGroups(int v) {
  return ActionGroups(v, IcosahedronRotations(), kMostIcosahedronKinds, kMostFixedBesideIcosahedron, false);
}

std::vector<Generators> LineMod7Groups(int v) {
  // As many kinds and fixed numbers as the icosahedron's rotations take.
  return ActionGroups(v, LineMod7Maps(), kMostIcosahedronKinds, kMostFixedBesideIcosahedron, false);
}

std::vector<Generators> RegularSmallGroups(int v) {
  std::vector<Generators> groups;
  for (const SmallGroup& group : {CubeRotations(), HexagonSymmetries(), AffineMapsMod5()})
    for (Generators& generators : RegularActionGroups(v, group, kMostActionsBesideRegular, kMostFixedBesideRegular))
      groups.push_back(std::move(generators));
  return groups;
}

Generators AffineGroup(int v, int fixed, int order, int copies, bool raised) {
  if (copies < 1 || (v - fixed) % copies != 0) return {};
  const int q = (v - fixed) / copies;
  const auto [p, e] = AsPrimePower(q);
  if (p == 0 || order < 1 || (q - 1) % order != 0 || (raised && e == 1)) return {};
  // The maps of the field alone, on 0..q-1, then the same on each copy.
  Generators field = Translations(q, 0, p, e);
  const std::vector<int> times = order > 1 || raised ? TimesPrimitive(p, e) : std::vector<int>{};
  if (order > 1) {
    // Multiplication by the primitive element's power of the given order.
    Permutation scale(static_cast<std::size_t>(q));
    std::iota(scale.begin(), scale.end(), 0);
    for (int step = 0; step < (q - 1) / order; ++step)
      for (int& x : scale) x = times[static_cast<std::size_t>(x)];
    field.push_back(std::move(scale));
  }
  if (raised) field.push_back(ToThePrime(times, p));
  Generators generators;
  for (const Permutation& map : field) {
    Permutation perm(static_cast<std::size_t>(v));
    std::iota(perm.begin(), perm.end(), 0);
    for (int c = 0; c < copies; ++c)
      for (int x = 0; x < q; ++x)
        perm[static_cast<std::size_t>(fixed + c * q + x)] = fixed + c * q + map[static_cast<std::size_t>(x)];
    generators.push_back(std::move(perm));
  }
  return generators;
}

std::vector<Generators> TranslationGroups(int v) {
  std::vector<Generators> groups;
  for (int fixed = 0; fixed <= 2; ++fixed) AddTranslations(v, fixed, groups);
  return groups;
}

std::vector<Generators> BlockShiftGroups(int v) {
  std::vector<Generators> groups;
  AddBlockShifts(v, kFewestFixedCoverOnly, kMostFixedWithBlocks, 2, kMostBlocks, groups);
  // On blocks of four also the translations of the field of 4 in place of the shift.
  for (int blocks = kMostBlocks; blocks >= 2; --blocks)
    if (const int fixed = v - 4 * blocks; fixed >= kFewestFixedCoverOnly && fixed <= kMostFixedWithBlocks)
      groups.push_back(AffineGroup(v, fixed, 1, blocks));
  return groups;
}

std::vector<Generators> CoverOnlyGroups(int v) {
  std::vector<Generators> groups;
  for (int fixed = kFewestFixedCoverOnly; fixed <= kMostFixedCoverOnly && v - fixed >= 3 * fixed; ++fixed) {
    groups.push_back({BlockShift(v, fixed, 1)});
    AddTranslations(v, fixed, groups);
  }
  return groups;
}

// The orders of the multipliers of a field of q elements, from `firstOrder` on: the divisors of
// q - 1, ascending.
std::vector<int> MultiplierOrders(int q, int firstOrder) {
  std::vector<int> orders;
  for (int order = firstOrder; order < q; ++order)
    if ((q - 1) % order == 0) orders.push_back(order);
  return orders;
}

// The affine groups of the field of (v - fixed) / copies numbers for every multiplier order from
// `firstOrder` on, `raised` or not (see AffineGroup).
void AddFieldGroups(int v, int fixed, int copies, int firstOrder, std::vector<Generators>& groups,
                    bool raised = false) {
  if ((v - fixed) % copies != 0) return;
  const int q = (v - fixed) / copies;
  for (const int order : MultiplierOrders(q, firstOrder))
    if (Generators generators = AffineGroup(v, fixed, order, copies, raised); !generators.empty())
      groups.push_back(std::move(generators));
}

std::vector<Generators> SemilinearGroups(int v) {
  std::vector<Generators> groups;
  for (int fixed = 0; fixed <= kMostFixedSemilinear; ++fixed) {
    if (v - fixed < kFewestAffinePoints) break;
    AddFieldGroups(v, fixed, 1, 1, groups, true);
  }
  return groups;
}

Generators ProjectiveGroup(int v, int fixed, int q, int r, int order, bool raised) {
  // Plain names, not a structured binding, which clang will not let the lambdas below capture.
  const std::pair<int, int> field = AsPrimePower(q);
  const int p = field.first, e = field.second;
  const auto [subP, f] = AsPrimePower(r);
  if (p == 0 || subP != p || f >= e || e % f != 0) return {};
  const int directions = (q - 1) / (r - 1);
  if (v != fixed + directions + q) return {};
  Generators generators = AffineGroup(v, fixed + directions, order, 1, raised);
  if (generators.empty()) return {};
  // A direction is the line of the field elements whose powers of the primitive element agree
  // mod `directions`: multiplying by the element adds one to that power, x -> x^p multiplies it
  // by p. After the e translations, which keep every direction, come those two.
  std::size_t next = static_cast<std::size_t>(e);
  const auto onDirections = [&](const auto& map) {
    Permutation& perm = generators[next++];
    for (int d = 0; d < directions; ++d) perm[static_cast<std::size_t>(fixed + d)] = fixed + map(d);
  };
  if (order > 1) onDirections([&](int d) { return (d + (q - 1) / order) % directions; });
  if (raised) onDirections([&](int d) { return d * p % directions; });
  return generators;
}

std::vector<Generators> ProjectiveGroups(int v) {
  std::vector<Generators> groups;
  // The field and its subfield: the planes over 3, 4 and 5 and the spaces over 2.
  constexpr std::array<std::pair<int, int>, 5> kFields = {{{9, 3}, {16, 4}, {25, 5}, {8, 2}, {16, 2}}};
  for (const auto& [q, r] : kFields) {
    const int fixed = v - q - (q - 1) / (r - 1);
    if (fixed < 0 || fixed > kMostFixedSemilinear) continue;
    for (const int order : MultiplierOrders(q, 1)) {
      // The translations alone keep every direction, as if fixed: too few maps to search under.
      if (order > 1) groups.push_back(ProjectiveGroup(v, fixed, q, r, order, false));
      groups.push_back(ProjectiveGroup(v, fixed, q, r, order, true));
    }
  }
  return groups;
}

std::vector<Generators> AffineGroups(int v, int mostFixed) {
  std::vector<Generators> groups;
  for (int fixed = 0; fixed <= mostFixed; ++fixed)
    if (v - fixed >= kFewestAffinePoints) AddFieldGroups(v, fixed, 1, 2, groups);
  return groups;
}

std::vector<Generators> CopiedAffineGroups(int v) {
  std::vector<Generators> groups;
  for (int copies = 2; copies <= kMostFieldCopies; ++copies)
    for (int fixed = 0; fixed <= kMostFixedBesideCopies; ++fixed) {
      const int q = (v - fixed) / copies;
      if (q < kFewestCopiedPoints || (fixed > kMostFixedWithCopies && fixed >= q)) continue;
      // With every multiplier 1 and q prime these are the shifts within blocks, searched already
      // (up to two fixed).
      AddFieldGroups(v, fixed, copies, IsPrime(q) && fixed <= 2 ? 2 : 1, groups);
    }
  return groups;
}

std::vector<Generators> MultiplierGroups(int v) {
  std::vector<Generators> groups;
  for (int fixed = 0; fixed <= 2; ++fixed) {
    const int n = v - fixed;
    // Where n is a prime power the affine maps of its field do this and more.
    if (n < kFewestAffinePoints || AsPrimePower(n).first != 0) continue;
    std::vector<std::vector<int>> subgroups;  // the multipliers each group has, sorted
    for (int m = 2; m < n; ++m) {
      if (std::gcd(m, n) != 1) continue;
      std::vector<int> powers{1};
      for (int x = m; x != 1; x = x * m % n) powers.push_back(x);
      const int order = static_cast<int>(powers.size());
      if (order > kMostMultiplierOrder) continue;
      std::sort(powers.begin(), powers.end());
      if (std::find(subgroups.begin(), subgroups.end(), powers) != subgroups.end()) continue;
      subgroups.push_back(powers);
      Generators generators{BlockShift(v, fixed, 1)};
      Permutation scale(static_cast<std::size_t>(v));
      std::iota(scale.begin(), scale.end(), 0);
      for (int x = 0; x < n; ++x) scale[static_cast<std::size_t>(fixed + x)] = fixed + x * m % n;
      generators.push_back(std::move(scale));
      groups.push_back(std::move(generators));
    }
  }
  return groups;
}

std::vector<Generators> SearchGroups(int v) {
  std::vector<Generators> groups(1);  // the identity alone: the plain search
  AddBlockShifts(v, 0, 2, 1, 4, groups);
  for (Generators& translations : TranslationGroups(v)) groups.push_back(std::move(translations));
  return groups;
}

std::vector<PointSet> Narrowed(const std::vector<PointSet>& wheel, int v, int k) {
  std::vector<PointSet> narrowed;
  for (PointSet s : wheel) {
    PointSet kept;
    for (int x : s.Points())
      if (x < v) kept.Add(x);
    // The numbers beyond the pool give way to the lowest of the pool the set lacks.
    for (int x = 0; kept.Size() < k; ++x)
      if (!kept.Has(x)) kept.Add(x);
    narrowed.push_back(kept);
  }
  std::sort(narrowed.begin(), narrowed.end());
  narrowed.erase(std::unique(narrowed.begin(), narrowed.end()), narrowed.end());
  return narrowed;
}

std::vector<PointSet> Derived(const std::vector<PointSet>& wheel, int v) {
  std::vector<std::size_t> through(static_cast<std::size_t>(v), 0);
  for (PointSet s : wheel)
    for (int x : s.Points()) ++through[static_cast<std::size_t>(x)];
  const int x = static_cast<int>(std::min_element(through.begin(), through.end()) - through.begin());
  std::vector<PointSet> derived;
  for (PointSet s : wheel) {
    if (!s.Has(x)) continue;
    PointSet rest;
    for (int y : s.Points())
      if (y != x) rest.Add(y < x ? y : y - 1);
    derived.push_back(rest);
  }
  std::sort(derived.begin(), derived.end());
  return derived;
}

struct WheelSearch::Part {
  int first = 0;  // pool positions first .. first + size - 1
  int size = 0;
  std::unique_ptr<WheelSearch> search;
};

WheelSearch::WheelSearch(const Guarantee& g, std::uint64_t seed, std::uint64_t directLimit, int joins)
    : g_(g), joins_(joins) {
  const bool sane = g.k >= 1 && g.k <= 8 && g.t >= 1 && g.t <= g.p && g.p <= g.k &&
                    g.k <= g.v && g.v <= kMaxPoints;
  if (!sane) return;
  lowerBound_ = WheelLowerBound(g.v, g.k, g.p, g.t);
  if (g.v == g.k) {  // the pool itself is the one set
    PointSet all;
    for (int x = 0; x < g.v; ++x) all.Add(x);
    best_ = {all};
    searchable_ = true;
    return;
  }
  if (SearchableDirectly(g) && ChooseSaturated(g.v, g.p) <= directLimit) {
    searchable_ = true;
    const std::uint64_t subsets = ChooseSaturated(g.v, g.p);
    // Each search draws its seed from the one before (a step of a 64-bit linear congruence).
    std::uint64_t engineSeed = seed;
    const auto nextSeed = [&] { return engineSeed = engineSeed * 6364136223846793005ULL + 1442695040888963407ULL; };
    // Each group whose orbits are few enough is also searched by choosing whole orbits.
    std::vector<EnginePlan> covers;
    for (const auto& generators : SearchGroups(g.v)) {
      nextSeed();
      const std::size_t order = GroupElements(g.v, generators).size();
      if (OrbitCover::Affordable(g, order)) covers.push_back({generators, 0, kNoEngine, true, engineSeed + 1});
      if (!groups_.empty() && subsets * order > kMaxOrbitWork) continue;
      groups_.push_back({generators, 0, kNoEngine, false, engineSeed});
    }
    // Groups searched only by choosing whole orbits, where their subsets fall in few orbits.
    const auto addCoversOnly = [&](const std::vector<Generators>& groups, bool brief, bool fewOrbitsOnly = true) {
      for (const auto& generators : groups) {
        nextSeed();
        const bool kept = fewOrbitsOnly ? CoverOnlyWorthwhile(g, generators)
                                        : OrbitCover::Affordable(g, GroupElements(g.v, generators).size());
        if (kept) covers.push_back({generators, 0, kNoEngine, true, engineSeed, brief});
      }
    };
    addCoversOnly(CoverOnlyGroups(g.v), false);
    addCoversOnly(MultiplierGroups(g.v), false);
    addCoversOnly(AffineGroups(g.v, 2), true);
    addCoversOnly(CopiedAffineGroups(g.v), false);  // these take many turns, as the shifts do
    addCoversOnly(SemilinearGroups(g.v), false);
    // Small groups, whose subsets fall in many orbits: searched wherever affordable, for a good
    // wheel often has such a symmetry.
    addCoversOnly(BlockShiftGroups(g.v), false, false);
    groups_.insert(groups_.end(), covers.begin(), covers.end());
    // A wheel for a few numbers more is one for this pool once the numbers beyond it give way to
    // others: a start the plain search can drop sets from. Searched so: the shift of one number
    // more (a cyclic wheel of 26 numbers makes a good one of 25), and the translations of a
    // binary space up to three numbers more (spaces over 3 and 5 give wheels too large to be
    // worth narrowing).
    for (int widerBy = 1; widerBy <= kMostNumbersAdded && g.v + widerBy <= kMaxPoints; ++widerBy) {
      const Guarantee wide{g.v + widerBy, g.k, g.p, g.t};
      if (!SearchableDirectly(wide)) continue;
      std::vector<Generators> wideGroups;
      if (std::has_single_bit(static_cast<unsigned>(wide.v))) wideGroups = TranslationGroups(wide.v);
      if (widerBy == 1) wideGroups.push_back({BlockShift(wide.v, 0, 1)});
      const std::uint64_t wideSubsets = ChooseSaturated(wide.v, wide.p);
      for (const auto& generators : wideGroups) {
        nextSeed();
        // Chosen by whole orbits where they are few enough, else number by number.
        const std::size_t order = GroupElements(wide.v, generators).size();
        const bool cover = OrbitCover::Affordable(wide, order);
        if (!cover && wideSubsets * order > kMaxOrbitWork) continue;
        groups_.push_back({generators, widerBy, groups_.size() + 1, cover, engineSeed});
        // Its own plain search drops sets from each narrowed wheel, smaller than the best or not.
        groups_.push_back({{}, 0, kNoEngine, false, engineSeed + 1});
      }
    }
    AddWiderAffineSearches([&] { return nextSeed(); });
    if (joins > 0 && JoinedSearch::Joinable(g)) {
      EnginePlan joined{{}, 0, kNoEngine, false, nextSeed()};
      joined.joined = true;
      groups_.push_back(std::move(joined));
      AddLadderFeet([&] { return nextSeed(); });
    }
    // Covers with turns of their own: under the rotations of an icosahedron, the maps of the line
    // mod 7, those of a field on its projective space and small groups moving their own elements.
    const auto addCoversWithTurns = [&](std::vector<Generators> groups, std::uint64_t mostOrbits, int turns) {
      for (auto& generators : groups)
        if (CoverOnlyWorthwhile(g, generators, mostOrbits)) {
          EnginePlan plan{std::move(generators), 0, kNoEngine, true, nextSeed()};
          plan.turns = turns;
          groups_.push_back(std::move(plan));
        }
    };
    addCoversWithTurns(IcosahedronGroups(g.v), kMostOrbitsIcosahedron, kIcosahedronTurns);
    addCoversWithTurns(LineMod7Groups(g.v), kMostOrbitsCoverOnly, kLineMod7Turns);
    addCoversWithTurns(ProjectiveGroups(g.v), kMostOrbitsCoverOnly, kProjectiveTurns);
    addCoversWithTurns(RegularSmallGroups(g.v), kMostOrbitsRegular, kRegularTurns);
    engines_.resize(groups_.size());
    started_.assign(engines_.size(), false);
    return;
  }
  // Two parts with guarantees t if p1 and t if p2 give t if p whenever p1 + p2 <= p + 1: of any
  // p drawn numbers in the pool, p1 fall in the first part or p2 in the second.
  for (int p1 = g.t; p1 <= (g.p + 1) / 2; ++p1) {
    const int p2 = g.p + 1 - p1;
    // A part much smaller than the other gains little from the split; the parts stay within a
    // quarter and three quarters of the pool.
    for (int size1 = std::max(g.k, g.v / 4); g.v - size1 >= std::max(g.k, g.v / 4); ++size1) {
      const Guarantee a{size1, g.k, p1, g.t}, b{g.v - size1, g.k, p2, g.t};
      if (!SearchableDirectly(a) || !SearchableDirectly(b)) continue;
      if (ChooseSaturated(a.v, a.p) > directLimit || ChooseSaturated(b.v, b.p) > directLimit) continue;
      auto first = std::make_unique<Part>(Part{0, size1, std::make_unique<WheelSearch>(a, seed + 2 * parts_.size() + 1)});
      auto second = std::make_unique<Part>(Part{size1, g.v - size1, std::make_unique<WheelSearch>(b, seed + 2 * parts_.size() + 2)});
      parts_.push_back(std::move(first));
      parts_.push_back(std::move(second));
      splits_.emplace_back(parts_.size() - 2, parts_.size() - 1);
    }
  }
  // Neighbouring splits differ little: a few spread over the range are ranked.
  if (splits_.size() > kSplitsRanked) {
    std::vector<std::pair<std::size_t, std::size_t>> spread;
    for (std::size_t r = 0; r < kSplitsRanked; ++r)
      spread.push_back(splits_[r * (splits_.size() - 1) / (kSplitsRanked - 1)]);
    splits_ = spread;
  }
  searchable_ = !splits_.empty();
}

void WheelSearch::AddWiderAffineSearches(const std::function<std::uint64_t()>& nextSeed) {
  struct Wider {
    Guarantee wide;
    int widerBy;
    bool derived;
  };
  std::vector<Wider> widers;
  // Up to three numbers more, the wheels narrowed: 4 if 4 on 23 numbers in sets of seven makes
  // 253 sets for 22 numbers.
  for (int widerBy = 1; widerBy <= kMostNumbersAdded; ++widerBy)
    widers.push_back({{g_.v + widerBy, g_.k, g_.p, g_.t}, widerBy, false});
  // The sets through one number of a t + 1 if t + 1 wheel of one number more in sets of one number
  // more, that number taken out, are a t if t wheel: any t of the pool with that number are t + 1
  // of the wider pool, held whole by a set, which holds the number. Under the affine maps such
  // wheels are often designs (each t + 1 in one set alone): 4 if 4 on 27 numbers in sets of six
  // gives 3 if 3 on 26 in sets of five with 260 sets, the lower bound.
  if (g_.p == g_.t && g_.k + 1 <= kMostDerivedSetSize)
    widers.push_back({{g_.v + 1, g_.k + 1, g_.t + 1, g_.t + 1}, 1, true});
  std::vector<EnginePlan> plans;
  for (const Wider& w : widers) {
    if (w.wide.v > kMaxPoints || !SearchableDirectly(w.wide)) continue;
    // All numbers or all but one: with more fixed the wider wheels are seldom the smaller.
    for (auto& generators : AffineGroups(w.wide.v, 1))
      if (CoverOnlyWorthwhile(w.wide, generators))
        plans.push_back({std::move(generators), w.widerBy, kNoEngine, true, nextSeed(), true, w.derived});
  }
  if (plans.empty()) return;
  // One plain search polishes the wheels all of them give.
  const std::size_t polisher = groups_.size() + plans.size();
  for (EnginePlan& plan : plans) {
    plan.polisher = polisher;
    groups_.push_back(std::move(plan));
  }
  groups_.push_back({{}, 0, kNoEngine, false, nextSeed()});
}

void WheelSearch::AddLadderFeet(const std::function<std::uint64_t()>& nextSeed) {
  std::vector<EnginePlan> feet;
  for (int drop = 1; drop <= kMostNumbersDropped; ++drop) {
    const Guarantee foot{g_.v - drop, g_.k, g_.t, g_.t};
    if (foot.v <= foot.k || !SearchableDirectly(foot)) break;
    for (auto& generators : AffineGroups(foot.v, 1))
      if (CoverOnlyWorthwhile(foot, generators))
        feet.push_back({std::move(generators), -drop, kNoEngine, true, nextSeed(), true});
  }
  if (feet.empty()) return;
  // One ladder, from the first foot found to be smallest.
  const std::size_t ladder = groups_.size() + feet.size();
  for (EnginePlan& foot : feet) {
    foot.polisher = ladder;
    groups_.push_back(std::move(foot));
  }
  EnginePlan plan{{}, 0, kNoEngine, false, nextSeed()};
  plan.joined = true;
  groups_.push_back(std::move(plan));
}

WheelSearch::~WheelSearch() = default;

bool WheelSearch::Finished() const {
  return !best_.empty() && best_.size() <= lowerBound_;
}

void WheelSearch::Step(std::uint64_t moves) {
  if (!searchable_) return;
  const std::uint64_t turns = std::max<std::uint64_t>(1, (moves + kMovesPerTurn - 1) / kMovesPerTurn);
  for (std::uint64_t turn = 0; turn < turns && !Finished(); ++turn) {
    if (!engines_.empty()) StepDirect();
    else if (!splits_.empty()) StepSplit();
    moves_ += kMovesPerTurn;
  }
}

void WheelSearch::Adopt(const std::vector<PointSet>& wheel, std::size_t from) {
  if (wheel.empty() || (!best_.empty() && wheel.size() >= best_.size())) return;
  best_ = wheel;
  holder_ = from;
  adoptedInRound_ = rounds_;
  for (std::size_t i = 0; i < engines_.size(); ++i) {
    if (i == from || !started_[i] || AimsAtItsOwn(i)) continue;
    if (i == 0) Moving(0).Load(best_);  // the plain search goes on from the new wheel
    engines_[i]->AimBelow(best_.size());
  }
}

void WheelSearch::PlanRound() {
  // Every search has a turn each round (a cover more, see kIcosahedronTurns); the three closest
  // to a wheel smaller than the best (the fewest subsets left unmet, each orbit counted with its
  // length) have more.
  // The joined search has its own share; the plain search goes on from its wheels.
  std::vector<std::size_t> order;
  for (std::size_t i = 0; i < engines_.size(); ++i) {
    if (started_[i] && !groups_[i].joined && !AimsAtItsOwn(i)) order.push_back(i);
    if (groups_[i].brief && rounds_ >= kBriefRounds) continue;
    const int turns = groups_[i].turns > 0 ? groups_[i].turns : groups_[i].cover ? kCoverTurns : 1;
    for (int turn = 0; turn < turns; ++turn) schedule_.push_back(i);
  }
  const std::size_t joinedTurns = schedule_.size() / kJoinedTurnsOnce;
  for (std::size_t i = 0; i < engines_.size(); ++i)
    if (groups_[i].joined && JoinedLeads(i))
      for (std::size_t turn = 1; turn < joinedTurns; ++turn) schedule_.push_back(i);
  ++rounds_;
  const auto rank = [&](std::size_t i) {
    const WheelEngine& e = *engines_[i];
    const std::size_t unmet = e.FewestUnmet() == SIZE_MAX ? SIZE_MAX : e.FewestUnmet() * e.GroupOrder();
    return std::pair(unmet, e.BestSize());
  };
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return rank(a) < rank(b); });
  const std::size_t closeTurns = std::max<std::size_t>(kCloseTurns, schedule_.size() / kCloseShare);
  for (std::size_t r = 0; r < order.size() && r < kCloseSearches; ++r)
    for (std::size_t extra = 0; extra < closeTurns; ++extra) schedule_.push_back(order[r]);
  // The search whose wheel is the best goes on below it with more still (the plain search, which
  // took it over, for a joined wheel), and more again when it found it in the round just past.
  if (holder_ != kNoEngine) {
    const int turns = adoptedInRound_ + 1 == rounds_ ? 2 * kHolderTurns : kHolderTurns;
    for (int extra = 0; extra < turns; ++extra) schedule_.push_back(groups_[holder_].joined ? 0 : holder_);
  }
}

bool WheelSearch::JoinedLeads(std::size_t i) const {
  // A ladder starts from a foot already smallest: it leads only while its wheel is close.
  const bool ladder = FeederOf(i) != kNoEngine;
  if (!started_[i] || best_.empty()) return !ladder;
  const auto& joined = static_cast<const JoinedSearch&>(*engines_[i]);
  if ((rounds_ < kJoinedTrialRounds || joined.TurnsHad() < kJoinedTrialTurns) && !ladder) return true;
  return engines_[i]->BestSize() <= best_.size() + best_.size() / kJoinedLead;
}

void WheelSearch::StartEngine(std::size_t i, bool greedyStart) {
  // Built only when first needed: listing the orbits of a group takes a moment.
  Guarantee g = g_;
  g.v += groups_[i].widerBy;
  if (groups_[i].derived) ++g.k, ++g.p, ++g.t;
  if (groups_[i].joined)
    engines_[i] = std::make_unique<JoinedSearch>(g, groups_[i].seed, joins_);
  else if (groups_[i].cover)
    engines_[i] = std::make_unique<OrbitCover>(g, groups_[i].generators, groups_[i].seed);
  else
    engines_[i] = std::make_unique<OrbitSearch>(g, groups_[i].generators, groups_[i].seed);
  started_[i] = true;
  if (greedyStart) engines_[i]->Start();
}

std::size_t WheelSearch::FeederOf(std::size_t i) const {
  for (std::size_t j = 0; j < groups_.size(); ++j)
    if (groups_[j].polisher == i) return j;
  return kNoEngine;
}

std::size_t WheelSearch::GreedySize() {
  if (!engines_.empty() && !started_[0]) {
    StartEngine(0);
    Adopt(engines_[0]->Best(), 0);
  }
  return best_.size();
}

void WheelSearch::StepDirect() {
  std::size_t i;
  do {
    if (next_ >= schedule_.size()) {
      schedule_.clear();
      next_ = 0;
      PlanRound();
    }
    i = schedule_[next_++];
  } while (!started_[i] && FeederOf(i) != kNoEngine);  // a polishing search waits for a wheel
  const bool starting = !started_[i];
  if (starting) {
    StartEngine(i);
    if (i == 0 && !best_.empty()) Moving(0).Load(best_);
    if (!best_.empty() && !AimsAtItsOwn(i)) engines_[i]->AimBelow(best_.size());
  }
  WheelEngine& engine = *engines_[i];
  // A wider search's greedy start is already a wheel to narrow.
  const std::size_t before = starting ? SIZE_MAX : engine.BestSize();
  // A foot goes down to its own lower bound.
  engine.Run(kMovesPerTurn, IsFoot(i) ? FootBound(i) : lowerBound_);
  if (groups_[i].widerBy == 0) {
    Adopt(engine.Best(), i);
  } else if (IsFoot(i)) {
    StartLadderIfFound(i);
  } else if (engine.BestSize() != before) {
    const std::vector<PointSet> narrowed =
        groups_[i].derived ? Derived(engine.Best(), g_.v + 1) : Narrowed(engine.Best(), g_.v, g_.k);
    // Worth polishing when within a tenth of the best wheel.
    if (best_.empty() || narrowed.size() <= best_.size() + best_.size() / 10) {
      const std::size_t polisher = groups_[i].polisher;
      if (!started_[polisher]) StartEngine(polisher, false);
      Moving(polisher).Load(narrowed);
      if (!best_.empty()) engines_[polisher]->AimBelow(best_.size());
    }
    Adopt(narrowed, i);
  }
}

std::uint64_t WheelSearch::FootBound(std::size_t foot) const {
  return WheelLowerBound(g_.v + groups_[foot].widerBy, g_.k, g_.t, g_.t);
}

void WheelSearch::StartLadderIfFound(std::size_t foot) {
  const std::size_t ladder = groups_[foot].polisher;
  const int footNumbers = g_.v + groups_[foot].widerBy;
  const WheelEngine& engine = *engines_[foot];
  if (started_[ladder] || engine.Best().empty() || engine.BestSize() > FootBound(foot)) return;
  engines_[ladder] = std::make_unique<JoinedSearch>(g_, engine.Best(), footNumbers, groups_[ladder].seed, joins_);
  started_[ladder] = true;
  engines_[ladder]->Start();
  if (!best_.empty()) engines_[ladder]->AimBelow(best_.size());
  Adopt(engines_[ladder]->Best(), ladder);
}

std::string WheelSearch::PartsText() const {
  if (splits_.empty() || best_.empty()) return "";
  // The split whose parts make the best wheel.
  for (auto [x, y] : splits_) {
    if (parts_[x]->search->BestSize() + parts_[y]->search->BestSize() != best_.size()) continue;
    std::string text;
    for (const Part* part : {parts_[x].get(), parts_[y].get()}) {
      const Guarantee& g = part->search->Problem();
      text += (text.empty() ? "" : "; ") + std::to_string(g.t) + " if " + std::to_string(g.p) + " on " +
              std::to_string(g.v) + " numbers: " + std::to_string(part->search->BestSize()) + " sets";
    }
    return text;
  }
  return "";
}

bool WheelSearch::RankNextSplit() {
  // The greedy start of each part ranks the splits, one split a turn; the best few then get a
  // few turns each.
  if (ranked_.size() < splits_.size()) {
    auto [a, b] = splits_[ranked_.size()];
    ranked_.emplace_back(parts_[a]->search->GreedySize() + parts_[b]->search->GreedySize(), ranked_.size());
    return true;
  }
  std::sort(ranked_.begin(), ranked_.end());
  std::vector<std::pair<std::size_t, std::size_t>> kept;
  for (std::size_t r = 0; r < ranked_.size() && r < kSplitsTried; ++r) kept.push_back(splits_[ranked_[r].second]);
  splits_ = kept;
  return false;
}

void WheelSearch::StepSplit() {
  if (trial_ == 0) {
    if (RankNextSplit()) return;
    trial_ = 1;
  }
  std::size_t split;
  if (trial_ <= kTrialTurns * splits_.size()) {
    split = (trial_ - 1) % splits_.size();
    ++trial_;
  } else {
    // The split with the smallest wheel has most turns, but those within a tenth of it go on
    // with one turn in kRevisitEvery: a part the trial left far above its best (3 if 3 on 22
    // numbers in sets of six at 109 sets, where its design has 77) may yet come down and make its
    // split the best.
    const auto total = [&](std::size_t s) {
      return parts_[splits_[s].first]->search->BestSize() + parts_[splits_[s].second]->search->BestSize();
    };
    for (std::size_t s = 0; s < splits_.size(); ++s)
      if (chosenSplit_ < 0 || total(s) < total(static_cast<std::size_t>(chosenSplit_))) chosenSplit_ = static_cast<int>(s);
    split = static_cast<std::size_t>(chosenSplit_);
    const std::size_t best = total(split);
    std::vector<std::size_t> close;
    for (std::size_t s = 0; s < splits_.size(); ++s)
      if (s != split && total(s) <= best + best / 10) close.push_back(s);
    if (!close.empty() && ++revisits_ % kRevisitEvery == 0) split = close[(revisits_ / kRevisitEvery) % close.size()];
  }
  auto [a, b] = splits_[split];
  // Of each three turns of a split, two go to its part with more sets, which holds more of the
  // gap to the lower bound.
  Part& one = *parts_[a];
  Part& two = *parts_[b];
  if (splitTurns_.size() < splits_.size()) splitTurns_.resize(splits_.size(), 0);
  const bool firstTurn = (splitTurns_[split]++ % 3 == 0);
  Part* worked = firstTurn ? (one.search->BestSize() <= two.search->BestSize() ? &one : &two)
                           : (one.search->BestSize() > two.search->BestSize() ? &one : &two);
  // A part known to be smallest gives its turns to the other.
  if (worked->search->Finished()) worked = worked == &one ? &two : &one;
  worked->search->Step(kMovesPerTurn);
  // The wheel of the best split so far.
  for (auto [x, y] : splits_) {
    const Part& px = *parts_[x];
    const Part& py = *parts_[y];
    if (px.search->BestSize() == 0 || py.search->BestSize() == 0) continue;
    if (!best_.empty() && px.search->BestSize() + py.search->BestSize() >= best_.size()) continue;
    std::vector<PointSet> wheel;
    for (const Part* part : {&px, &py}) {
      for (PointSet s : part->search->Best()) {
        PointSet shifted;
        for (int q : s.Points()) shifted.Add(q + part->first);
        wheel.push_back(shifted);
      }
    }
    best_ = std::move(wheel);
  }
}

}  // namespace numora::combo
