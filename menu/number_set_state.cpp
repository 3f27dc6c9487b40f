/*
 * Creates the random engine for the number-set features and uses it to draw different numbers in a
 * given range.
 */
#include "menu/number_set_state.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace numora {

DrawEngine SeededDrawEngine(Clock& clock) {
  const auto clockBits = std::bit_cast<std::uint64_t>(clock.SecondsSinceMidnight());
  std::random_device entropy;
  std::seed_seq seed{static_cast<std::uint32_t>(clockBits), static_cast<std::uint32_t>(clockBits >> 32),
                     entropy(), entropy()};
  return DrawEngine(seed);
}

std::vector<long> RandomDraw(DrawEngine& engine, int size, long highest) {
  std::uniform_int_distribution<long> number(1, highest);
  std::vector<long> draw;
  // A repeated number is discarded and drawn again, so the loop can end only if the range holds at
  // least as many numbers as asked for.
  while (static_cast<int>(draw.size()) < size) {
    const long candidate = number(engine);
    if (std::find(draw.begin(), draw.end(), candidate) == draw.end()) draw.push_back(candidate);
  }
  return draw;
}

}  // namespace numora
