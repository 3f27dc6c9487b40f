#pragma once
// The search for the smallest guaranteed wheel: a portfolio of local searches, one plain and one
// for each of a few permutation groups of the pool, and for each group one choosing its whole
// orbits at once, run in turns; whenever one finds a smaller wheel the others aim below it, and
// the plain search takes it over to drop single sets. Some searches run on a pool a few numbers
// larger, their wheels narrowed to this one, or (for t if t) in sets of one number more for t + 1
// if t + 1, their wheels derived; one joins two smaller wheels of a number fewer (JoinedSearch),
// and where a search under affine maps finds a wheel on one to four numbers fewer that meets its
// lower bound, one more joins up from that wheel (a ladder). A pool too large to search directly
// for its guarantee is split in two parts whose guarantees combine.
//
// The same seed and the same amount of work give the same wheel; a time budget only decides
// where the work stops.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "combo/orbit_search.h"
#include "combo/wheel_engine.h"
#include "combo/point_set.h"

namespace numora::combo {

// The groups a pool of v numbers is searched under: the identity first, then shifts of all
// numbers but none, one or two fixed ones, within one block or two, three or four equal blocks,
// then the translations of the numbers but none, one or two as a vector space over a prime field
// when there are a prime power of them.
std::vector<Generators> SearchGroups(int v);
// Of those, the translations alone.
std::vector<Generators> TranslationGroups(int v);
// Groups searched only by choosing whole orbits: the shift, and the translations when there are a
// prime power of them, of all numbers but three to six fixed ones (a quarter of the pool at most).
std::vector<Generators> CoverOnlyGroups(int v);
// Groups searched only by choosing whole orbits, small ones: the shifts within two to six equal
// blocks of all numbers but three to nine fixed ones, and on blocks of four the translations of
// the field of 4 as well. Under them the covers reach wheels the others miss (4 if 4 on 16
// numbers in sets of seven: 76 sets under the shifts of four blocks of three with four fixed,
// where the portfolio had stopped at 80; on 15 numbers 57, where it had stopped at 60; on 17
// numbers 98 under the translations of two blocks of four with nine fixed, one below the best
// known, where the searches had stopped at 104 or more).
std::vector<Generators> BlockShiftGroups(int v);
// The maps x -> a x + b of the field of q = (v - fixed) / copies elements (a prime power), a
// running through the multipliers of the given order (a divisor of q - 1), each map made on
// every one of `copies` blocks of q numbers after the first `fixed` at once; empty when q is no
// prime power. `raised`: with x -> x^p too, p the field's prime, which keeps sums and products
// (the maps x -> a x^(p^i) + b); empty when q is a prime, whose field has no such map but the identity.
Generators AffineGroup(int v, int fixed, int order, int copies, bool raised = false);
// Those, raised, of the field of all numbers but up to four fixed ones, when they are a prime
// power not a prime, for every multiplier order.
std::vector<Generators> SemilinearGroups(int v);
// The maps x -> a x + b (and, `raised`, x -> a x^(p^i) + b) of the field of q elements on the
// projective space the field makes over a subfield of r elements: the q points of the field, as
// an affine space over the subfield, and after the first `fixed` numbers its (q - 1) / (r - 1)
// directions, the lines through 0, which the translations keep and the rest move among
// themselves. The multiplier's order divides q - 1. Empty unless r is a smaller power of the
// same prime as q, some power of r being q, and v = fixed + (q - 1) / (r - 1) + q.
Generators ProjectiveGroup(int v, int fixed, int q, int r, int order, bool raised);
// Those on the projective spaces of 13 to 31 points (the planes over the fields of 3, 4 and 5,
// the spaces of 3 and 4 dimensions over that of 2), beside up to four fixed numbers, for every
// multiplier order, raised or not.
std::vector<Generators> ProjectiveGroups(int v);
// The shift of all numbers but none, one or two, n of them, with the maps x -> m x mod n for the
// units m of order 2 or 3 mod n, each group once; n no prime power.
std::vector<Generators> MultiplierGroups(int v);
// The affine groups for every multiplier order above 1, with up to `mostFixed` numbers fixed.
std::vector<Generators> AffineGroups(int v, int mostFixed);
// Those on two or three copies of a field, with up to three numbers fixed, or up to nine while
// they are fewer than a copy.
std::vector<Generators> CopiedAffineGroups(int v);
// The 60 rotations of an icosahedron, moving the things of one to three of its kinds at once
// (its 5 inscribed cubes, 6 axes through vertices, 10 through faces, 12 vertices, 15 axes through
// edges, 20 faces, 30 edges), each kind on numbers of its own, beside up to three fixed numbers.
// Made from the even permutations of the cubes (see ActionGroups). On 20, 12 and 30 numbers
// they are the rotations among the maps x -> (ax + b)/(cx + d) of the projective lines over 19,
// 11 and 29.
std::vector<Generators> IcosahedronGroups(int v);
// The maps x -> (ax + b)/(cx + d) of determinant 1 of the projective line over the integers mod 7
// (168 of them), moving the things of one to three kinds at once as the icosahedron's rotations
// do: the line's 8 points, the 7 points and the 7 lines of the plane over the field of 2, and the
// cosets of its other subgroups (14, 21, 24 and 28 of them), beside up to three fixed numbers.
std::vector<Generators> LineMod7Groups(int v);
// The rotations of a cube, the symmetries of a hexagon and the maps x -> a x + b of the integers
// mod 5, each on its own 24, 12 or 20 elements beside up to two of its smaller actions and up to
// three fixed numbers (see RegularActionGroups).
std::vector<Generators> RegularSmallGroups(int v);
// A wheel on more numbers than v made one on v: each number from v on gives way to the lowest
// number the set lacks. Whatever the wheel promised it still promises.
std::vector<PointSet> Narrowed(const std::vector<PointSet>& wheel, int v, int k);
// The sets of a t + 1 if t + 1 wheel on v numbers that hold the number in fewest of them, that
// number taken out and those above it moved down one: a t if t wheel on v - 1 numbers in sets of
// one number less.
std::vector<PointSet> Derived(const std::vector<PointSet>& wheel, int v);

// Work one turn of the portfolio takes, in its moves (see WheelEngine::Run).
inline constexpr std::uint64_t kMovesPerTurn = 4000;
// Joins deep a pool's own search goes.
inline constexpr int kJoinsDeep = 1;

class WheelSearch {
 public:
  // Pools with more p-subsets than `directLimit` are split. `joins` is how many joins deep (see
  // JoinedSearch) wheels of a number fewer are searched to make this one.
  WheelSearch(const Guarantee& g, std::uint64_t seed,
              std::uint64_t directLimit = kMaxSubsetsSearched, int joins = kJoinsDeep);
  ~WheelSearch();
  WheelSearch(const WheelSearch&) = delete;
  WheelSearch& operator=(const WheelSearch&) = delete;

