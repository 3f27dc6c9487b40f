#pragma once
// The chart of all dry spells, and the pieces of it that the screen and the printed chart
// both build.
#include <string>

#include "dryspell/dryspell.h"

namespace numora {

// Row 1 and row 24 of the chart: the multiples of 5 up to high + 4, each ending in column
// 13 + x (the column of number x), blank elsewhere; from column 1.
std::string ChartNumberLabels(long high);

// One character per number 1 to high: `atFive` at every multiple of 5, `between` elsewhere.
std::string FrameRun(long high, char between, char atFive);

// A draw's date as shown: record `record` of the draw file.
std::string DateOfRecord(const DrySpellRun& run, long record);
// Records the chart's date labels come from: top, three steps, the latest draw.
struct DateLabels {
  long top;
  long steps[3];
  long latest;
};
DateLabels ChartDateLabels(const DrySpellRun& run);

// The chart of all dry spells; kLeave when Esc was pressed while it was drawn.
Flow DrawChart(DrySpellRun& run);

}  // namespace numora
