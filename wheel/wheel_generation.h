#pragma once
// The wheel generation: the sets bought are the combinations of the pool at the lexicographic
// positions d, 2d, 3d, ... (d the interval), each completed with the key numbers and sorted.
// Each selected combination is computed straight from its position in the combinatorial number
// system, so the cost grows with the sets bought, never with the number of combinations, and
// the memory is a few small tables.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/dos_files.h"

namespace numora {

inline constexpr int kWheelLargestSet = 7;
inline constexpr int kWheelLargestPool = 80;

// What a generation combines, as the amount screen hands it over.
struct WheelPlan {
  long setSize = 0;              // S
  std::vector<int> pool;         // ascending
  int keyCount = 0;              // K key fields asked for
  std::array<int, 4> keys{};     // entry order; 0 is a blank key
  double amount = 0;             // A, may have a fraction

  int FreeCount() const { return static_cast<int>(setSize) - keyCount; }  // k
  // T = C(P, k), exact.
  std::uint64_t Combinations() const;
  // Whether the plan can be generated: 1 to 7 free numbers from a pool of at most 80, a set of
  // at most 7 and an amount from 1 to T.
  bool Valid() const;
};

// d = T div A', A' the amount rounded half to even; one set wanted takes the middle one.
std::uint64_t SelectionInterval(std::uint64_t combinations, double amount);

// The combination at 1-based lexicographic `rank` of k positions out of 1..P, ascending.
// Pre: 1 <= rank <= C(P, k), 1 <= k <= 7, P <= 80.
void UnrankCombination(int poolCount, int chosen, std::uint64_t rank, std::span<int> positions);

// One generation, selection by selection.
class WheelGeneration {
 public:
  // Pre: plan.Valid().
  explicit WheelGeneration(const WheelPlan& plan);

  std::uint64_t Combinations() const { return combinations_; }
  std::uint64_t Interval() const { return interval_; }
  std::uint64_t Selected() const { return selected_; }
  // The three head lines of the list file.
  std::string HeadBytes() const;

  // The next selected combination; false when the combinations have run out.
  bool NextSelection();
  // Completes the latest selection with the key numbers and sorts it; false when it repeats
  // the set before it, which is then not written.
  bool BuildSet();
  // The latest set, S numbers ascending, blank keys as leading zeros.
  std::span<const int> Set() const { return std::span<const int>(set_.data(), setSize_); }
  // The amount has been bought (a fractional amount never is: it runs until the end).
  bool AllBought() const { return static_cast<double>(generated_) == plan_.amount; }

 private:
  WheelPlan plan_;
  int free_ = 0;
  std::size_t setSize_ = 0;
  std::uint64_t combinations_ = 0;
  std::uint64_t interval_ = 0;
  std::uint64_t selected_ = 0;
  std::uint64_t generated_ = 0;
  std::array<int, kWheelLargestSet> positions_{};
  std::array<int, kWheelLargestSet> set_{};
  std::array<int, kWheelLargestSet> previous_{};
  bool havePrevious_ = false;
};

// The whole list file a generation writes when it runs to its end.
std::string WheelListBytes(const WheelPlan& plan);
// Generates the list into "DRW-SIX.DAT" without a screen; a dos_error code. The old list stays
// when it fails.
int WriteWheelList(const WheelPlan& plan, const DosFiles& files);

}  // namespace numora
