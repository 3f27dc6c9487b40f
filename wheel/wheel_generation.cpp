// The wheel generation by unranking.
#include "wheel/wheel_generation.h"

#include <algorithm>

#include "common/binomial.h"
#include "common/number_text.h"
#include "common/wheel_list.h"

namespace numora {

namespace {

// C(n, m) for n up to 80 and m up to 7, all inside 64 bits (C(80, 7) is about 3.2e9).
struct BinomialTable {
  // Entries with m above n stay 0, and the sum for m == n relies on that when it reads value[n -
  // 1][n].
  std::array<std::array<std::uint64_t, kWheelLargestSet + 1>, kWheelLargestPool + 1> value{};
  // Pascal's triangle, built from the row above: C(5, 2) = C(4, 1) + C(4, 2) = 4 + 6 = 10. For n =
  // 0 the inner loop does not run, so no row before the first is read.
  constexpr BinomialTable() {
    for (int n = 0; n <= kWheelLargestPool; ++n) {
      value[n][0] = 1;
      for (int m = 1; m <= kWheelLargestSet && m <= n; ++m) value[n][m] = value[n - 1][m - 1] + value[n - 1][m];
    }
  }
};
constexpr BinomialTable kBinomials;

}  // namespace

std::uint64_t WheelPlan::Combinations() const {
  return Binomial(static_cast<long>(pool.size()), FreeCount());
}

bool WheelPlan::Valid() const {
  const int k = FreeCount();
  if (k < 1 || k > kWheelLargestSet || setSize > kWheelLargestSet || keyCount < 0 || keyCount > 4) return false;
  if (pool.size() > static_cast<std::size_t>(kWheelLargestPool) || pool.size() < static_cast<std::size_t>(k))
    return false;
  return amount >= 1 && amount <= static_cast<double>(Combinations());
}

// With 210 combinations an amount of 10 gives 210 / 10 = 21. An amount of 1 gives 210 itself,
// which would pick the last combination, so it becomes 210 / 2 + 1 = 106. Rounding below 1 is
// lifted to 1 to keep the divisor above zero.
std::uint64_t SelectionInterval(std::uint64_t combinations, double amount) {
  const long rounded = std::max(1L, RoundHalfEven(amount));
  std::uint64_t interval = combinations / static_cast<std::uint64_t>(rounded);
  if (interval == combinations) interval = combinations / 2 + 1;
  // An amount above the number of combinations divides to 0; an interval of 0 would make
  // NextSelection divide its way to no end.
  return std::max<std::uint64_t>(interval, 1);
}

// Skips whole blocks of combinations that share a number at place j. For 3 out of 5 and rank 5,
// rest is 4: C(4, 2) = 6 exceeds it, so 1 is taken; C(3, 1) = 3 is skipped, leaving 1, and C(2, 1)
// = 2 exceeds that, so 3 is taken; then 4 is skipped and 5 is taken. The result is 1, 3, 5.
void UnrankCombination(int poolCount, int chosen, std::uint64_t rank, std::span<int> positions) {
  std::uint64_t rest = rank - 1;  // combinations before the one wanted
  int next = 1;
  for (int j = 0; j < chosen; ++j) {
    // The combinations that keep `next` at place j choose the remaining places above it.
    for (;;) {
      const std::uint64_t with = kBinomials.value[poolCount - next][chosen - j - 1];
      if (rest < with) break;
      rest -= with;
      ++next;
    }
    positions[j] = next++;
  }
}

// The members are initialised in the order the class declares them, so combinations_ must stay
// declared before interval_, which is computed from it.
WheelGeneration::WheelGeneration(const WheelPlan& plan)
    : plan_(plan),
      free_(plan.FreeCount()),
      setSize_(static_cast<std::size_t>(plan.setSize)),
      combinations_(plan.Combinations()),
      interval_(SelectionInterval(combinations_, plan.amount)) {}

std::string WheelGeneration::HeadBytes() const {
  return WheelListHeadBytes(plan_.amount, combinations_, plan_.setSize, plan_.pool, plan_.keyCount,
                            std::span<const int>(plan_.keys.data(), static_cast<std::size_t>(plan_.keyCount)));
}

// Dividing avoids the product (selected_ + 1) * interval_, which might overflow. With 210
// combinations and interval 21, the eleventh call compares 21 with 210 / 11 = 19 and stops.
bool WheelGeneration::NextSelection() {
  // The selections stand at d, 2d, ...; the one after the last that fits runs off the end.
  if (interval_ > combinations_ / (selected_ + 1)) return false;
  ++selected_;
  UnrankCombination(static_cast<int>(plan_.pool.size()), free_, selected_ * interval_, positions_);
  return true;
}

bool WheelGeneration::BuildSet() {
  // Positions count from 1, the pool's index from 0.
  for (int j = 0; j < free_; ++j) set_[j] = plan_.pool[positions_[j] - 1];
  for (std::size_t j = free_; j < setSize_; ++j) set_[j] = plan_.keys[j - free_];
  ++generated_;
  // Sorting moves blank keys, which are 0, to the front and makes the comparison with the previous
  // set independent of key order.
  std::sort(set_.begin(), set_.begin() + static_cast<std::ptrdiff_t>(setSize_));
  // Equal sets have equal texts: the same numbers in the same places.
  if (havePrevious_ && std::equal(set_.begin(), set_.begin() + static_cast<std::ptrdiff_t>(setSize_), previous_.begin()))
    return false;
  previous_ = set_;
  havePrevious_ = true;
  return true;
}

namespace {

// The interval is rounded down, so more selections may fit than were asked for: 10 combinations
// and an amount of 4 give interval 2 and five positions, and AllBought stops after the fourth.
template <typename Sink>
void RunToEnd(WheelGeneration& generation, Sink&& sink) {
  while (generation.NextSelection()) {
    if (!generation.BuildSet()) continue;
    sink(generation.Set());
    if (generation.AllBought()) break;
  }
}

}  // namespace

std::string WheelListBytes(const WheelPlan& plan) {
  WheelGeneration generation(plan);
  std::string bytes = generation.HeadBytes();
  std::string line;
  RunToEnd(generation, [&](std::span<const int> set) {
    line = WheelListSetLine(set);
    bytes += '"';
    bytes += line;
    bytes += "\"\r\n";
  });
  return bytes;
}

// The writer is opened first, so a file that cannot be opened returns its error before anything is
// generated. The head must go out before the sets.
int WriteWheelList(const WheelPlan& plan, const DosFiles& files) {
  int error = dos_error::kNone;
  WheelListWriter writer(files, &error);
  if (!writer.IsOpen()) return error;
  WheelGeneration generation(plan);
  writer.Head(generation.HeadBytes());
  RunToEnd(generation, [&](std::span<const int> set) { writer.Set(set); });
  return writer.Finish();
}

}  // namespace numora
