#include "combo/joined_search.h"

#include "combo/wheel_search.h"

namespace numora::combo {

namespace {

// Of each cycle of turns, those the wheel without the last number has (the larger, holding more
// of the gap to the lower bound), the wheel through it, and the polisher.
constexpr std::uint64_t kWithoutTurns = 3;
constexpr std::uint64_t kThroughTurns = 1;
constexpr std::uint64_t kPolishTurns = 2;

}  // namespace

bool JoinedSearch::Joinable(const Guarantee& g) {
  return g.p == g.t && g.t >= 3 && g.k >= g.t && g.v - 1 > g.k && SearchableDirectly(g);
}

JoinedSearch::JoinedSearch(const Guarantee& g, std::uint64_t seed, int joins)
    : g_(g),
      without_(std::make_unique<WheelSearch>(Guarantee{g.v - 1, g.k, g.t, g.t}, seed + 1, kMaxSubsetsSearched, joins - 1)),
      through_(std::make_unique<WheelSearch>(Guarantee{g.v - 1, g.k - 1, g.t - 1, g.t - 1}, seed + 2, kMaxSubsetsSearched, joins - 1)),
      polisher_(g, {}, seed + 3) {}

JoinedSearch::~JoinedSearch() = default;

void JoinedSearch::Start() {
  without_->GreedySize();
  through_->GreedySize();
  JoinIfSmaller();
}

void JoinedSearch::JoinIfSmaller() {
  const std::size_t without = without_->BestSize(), through = through_->BestSize();
  if (without == 0 || through == 0 || (without == withoutSize_ && through == throughSize_)) return;
  withoutSize_ = without, throughSize_ = through;
  std::vector<PointSet> joined = without_->Best();
  for (PointSet s : through_->Best()) {
    s.Add(g_.v - 1);
    joined.push_back(s);
  }
  const std::size_t aim = polisher_.Best().empty() ? SIZE_MAX : polisher_.Best().size();
  polisher_.Load(joined);
  polisher_.AimBelow(aim);
}

void JoinedSearch::Run(std::uint64_t moves, std::uint64_t floor) {
  const std::uint64_t cycle = kWithoutTurns + kThroughTurns + kPolishTurns;
  const std::uint64_t place = turns_++ % cycle;
  WheelSearch* part = place < kWithoutTurns ? without_.get() : place < kWithoutTurns + kThroughTurns ? through_.get() : nullptr;
  // A part known to be smallest gives its turns to the polisher.
  if (part && part->Finished()) part = nullptr;
  if (part) {
    part->Step(moves);
    JoinIfSmaller();
  } else {
    polisher_.Run(moves, floor);
  }
}

void JoinedSearch::AimBelow(std::size_t size) { polisher_.AimBelow(size); }

}  // namespace numora::combo
