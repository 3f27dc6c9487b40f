#include "combo/guarantee_table.h"

#include <algorithm>

#include "combo/coverage_check.h"

namespace numora::combo {

std::vector<PointSet> SetsOverPool(const NumberWheel& wheel) {
  std::vector<PointSet> sets;
  for (const auto& set : wheel.sets) {
    PointSet s;
    for (int n : set) {
      const auto at = std::find(wheel.pool.begin(), wheel.pool.end(), n);
      if (at != wheel.pool.end() && at - wheel.pool.begin() < kMaxPoints) s.Add(static_cast<int>(at - wheel.pool.begin()));
    }
    sets.push_back(s);
  }
  return sets;
}

std::vector<GuaranteeEntry> GuaranteeTable(const NumberWheel& wheel, int largestP,
                                           const std::function<bool()>& stop) {
  const int v = std::min<int>(static_cast<int>(wheel.pool.size()), kMaxPoints);
  const std::vector<PointSet> sets = SetsOverPool(wheel);
  std::vector<GuaranteeEntry> table;
  for (int p = 2; p <= largestP && p <= v; ++p) {
    for (int t = 2; t <= p; ++t) {
      const CoverageResult r = CheckCoverage(v, sets, p, t, false, stop);
      table.push_back({t, p, r.total, r.met, r.stopped});
    }
  }
  return table;
}

}  // namespace numora::combo
