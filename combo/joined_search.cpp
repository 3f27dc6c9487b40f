#include "combo/joined_search.h"

#include "combo/wheel_search.h"

namespace numora::combo {

namespace {

// Of each cycle of turns, those the wheel without the last number has (the larger, holding more
// of the gap to the lower bound), the wheel through it, and the polisher. A ladder's foot needs
// none: its turns go to the wheels through the numbers above it, in turn.
constexpr std::uint64_t kWithoutTurns = 3;
constexpr std::uint64_t kThroughTurns = 1;
constexpr std::uint64_t kPolishTurns = 2;

std::unique_ptr<WheelSearch> ThroughSearch(const Guarantee& g, int below, std::uint64_t seed, int joins) {
  return std::make_unique<WheelSearch>(Guarantee{below, g.k - 1, g.t - 1, g.t - 1}, seed, kMaxSubsetsSearched, joins - 1);
}

}  // namespace

bool JoinedSearch::Joinable(const Guarantee& g) {
  return g.p == g.t && g.t >= 3 && g.k >= g.t && g.v - 1 > g.k && SearchableDirectly(g);
}

JoinedSearch::JoinedSearch(const Guarantee& g, std::uint64_t seed, int joins)
    : g_(g),
      footNumbers_(g.v - 1),
      without_(std::make_unique<WheelSearch>(Guarantee{g.v - 1, g.k, g.t, g.t}, seed + 1, kMaxSubsetsSearched, joins - 1)),
      polisher_(g, {}, seed + 3) {
  throughs_.push_back(ThroughSearch(g, g.v - 1, seed + 2, joins));
}

JoinedSearch::JoinedSearch(const Guarantee& g, std::vector<PointSet> foot, int footNumbers, std::uint64_t seed, int joins)
    : g_(g), footNumbers_(footNumbers), foot_(std::move(foot)), polisher_(g, {}, seed + 3) {
  for (int below = footNumbers; below < g.v; ++below)
    throughs_.push_back(ThroughSearch(g, below, seed + 4 + static_cast<std::uint64_t>(below), joins));
}

JoinedSearch::~JoinedSearch() = default;

const std::vector<PointSet>& JoinedSearch::Foot() const { return without_ ? without_->Best() : foot_; }

void JoinedSearch::Start() {
  if (without_) without_->GreedySize();
  for (auto& through : throughs_) through->GreedySize();
  JoinIfSmaller();
}

void JoinedSearch::JoinIfSmaller() {
  std::vector<std::size_t> sizes{Foot().size()};
  for (const auto& through : throughs_) sizes.push_back(through->BestSize());
  for (std::size_t size : sizes)
    if (size == 0) return;
  if (sizes == joinedSizes_) return;
  joinedSizes_ = sizes;
  std::vector<PointSet> joined = Foot();
  for (std::size_t i = 0; i < throughs_.size(); ++i)
    for (PointSet s : throughs_[i]->Best()) {
      s.Add(footNumbers_ + static_cast<int>(i));
      joined.push_back(s);
    }
  const std::size_t aim = polisher_.Best().empty() ? SIZE_MAX : polisher_.Best().size();
  polisher_.Load(joined);
  polisher_.AimBelow(aim);
}

WheelSearch* JoinedSearch::NextThrough() {
  for (std::size_t tried = 0; tried < throughs_.size(); ++tried) {
    WheelSearch* through = throughs_[nextThrough_++ % throughs_.size()].get();
    if (!through->Finished()) return through;
  }
  return nullptr;
}

void JoinedSearch::Run(std::uint64_t moves, std::uint64_t floor) {
  const std::uint64_t cycle = kWithoutTurns + kThroughTurns + kPolishTurns;
  const std::uint64_t place = turns_++ % cycle;
  WheelSearch* part = nullptr;
  if (place < kWithoutTurns && without_)
    part = without_.get();
  else if (place < kWithoutTurns + kThroughTurns)
    part = NextThrough();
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
