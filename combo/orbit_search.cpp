#include "combo/orbit_search.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "combo/combinatorics.h"

namespace numora::combo {

namespace {

constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();
// The portfolio's moves each move of the search takes. At two its turns are half as long and the
// covers and joins, whose wheels it mostly goes on from, have more of the ten seconds: geometric
// mean of size/record over the wheels of 10 to 32 numbers, 3 if 3 and 4 if 4 in sets of five to
// seven, eight seeds: 1.0214 against 1.0220 at one, smaller wheels in 113 of the 1,104 runs and
// larger in 86. At three, seeds 5 to 8: 1.0221 against 1.0219.
constexpr std::uint64_t kWorkPerMove = 2;

}  // namespace

bool SearchableDirectly(const Guarantee& g) {
  if (g.v < 1 || g.v > kMaxPoints || g.k < 1 || g.k > 8 || g.p < 1 || g.p > 8) return false;
  if (g.t < 1 || g.t > g.p || g.t > g.k || g.p > g.v || g.k > g.v) return false;
  const auto subsets = Choose(g.v, g.p);
  return subsets && *subsets <= kMaxSubsetsSearched;
}

OrbitSearch::OrbitSearch(const Guarantee& g, const Generators& generators, std::uint64_t seed)
    : g_(g), elements_(GroupElements(g.v, generators)), ranks_(g.v, g.p), random_(seed) {
  order_ = elements_.size();
  ForEachCombination(g.k - 1, g.t - 1, [&](const int* idx) {
    smallSubsets_.emplace_back(idx, idx + g.t - 1);
  });
  BuildOrbits();
}

std::array<std::uint8_t, 8> OrbitSearch::RepresentativeOf(std::uint32_t orbit) const {
  if (order_ > 1) return orbitRep_[orbit];
  // The plain search keeps no table: the subset of this colex rank, highest number first.
  std::array<std::uint8_t, 8> subset{};
  std::uint64_t rank = orbit;
  int x = g_.v - 1;
  for (int j = g_.p; j >= 1; --j) {
    while (ranks_.Choose(static_cast<std::size_t>(x), static_cast<std::size_t>(j)) > rank) --x;
    subset[static_cast<std::size_t>(j - 1)] = static_cast<std::uint8_t>(x);
    rank -= ranks_.Choose(static_cast<std::size_t>(x), static_cast<std::size_t>(j));
    --x;
  }
  return subset;
}

std::uint32_t OrbitSearch::RankOf(const std::uint8_t* sorted, int n) const {
  return static_cast<std::uint32_t>(ranks_.Rank(sorted, n));
}

void OrbitSearch::BuildOrbits() {
  const std::uint64_t subsets = ChooseSaturated(g_.v, g_.p);
  orbitCount_ = subsets;
  if (order_ > 1) {
    SubsetOrbits orbits = ListSubsetOrbits(g_.v, g_.p, elements_, ranks_);
    orbitOf_ = std::move(orbits.orbitOf);
    orbitRep_ = std::move(orbits.representative);
    orbitCount_ = orbitRep_.size();
  }
  if (Indexed()) holders_.assign(ChooseSaturated(g_.v, g_.t - 1), {});
  metCount_.assign(orbitCount_, 0);
  pending_.assign(orbitCount_, 0);
  pendingListed_.assign(orbitCount_, false);
  stamp_.assign(orbitCount_, 0);
  unmet_.resize(orbitCount_);
  unmetPlace_.resize(orbitCount_);
  for (std::uint32_t i = 0; i < unmet_.size(); ++i) unmet_[i] = unmetPlace_[i] = i;
}

void OrbitSearch::Touch(std::uint32_t orbit, int by) {
  std::uint32_t& count = metCount_[orbit];
  const bool wasMet = count > 0;
  count = static_cast<std::uint32_t>(static_cast<std::int64_t>(count) + by);
  const bool isMet = count > 0;
  if (isMet && !wasMet) {
    const std::uint32_t place = unmetPlace_[orbit];
    const std::uint32_t last = unmet_.back();
    unmet_[place] = last;
    unmetPlace_[last] = place;
    unmet_.pop_back();
    unmetPlace_[orbit] = kNone;
  } else if (wasMet && !isMet) {
    unmetPlace_[orbit] = static_cast<std::uint32_t>(unmet_.size());
    unmet_.push_back(orbit);
  }
}

template <typename F>
void OrbitSearch::ForEachMet(const Set& s, F&& f) const {
  ForEachSubsetMet(g_.v, s.points.data(), g_.k, g_.p, g_.t, [&](const std::uint8_t* subset) {
    const std::uint32_t rank = RankOf(subset, g_.p);
    f(order_ == 1 ? rank : orbitOf_[rank]);
  });
}

void OrbitSearch::AddSet(const Set& s) {
  ForEachMet(s, [&](std::uint32_t orbit) { Touch(orbit, +1); });
}

void OrbitSearch::RemoveSet(const Set& s) {
  ForEachMet(s, [&](std::uint32_t orbit) { Touch(orbit, -1); });
}

template <typename F>
void OrbitSearch::ForEachSwapped(const Set& s, int x, int y, F&& f) const {
  std::array<std::uint8_t, 8> others{};
  int n = 0;
  for (int j = 0; j < g_.k; ++j)
    if (s.points[static_cast<std::size_t>(j)] != x) others[static_cast<std::size_t>(n++)] = s.points[static_cast<std::size_t>(j)];
  const auto orbitOf = [&](std::uint64_t rank) {
    return order_ == 1 ? static_cast<std::uint32_t>(rank) : orbitOf_[rank];
  };
  const int tail = g_.p - g_.t;
  if (tail == 0) {
    // The touched t-subsets are S + x and S + y for the (t-1)-subsets S of the other numbers;
    // S is already ascending, so their ranks come without sorting.
    for (const auto& small : smallSubsets_) {
      std::uint64_t lostRank = 0, gainedRank = 0;
      std::size_t xAt = 1, yAt = 1;  // places of x and y in their subsets, from 1
      for (std::size_t j = 0; j < small.size(); ++j) {
        const std::uint8_t a = others[static_cast<std::size_t>(small[j])];
        const std::size_t xShift = a > x ? 1 : 0, yShift = a > y ? 1 : 0;
        lostRank += ranks_.Choose(a, j + 1 + xShift);
        gainedRank += ranks_.Choose(a, j + 1 + yShift);
        xAt += 1 - xShift;
        yAt += 1 - yShift;
      }
      lostRank += ranks_.Choose(static_cast<std::size_t>(x), xAt);
      gainedRank += ranks_.Choose(static_cast<std::size_t>(y), yAt);
      f(orbitOf(lostRank), orbitOf(gainedRank));
    }
    return;
  }
  // With p > t the rest of the subset comes from the numbers in neither set.
  std::array<std::uint8_t, kMaxPoints> rest{};
  int restCount = 0;
  for (int z = 0; z < g_.v; ++z)
    if (!s.mask.Has(z) && z != y) rest[static_cast<std::size_t>(restCount++)] = static_cast<std::uint8_t>(z);
  if (tail == 1) {
    // One more number q: with U = S + x (or S + y) ascending, the rank of U + q is the part of
    // U's ranks fixed by how many of U lie below q, plus q's own; q runs up through the rest.
    const auto t = static_cast<std::size_t>(g_.t);
    std::array<std::uint8_t, 8> u{}, w{};
    std::array<std::uint64_t, 9> uBase{}, wBase{};
    const auto prepare = [&](const std::vector<int>& small, int added, std::array<std::uint8_t, 8>& set,
                             std::array<std::uint64_t, 9>& base) {
      std::size_t m = 0;
      for (int idx : small) set[m++] = others[static_cast<std::size_t>(idx)];
      set[m] = static_cast<std::uint8_t>(added);
      SortSmall(set.data(), g_.t);
      // base[b]: the numbers of the set below q keep their places, the others move up one.
      for (std::size_t b = 0; b <= t; ++b) {
        std::uint64_t sum = 0;
        for (std::size_t i = 0; i < t; ++i) sum += ranks_.Choose(set[i], i + 1 + (i >= b ? 1 : 0));
        base[b] = sum;
      }
    };
    for (const auto& small : smallSubsets_) {
      prepare(small, x, u, uBase);
      prepare(small, y, w, wBase);
      std::size_t ub = 0, wb = 0;
      for (int r = 0; r < restCount; ++r) {
        const std::uint8_t q = rest[static_cast<std::size_t>(r)];
        while (ub < t && u[ub] < q) ++ub;
        while (wb < t && w[wb] < q) ++wb;
        f(orbitOf(uBase[ub] + ranks_.Choose(q, ub + 1)), orbitOf(wBase[wb] + ranks_.Choose(q, wb + 1)));
      }
    }
    return;
  }
  std::array<std::uint8_t, 8> lost{}, gained{};
  for (const auto& small : smallSubsets_) {
    ForEachCombination(restCount, tail, [&](const int* outer) {
      int m = 0;
      for (int idx : small) lost[static_cast<std::size_t>(m++)] = others[static_cast<std::size_t>(idx)];
      for (int j = 0; j < tail; ++j) lost[static_cast<std::size_t>(m++)] = rest[static_cast<std::size_t>(outer[j])];
      gained = lost;
      lost[static_cast<std::size_t>(m)] = static_cast<std::uint8_t>(x);
      gained[static_cast<std::size_t>(m)] = static_cast<std::uint8_t>(y);
      SortSmall(lost.data(), g_.p);
      SortSmall(gained.data(), g_.p);
      f(orbitOf(RankOf(lost.data(), g_.p)), orbitOf(RankOf(gained.data(), g_.p)));
    });
  }
}

int OrbitSearch::SwapDelta(std::size_t i, int x, int y) {
  if (order_ == 1) {
    // The plain search's subsets are their own orbits, each lost or gained once (the lost hold x,
    // the gained y): the change is counted from their counts alone.
    int delta = 0;
    ForEachSwapped(sets_[i], x, y, [&](std::uint32_t lost, std::uint32_t gained) {
      swapped_.emplace_back(lost, gained);
      delta += (metCount_[lost] == 1 ? 1 : 0) - (metCount_[gained] == 0 ? 1 : 0);
    });
    return delta;
  }
  const auto pend = [&](std::uint32_t orbit, int by) {
    if (pending_[orbit] == 0 && !pendingListed_[orbit]) {
      pendingListed_[orbit] = true;
      touched_.push_back(orbit);
    }
    pending_[orbit] += by;
  };
  ForEachSwapped(sets_[i], x, y, [&](std::uint32_t lost, std::uint32_t gained) {
    pend(lost, -1);
    pend(gained, +1);
  });
  int delta = 0;
  for (std::uint32_t orbit : touched_) {
    const auto count = static_cast<std::int64_t>(metCount_[orbit]);
    delta += (count + pending_[orbit] == 0 ? 1 : 0) - (count == 0 ? 1 : 0);
  }
  return delta;
}

void OrbitSearch::CommitSwap(std::size_t i, int x, int y, bool keep) {
  if (keep)
    for (const auto& [lost, gained] : swapped_) {
      Touch(lost, -1);
      Touch(gained, +1);
    }
  swapped_.clear();
  for (std::uint32_t orbit : touched_) {
    if (keep) Touch(orbit, pending_[orbit]);
    pending_[orbit] = 0;
    pendingListed_[orbit] = false;
  }
  touched_.clear();
  if (keep) {
    Reindex(i, x, y);
    MoveNumber(sets_[i], x, y);
  }
}

void OrbitSearch::MoveNumber(Set& s, int x, int y) {
  s.mask.Remove(x);
  s.mask.Add(y);
  for (int j = 0; j < g_.k; ++j)
    if (s.points[static_cast<std::size_t>(j)] == x) s.points[static_cast<std::size_t>(j)] = static_cast<std::uint8_t>(y);
  SortSmall(s.points.data(), g_.k);
}

OrbitSearch::Set OrbitSearch::MakeSet(PointSet mask) const {
  Set s;
  s.mask = mask;
  int n = 0;
  mask.ForEachPoint([&](int x) { s.points[static_cast<std::size_t>(n++)] = static_cast<std::uint8_t>(x); });
  return s;
}

void OrbitSearch::Index(std::size_t i, bool add) {
  if (!Indexed()) return;
  const auto id = static_cast<std::uint32_t>(i);
  const Set& s = sets_[i];
  std::array<std::uint8_t, 8> small{};
  ForEachCombination(g_.k, g_.t - 1, [&](const int* idx) {
    for (int j = 0; j < g_.t - 1; ++j) small[static_cast<std::size_t>(j)] = s.points[static_cast<std::size_t>(idx[j])];
    auto& holders = holders_[RankOf(small.data(), g_.t - 1)];
    if (add) {
      holders.push_back(id);
    } else {
      auto at = std::find(holders.begin(), holders.end(), id);
      *at = holders.back();
      holders.pop_back();
    }
  });
}

void OrbitSearch::Reindex(std::size_t i, int x, int y) {
  if (!Indexed() || g_.t < 2) return;
  const auto id = static_cast<std::uint32_t>(i);
  std::array<std::uint8_t, 8> others{}, small{};
  int n = 0;
  for (int j = 0; j < g_.k; ++j)
    if (const int z = sets_[i].points[static_cast<std::size_t>(j)]; z != x) others[static_cast<std::size_t>(n++)] = static_cast<std::uint8_t>(z);
  // Only the (t-1)-subsets holding x change: each goes for the same with y.
  ForEachCombination(n, g_.t - 2, [&](const int* idx) {
    const auto listed = [&](int added) -> std::vector<std::uint32_t>& {
      small[0] = static_cast<std::uint8_t>(added);
      for (int j = 0; j < g_.t - 2; ++j) small[static_cast<std::size_t>(j) + 1] = others[static_cast<std::size_t>(idx[j])];
      SortSmall(small.data(), g_.t - 1);
      return holders_[RankOf(small.data(), g_.t - 1)];
    };
    auto& lost = listed(x);
    *std::find(lost.begin(), lost.end(), id) = lost.back();
    lost.pop_back();
    listed(y).push_back(id);
  });
}

std::size_t OrbitSearch::WheelSize() const {
  // The plain search's sets are their own orbits: asked for after every set it drops.
  if (order_ == 1) return sets_.size();
  std::size_t size = 0;
  for (const Set& s : sets_) size += OrbitOf(s.mask, elements_).size();
  return size;
}

std::vector<PointSet> OrbitSearch::WrittenOut() const {
  std::vector<PointSet> out;
  out.reserve(sets_.size());
  for (const Set& s : sets_) AppendImages(s.mask, elements_, out);
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

void OrbitSearch::RecordIfSmaller() {
  if (!unmet_.empty()) return;
  std::vector<PointSet> wheel = WrittenOut();
  if (best_.empty() || wheel.size() < best_.size()) best_ = std::move(wheel);
}

OrbitSearch::Set OrbitSearch::GreedySet() {
  const std::uint32_t orbit = unmet_[random_.Below(static_cast<std::uint32_t>(unmet_.size()))];
  const std::size_t element = random_.Below(static_cast<std::uint32_t>(order_));
  std::array<std::uint8_t, 8> subset{};
  const std::array<std::uint8_t, 8> rep = RepresentativeOf(orbit);
  for (int j = 0; j < g_.p; ++j) subset[static_cast<std::size_t>(j)] = elements_[element][rep[static_cast<std::size_t>(j)]];
  Set best;
  int bestGain = -1;
  const int tries = g_.p == g_.t ? 1 : 8;
  for (int attempt = 0; attempt < tries; ++attempt) {
    for (int j = g_.p - 1; j > 0; --j)
      std::swap(subset[static_cast<std::size_t>(j)], subset[random_.Below(static_cast<std::uint32_t>(j + 1))]);
    PointSet mask;
    for (int j = 0; j < g_.t; ++j) mask.Add(subset[static_cast<std::size_t>(j)]);
    while (mask.Size() < g_.k) {
      if (g_.p == g_.t) {
        // Each number is the one completing the most unmet t-subsets with the numbers so far.
        const std::vector<int> current = mask.Points();
        int bestCount = -1, chosen = -1, ties = 0;
        std::array<std::uint8_t, 8> probe{};
        for (int y = 0; y < g_.v; ++y) {
          if (mask.Has(y)) continue;
          int count = 0;
          ForEachCombination(static_cast<int>(current.size()), g_.t - 1, [&](const int* idx) {
            for (int j = 0; j < g_.t - 1; ++j) probe[static_cast<std::size_t>(j)] = static_cast<std::uint8_t>(current[static_cast<std::size_t>(idx[j])]);
            probe[static_cast<std::size_t>(g_.t - 1)] = static_cast<std::uint8_t>(y);
            SortSmall(probe.data(), g_.t);
            const std::uint32_t rank = RankOf(probe.data(), g_.t);
            if (metCount_[order_ == 1 ? rank : orbitOf_[rank]] == 0) ++count;
          });
          if (count > bestCount) {
            bestCount = count, chosen = y, ties = 1;
          } else if (count == bestCount && random_.Below(static_cast<std::uint32_t>(++ties)) == 0) {
            chosen = y;
          }
        }
        mask.Add(chosen);
      } else {
        mask.Add(static_cast<int>(random_.Below(static_cast<std::uint32_t>(g_.v))));
      }
    }
    Set candidate = MakeSet(mask);
    int gain = 0;
    ++epoch_;
    ForEachMet(candidate, [&](std::uint32_t o) {
      if (metCount_[o] == 0 && stamp_[o] != epoch_) {
        stamp_[o] = epoch_;
        ++gain;
      }
    });
    if (gain > bestGain) bestGain = gain, best = candidate;
  }
  return best;
}

void OrbitSearch::Start() { Restart(); }

void OrbitSearch::Load(const std::vector<PointSet>& sets) {
  std::fill(metCount_.begin(), metCount_.end(), 0);
  unmet_.resize(orbitCount_);
  for (std::uint32_t i = 0; i < unmet_.size(); ++i) unmet_[i] = unmetPlace_[i] = i;
  sets_.clear();
  for (auto& holders : holders_) holders.clear();
  for (PointSet mask : sets) {
    sets_.push_back(MakeSet(mask));
    AddSet(sets_.back());
    Index(sets_.size() - 1, true);
  }
  size_ = WheelSize();
  RecordIfSmaller();
}

std::size_t OrbitSearch::LossOf(std::size_t i) {
  // Counted apart for each orbit, since one set may meet several subsets of it.
  ForEachMet(sets_[i], [&](std::uint32_t orbit) {
    if (pending_[orbit]++ == 0) touched_.push_back(orbit);
  });
  std::size_t loss = 0;
  for (std::uint32_t orbit : touched_) {
    if (metCount_[orbit] == static_cast<std::uint32_t>(pending_[orbit])) ++loss;
    pending_[orbit] = 0;
  }
  touched_.clear();
  return loss;
}

void OrbitSearch::DropLeastUseful() {
  std::size_t chosen = 0, ties = 0, leastLoss = std::numeric_limits<std::size_t>::max();
  for (std::size_t i = 0; i < sets_.size(); ++i) {
    const std::size_t loss = LossOf(i);
    if (loss < leastLoss) {
      leastLoss = loss, chosen = i, ties = 1;
    } else if (loss == leastLoss && random_.Below(static_cast<std::uint32_t>(++ties)) == 0) {
      chosen = i;
    }
  }
  RemoveSet(sets_[chosen]);
  Index(chosen, false);
  if (chosen + 1 != sets_.size()) {
    Index(sets_.size() - 1, false);
    sets_[chosen] = sets_.back();
    Index(chosen, true);
  }
  sets_.pop_back();
  size_ = WheelSize();
}

void OrbitSearch::AimBelow(std::size_t size) {
  if (size < aim_) {
    aim_ = size;
    fewestUnmet_ = closest_ = SIZE_MAX;
    lastProgress_ = movesDone_;
  }
}

void OrbitSearch::Restart() {
  const std::size_t aim = aim_;
  Load({});
  while (!unmet_.empty()) {
    Set s = GreedySet();
    AddSet(s);
    sets_.push_back(s);
    Index(sets_.size() - 1, true);
  }
  size_ = WheelSize();
  RecordIfSmaller();
  aim_ = aim;
  fewestUnmet_ = SIZE_MAX;
  lastProgress_ = movesDone_;
}

std::size_t OrbitSearch::OneShort(PointSet subset) {
  if (!Indexed()) {
    std::size_t chosen = sets_.size();
    std::uint32_t seen = 0;
    for (std::size_t i = 0; i < sets_.size(); ++i)
      if (CommonCount(sets_[i].mask, subset) == g_.t - 1 && random_.Below(++seen) == 0) chosen = i;
    return chosen < sets_.size() ? chosen : random_.Below(static_cast<std::uint32_t>(sets_.size()));
  }
  // No representative holds t numbers of the subset (it is unmet), so each one holding t - 1 is
  // listed under exactly one of the subset's (t - 1)-subsets.
  std::array<const std::vector<std::uint32_t>*, 70> lists{};
  std::size_t listCount = 0;
  std::uint32_t candidates = 0;
  std::array<std::uint8_t, 8> q{}, small{};
  int n = 0;
  subset.ForEachPoint([&](int z) { q[static_cast<std::size_t>(n++)] = static_cast<std::uint8_t>(z); });
  ForEachCombination(g_.p, g_.t - 1, [&](const int* idx) {
    for (int j = 0; j < g_.t - 1; ++j) small[static_cast<std::size_t>(j)] = q[static_cast<std::size_t>(idx[j])];
    const auto& holders = holders_[RankOf(small.data(), g_.t - 1)];
    lists[listCount++] = &holders;
    candidates += static_cast<std::uint32_t>(holders.size());
  });
  if (candidates == 0) return random_.Below(static_cast<std::uint32_t>(sets_.size()));
  std::uint32_t pick = random_.Below(candidates);
  std::size_t l = 0;
  while (pick >= lists[l]->size()) pick -= static_cast<std::uint32_t>(lists[l++]->size());
  return (*lists[l])[pick];
}

bool OrbitSearch::MoveOnce() {
  const std::uint32_t orbit = unmet_[random_.Below(static_cast<std::uint32_t>(unmet_.size()))];
  const std::size_t element = random_.Below(static_cast<std::uint32_t>(order_));
  PointSet subset;
  const std::array<std::uint8_t, 8> rep = RepresentativeOf(orbit);
  for (int j = 0; j < g_.p; ++j) subset.Add(elements_[element][rep[static_cast<std::size_t>(j)]]);
  const std::size_t chosen = OneShort(subset);
  const Set& s = sets_[chosen];
  int x = -1, y = -1;
  std::uint32_t xs = 0, ys = 0;
  for (int j = 0; j < g_.k; ++j) {
    const int z = s.points[static_cast<std::size_t>(j)];
    if (!subset.Has(z) && random_.Below(++xs) == 0) x = z;
  }
  subset.ForEachPoint([&](int z) {
    if (!s.mask.Has(z) && random_.Below(++ys) == 0) y = z;
  });
  if (x < 0 || y < 0) return false;
  const int delta = SwapDelta(chosen, x, y);
  const bool keep = delta <= 0 || random_.Unit() < std::exp(-delta / temperature_);
  CommitSwap(chosen, x, y, keep);
  return keep;
}

std::uint64_t OrbitSearch::StallLimit() const {
  // A search for t if p (p > t) that sees its stalls (see CountsTowardAim) does better to
  // restart soon: it sticks a few subsets short of the aim, and fresh wheels reach it quickly.
  if (AimedCount()) return std::max<std::uint64_t>(300'000, 120 * static_cast<std::uint64_t>(orbitCount_));
  return std::max<std::uint64_t>(1'000'000, 400 * static_cast<std::uint64_t>(orbitCount_));
}

void OrbitSearch::Run(std::uint64_t work, std::uint64_t floor) {
  if (sets_.empty()) return;
  const std::uint64_t moves = work / kWorkPerMove;
  constexpr double cycle = 200000;  // moves from the hottest to the coldest temperature
  const double cooling = std::pow(kColdest / kHottest, 1.0 / cycle);
  for (std::uint64_t m = 0; m < moves; ++m) {
    if (unmet_.empty()) {
      // A wheel: recorded, then one representative fewer. Going down one at a time, each
      // wheel found is the start of the next search.
      RecordIfSmaller();
      if (best_.size() <= floor) return;
      AimBelow(best_.size());
      if (sets_.size() <= 1 || WheelSize() < aim_) return;  // nothing left to drop
      DropLeastUseful();
      // Weighing every set to drop one costs about what a move costs for each set: counted so,
      // a turn that drops many sets from a large wheel ends on time.
      m += sets_.size();
      if (AimedCount()) lastProgress_ = movesDone_;  // one set fewer is progress too
      continue;
    }
    MoveOnce();
    ++movesDone_;
    temperature_ *= cooling;
    if (temperature_ < kColdest) temperature_ = kHottest;
    if (size_ < aim_) closest_ = std::min(closest_, unmet_.size());
    if (CountsTowardAim() && unmet_.size() < fewestUnmet_) {
      fewestUnmet_ = unmet_.size();
      lastProgress_ = movesDone_;
    } else if (movesDone_ - lastProgress_ > StallLimit()) {
      Restart();  // no new low for long: start again from a fresh greedy wheel
    }
  }
}

}  // namespace numora::combo
