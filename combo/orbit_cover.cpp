#include "combo/orbit_cover.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <map>
#include <mutex>
#include <numeric>

#include "combo/combinatorics.h"

namespace numora::combo {

namespace {

// Most k-sets listed, candidates kept, and bitset words held for a group.
constexpr std::uint64_t kMostSetsListed = 4'000'000;
constexpr std::uint64_t kMostCandidates = 60'000;
constexpr std::uint64_t kMostWords = 2'000'000;
// Most (candidate, subset) pairs listed by subset, so that a step weighs only the candidates
// meeting its subset instead of testing every one.
constexpr std::uint64_t kMostMeeters = 4'000'000;
// Most bitset words a greedy start may scan (about a fifth of a second): it weighs every
// candidate for each orbit it puts in, and a small group of a large wheel puts in many.
constexpr std::uint64_t kMostStartWords = 200'000'000;
// Bitset words scanned that count as one move of the plain search, so that a turn of either
// takes about as long. Three hundred made a cover's turn take three to four times a plain one
// where few words hold the subsets (3 if 3 on 28 numbers in sets of seven: 10 ms against 2.5),
// so the thirty to eighty covers of a pool took most of the ten seconds from the searches
// that lead there; at a hundred the wheels came out smaller (geometric mean of size/record over
// the wheels of 10 to 32 numbers, 3 if 3 and 4 if 4 in sets of five to seven, eight seeds:
// 1.0227 against 1.0244). The counts of a cover's turns that the wheel search's comments quote
// were measured at three hundred: they stand for three times as many now.
constexpr std::uint64_t kWordsPerMove = 100;
// Steps without a new low of unmet subsets before the search starts again: for t if p with
// p > t far fewer, since there a fresh greedy wheel is often the smallest the group allows.
constexpr std::uint64_t kStallSteps = 2'000;
constexpr std::uint64_t kStallStepsAbove = 50;
// Candidates a step weighs at most. Under a small group thousands meet each subset, and weighing
// every one made steps so slow that a cover came down only late in the ten seconds (4 if 4 on 18
// numbers in sets of seven: 141 sets where a few spread over them give 132). Fewer than this
// leave the steps too blind.
constexpr std::uint32_t kMostWeighed = 100;
// Besides those, a step weighs every short orbit (sets the group maps onto themselves in part)
// meeting the subset where there are at most this many; where there are more, the spread few hold
// enough of them. Few among thousands (3 if 3 on 27 numbers in sets of seven under the rotations
// of a cube on their 24 elements and its 3 face axes: 324 of 37,165), the spread few seldom held
// one, yet the smallest wheels are often made with them (there 102 sets, three whole orbits of
// 24, two of 12 and one of 6; eight seeds of eight came to it in 6 to 263 turns, where one of
// eight had in 300).
constexpr std::uint32_t kMostShortWeighed = 100;

}  // namespace

bool OrbitCover::Affordable(const Guarantee& g, std::size_t order) {
  if (!SearchableDirectly(g) || order < 2) return false;
  const std::uint64_t sets = ChooseSaturated(g.v, g.k);
  if (sets > kMostSetsListed) return false;
  const std::uint64_t candidates = sets / order + 1;
  const std::uint64_t words = (ChooseSaturated(g.v, g.p) / order + 64) / 64;
  const std::uint64_t orbitsPut = WheelLowerBound(g.v, g.k, g.p, g.t) / order + 1;
  return candidates <= kMostCandidates && candidates * words <= kMostWords &&
         orbitsPut * candidates * words <= kMostStartWords;
}

OrbitCover::OrbitCover(const Guarantee& g, const Generators& generators, std::uint64_t seed)
    : g_(g), random_(seed) {
  elements_ = GroupElements(g.v, generators);
  order_ = elements_.size();
}

OrbitCover::Tables OrbitCover::BuildTables(const Guarantee& g, const GroupTable& elements) {
  Tables tables;
  const ColexRanks ranks(g.v, std::max(g.k, g.p));
  const SubsetOrbits orbits = ListSubsetOrbits(g.v, g.p, elements, ranks);
  tables.subsets = orbits.representative.size();
  tables.words = (tables.subsets + 63) / 64;
  // The orbits of the k-sets, each with the subsets its first set meets.
  const SetOrbits sets = ListSetOrbits(g.v, g.k, elements, ranks);
  tables.weight = sets.size;
  tables.meets.assign(sets.representative.size() * tables.words, 0);
  // For t if t, the places in `part` below of each t-subset's numbers, t at a time, listed once
  // for all candidates.
  std::vector<std::uint8_t> places;
  if (g.p == g.t)
    ForEachCombination(g.k, g.p, [&](const int* chosen) {
      for (int i = 0; i < g.p; ++i) places.push_back(static_cast<std::uint8_t>(8 * chosen[i] + i));
    });
  for (std::size_t c = 0; c < sets.representative.size(); ++c) {
    const std::array<std::uint8_t, 8>& a = sets.representative[c];
    PointSet first;
    for (int j = 0; j < g.k; ++j) first.Add(a[static_cast<std::size_t>(j)]);
    tables.firstSet.push_back(first);
    Word* bits = &tables.meets[c * tables.words];
    const auto mark = [&](std::uint64_t rank) {
      const std::uint32_t orbit = orbits.orbitOf[rank];
      bits[orbit / 64] |= Word{1} << (orbit % 64);
    };
    if (g.p != g.t) {
      ForEachSubsetMet(g.v, a.data(), g.k, g.p, g.t, [&](const std::uint8_t* subset) { mark(ranks.Rank(subset, g.p)); });
      continue;
    }
    // For t if t the subsets a set meets are its own t-subsets, each ranked from what its numbers
    // add in each place, with no copying or sorting: listed for every candidate of every cover,
    // they are more than the pool's sets wherever the group is smaller than a set's t-subsets.
    std::array<std::uint64_t, 64> part{};  // part[8 j + i]: C(a[j], i + 1)
    for (std::size_t j = 0; j < static_cast<std::size_t>(g.k); ++j)
      for (std::size_t i = 0; i < static_cast<std::size_t>(g.p); ++i) part[8 * j + i] = ranks.Choose(a[j], i + 1);
    for (std::size_t from = 0; from < places.size(); from += static_cast<std::size_t>(g.p)) {
      std::uint64_t rank = 0;
      for (std::size_t i = 0; i < static_cast<std::size_t>(g.p); ++i) rank += part[places[from + i]];
      mark(rank);
    }
  }
  IndexMeeters(tables);
  return tables;
}

std::shared_ptr<const OrbitCover::Tables> OrbitCover::SharedTables(const Guarantee& g, const GroupTable& elements) {
  // Held only while some cover holds them. The same group from the same generators lists its
  // elements in the same order, which is all the key needs to match.
  using Key = std::pair<std::array<int, 4>, GroupTable>;
  static std::mutex mutex;
  static std::map<Key, std::weak_ptr<const Tables>> built;
  Key key{{g.v, g.k, g.p, g.t}, elements};
  {
    const std::lock_guard lock(mutex);
    if (const auto it = built.find(key); it != built.end())
      if (std::shared_ptr<const Tables> tables = it->second.lock()) return tables;
  }
  auto tables = std::make_shared<const Tables>(BuildTables(g, elements));
  const std::lock_guard lock(mutex);
  std::erase_if(built, [](const auto& entry) { return entry.second.expired(); });
  built[std::move(key)] = tables;
  return tables;
}

void OrbitCover::BuildCandidates() {
  built_ = true;
  tables_ = SharedTables(g_, elements_);
  subsets_ = tables_->subsets;
  words_ = tables_->words;
  const std::size_t candidates = tables_->weight.size();
  // Counting down touches every (candidate, subset) pair listed once in a fill; counting again,
  // every candidate's words for each orbit put in. For t if p with p > t a candidate meets most
  // subsets and a few orbits make the wheel: there counting again is the quicker.
  const std::uint64_t puts = WheelLowerBound(g_.v, g_.k, g_.p, g_.t) / order_ + 1;
  countDownFill_ = !tables_->meeterStart.empty() && tables_->meeters.size() < puts * candidates * words_;
  inWheel_.assign(candidates, false);
  waitUntil_.assign(candidates, 0);
  subsetWeight_.assign(subsets_, 1);
  meetCount_.assign(subsets_, 0);
  meetXor_.assign(subsets_, 0);
  slotOf_.assign(candidates, 0);
  aloneWeightOf_.assign(candidates, 0);
  aloneCountOf_.assign(candidates, 0);
  aloneAny_.assign(words_, 0);
  unmet_.assign(words_, ~Word{0});
  if (subsets_ % 64 != 0) unmet_[words_ - 1] = (Word{1} << (subsets_ % 64)) - 1;
  unmetWeight_ = subsets_;
}

void OrbitCover::IndexMeeters(Tables& tables) {
  std::uint64_t pairs = 0;
  for (Word w : tables.meets) pairs += static_cast<std::uint64_t>(std::popcount(w));
  // Listed in 16 bits: short orbits can make the candidates more than the sets over the order.
  if (pairs > kMostMeeters || tables.weight.size() > 65'536) return;
  const auto forEachPair = [&](auto&& f) {
    for (std::uint32_t c = 0; c < tables.weight.size(); ++c)
      for (std::size_t w = 0; w < tables.words; ++w)
        for (Word bits = tables.meets[c * tables.words + w]; bits != 0; bits &= bits - 1)
          f(c, w * 64 + static_cast<std::size_t>(std::countr_zero(bits)));
  };
  // Short orbits first in each list (see kMostShortWeighed), the rest after them, each part in
  // the candidates' order: counted first, then placed.
  std::uint32_t full = 0;
  for (const std::uint32_t w : tables.weight) full = std::max(full, w);
  const auto isShort = [&](std::uint32_t c) { return tables.weight[c] < full; };
  tables.meeterStart.assign(tables.subsets + 1, 0);
  tables.shortMeeters.assign(tables.subsets, 0);
  forEachPair([&](std::uint32_t c, std::size_t u) {
    ++tables.meeterStart[u + 1];
    if (isShort(c)) ++tables.shortMeeters[u];
  });
  for (std::size_t u = 0; u < tables.subsets; ++u) tables.meeterStart[u + 1] += tables.meeterStart[u];
  tables.meeters.resize(pairs);
  std::vector<std::uint32_t> nextShort(tables.meeterStart.begin(), tables.meeterStart.end() - 1), next(tables.subsets);
  for (std::size_t u = 0; u < tables.subsets; ++u) next[u] = nextShort[u] + tables.shortMeeters[u];
  forEachPair([&](std::uint32_t c, std::size_t u) {
    tables.meeters[isShort(c) ? nextShort[u]++ : next[u]++] = static_cast<std::uint16_t>(c);
  });
}

std::size_t OrbitCover::UnmetCount() const {
  std::size_t count = 0;
  for (Word w : unmet_) count += static_cast<std::size_t>(std::popcount(w));
  return count;
}

std::uint32_t OrbitCover::RandomUnmet() {
  std::uint32_t pick = random_.Below(static_cast<std::uint32_t>(UnmetCount()));
  for (std::size_t w = 0;; ++w) {
    const auto here = static_cast<std::uint32_t>(std::popcount(unmet_[w]));
    if (pick < here) {
      Word bits = unmet_[w];
      for (; pick > 0; --pick) bits &= bits - 1;
      return static_cast<std::uint32_t>(w * 64 + static_cast<std::size_t>(std::countr_zero(bits)));
    }
    pick -= here;
  }
}

std::uint64_t OrbitCover::WeightOfWord(Word bits, std::size_t w) const {
  std::uint64_t total = 0;
  for (; bits != 0; bits &= bits - 1) total += subsetWeight_[w * 64 + static_cast<std::size_t>(std::countr_zero(bits))];
  return total;
}

std::uint64_t OrbitCover::WeightOfBoth(const Word* a, const Word* b) {
  std::uint64_t total = 0;
  for (std::size_t w = 0; w < words_; ++w) total += WeightOfWord(a[w] & b[w], w);
  wordsScanned_ += words_;
  return total;
}

void OrbitCover::SetBit(std::vector<Word>& bits, std::size_t u, bool on) {
  const Word bit = Word{1} << (u % 64);
  bits[u / 64] = on ? bits[u / 64] | bit : bits[u / 64] & ~bit;
}

void OrbitCover::MakeAlone(std::size_t u, std::uint32_t candidate, bool alone) {
  SetBit(aloneAny_, u, alone);
  aloneWeightOf_[candidate] = alone ? aloneWeightOf_[candidate] + subsetWeight_[u] : aloneWeightOf_[candidate] - subsetWeight_[u];
  aloneCountOf_[candidate] = alone ? aloneCountOf_[candidate] + 1 : aloneCountOf_[candidate] - 1;
}

void OrbitCover::Put(std::uint32_t candidate) {
  slotOf_[candidate] = static_cast<std::uint32_t>(chosen_.size());
  chosen_.push_back(candidate);
  inWheel_[candidate] = true;
  sets_ += tables_->weight[candidate];
  ForEachMet(candidate, [&](std::size_t u) {
    const std::uint32_t other = meetXor_[u];  // the one candidate meeting it, if one
    meetXor_[u] ^= candidate;
    if (++meetCount_[u] == 1) {
      SetBit(unmet_, u, false);
      unmetWeight_ -= subsetWeight_[u];
      MakeAlone(u, candidate, true);
    } else if (meetCount_[u] == 2) {
      MakeAlone(u, other, false);
    }
  });
}

void OrbitCover::TakeOut(std::size_t slot) {
  const std::uint32_t candidate = chosen_[slot];
  inWheel_[candidate] = false;
  sets_ -= tables_->weight[candidate];
  chosen_[slot] = chosen_.back();
  slotOf_[chosen_[slot]] = static_cast<std::uint32_t>(slot);
  chosen_.pop_back();
  ForEachMet(candidate, [&](std::size_t u) {
    meetXor_[u] ^= candidate;
    if (--meetCount_[u] == 0) {
      MakeAlone(u, candidate, false);
      SetBit(unmet_, u, true);
      unmetWeight_ += subsetWeight_[u];
    } else if (meetCount_[u] == 1) {
      MakeAlone(u, meetXor_[u], true);
    }
  });
}

void OrbitCover::FitUnderCap() {
  while (sets_ > cap_ && !chosen_.empty()) {
    std::size_t chosen = 0, ties = 0;
    std::uint64_t least = std::numeric_limits<std::uint64_t>::max();
    for (std::size_t s = 0; s < chosen_.size(); ++s) {
      const std::uint64_t loss = aloneCountOf_[chosen_[s]];
      if (loss < least) {
        least = loss, chosen = s, ties = 1;
      } else if (loss == least && random_.Below(static_cast<std::uint32_t>(++ties)) == 0) {
        chosen = s;
      }
    }
    TakeOut(chosen);
  }
}

std::size_t OrbitCover::UnmetMetBy(std::uint32_t candidate) const {
  std::size_t met = 0;
  for (std::size_t w = 0; w < words_; ++w) met += static_cast<std::size_t>(std::popcount(unmet_[w] & Meets(candidate)[w]));
  return met;
}

void OrbitCover::FillGreedily(bool perSet) {
  // What each candidate meets of the unmet is counted once and then counted down as the subsets
  // are met, or counted again for every put (see countDownFill_).
  if (countDownFill_) {
    unmetMet_.resize(tables_->weight.size());
    for (std::uint32_t c = 0; c < tables_->weight.size(); ++c) unmetMet_[c] = static_cast<std::uint32_t>(UnmetMetBy(c));
  }
  // A candidate that meets nothing unmet or no longer fits never will again in this fill: each
  // round weighs only those still in the running, in the same order. They drop out as the fill
  // goes on, if slowly (4 if 4 on 30 numbers in sets of six: a sixth fewer weighed in all), where
  // the fills of the covers' starts took a tenth of the ten seconds.
  running_.resize(tables_->weight.size());
  std::iota(running_.begin(), running_.end(), 0);
  while (true) {
    std::uint32_t chosen = 0, ties = 0;
    double most = 0;
    std::size_t kept = 0;
    for (const std::uint32_t c : running_) {
      if (inWheel_[c] || (cap_ != SIZE_MAX && sets_ + tables_->weight[c] > cap_)) continue;
      const std::size_t met = countDownFill_ ? unmetMet_[c] : UnmetMetBy(c);
      if (met == 0) continue;
      running_[kept++] = c;
      const double gain = perSet ? static_cast<double>(met) / tables_->weight[c] : static_cast<double>(met);
      if (gain > most) {
        most = gain, chosen = c, ties = 1;
      } else if (gain == most && most > 0 && random_.Below(++ties) == 0) {
        chosen = c;
      }
    }
    running_.resize(kept);
    if (most == 0) return;
    if (countDownFill_)
      ForEachMet(chosen, [&](std::size_t u) {
        if (!HasBit(unmet_.data(), u)) return;
        for (std::uint32_t m = tables_->meeterStart[u]; m < tables_->meeterStart[u + 1]; ++m) --unmetMet_[tables_->meeters[m]];
      });
    Put(chosen);
  }
}

bool OrbitCover::Step() {
  const std::uint32_t subset = RandomUnmet();
  std::uint32_t bestCandidate = 0, ties = 0;
  std::size_t bestSlot = SIZE_MAX;  // SIZE_MAX: put in beside the others
  std::uint64_t least = std::numeric_limits<std::uint64_t>::max();
  bool found = false;
  const auto consider = [&](std::uint32_t c, std::size_t slot, std::uint64_t left) {
    if (left < least) {
      least = left, bestCandidate = c, bestSlot = slot, ties = 1, found = true;
    } else if (left == least && random_.Below(++ties) == 0) {
      bestCandidate = c, bestSlot = slot;
    }
  };
  // What a candidate leaves unmet: the unmet subsets it does not meet, and in place of slot s
  // also what s alone met and it does not (those were met, so they are apart from the unmet).
  const std::uint64_t unmetWeight = unmetWeight_;
  const std::size_t slots = chosen_.size();
  slotGain_.assign(slots, 0);
  // Of each slot, in slot order: what it alone meets, and the most sets a candidate put in its
  // place may have.
  slotAlone_.resize(slots);
  slotRoom_.resize(slots);
  for (std::size_t s = 0; s < slots; ++s) {
    const std::size_t w = tables_->weight[chosen_[s]];
    slotAlone_[s] = aloneWeightOf_[chosen_[s]];
    slotRoom_[s] = cap_ == SIZE_MAX ? SIZE_MAX : cap_ + w - std::min(sets_, cap_ + w);
  }
  // The candidates meeting the subset, or a few of them spread evenly from a random one.
  const bool indexed = !tables_->meeterStart.empty();
  const std::uint32_t first = indexed ? tables_->meeterStart[subset] : 0;
  const std::uint32_t span = (indexed ? tables_->meeterStart[subset + 1] : static_cast<std::uint32_t>(tables_->weight.size())) - first;
  const bool sampled = indexed && span > kMostWeighed;
  const std::uint32_t stride = sampled ? span / kMostWeighed : 1;
  const std::uint32_t offset = sampled ? random_.Below(span) : 0;
  // Where the candidates are sampled, the short orbits among them come first as well, when few.
  const std::uint32_t shortCount = sampled ? tables_->shortMeeters[subset] : 0;
  const std::uint32_t shorts = shortCount <= kMostShortWeighed ? shortCount : 0;
  lookedAt_ = (sampled ? kMostWeighed : span) + shorts;
  for (std::uint32_t i = 0; i < lookedAt_; ++i) {
    const std::uint32_t m = first + (i < shorts ? i : sampled ? (offset + (i - shorts) * stride) % span : i);
    const std::uint32_t c = indexed ? std::uint32_t{tables_->meeters[m]} : m;
    if ((!indexed && !MeetsSubset(c, subset)) || inWheel_[c] || waitUntil_[c] > steps_) continue;
    const Word* meets = Meets(c);
    const std::uint64_t leftBeside = unmetWeight - WeightOfBoth(unmet_.data(), meets);
    if (sets_ + tables_->weight[c] <= cap_) consider(c, SIZE_MAX, leftBeside);
    if (leftBeside > least) continue;  // in place of any slot it leaves more still
    // What it meets of each slot's own subsets, in one pass over those it meets.
    std::fill(slotGain_.begin(), slotGain_.end(), 0);
    for (std::size_t w = 0; w < words_; ++w)
      for (Word bits = meets[w] & aloneAny_[w]; bits != 0; bits &= bits - 1) {
        const std::size_t b = w * 64 + static_cast<std::size_t>(std::countr_zero(bits));
        slotGain_[slotOf_[meetXor_[b]]] += subsetWeight_[b];
      }
    wordsScanned_ += words_ + slots;
    // The fewest it leaves in any slot it fits, found first in a pass without branches: mostly
    // more than the least, and then no slot is worth considering one by one.
    const std::size_t weight = tables_->weight[c];
    std::uint64_t fewest = std::numeric_limits<std::uint64_t>::max();
    for (std::size_t s = 0; s < slots; ++s) {
      const std::uint64_t left = leftBeside + slotAlone_[s] - slotGain_[s];
      fewest = std::min(fewest, weight <= slotRoom_[s] ? left : std::numeric_limits<std::uint64_t>::max());
    }
    if (fewest > least) continue;
    for (std::size_t s = 0; s < slots; ++s) {
      const std::uint64_t left = leftBeside + slotAlone_[s] - slotGain_[s];
      if (left <= least && weight <= slotRoom_[s]) consider(c, s, left);
    }
  }
  ++steps_;
  if (!found) {
    // Nothing fits: one candidate out makes room.
    if (chosen_.empty()) return false;
    TakeOut(random_.Below(static_cast<std::uint32_t>(chosen_.size())));
    return true;
  }
  if (bestSlot != SIZE_MAX) {
    waitUntil_[chosen_[bestSlot]] = steps_ + 3 + random_.Below(5);
    TakeOut(bestSlot);
  }
  Put(bestCandidate);
  // The unmet subsets weigh more, none of them anyone's own.
  for (std::size_t w = 0; w < words_; ++w)
    for (Word bits = unmet_[w]; bits != 0; bits &= bits - 1) {
      ++subsetWeight_[w * 64 + static_cast<std::size_t>(std::countr_zero(bits))];
      ++unmetWeight_;
    }
  return true;
}

void OrbitCover::RecordIfSmaller() {
  if (UnmetCount() != 0 || (bestSets_ != 0 && sets_ >= bestSets_)) return;
  bestChosen_ = chosen_;
  bestSets_ = sets_;
}

void OrbitCover::WriteOutBest() {
  if (best_.size() == bestSets_) return;
  std::vector<PointSet> wheel;
  for (std::uint32_t c : bestChosen_)
    AppendImages(tables_->firstSet[c], elements_, wheel);
  std::sort(wheel.begin(), wheel.end());
  wheel.erase(std::unique(wheel.begin(), wheel.end()), wheel.end());
  best_ = std::move(wheel);
}

void OrbitCover::Restart() {
  while (!chosen_.empty()) TakeOut(chosen_.size() - 1);
  // With the wheel empty every subset is unmet and nobody's own.
  std::fill(subsetWeight_.begin(), subsetWeight_.end(), 1);
  unmetWeight_ = subsets_;
  // One candidate at random first, so that each start goes its own way.
  const std::uint32_t first = random_.Below(static_cast<std::uint32_t>(tables_->weight.size()));
  if (cap_ == SIZE_MAX || tables_->weight[first] <= cap_) Put(first);
  FillGreedily(++restarts_ % 2 == 0);
  lastProgress_ = steps_;
  fewestUnmet_ = SIZE_MAX;
}

void OrbitCover::Start() {
  if (!built_) BuildCandidates();
  // Two starts, one each way of filling, the smaller kept: first wheels vary widely (4 if 4 on 31
  // numbers in sets of five, one group: 6975, 7626 and 6696 sets on three starts), and which way
  // suits a group differs. The search goes on from the second, the way a single start used to
  // fill: the count of restarts, which chooses the way, is stepped once more first.
  ++restarts_;
  for (int start = 0; start < 2; ++start) {
    Restart();
    RecordIfSmaller();
  }
  WriteOutBest();
}

void OrbitCover::AimBelow(std::size_t size) {
  if (size == 0 || size - 1 >= cap_) return;
  cap_ = size - 1;
  closest_ = SIZE_MAX;
  if (built_) FitUnderCap();
}

void OrbitCover::Run(std::uint64_t moves, std::uint64_t floor) {
  RunSteps(moves, floor);
  WriteOutBest();
}

void OrbitCover::RunSteps(std::uint64_t moves, std::uint64_t floor) {
  if (!built_) Start();
  const std::uint64_t budget = moves * kWordsPerMove;
  std::uint64_t work = 0;
  while (work < budget) {
    if (UnmetCount() == 0) {
      RecordIfSmaller();
      if (bestSets_ <= floor) return;
      AimBelow(bestSets_);
      fewestUnmet_ = SIZE_MAX;
      lastProgress_ = steps_;
      if (UnmetCount() == 0) return;  // nothing left to take out
      continue;
    }
    const std::uint64_t before = wordsScanned_;
    if (!Step()) return;
    // A step counts each candidate it looks at and each word it scans weighing them.
    work += lookedAt_ + (wordsScanned_ - before);
    const std::size_t unmet = UnmetCount();
    closest_ = std::min(closest_, unmet);
    if (unmet < fewestUnmet_) {
      fewestUnmet_ = unmet;
      lastProgress_ = steps_;
    } else if (steps_ - lastProgress_ > (g_.p > g_.t ? kStallStepsAbove : kStallSteps)) {
      Restart();
    }
  }
}

}  // namespace numora::combo
