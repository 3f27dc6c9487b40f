#pragma once
// What the portfolio asks of each of its searches: run a while, aim below a size, and say how
// close it has come.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "combo/point_set.h"

namespace numora::combo {

class WheelEngine {
 public:
  virtual ~WheelEngine() = default;
  // Builds a first wheel.
  virtual void Start() = 0;
  // Runs this much work, counted in the portfolio's moves (kMovesPerTurn a turn): a search
  // moving single numbers makes one of its own for every two, a cover scans a hundred words for
  // each (kWorkPerMove, kWordsPerMove). Or less when the wheel reaches `floor` sets.
  virtual void Run(std::uint64_t work, std::uint64_t floor) = 0;
  // From now on the search looks for wheels smaller than `size` sets.
  virtual void AimBelow(std::size_t size) = 0;
  // The smallest wheel found so far (every set written out), or empty.
  virtual const std::vector<PointSet>& Best() const = 0;
  std::size_t BestSize() const { return Best().size(); }
  // The order of the group whose wheels the search keeps to (1: every wheel).
  virtual std::size_t GroupOrder() const = 0;
  // The fewest orbits of subsets left unmet at the present aim.
  virtual std::size_t FewestUnmet() const = 0;
};

}  // namespace numora::combo
