#pragma once
// The reveal effects only the introduction uses, on the step structure of the shared ones
// (common/reveal.h): a step count, one step applied to a screen, a pause per step and a run
// that pauses after every step. Cells that are 0 in both bytes of the page are never copied.
// The show numbers its 18 effects; ShowEffect names either kind.
#include <array>
#include <cstdint>
#include <variant>

#include "common/reveal.h"

namespace numora {

enum class IntroEffect {
  kHorizontalBlinds,    // 1: bands of five rows, middle row first, then one row more each side
  kVerticalBlinds,      // 2: bands of ten columns, middle column first, six passes
  kBlockMosaic,         // 3: pieces of 2, 5 and 7 cells in three passes, then the whole page
  kVerticalSlideIn,     // 4: the halves slide in from the top and the bottom edge, then the page
  kDiagonalWipe,        // 7: each row starts three steps after the row above; 152 steps
  kGrowingBox,          // 8: a rectangle from the centre, one row and four columns more a side
  kClosingFrame,        // 9: a frame of whole rows and three-column pieces closing in; 13 steps
  kBottomToTopWipe,     // 11: one whole row per step, row 25 up to row 1
  kSinglePassDissolve,  // 12: the dissolve table with all its mirrored places in one pass
  kScatteredDissolve,   // 14: the 2000 cells in a fixed scrambled order
  kRowsClosingIn,       // 15: rows 1 and 25, 2 and 24, ... to row 13
  kColumnsOpening,      // 16: columns 40 and 41, 39 and 42, ... out to 1 and 80
  kColumnsClosingIn,    // 17 and 18: columns 1 and 80, 2 and 79, ... to 40 and 41
};

// Table entries of the single-pass dissolve per step: each puts four cells on the screen, as
// many cells a step as the shared dissolve shows.
inline constexpr int kSinglePassEntriesPerStep = kDissolveCellsPerStep / 4;
// Cells of the scattered dissolve between two pauses: a pause per cell would cost more in
// sleeping and presenting than the effect is meant to last.
inline constexpr int kScatteredCellsPerStep = kDissolveCellsPerStep;

int RevealStepCount(IntroEffect effect);

// Applies step `step` (1 to RevealStepCount) of the effect to `screen`.
// Pre: steps 1 to step - 1 have been applied to it (the vertical slide moves rows it copied).
void RevealStep(IntroEffect effect, int step, const OffScreenPage& page, ScreenCells screen);

// Every step at once, without pauses.
void RevealAll(IntroEffect effect, const OffScreenPage& page, ScreenCells screen);

// The pause after each step: as for the shared effects, the effect's whole length for this
// delay spread over its steps.
double RevealPause(IntroEffect effect, int delay);

// Copies the page onto page 0 of video memory step by step, pausing after each step.
void Reveal(IntroEffect effect, Context& ctx, const OffScreenPage& page, int delay);

// The scattered dissolve's order of all 2000 cells (indices row x 80 + column, from 0).
const std::array<std::uint16_t, kColumns * kRows>& ScatteredOrder();

// --- The show's effects by number ---

inline constexpr int kShowEffectCount = 18;
using ShowEffect = std::variant<RevealEffect, IntroEffect>;

// Effect `number` (1 to 18) of the show.
ShowEffect ShowEffectNumbered(int number);
int RevealStepCount(ShowEffect effect);
void RevealStep(ShowEffect effect, int step, const OffScreenPage& page, ScreenCells screen);
void RevealAll(ShowEffect effect, const OffScreenPage& page, ScreenCells screen);
double RevealPause(ShowEffect effect, int delay);
void Reveal(ShowEffect effect, Context& ctx, const OffScreenPage& page, int delay);

}  // namespace numora
