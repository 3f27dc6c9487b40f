#pragma once
// The printed reports of the chart and of the list of top-ranked dry spells.
#include "dryspell/dryspell.h"

namespace numora {

// kLeave when Esc was pressed while the report was printed.
Flow PrintChartReport(DrySpellRun& run);
void PrintListReport(DrySpellRun& run);

}  // namespace numora
