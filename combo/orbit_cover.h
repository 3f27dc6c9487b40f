#pragma once
// The search for a guaranteed wheel made of whole orbits of a permutation group, chosen among all
// of them at once. Every orbit of k-sets is a candidate weighing as many sets as it holds, short
// orbits (sets the group maps onto themselves in part) included; every orbit of p-subsets is a
// subset to meet, and a candidate meets it when its first set meets one of its subsets. The
// wheel is then a weighted set cover of a few hundred subsets by a few candidates, which a tabu
// search solves far better than moving single numbers of representatives does when few orbits
// make the wheel: the sets of 3 if 4 on 27 numbers, three whole orbits of the 27 translations of
// the space over 3 and one short orbit, come to 90 where the moves of single numbers stop at 100.
//
// The search holds the wheel under a cap on its sets. Each step takes one unmet subset and puts
// in the candidate meeting it that leaves the least unmet (of a hundred spread over them and up
// to a hundred short orbits, where more meet it), in place of one taken out or beside the others
// when the cap allows; candidates just taken out wait a few steps. The unmet subsets weigh more
// each step they stay unmet, which leads the search out of its dead ends. A wheel found is
// recorded and the cap goes below it.
#include <bit>
#include <cstdint>
#include <memory>
#include <vector>

#include "combo/orbit_search.h"
#include "combo/orbits.h"
#include "combo/random.h"
#include "combo/wheel_engine.h"

namespace numora::combo {

class OrbitCover : public WheelEngine {
 public:
  // Whether the candidates and subsets of the group (of `order` elements) are few enough to list
  // and to search among.
  static bool Affordable(const Guarantee& g, std::size_t order);

  OrbitCover(const Guarantee& g, const Generators& generators, std::uint64_t seed);

  void Start() override;
  void Run(std::uint64_t moves, std::uint64_t floor) override;
  void AimBelow(std::size_t size) override;
  const std::vector<PointSet>& Best() const override { return best_; }
  std::size_t GroupOrder() const override { return order_; }
  std::size_t FewestUnmet() const override { return closest_; }

 private:
  using Word = std::uint64_t;
  // What the search is made of and never changes: the orbits of the group as candidates and
  // subsets. Covers of the same group and guarantee share them, built once: the searches of a
  // few numbers more or fewer and a joined search's smaller wheels search some of the same groups
  // on the same pools (3 if 3 on 29 numbers in sets of seven: one cover in six), and building
  // took a third to a half of the ten seconds on the largest pools.
  struct Tables {
    std::size_t subsets = 0;  // orbits of p-subsets
    std::size_t words = 0;    // words of a bitset over them
    std::vector<Word> meets;  // candidate c's bitset at c * words
    std::vector<std::uint32_t> weight;  // sets in each candidate's orbit
    // The candidates meeting subset u at meeterStart[u] .. meeterStart[u + 1] - 1 of meeters, the
    // first shortMeeters[u] of them short orbits, each part ascending; empty where they would take
    // too much room (each candidate meeting most subsets) or the candidates are too many to number
    // in 16 bits.
    std::vector<std::uint32_t> meeterStart;
    std::vector<std::uint16_t> meeters;
    std::vector<std::uint32_t> shortMeeters;
    std::vector<PointSet> firstSet;
  };
  static std::shared_ptr<const Tables> SharedTables(const Guarantee& g, const GroupTable& elements);
  static Tables BuildTables(const Guarantee& g, const GroupTable& elements);
  static void IndexMeeters(Tables& tables);
  void BuildCandidates();
  const Word* Meets(std::uint32_t candidate) const { return &tables_->meets[candidate * words_]; }
  bool MeetsSubset(std::uint32_t candidate, std::uint32_t subset) const { return HasBit(Meets(candidate), subset); }
  // Calls f(u) for each subset u the candidate meets.
  template <typename F>
  void ForEachMet(std::uint32_t candidate, F&& f) const {
    for (std::size_t w = 0; w < words_; ++w)
      for (Word bits = Meets(candidate)[w]; bits != 0; bits &= bits - 1)
        f(w * 64 + static_cast<std::size_t>(std::countr_zero(bits)));
  }
  std::size_t UnmetCount() const;
  std::uint32_t RandomUnmet();
  // The weight of the subsets in word w of a bitset, and in both a and b.
  std::uint64_t WeightOfWord(Word bits, std::size_t w) const;
  std::uint64_t WeightOfBoth(const Word* a, const Word* b);
  // Reads, or sets or clears, bit u of a bitset over the subsets.
  static bool HasBit(const Word* bits, std::size_t u) { return (bits[u / 64] >> (u % 64) & 1) != 0; }
  static void SetBit(std::vector<Word>& bits, std::size_t u, bool on);
  // Subset u becomes, or stops being, met by `candidate` alone.
  void MakeAlone(std::size_t u, std::uint32_t candidate, bool alone);
  // Each keeps the counts below up to date, a step touching only the subsets its candidates meet.
  void Put(std::uint32_t candidate);
  void TakeOut(std::size_t slot);
  // Takes out the candidates that leave the least unmet until the wheel fits under the cap.
  void FitUnderCap();
  // Puts in candidates while they fit and meet anything: the one meeting most unmet subsets for
  // each of its sets first, or most for the whole candidate. Starts take turns between the two:
  // coverings come out smaller from the first, and wheels for t if p with p > t from the second,
  // where short orbits first fill the cap with pieces that whole orbits cannot replace one for one.
  void FillGreedily(bool perSet);
  // The unmet subsets a candidate meets.
  std::size_t UnmetMetBy(std::uint32_t candidate) const;
  bool Step();
  // A wheel found is kept as its candidates, and written out set by set only at the end of a
  // run, which may find many one below the other.
  void RecordIfSmaller();
  void WriteOutBest();
  void RunSteps(std::uint64_t moves, std::uint64_t floor);
  void Restart();

