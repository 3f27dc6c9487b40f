#pragma once
// The list of the top-ranked dry spells, and the pieces of it that the screen and the printed
// list both build.
#include <string>

#include "dryspell/dryspell.h"

namespace numora {

// The percent scale: 10 to 100, each as its number text followed by a blank.
std::string PercentScale();

// The 50 columns of the list's bars: `atFive` at every fifth, `between` elsewhere.
std::string ListFrameRun(char between, char atFive);

// The length of a bar for a percent: half of it, any remainder dropped.
int BarLength(long percent);

// Ranks the numbers and draws the list of the top-ranked dry spells.
void DrawTopList(DrySpellRun& run);

}  // namespace numora
