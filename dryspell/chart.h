#pragma once
// Pieces of the chart of all dry spells that the screen and the printed chart both build.
#include <string>

namespace numora {

// Row 1 and row 24 of the chart: the multiples of 5 up to high + 4, each ending in column
// 13 + x (the column of number x), blank elsewhere; from column 1.
std::string ChartNumberLabels(long high);

// One character per number 1 to high: `atFive` at every multiple of 5, `between` elsewhere.
std::string FrameRun(long high, char between, char atFive);

}  // namespace numora
