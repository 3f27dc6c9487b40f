#pragma once
// The dry-spell analysis ZEV-DS: scans the current lottery's draw history from the latest draw
// backwards, then shows the chart of all dry spells and the list of the 15 top-ranked, each
// with its help screen and printed report, and goes back to the main menu program.
#include <cstdint>
#include <string>
#include <string_view>

#include "common/draw_history.h"
#include "common/drawfile.h"
#include "common/program_frame.h"
#include "dryspell/dry_spells.h"
#include "platform/context.h"

namespace numora {

inline constexpr std::string_view kDrySpellClosedMessage = "          Type ZEV to run Numora";
inline constexpr std::string_view kTooFewMessage = " Too few numbers to analyse. Type <ENTER> to continue.";
inline constexpr std::string_view kChartHelpScreen = "AN9";
inline constexpr std::string_view kListHelpScreen = "AN10";
// The chart puts number n in column 13 + n and its legend to the right of it; beyond this the
// legend and then the chart itself would run off the screen.
inline constexpr long kChartMostNumbers = 60;
inline constexpr int kTopRanked = 15;

// Whether a procedure lets the program go on, or the user has asked to leave it.
enum class Flow { kGoOn, kLeave };

// The program-wide state of one run.
struct DrySpellRun : ProgramFrame {
  explicit DrySpellRun(Context& context) : ProgramFrame(context) {}

  bool helpOn = false;   // settings field 9 exactly " 1"
  DrawFile file;         // open for the count repair
  DrawHistory history;   // the records, read once the count is settled
  long recordCount = 0;  // C: the header and the draws, so C - 1 draws
  long drawSize = 0;     // N
  long high = 0;         // the highest number, from the header
  std::string name;      // header field 11 as stored, without the blanks around it
  DrySpellTables tables;
};

int RunDrySpells(Context& ctx);

}  // namespace numora
