/*
 * Draws the pieces that the dry-spell screens share and turns colour pairs into attributes under
 * the run's colour setting. A screen is cleared first, then gets its title, name box and key line,
 * and its own content on top. The record dates and chart labels computed here also serve the
 * printed chart.
 */
#include <algorithm>
#include <string>

#include "common/closing_line.h"
#include "common/furniture.h"
#include "dryspell/dryspell.h"

namespace numora {

std::uint8_t Colour(const DrySpellRun& run, int foreground, int background) {
  return RuleAttribute({foreground, background}, kColourNormal, run.colourOn);
}

std::uint8_t ReverseColour(const DrySpellRun& run, int foreground, int background) {
  return RuleAttribute({foreground, background}, kColourReverse, run.colourOn);
}

// Changes the console's current colour, whereas Colour only returns an attribute for a single
// print.
void SetConsoleColour(DrySpellRun& run, int foreground, int background) {
  const ColourPair pair = ApplyColourRule({foreground, background}, kColourNormal, run.colourOn);
  run.console.SetTextColour(pair.foreground, pair.background);
}

void ClearInColour(DrySpellRun& run, int foreground, int background) {
  SetConsoleColour(run, foreground, background);
  ClearScreen(run.console, Colour(run, foreground, background));
}

void PrintInRow(DrySpellRun& run, std::string_view text, int row, int column, std::uint8_t attribute) {
  // This check comes before the subtraction below, which could otherwise go negative and turn into
  // a huge count. With 80 columns, text at column 75 is cut to 6 characters.
  if (column < 1 || column > kColumns) return;
  run.console.PrintAt(text.substr(0, static_cast<std::size_t>(kColumns - column + 1)), 0, row, column, attribute);
}

void DrawNameBox(DrySpellRun& run) {
  // The box sets the console colour for its own use; this program's colour stays as it was.
  const std::uint8_t consoleColour = run.console.textAttribute;
  // The box gets a copy, so nothing it does to the text can reach the run's name.
  std::string shown = run.name;
  DrawCurrentFileBox(run.console, shown, run.colourOn);
  run.console.textAttribute = consoleColour;
}

void DrawDrySpellTitle(DrySpellRun& run, std::string_view title) { DrawTitleBox(run.console, title, run.colourOn, 1); }

void DrawKeyLine(DrySpellRun& run) {
  const std::uint8_t attribute = Colour(run, 9, 0);
  // Blanks out columns 1 to 79, including the print and help hint at column 24, so that hint has
  // to be drawn after this line.
  run.console.PrintAt(std::string(79, ' '), 0, 25, 1, attribute);
  run.console.PrintAt(" <Esc> = Menu", 0, 25, 2, attribute);
  run.console.PrintAt(" <Enter> = Continue ", 0, 25, 59, attribute);
}

void DrawPrintHelpHint(DrySpellRun& run) {
  run.console.PrintAt(" <P>rint     <?> = HELP! ", 0, 25, 24, Colour(run, 9, 0));
}

void DrawDrySpellEmblem(DrySpellRun& run, int row, int column) {
  DrawReverseEmblem(run.console, row, column, run.colourOn);
}

void DrawProgressScreen(DrySpellRun& run) {
  ClearInColour(run, 7, 0);
  DrawDrySpellTitle(run, " ALL DRY SPELLS ");
  DrawNameBox(run);
  DrawKeyLine(run);
  run.console.PrintAt(" <Enter> = Continue ", 0, 25, 59, Colour(run, 9, 0));
  DrawDrySpellEmblem(run, 17, 5);
  const std::uint8_t frame = Colour(run, 7, 1);
  run.console.DrawBox(frame, 1, frame, 0, 8, 20, 14, 60);
  const std::uint8_t inside = Colour(run, 14, 1);
  // Fills columns 21 to 59, between the box sides at 20 and 60. The face and the message come
  // later, or the fill would cover them.
  for (int row = 9; row <= 13; ++row) run.console.PrintAt(std::string(39, ' '), 0, row, 21, inside);
  run.console.PrintAt("\x01", 0, 12, 40, Colour(run, 30, 1));
  run.console.PrintAt(" Creating Dryspell Histories ", 0, 10, 23, inside);
}

std::string DateOfRecord(const DrySpellRun& run, long record) { return ShownDate(run.history.DateField(record)); }

// With 101 records and a longest spell of 40, the top label is record 61; a step of 10 then gives
// 71, 81 and 91, and the last label is 101. Only the top label is raised to 2, the steps still
// count from the unraised value.
DateLabels ChartDateLabels(const DrySpellRun& run) {
  const long first = run.recordCount - run.tables.longest;
  const long step = LabelStep(run.tables.longest);
  // With L = C - 1 the first record is the header; the oldest draw stands there instead.
  return {std::max(first, 2L), {first + step, first + 2 * step, first + 3 * step}, run.recordCount};
}

bool EscPressed(DrySpellRun& run) {
  const Key key = run.ctx.keyboard.TakeKey();
  // The size test also covers an empty key, for which key[0] must not be read.
  return key.size() == 1 && key[0] == kEsc;
}

}  // namespace numora
