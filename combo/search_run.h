#pragma once
// Runs a wheel search against a time budget, polling a stop request between turns, so that the
// search ends on time or at Esc with the best wheel found so far.
#include <cstdint>
#include <functional>

#include "combo/wheel_search.h"

namespace numora::combo {

struct SearchProgress {
  std::size_t bestSize = 0;
  std::uint64_t lowerBound = 0;
  double secondsLeft = 0;
};

enum class SearchEnd { kTimeUp, kStopped, kSmallest, kWorkDone };

struct SearchBudget {
  double seconds = 10;
  std::uint64_t moves = 0;  // when above 0, a fixed amount of work instead of the time
};

// `now` gives seconds on any steady scale; `stop` and `progress` may be empty.
SearchEnd RunSearch(WheelSearch& search, const SearchBudget& budget,
                    const std::function<double()>& now, const std::function<bool()>& stop,
                    const std::function<void(const SearchProgress&)>& progress);

}  // namespace numora::combo
