#include "combo/coverage_check.h"

#include <algorithm>

#include "combo/combinatorics.h"

namespace numora::combo {

namespace {

class CoverageWalk {
 public:
  CoverageWalk(int v, const std::vector<PointSet>& sets, int p, int t, bool stopAtMiss,
               const std::function<bool()>& stop)
      : v_(v), p_(p), t_(t), stopAtMiss_(stopAtMiss), stop_(stop), count_(sets.size(), 0),
        setsOf_(static_cast<std::size_t>(v)), after_(sets.size()) {
    for (std::size_t b = 0; b < sets.size(); ++b) {
      after_[b].assign(static_cast<std::size_t>(v) + 1, 0);
      for (int x = v - 1; x >= 0; --x) {
        const bool has = sets[b].Has(x);
        after_[b][static_cast<std::size_t>(x)] = after_[b][static_cast<std::size_t>(x) + 1] + (has ? 1 : 0);
        if (has) setsOf_[static_cast<std::size_t>(x)].push_back(static_cast<std::uint32_t>(b));
      }
    }
  }

  CoverageResult Run() {
    result_.total = ChooseSaturated(v_, p_);
    if (p_ <= 0 || p_ > v_) {
      result_.total = p_ == 0 ? 1 : 0;
      result_.met = t_ <= 0 ? result_.total : 0;
      return result_;
    }
    if (t_ <= 0) {
      result_.met = result_.total;
      return result_;
    }
    Descend(0, 0);
    return result_;
  }

 private:
  // Chosen holds `depth` positions, all below `from`; no set meets them in t yet.
  void Descend(int depth, int from) {
    if (finished_) return;
    if ((visits_++ & 0xFFF) == 0 && stop_ && stop_()) {
      result_.stopped = true;
      finished_ = true;
      return;
    }
    const int need = p_ - depth;
    // Proving a branch all missed pays when counting a sparse wheel; a check that stops at the
    // first miss only goes on through met branches and does without it.
    if (!stopAtMiss_ && Hopeless(need, from)) {
      Missed(depth, from, ChooseSaturated(v_ - from, need));
      return;
    }
    for (int x = from; x <= v_ - need && !finished_; ++x) {
      bool reached = false;
      for (std::uint32_t b : setsOf_[static_cast<std::size_t>(x)])
        if (++count_[b] >= t_) reached = true;
      chosen_.push_back(x);
      if (reached) {
        result_.met += ChooseSaturated(v_ - x - 1, need - 1);
      } else if (need == 1) {
        Missed(depth + 1, x + 1, 1);
      } else {
        Descend(depth + 1, x + 1);
      }
      chosen_.pop_back();
      for (std::uint32_t b : setsOf_[static_cast<std::size_t>(x)]) --count_[b];
    }
  }

  // No set can reach t with `need` more positions from `from` on.
  bool Hopeless(int need, int from) const {
    for (std::size_t b = 0; b < count_.size(); ++b) {
      if (count_[b] + std::min(need, after_[b][static_cast<std::size_t>(from)]) >= t_) return false;
    }
    return true;
  }

  // `howMany` missed subsets begin with the chosen positions; the lowest of them takes the
  // next positions from `from` on.
  void Missed(int depth, int from, std::uint64_t howMany) {
    if (result_.firstMissed.empty() && howMany > 0) {
      result_.firstMissed = chosen_;
      for (int i = 0; i < p_ - depth; ++i) result_.firstMissed.push_back(from + i);
    }
    if (stopAtMiss_ && howMany > 0) finished_ = true;
  }

  int v_, p_, t_;
  bool stopAtMiss_;
  const std::function<bool()>& stop_;
  std::vector<int> count_;
  std::vector<std::vector<std::uint32_t>> setsOf_;
  std::vector<std::vector<int>> after_;  // after_[b][x]: numbers of set b at positions >= x
  std::vector<int> chosen_;
  CoverageResult result_;
  std::uint64_t visits_ = 0;
  bool finished_ = false;
};

}  // namespace

CoverageResult CheckCoverage(int v, const std::vector<PointSet>& sets, int p, int t,
                             bool stopAtMiss, const std::function<bool()>& stop) {
  return CoverageWalk(v, sets, p, t, stopAtMiss, stop).Run();
}

}  // namespace numora::combo
