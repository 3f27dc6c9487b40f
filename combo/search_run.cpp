#include "combo/search_run.h"

#include <algorithm>

namespace numora::combo {

SearchEnd RunSearch(WheelSearch& search, const SearchBudget& budget,
                    const std::function<double()>& now, const std::function<bool()>& stop,
                    const std::function<void(const SearchProgress&)>& progress) {
  const double start = now();
  const std::uint64_t movesAtStart = search.MovesDone();
  while (true) {
    const double left = std::max(0.0, budget.seconds - (now() - start));
    if (progress) progress({search.BestSize(), search.LowerBound(), left});
    if (search.Finished()) return SearchEnd::kSmallest;
    if (stop && stop()) return SearchEnd::kStopped;
    if (budget.moves > 0) {
      if (search.MovesDone() - movesAtStart >= budget.moves) return SearchEnd::kWorkDone;
    } else if (left <= 0) {
      return SearchEnd::kTimeUp;
    }
    search.Step(kMovesPerTurn);
  }
}

}  // namespace numora::combo
