#pragma once
// Pieces of the list of top-ranked dry spells that the screen and the printed list both build.
#include <string>

namespace numora {

// The percent scale: 10 to 100, each as its number text followed by a blank.
std::string PercentScale();

// The 50 columns of the list's bars: `atFive` at every fifth, `between` elsewhere.
std::string ListFrameRun(char between, char atFive);

// The length of a bar for a percent: half of it, any remainder dropped.
int BarLength(long percent);

}  // namespace numora
