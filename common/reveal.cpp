/*
 * Brings an off-screen page onto the screen in numbered steps, where the chosen effect decides
 * which cells a step copies or moves. Reveal runs RevealStep from 1 to RevealStepCount on page 0
 * of video memory and pauses after each step, while RevealAll applies the same steps to the cells
 * it is given without a clock. Steps must run in ascending order, since the split shifts what the
 * previous step left behind. The dissolve takes its cell order from tables built at compile time.
 */
#include "common/reveal.h"

#include <algorithm>
#include <cstring>

namespace numora {

namespace {

constexpr int kScreenCells = kColumns * kRows;
constexpr int kHalf = kColumns / 2;          // 40
constexpr int kQuarterRows = (kRows + 1) / 2;  // 13: the middle row belongs to both halves
constexpr int kMiddleRow = kQuarterRows - 1;   // row 13, from 0

// Copies page column `from` onto screen column `to` (both from 1) in every row.
void CopyColumn(const OffScreenPage& page, ScreenCells screen, int from, int to) {
  for (int row = 0; row < kRows; ++row) CopyPageCell(page, screen, row * kColumns + from - 1, row * kColumns + to - 1);
}

// Moves `count` cells of a row from column `from` to column `to` (both from 1).
void MoveCells(ScreenCells screen, int row, int from, int to, int count) {
  if (count <= 0) return;
  std::uint8_t* line = screen.data() + static_cast<std::size_t>(row) * kColumns * 2;
  // A cell is two bytes, character then attribute. Source and target lie one column apart and can
  // overlap, which memmove allows and memcpy does not.
  std::memmove(line + (to - 1) * 2, line + (from - 1) * 2, static_cast<std::size_t>(count) * 2);
}

// Shifts both old halves outwards before the page fills the two columns at the gap. Step 1 moves
// columns 2-40 to 1-39 and 41-79 to 42-80, then shows page columns 40 and 41; copying first would
// let the shift carry the new columns along.
void SplitOpenStep(int step, const OffScreenPage& page, ScreenCells screen) {
  const int moving = kHalf - step;  // cells left in each old half after this step
  for (int row = 0; row < kRows; ++row) {
    MoveCells(screen, row, 2, 1, moving);
    MoveCells(screen, row, kHalf + step, kHalf + step + 1, moving);
  }
  CopyColumn(page, screen, kHalf + 1 - step, kHalf + 1 - step);
  CopyColumn(page, screen, kHalf + step, kHalf + step);
}

// Draws the visible part of both halves afresh from the page. Step 1 puts page column 40 at screen
// column 1 and page column 41 at column 80; at step 40 each column stands in its own place.
void SlideInStep(int step, const OffScreenPage& page, ScreenCells screen) {
  for (int j = 1; j <= step; ++j) {
    CopyColumn(page, screen, kHalf - step + j, j);
    CopyColumn(page, screen, kHalf + j, kColumns - step + j);
  }
}

void DissolveStep(int step, const OffScreenPage& page, ScreenCells screen) {
  const auto& order = DissolveOrder();
  const int first = (step - 1) * kDissolveCellsPerStep;
  // Step 1 takes entries 0 to 19 and step 100 entries 1980 to 1999; the limit matters once the
  // cells per step no longer divide 2000.
  const int last = std::min(first + kDissolveCellsPerStep, kScreenCells);
  for (int i = first; i < last; ++i) CopyPageCell(page, screen, order[i], order[i]);
}

// A fixed scattered permutation of the quarter.
constexpr std::array<std::uint16_t, kDissolveTableSize> MakeDissolveTable() {
  std::array<std::uint16_t, kDissolveTableSize> table{};
  for (int i = 0; i < kDissolveTableSize; ++i) {
    // Turns an index in the 40-wide quarter into one on the 80-wide screen: 41 becomes 1 x 80 + 1
    // = 81.
    table[i] = static_cast<std::uint16_t>((i / kHalf) * kColumns + i % kHalf);
  }
  // The seed must not be 0, because xorshift would then stay at 0.
  ScatterCells(table, 0, 0x2545F491u);
  return table;
}

constexpr std::array<std::uint16_t, kDissolveTableSize> kDissolveTable = MakeDissolveTable();

// Fills 520 + 520 + 480 + 480 = 2000 entries. Cell 960, the start of the middle row, mirrors to
// 1999 - 960 = 1039, its end, so a third pass over that row would repeat cells and overrun the
// array.
constexpr std::array<std::uint16_t, kScreenCells> MakeDissolveOrder() {
  std::array<std::uint16_t, kScreenCells> order{};
  constexpr int kLast = kScreenCells - 1;
  int n = 0;
  for (const std::uint16_t cell : kDissolveTable) order[n++] = cell;
  for (const std::uint16_t cell : kDissolveTable) order[n++] = static_cast<std::uint16_t>(kLast - cell);
  for (const std::uint16_t cell : kDissolveTable) {
    if (cell / kColumns != kMiddleRow) order[n++] = static_cast<std::uint16_t>(cell + kHalf);
  }
  for (const std::uint16_t cell : kDissolveTable) {
    if (cell / kColumns != kMiddleRow) order[n++] = static_cast<std::uint16_t>(kLast - (cell + kHalf));
  }
  return order;
}

constexpr std::array<std::uint16_t, kScreenCells> kDissolveOrder = MakeDissolveOrder();

static_assert(CoversEveryCellOnce(kDissolveOrder), "the dissolve must copy every cell exactly once");

}  // namespace

ScreenCells PageZero(Context& ctx) { return ScreenCells(ctx.video().Page(0), kScreenBytes); }

const std::array<std::uint16_t, kDissolveTableSize>& DissolveTable() { return kDissolveTable; }

const std::array<std::uint16_t, kColumns * kRows>& DissolveOrder() { return kDissolveOrder; }

int RevealStepCount(RevealEffect effect) {
  switch (effect) {
    case RevealEffect::kSplitOpen:
    case RevealEffect::kSlideIn: return kHalf;
    case RevealEffect::kWipeLeftToRight:
    case RevealEffect::kWipeRightToLeft: return kColumns;
    case RevealEffect::kDissolve: return (kScreenCells + kDissolveCellsPerStep - 1) / kDissolveCellsPerStep;
  }
  return 0;
}

void RevealStep(RevealEffect effect, int step, const OffScreenPage& page, ScreenCells screen) {
  // Also keeps DissolveStep's indices inside the order table.
  if (step < 1 || step > RevealStepCount(effect)) return;
  switch (effect) {
    case RevealEffect::kSplitOpen: SplitOpenStep(step, page, screen); break;
    case RevealEffect::kSlideIn: SlideInStep(step, page, screen); break;
    case RevealEffect::kWipeLeftToRight: CopyColumn(page, screen, step, step); break;
    case RevealEffect::kWipeRightToLeft: CopyColumn(page, screen, kColumns + 1 - step, kColumns + 1 - step); break;
    case RevealEffect::kDissolve: DissolveStep(step, page, screen); break;
  }
}

void RevealAll(RevealEffect effect, const OffScreenPage& page, ScreenCells screen) {
  const int steps = RevealStepCount(effect);
  for (int step = 1; step <= steps; ++step) RevealStep(effect, step, page, screen);
}

// At delay 800 an effect lasts 0.48 seconds: 0.012 a step for the split's 40 steps, 0.006 for a
// wipe's 80.
double RevealPause(RevealEffect effect, int delay) {
  if (delay <= 0) return 0.0;
  return delay * kRevealSecondsPerDelay / RevealStepCount(effect);
}

void Reveal(RevealEffect effect, Context& ctx, const OffScreenPage& page, int delay) {
  const int steps = RevealStepCount(effect);
  const double pause = RevealPause(effect, delay);
  for (int step = 1; step <= steps; ++step) {
    RevealStep(effect, step, page, PageZero(ctx));
    ctx.clock.Pause(pause);
  }
}

void RevealSplitOpen(Context& ctx, const OffScreenPage& page, int delay) {
  Reveal(RevealEffect::kSplitOpen, ctx, page, delay);
}

void RevealSlideIn(Context& ctx, const OffScreenPage& page, int delay) {
  Reveal(RevealEffect::kSlideIn, ctx, page, delay);
}

void RevealWipeLeftToRight(Context& ctx, const OffScreenPage& page, int delay) {
  Reveal(RevealEffect::kWipeLeftToRight, ctx, page, delay);
}

void RevealWipeRightToLeft(Context& ctx, const OffScreenPage& page, int delay) {
  Reveal(RevealEffect::kWipeRightToLeft, ctx, page, delay);
}

void RevealDissolve(Context& ctx, const OffScreenPage& page, int delay) {
  Reveal(RevealEffect::kDissolve, ctx, page, delay);
}

}  // namespace numora