  // Whether a wheel can be searched for at all (sizes in range, pool not too large).
  bool Searchable() const { return searchable_; }
  // Runs this many moves in all (rounded up to whole turns).
  void Step(std::uint64_t moves);
  // The size of the plain search's greedy start (made now when not yet made).
  std::size_t GreedySize();
  // Whether the wheel found is known to be the smallest (it meets the lower bound).
  bool Finished() const;

  std::size_t BestSize() const { return best_.size(); }
  // Sets over pool positions 0..v-1.
  const std::vector<PointSet>& Best() const { return best_; }
  std::uint64_t LowerBound() const { return lowerBound_; }
  const Guarantee& Problem() const { return g_; }
  std::uint64_t MovesDone() const { return moves_; }
  // How a split pool's wheel is made ("3 if 3 on 22 numbers: 77 sets; 3 if 4 on 27 numbers: 100
  // sets"); empty for a pool searched whole.
  std::string PartsText() const;

 private:
  struct Part;
  void StepDirect();
  void PlanRound();
  void StartEngine(std::size_t i, bool greedyStart = true);
  // Whether joined search i has its larger share of turns this round.
  bool JoinedLeads(std::size_t i) const;
  void StepSplit();
  // Ranks one more split; false once all are ranked and the best few kept.
  bool RankNextSplit();
  void Adopt(const std::vector<PointSet>& wheel, std::size_t from);
  // Covers under affine maps of pools a few numbers wider, their wheels narrowed or derived.
  void AddWiderAffineSearches(const std::function<std::uint64_t()>& nextSeed);
  // Covers under affine maps of pools a few numbers narrower, the feet of a ladder of joins
  // (see JoinedSearch), and the ladder, started from the first of their wheels known smallest.
  void AddLadderFeet(const std::function<std::uint64_t()>& nextSeed);
  void StartLadderIfFound(std::size_t foot);
  // Whether search i looks for a ladder's foot, and the lower bound of that foot's pool.
  bool IsFoot(std::size_t i) const { return groups_[i].widerBy < 0; }
  // Whether search i has wheels of other sizes than ours, and so aims at its own and is not
  // ranked by how close it comes to a smaller wheel here: a search for wider sets, whose wheel's
  // sets through one number make ours, or a ladder's foot.
  bool AimsAtItsOwn(std::size_t i) const { return groups_[i].derived || IsFoot(i); }
  std::uint64_t FootBound(std::size_t foot) const;

