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
