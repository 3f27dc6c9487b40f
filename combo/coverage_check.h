#pragma once
// The exhaustive check of a wheel's guarantee: every p-subset of the pool meets some set of the
// wheel in t or more numbers. It walks the p-subsets in ascending order as a tree and settles a
// whole branch at once as soon as its first numbers already meet a set in t (all of the branch is
// met) or no set can reach t any more (none of it is), so a wheel is checked without visiting
// each of its millions of subsets.
#include <cstdint>
#include <functional>
#include <vector>

#include "combo/point_set.h"

namespace numora::combo {

struct CoverageResult {
  std::uint64_t total = 0;       // p-subsets of the pool
  std::uint64_t met = 0;         // of them, those some set meets in t or more numbers
  std::vector<int> firstMissed;  // the lowest p-subset missed (pool positions), empty when none
  bool stopped = false;          // the stop request came before the count was finished

  bool Guaranteed() const { return !stopped && met == total; }
};

// Sets are over pool positions 0..v-1 (numbers outside the pool left out). With `stopAtMiss`
// the walk ends at the first missed subset (its `met` is then a partial count). `stop` is polled
// now and then; it may be empty.
CoverageResult CheckCoverage(int v, const std::vector<PointSet>& sets, int p, int t,
                             bool stopAtMiss = false, const std::function<bool()>& stop = {});

}  // namespace numora::combo
