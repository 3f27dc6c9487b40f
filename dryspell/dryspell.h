#pragma once
// The dry-spell analysis ZEV-DS: scans the current lottery's draw history from the latest draw
// backwards, then shows the chart of all dry spells and the list of the 15 top-ranked, each
// with its help screen and printed report, and goes back to the main menu program.
#include <cstdint>
#include <string>
#include <string_view>

#include "common/closing_line.h"
#include "common/console.h"
#include "common/drawfile.h"
#include "common/settings.h"
#include "dryspell/draw_history.h"
#include "dryspell/dry_spells.h"
#include "platform/context.h"

namespace numora {

inline constexpr std::string_view kDrySpellMainMenu = "ZEVMNU2";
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
struct DrySpellRun {
  explicit DrySpellRun(Context& context) : ctx(context), console(context) {}

  Context& ctx;
  Console console;
  Settings settings;
  bool colourOn = false;
  bool helpOn = false;   // settings field 9 exactly " 1"
  DrawFile file;         // open for the count repair
  DrawHistory history;   // the records, read once the count is settled
  long recordCount = 0;  // C: the header and the draws, so C - 1 draws
  long drawSize = 0;     // N
  long high = 0;         // the highest number, from the header
  std::string name;      // header field 11 without blanks at either end
  DrySpellTables tables;
};

int RunDrySpells(Context& ctx);

// --- Shared by the screens (screen_parts.cpp) ---

// The attribute of a pair under the colour rule: 7 on 0 in monochrome (normal).
std::uint8_t Colour(const DrySpellRun& run, int foreground, int background);
// The same pair, 0 on 7 in monochrome (reverse).
std::uint8_t ReverseColour(const DrySpellRun& run, int foreground, int background);
// The console's own colour under the colour rule (normal).
void SetConsoleColour(DrySpellRun& run, int foreground, int background);
// Sets the console colour and fills the screen with blanks in it.
void ClearInColour(DrySpellRun& run, int foreground, int background);
// PrintAt cut at column 80, so that nothing runs on into the next row.
void PrintInRow(DrySpellRun& run, std::string_view text, int row, int column, std::uint8_t attribute);
void DrawNameBox(DrySpellRun& run);
void DrawDrySpellTitle(DrySpellRun& run, std::string_view title);
void DrawKeyLine(DrySpellRun& run);
void DrawPrintHelpHint(DrySpellRun& run);
void DrawDrySpellEmblem(DrySpellRun& run, int row, int column);
void DrawProgressScreen(DrySpellRun& run);
// A draw's date as shown: record `record` of the draw file.
std::string DateOfRecord(const DrySpellRun& run, long record);
// Records the chart's date labels come from: top, three steps, the latest draw.
struct DateLabels {
  long top;
  long steps[3];
  long latest;
};
DateLabels ChartDateLabels(const DrySpellRun& run);
// True when Esc is waiting (any other waiting key is taken and dropped, as a poll does).
bool EscPressed(DrySpellRun& run);

// --- The two result screens and the reports ---

// The chart of all dry spells; kLeave when Esc was pressed while it was drawn.
Flow DrawChart(DrySpellRun& run);
// Ranks the numbers and draws the list of the top-ranked dry spells.
void DrawTopList(DrySpellRun& run);
// kLeave when Esc was pressed while the report was printed.
Flow PrintChartReport(DrySpellRun& run);
void PrintListReport(DrySpellRun& run);

}  // namespace numora
