#include "intro/intro_reveal.h"

#include <algorithm>
#include <utility>

namespace numora {

namespace {

constexpr int kScreenCells = kColumns * kRows;
constexpr int kMiddleRow = (kRows + 1) / 2;  // 13
constexpr int kHalf = kColumns / 2;          // 40

// Copies columns first to last of page row `pageRow` onto screen row `screenRow`, leaving out
// the transparent cells. Columns outside the screen are skipped.
void CopySpan(const OffScreenPage& page, ScreenCells screen, int pageRow, int screenRow, int first, int last) {
  first = std::max(first, 1);
  last = std::min(last, kColumns);
  for (int column = first; column <= last; ++column) {
    CopyPageCell(page, screen, (pageRow - 1) * kColumns + column - 1, (screenRow - 1) * kColumns + column - 1);
  }
}

void CopyRow(const OffScreenPage& page, ScreenCells screen, int row) { CopySpan(page, screen, row, row, 1, kColumns); }

void CopyCell(const OffScreenPage& page, ScreenCells screen, int index) { CopyPageCell(page, screen, index, index); }

// A whole column in place is exactly the shared left-to-right wipe's step of that number.
void CopyColumn(const OffScreenPage& page, ScreenCells screen, int column) {
  if (column >= 1 && column <= kColumns) RevealStep(RevealEffect::kWipeLeftToRight, column, page, screen);
}

void CopyRectangle(const OffScreenPage& page, ScreenCells screen, int top, int left, int bottom, int right) {
  for (int row = std::max(top, 1); row <= std::min(bottom, kRows); ++row) CopySpan(page, screen, row, row, left, right);
}

void CopyPage(const OffScreenPage& page, ScreenCells screen) { CopyRectangle(page, screen, 1, 1, kRows, kColumns); }

// Effect 1: the middle rows of the five bands, then one row further out each step.
void HorizontalBlindsStep(int step, const OffScreenPage& page, ScreenCells screen) {
  const int offset = step - 1;
  for (int middle = 3; middle <= kRows; middle += 5) {
    CopyRow(page, screen, middle - offset);
    if (offset > 0) CopyRow(page, screen, middle + offset);
  }
}

// Effect 2: the middle columns of the eight bands (6, 16, ..., 76), then one column further
// out each pass; the sixth pass reaches each band's first column.
void VerticalBlindsStep(int step, const OffScreenPage& page, ScreenCells screen) {
  const int offset = step - 1;
  for (int middle = 6; middle <= kColumns; middle += 10) {
    CopyColumn(page, screen, middle - offset);
    if (offset > 0) CopyColumn(page, screen, middle + offset);
  }
}

// Pieces of `length` cells starting at column `first`, `first` + 10, ... on one row, none past
// `lastColumn`.
void CopyPieces(const OffScreenPage& page, ScreenCells screen, int row, int first, int length, int lastColumn) {
  for (int start = first; start <= lastColumn; start += 10) {
    CopySpan(page, screen, row, row, start, std::min(start + length - 1, lastColumn));
  }
}

// Effect 3: pieces of 2 and 5 cells on rows 2, 5, ..., 23, pieces of 7 cells on every row but
// 1, 4, ..., 25, then the whole page.
void BlockMosaicStep(int step, const OffScreenPage& page, ScreenCells screen) {
  if (step == 4) return CopyPage(page, screen);
  for (int row = 1; row <= kRows; ++row) {
    const bool everyThird = row % 3 == 2;
    if (step == 1 && everyThird) CopyPieces(page, screen, row, 7, 2, kColumns);
    if (step == 2 && everyThird) CopyPieces(page, screen, row, 6, 5, kColumns - 1);
    if (step == 3 && row % 3 != 1) CopyPieces(page, screen, row, 5, 7, kColumns);
  }
}

// Effect 4: at step k screen rows 1 to k show page rows 14 - k to 13 and screen rows 26 - k to
// 25 show page rows 14 to 13 + k; the thirteenth step copies the page.
void VerticalSlideInStep(int step, const OffScreenPage& page, ScreenCells screen) {
  if (step == kMiddleRow) return CopyPage(page, screen);
  for (int i = 1; i <= step; ++i) {
    CopySpan(page, screen, kMiddleRow - step + i, i, 1, kColumns);
    CopySpan(page, screen, kMiddleRow + i, kRows - step + i, 1, kColumns);
  }
}

// Effect 7: row r takes column p - 3 (r - 1) at step p.
constexpr int kDiagonalLag = kColumns / kRows;  // 3
void DiagonalWipeStep(int step, const OffScreenPage& page, ScreenCells screen) {
  for (int row = 1; row <= kRows; ++row) {
    const int column = step - kDiagonalLag * (row - 1);
    CopySpan(page, screen, row, row, column, column);
  }
}

// Effect 8: rows 12 - s + 1 to 13 + s - 1 by columns 40 - 4 (s - 1) to 41 + 4 (s - 1), the
// eleventh step the whole page.
void GrowingBoxStep(int step, const OffScreenPage& page, ScreenCells screen) {
  if (step == 11) return CopyPage(page, screen);
  const int grow = step - 1;
  CopyRectangle(page, screen, kMiddleRow - 1 - grow, kHalf - 4 * grow, kMiddleRow + grow, kHalf + 1 + 4 * grow);
}

// Effect 9: rows k and 26 - k whole, and between them columns 3k - 2 to 3k and 81 - 3k to
// 83 - 3k.
void ClosingFrameStep(int step, const OffScreenPage& page, ScreenCells screen) {
  CopyRow(page, screen, step);
  CopyRow(page, screen, kRows + 1 - step);
  for (int row = step + 1; row <= kRows - step; ++row) {
    CopySpan(page, screen, row, row, 3 * step - 2, 3 * step);
    CopySpan(page, screen, row, row, kColumns + 1 - 3 * step, kColumns + 3 - 3 * step);
  }
}

// Effect 11: row 26 - step, from its last column to its first.
void BottomToTopWipeStep(int step, const OffScreenPage& page, ScreenCells screen) {
  const int row = kRows + 1 - step;
  for (int column = kColumns; column >= 1; --column) CopySpan(page, screen, row, row, column, column);
}

// Effect 12: each entry of the dissolve table puts its cell in all four places the shared
// dissolve gives it in its four passes: as it is, through the centre, in the right half, and
// that through the centre.
void SinglePassDissolveStep(int step, const OffScreenPage& page, ScreenCells screen) {
  const auto& table = DissolveTable();
  const int first = (step - 1) * kSinglePassEntriesPerStep;
  const int last = std::min(first + kSinglePassEntriesPerStep, kDissolveTableSize);
  for (int i = first; i < last; ++i) {
    const int cell = table[static_cast<std::size_t>(i)];
    for (const int place : {cell, kScreenCells - 1 - cell, cell + kHalf, kScreenCells - 1 - (cell + kHalf)}) {
      CopyCell(page, screen, place);
    }
  }
}

void ScatteredDissolveStep(int step, const OffScreenPage& page, ScreenCells screen) {
  const auto& order = ScatteredOrder();
  const int first = (step - 1) * kScatteredCellsPerStep;
  const int last = std::min(first + kScatteredCellsPerStep, kScreenCells);
  for (int i = first; i < last; ++i) CopyCell(page, screen, order[static_cast<std::size_t>(i)]);
}

// Cell index (from 0) of row, column (from 1).
constexpr std::uint16_t CellAt(int row, int column) { return static_cast<std::uint16_t>((row - 1) * kColumns + column - 1); }

// The scattered order opens with these cells; the rest follow shuffled (Fisher-Yates driven by
// xorshift32 from a fixed seed), so every run shows the same order.
constexpr std::array<std::uint16_t, 5> kScatteredStart = {CellAt(20, 30), CellAt(1, 29), CellAt(20, 2), CellAt(25, 4),
                                                          CellAt(22, 63)};

constexpr std::array<std::uint16_t, kScreenCells> MakeScatteredOrder() {
  std::array<std::uint16_t, kScreenCells> order{};
  for (int i = 0; i < kScreenCells; ++i) order[i] = static_cast<std::uint16_t>(i);
  for (std::size_t i = 0; i < kScatteredStart.size(); ++i) {
    std::size_t j = i;
    while (order[j] != kScatteredStart[i]) ++j;
    std::swap(order[i], order[j]);
  }
  ScatterCells(order, kScatteredStart.size(), 0x9E3779B9u);
  return order;
}

constexpr std::array<std::uint16_t, kScreenCells> kScatteredOrder = MakeScatteredOrder();

static_assert(CoversEveryCellOnce(kScatteredOrder), "the scattered dissolve must copy every cell exactly once");

}  // namespace

const std::array<std::uint16_t, kColumns * kRows>& ScatteredOrder() { return kScatteredOrder; }

int RevealStepCount(IntroEffect effect) {
  switch (effect) {
    case IntroEffect::kHorizontalBlinds: return 3;
    case IntroEffect::kVerticalBlinds: return 6;
    case IntroEffect::kBlockMosaic: return 4;
    case IntroEffect::kVerticalSlideIn: return kMiddleRow;
    case IntroEffect::kDiagonalWipe: return kColumns + kDiagonalLag * (kRows - 1);  // 152
    case IntroEffect::kGrowingBox: return 11;
    case IntroEffect::kClosingFrame:
    case IntroEffect::kRowsClosingIn: return kMiddleRow;
    case IntroEffect::kBottomToTopWipe: return kRows;
    case IntroEffect::kSinglePassDissolve:
      return (kDissolveTableSize + kSinglePassEntriesPerStep - 1) / kSinglePassEntriesPerStep;
    case IntroEffect::kScatteredDissolve: return (kScreenCells + kScatteredCellsPerStep - 1) / kScatteredCellsPerStep;
    case IntroEffect::kColumnsOpening:
    case IntroEffect::kColumnsClosingIn: return kHalf;
  }
  return 0;
}

void RevealStep(IntroEffect effect, int step, const OffScreenPage& page, ScreenCells screen) {
  if (step < 1 || step > RevealStepCount(effect)) return;
  switch (effect) {
    case IntroEffect::kHorizontalBlinds: HorizontalBlindsStep(step, page, screen); break;
    case IntroEffect::kVerticalBlinds: VerticalBlindsStep(step, page, screen); break;
    case IntroEffect::kBlockMosaic: BlockMosaicStep(step, page, screen); break;
    case IntroEffect::kVerticalSlideIn: VerticalSlideInStep(step, page, screen); break;
    case IntroEffect::kDiagonalWipe: DiagonalWipeStep(step, page, screen); break;
    case IntroEffect::kGrowingBox: GrowingBoxStep(step, page, screen); break;
    case IntroEffect::kClosingFrame: ClosingFrameStep(step, page, screen); break;
    case IntroEffect::kBottomToTopWipe: BottomToTopWipeStep(step, page, screen); break;
    case IntroEffect::kSinglePassDissolve: SinglePassDissolveStep(step, page, screen); break;
    case IntroEffect::kScatteredDissolve: ScatteredDissolveStep(step, page, screen); break;
    case IntroEffect::kRowsClosingIn:
      CopyRow(page, screen, step);
      CopyRow(page, screen, kRows + 1 - step);
      break;
    case IntroEffect::kColumnsOpening:
      CopyColumn(page, screen, kHalf + 1 - step);
      CopyColumn(page, screen, kHalf + step);
      break;
    case IntroEffect::kColumnsClosingIn:
      CopyColumn(page, screen, step);
      CopyColumn(page, screen, kColumns + 1 - step);
      break;
  }
}

void RevealAll(IntroEffect effect, const OffScreenPage& page, ScreenCells screen) {
  const int steps = RevealStepCount(effect);
  for (int step = 1; step <= steps; ++step) RevealStep(effect, step, page, screen);
}

double RevealPause(IntroEffect effect, int delay) {
  if (delay <= 0) return 0.0;
  return delay * kRevealSecondsPerDelay / RevealStepCount(effect);
}

void Reveal(IntroEffect effect, Context& ctx, const OffScreenPage& page, int delay) {
  const int steps = RevealStepCount(effect);
  const double pause = RevealPause(effect, delay);
  for (int step = 1; step <= steps; ++step) {
    RevealStep(effect, step, page, PageZero(ctx));
    ctx.clock.Pause(pause);
  }
}

// --- The show's effects by number ---

ShowEffect ShowEffectNumbered(int number) {
  switch (number) {
    case 1: return IntroEffect::kHorizontalBlinds;
    case 2: return IntroEffect::kVerticalBlinds;
    case 3: return IntroEffect::kBlockMosaic;
    case 4: return IntroEffect::kVerticalSlideIn;
    case 5: return RevealEffect::kSlideIn;
    case 6: return RevealEffect::kSplitOpen;
    case 7: return IntroEffect::kDiagonalWipe;
    case 8: return IntroEffect::kGrowingBox;
    case 9: return IntroEffect::kClosingFrame;
    case 10: return RevealEffect::kWipeRightToLeft;
    case 11: return IntroEffect::kBottomToTopWipe;
    case 12: return IntroEffect::kSinglePassDissolve;
    case 13: return RevealEffect::kDissolve;
    case 14: return IntroEffect::kScatteredDissolve;
    case 15: return IntroEffect::kRowsClosingIn;
    case 16: return IntroEffect::kColumnsOpening;
    default: return IntroEffect::kColumnsClosingIn;  // 17, and 18 is the same effect
  }
}

int RevealStepCount(ShowEffect effect) {
  return std::visit([](auto named) { return RevealStepCount(named); }, effect);
}

void RevealStep(ShowEffect effect, int step, const OffScreenPage& page, ScreenCells screen) {
  std::visit([&](auto named) { RevealStep(named, step, page, screen); }, effect);
}

void RevealAll(ShowEffect effect, const OffScreenPage& page, ScreenCells screen) {
  std::visit([&](auto named) { RevealAll(named, page, screen); }, effect);
}

double RevealPause(ShowEffect effect, int delay) {
  return std::visit([&](auto named) { return RevealPause(named, delay); }, effect);
}

void Reveal(ShowEffect effect, Context& ctx, const OffScreenPage& page, int delay) {
  std::visit([&](auto named) { Reveal(named, ctx, page, delay); }, effect);
}

}  // namespace numora
