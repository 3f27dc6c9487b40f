#pragma once
// What any wheel list promises: for each p and t, the share of the pool's p-subsets that some set
// of the list meets in t or more numbers. Numbers of a set outside the pool (key numbers) play
// no part in it.
#include <cstdint>
#include <functional>
#include <vector>

#include "combo/wheel_file.h"

namespace numora::combo {

struct GuaranteeEntry {
  int t = 0, p = 0;
  std::uint64_t total = 0, met = 0;
  bool stopped = false;

  bool Full() const { return !stopped && met == total; }
  double Percent() const { return total == 0 ? 0 : 100.0 * static_cast<double>(met) / static_cast<double>(total); }
};

// The sets as pool positions (numbers outside the pool left out).
std::vector<PointSet> SetsOverPool(const NumberWheel& wheel);

// Entries for 2 <= t <= p <= `largestP` (and p no larger than the pool), by p then t.
std::vector<GuaranteeEntry> GuaranteeTable(const NumberWheel& wheel, int largestP,
                                           const std::function<bool()>& stop = {});

}  // namespace numora::combo
