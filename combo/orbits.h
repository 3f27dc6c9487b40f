#pragma once
// Permutation groups of the pool and what both wheel searches need of them: the group's
// elements, the colex ranks of small subsets, the orbits of the p-subsets, the subsets one set
// meets, and the sets of one orbit.
#include <array>
#include <cstdint>
#include <vector>

#include "combo/combinatorics.h"
#include "combo/point_set.h"

namespace numora::combo {

// A permutation of the pool: position i goes to permutation[i].
using Permutation = std::vector<int>;
// The permutations that generate a group of the pool; none give the group of the identity alone.
using Generators = std::vector<Permutation>;
// Every element of a group: elements[r][x] is where element r takes x.
using GroupTable = std::vector<std::vector<std::uint8_t>>;

// Every element of the group the generators make, the identity first.
GroupTable GroupElements(int v, const Generators& generators);

// The sets the group makes of s, each once, in ascending order.
std::vector<PointSet> OrbitOf(PointSet s, const GroupTable& elements);
// The sets each element makes of s, repeats included, after those in `out`: for writing out many
// orbits at once, sorted and each set kept once only at the end.
void AppendImages(PointSet s, const GroupTable& elements, std::vector<PointSet>& out);

// Colex ranks of ascending subsets of 0..v-1 of up to `largest` numbers: {a0 < a1 < ...} has
// rank C(a0, 1) + C(a1, 2) + ..., so the r-subsets are numbered 0 .. C(v, r) - 1.
class ColexRanks {
 public:
  ColexRanks(int v, int largest);
  std::uint64_t Choose(std::size_t n, std::size_t r) const { return choose_[n * width_ + r]; }
  std::uint64_t Rank(const std::uint8_t* sorted, int n) const {
    std::uint64_t rank = 0;
    for (int j = 0; j < n; ++j) rank += choose_[sorted[j] * width_ + static_cast<std::size_t>(j) + 1];
    return rank;
  }
  // The n-subset of that rank, ascending.
  std::array<std::uint8_t, 8> Unrank(std::uint64_t rank, int n) const;

 private:
  std::size_t width_;  // one row of C(n, 0 .. largest + 1) for each n, in one block for speed
  std::vector<std::uint64_t> choose_;
};

// The orbits of the p-subsets under a group, numbered as first met in colex order.
struct SubsetOrbits {
  std::vector<std::uint32_t> orbitOf;                   // by the subset's colex rank
  std::vector<std::array<std::uint8_t, 8>> representative;  // the first subset of each orbit
};
SubsetOrbits ListSubsetOrbits(int v, int p, const GroupTable& elements, const ColexRanks& ranks);

// The orbits of the k-sets, by one set of each (ascending) and their sizes alone.
struct SetOrbits {
  std::vector<std::array<std::uint8_t, 8>> representative;
  std::vector<std::uint32_t> size;
};
SetOrbits ListSetOrbits(int v, int k, const GroupTable& elements, const ColexRanks& ranks);

// Calls f(subset) for every p-subset of 0..v-1 that the k-set `points` (ascending) meets in t or
// more numbers, the subset ascending.
template <typename F>
void ForEachSubsetMet(int v, const std::uint8_t* points, int k, int p, int t, F&& f) {
  PointSet set;
  for (int j = 0; j < k; ++j) set.Add(points[j]);
  std::array<std::uint8_t, kMaxPoints> outside{};
  int outsideCount = 0;
  for (int x = 0; x < v; ++x)
    if (!set.Has(x)) outside[static_cast<std::size_t>(outsideCount++)] = static_cast<std::uint8_t>(x);
  std::array<std::uint8_t, 8> subset{};
  for (int j = t; j <= k && j <= p; ++j) {
    ForEachCombination(k, j, [&](const int* inner) {
      ForEachCombination(outsideCount, p - j, [&](const int* outer) {
        for (int i = 0; i < j; ++i) subset[static_cast<std::size_t>(i)] = points[inner[i]];
        for (int i = 0; i < p - j; ++i) subset[static_cast<std::size_t>(j + i)] = outside[static_cast<std::size_t>(outer[i])];
        if (j < p) SortSmall(subset.data(), p);  // numbers of the set alone come ascending
        f(static_cast<const std::uint8_t*>(subset.data()));
      });
    });
  }
}

}  // namespace numora::combo
