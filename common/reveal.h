#pragma once
// Reveal effects: an off-screen page brought onto the screen step by step. A cell whose
// character and attribute are both 0 in the page is never copied, so a picture can leave parts
// of the screen as they are.
#include <array>
#include <cstdint>
#include <span>

#include "common/console.h"

namespace numora {

enum class RevealEffect { kSplitOpen, kSlideIn, kWipeLeftToRight, kWipeRightToLeft, kDissolve };

inline constexpr int kDissolveTableSize = 520;   // the top-left quarter, rows 1 to 13 by columns 1 to 40
inline constexpr int kDissolveCellsPerStep = 20;  // cells shown between two pauses
// Seconds a whole effect lasts per unit of its delay (about half a second at delay 800).
inline constexpr double kRevealSecondsPerDelay = 0.0006;

// --- Building blocks the introduction's own effects share ---

// Page 0 of video memory as cells.
ScreenCells PageZero(Context& ctx);

// Copies page cell `from` onto screen cell `to` (indices row x 80 + column, from 0) unless it is
// transparent (both bytes 0).
inline void CopyPageCell(const OffScreenPage& page, ScreenCells screen, int from, int to) {
  const std::uint8_t character = page.cells[static_cast<std::size_t>(from) * 2];
  const std::uint8_t attribute = page.cells[static_cast<std::size_t>(from) * 2 + 1];
  if (character == 0 && attribute == 0) return;
  screen[static_cast<std::size_t>(to) * 2] = character;
  screen[static_cast<std::size_t>(to) * 2 + 1] = attribute;
}

// Shuffles cells[first..] in place (Fisher-Yates driven by xorshift32 from `seed`), so a
// scattered order is the same in every run and every build.
template <std::size_t N>
constexpr void ScatterCells(std::array<std::uint16_t, N>& cells, std::size_t first, std::uint32_t seed) {
  std::uint32_t state = seed;
  for (std::size_t i = N - 1; i > first; --i) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    const std::size_t j = first + state % static_cast<std::uint32_t>(i - first + 1);
    const std::uint16_t held = cells[i];
    cells[i] = cells[j];
    cells[j] = held;
  }
}

// Whether an order of all 2000 cells names every cell exactly once.
constexpr bool CoversEveryCellOnce(const std::array<std::uint16_t, kColumns * kRows>& order) {
  std::array<bool, kColumns * kRows> seen{};
  for (const std::uint16_t cell : order) {
    if (cell >= kColumns * kRows || seen[cell]) return false;
    seen[cell] = true;
  }
  return true;
}

int RevealStepCount(RevealEffect effect);

// Applies step `step` (1 to RevealStepCount) of the effect to `screen`.
// Pre: steps 1 to step - 1 have been applied to it (the split and the slide move what is there).
void RevealStep(RevealEffect effect, int step, const OffScreenPage& page, ScreenCells screen);

// Every step at once, without pauses.
void RevealAll(RevealEffect effect, const OffScreenPage& page, ScreenCells screen);

// The pause after each step: the effect's whole length for this delay, spread over its steps.
double RevealPause(RevealEffect effect, int delay);

// Copies the page onto page 0 of video memory step by step, pausing after each step (the clock
// presents the screen at every pause).
void Reveal(RevealEffect effect, Context& ctx, const OffScreenPage& page, int delay);

// The split opens between columns 40 and 41: the old halves move apart while the page shows in
// a band that widens by a column each side; 40 steps.
void RevealSplitOpen(Context& ctx, const OffScreenPage& page, int delay);
// The two halves of the page slide in from the edges and meet in the middle; 40 steps.
void RevealSlideIn(Context& ctx, const OffScreenPage& page, int delay);
// One whole column per step, 1 to 80.
void RevealWipeLeftToRight(Context& ctx, const OffScreenPage& page, int delay);
// One whole column per step, 80 to 1.
void RevealWipeRightToLeft(Context& ctx, const OffScreenPage& page, int delay);
// Single cells in a fixed scattered order, kDissolveCellsPerStep a step.
void RevealDissolve(Context& ctx, const OffScreenPage& page, int delay);

// The scattered order of the top-left quarter's cells (cell indices row x 80 + column, from 0).
const std::array<std::uint16_t, kDissolveTableSize>& DissolveTable();
// All 2000 cells in dissolve order: the table as it is, mirrored through the screen's centre,
// moved to the right half, and that mirrored; the last two passes skip row 13, which the first
// two already cover.
const std::array<std::uint16_t, kColumns * kRows>& DissolveOrder();

}  // namespace numora