  Guarantee g_;
  int joins_ = 0;
  bool searchable_ = false;
  std::uint64_t lowerBound_ = 0;
  std::vector<PointSet> best_;
  std::uint64_t moves_ = 0;
  // Direct search: the portfolio.
  static constexpr std::size_t kNoEngine = SIZE_MAX;
  struct EnginePlan {
    Generators generators;  // the group searched under
    int widerBy = 0;  // numbers more than the pool, narrowed away from its wheels (fewer: a foot)
    std::size_t polisher = kNoEngine;  // the plain search given its narrowed wheels (a foot's ladder)
    bool cover = false;                // whole orbits chosen at once, not moved number by number
    std::uint64_t seed = 0;
    bool brief = false;  // a turn only in the first few rounds, later only when among the best
    bool derived = false;  // one number more in each set and the guarantee too: wheels derived
    bool joined = false;   // joined from wheels of a number fewer
    int turns = 0;         // turns each round; 0 for the usual (see PlanRound)
  };
  // A search that moves numbers (every one but the covers).
  OrbitSearch& Moving(std::size_t i) { return static_cast<OrbitSearch&>(*engines_[i]); }
  // The search whose narrowed wheels search i polishes, or kNoEngine.
  std::size_t FeederOf(std::size_t i) const;
  std::vector<EnginePlan> groups_;
  std::vector<std::unique_ptr<WheelEngine>> engines_;
  std::vector<bool> started_;
  std::vector<std::size_t> schedule_;  // engines in the order of this round's turns
  std::size_t holder_ = kNoEngine;     // the search that found the best wheel
  std::size_t next_ = 0;
  std::size_t rounds_ = 0;  // rounds planned
  std::size_t adoptedInRound_ = SIZE_MAX;  // the round the best wheel was found in
  // Split search: candidate splits tried briefly, then the chosen one.
  std::vector<std::unique_ptr<Part>> parts_;
  std::vector<std::pair<std::size_t, std::size_t>> splits_;  // pairs of parts_ indices
  std::vector<std::pair<std::size_t, std::size_t>> ranked_;  // greedy total, split
  std::size_t trial_ = 0;
  int chosenSplit_ = -1;     // the split with the smallest wheel, once the trial is over
  std::size_t revisits_ = 0;  // its turns while others came close
  std::vector<std::size_t> splitTurns_;  // turns each split has had
};

}  // namespace numora::combo