  Guarantee g_;
  std::size_t order_ = 1;
  GroupTable elements_;
  std::shared_ptr<const Tables> tables_;
  std::size_t subsets_ = 0;  // the tables' subsets and words, kept at hand
  std::size_t words_ = 0;

  std::vector<std::uint32_t> chosen_;
  std::vector<std::uint32_t> slotOf_;  // each candidate's place in chosen_ while in the wheel
  std::vector<bool> inWheel_;
  std::vector<std::uint64_t> waitUntil_;  // a candidate taken out comes back only after this step
  std::size_t sets_ = 0;                  // sets in the wheel held
  std::size_t cap_ = SIZE_MAX;
  // Of each subset: how many candidates of the wheel meet it, and the exclusive or of those
  // candidates, which is the one candidate where only one does.
  std::vector<std::uint32_t> meetCount_, meetXor_;
  std::vector<Word> unmet_;     // the subsets no candidate meets
  std::vector<Word> aloneAny_;  // the subsets one candidate alone meets
  // Of each candidate in the wheel: the weight and the number of the subsets it alone meets.
  std::vector<std::uint64_t> aloneWeightOf_;
  std::vector<std::uint32_t> aloneCountOf_;
  std::vector<std::uint64_t> subsetWeight_;
  std::uint64_t unmetWeight_ = 0;     // of the subsets in unmet_
  // For one step: a candidate's gain in each slot, and what each slot alone meets and the room
  // a candidate has in its place (see Step).
  std::vector<std::uint64_t> slotGain_, slotAlone_;
  std::vector<std::size_t> slotRoom_;
  std::vector<std::uint32_t> unmetMet_;  // for one greedy fill: each candidate's UnmetMetBy
  std::vector<std::uint32_t> running_;   // and the candidates it still weighs
  bool countDownFill_ = false;           // whether a fill counts unmetMet_ down (see BuildCandidates)

  std::vector<PointSet> best_;
  std::vector<std::uint32_t> bestChosen_;  // the candidates of the smallest wheel found
  std::size_t bestSets_ = 0;               // and its sets, 0 before one is found
  std::uint64_t steps_ = 0, lastProgress_ = 0, restarts_ = 0;
  std::uint64_t wordsScanned_ = 0;  // the work done, counted so that it is the same everywhere
  std::uint32_t lookedAt_ = 0;      // candidates the last step looked at
  // The fewest unmet since the last restart or wheel of its own: no new low for long is a stall.
  // A lower cap from a wheel found elsewhere leaves it be, or each wheel found elsewhere (many
  // one below the other while the plain search drops sets from a large wheel) would keep the
  // search from ever restarting.
  std::size_t fewestUnmet_ = SIZE_MAX;
  std::size_t closest_ = SIZE_MAX;  // the fewest unmet under the present cap
  bool built_ = false;
  Random random_;
};

}  // namespace numora::combo
