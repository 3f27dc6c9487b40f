/*
 * Draws the screen of top-ranked dry spells: a percent scale, a frame, one bar per rank, and a box
 * with the lottery's draw size and highest number. DrawTopList ranks the tables first, because the
 * rank lines read the order that this fills in. The scale, frame run and bar length are shared
 * with the printed list, so a change to them alters both.
 */
#include "dryspell/top_list.h"

#include <algorithm>

#include "common/screen_elements.h"
#include "common/number_text.h"
#include "dryspell/chart.h"
#include "dryspell/dry_spell_screen.h"

namespace numora {

namespace {

// One column stands for 2 percent, so 50 columns make 100 percent and a mark at every fifth column
// means 10 percent.
constexpr int kBarColumns = 50;

// The corners stand in column 12 and the bars start in column 13. Frame rows 7 and 23 leave rows 8
// to 22 for the 15 ranks.
void DrawScaleAndFrame(DrySpellRun& run) {
  const std::uint8_t grey = run.Colour(7, 0);
  run.console.PrintAt(PercentScale() + "%", 0, 6, 15, grey);
  run.console.PrintAt("\xDA" + ListFrameRun('\xC2', '\xC5'), 0, 7, 12, grey);
  run.console.PrintAt("\xC0" + ListFrameRun('\xC1', '\xC5'), 0, 23, 12, grey);
}

void DrawHeadings(DrySpellRun& run) {
  run.console.PrintAt("Rank", 0, 7, 1, run.Reverse(0, 7));
  run.console.PrintAt("No.", 0, 7, 7, run.Reverse(0, 7));
  run.console.PrintAt("Drawings ago", 0, 7, 64, run.Colour(5, 0));
}

// Rank k on row k + 7. A lottery of fewer than 15 numbers leaves the rest of the rows empty
// but for the frame.
void DrawRankLine(DrySpellRun& run, int k) {
  const int row = k + 7;
  run.console.PrintAt("\xB4", 0, row, 12, run.Colour(7, 0));
  if (static_cast<std::size_t>(k) > run.tables.order.size()) return;
  const RankedSpell& entry = run.tables.order[static_cast<std::size_t>(k - 1)];
  run.console.PrintAt(NumberText(k), 0, row, 1, run.Colour(7, 0));
  run.console.PrintAt(NumberText(entry.number), 0, row, 7, run.Colour(6, 0));
  run.console.PrintAt(std::string(static_cast<std::size_t>(BarLength(entry.percent)), '\xDF'), 0, row, 13,
                      run.Colour(2, 0));
  // A full bar ends in column 62, so this figure is never overdrawn by it.
  run.console.PrintAt(NumberText(entry.spell - 1), 0, row, 63, run.Colour(5, 0));
}

// The frame rows contain blanks, so the labels and values have to be printed after them.
void DrawLotteryBox(DrySpellRun& run) {
  DrawDrySpellEmblem(run, 14, 72);
  const std::uint8_t frame = run.Colour(8, 4);
  run.console.PrintAt("\xDA\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xBF", 0, 9, 70, frame);
  run.console.PrintAt("\xB3         \xB3", 0, 10, 70, frame);
  run.console.PrintAt("\xB3         \xB3", 0, 11, 70, frame);
  run.console.PrintAt("\xC0\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xD9", 0, 12, 70, frame);
  run.console.PrintAt("Draw", 0, 10, 72, run.Colour(3, 4));
  run.console.PrintAt("High", 0, 11, 72, run.Colour(3, 4));
  run.console.PrintAt(NumberText(run.drawSize), 0, 10, 77, run.Colour(14, 4));
  run.console.PrintAt(NumberText(run.high), 0, 11, 76, run.Colour(14, 4));
}

// The fraction spans rows 22 to 24, to the right of the list frame, which ends in column 62.
void DrawFormula(DrySpellRun& run) {
  const std::uint8_t grey = run.Colour(7, 0);
  run.console.PrintAt("GIVEN DS", 0, 22, 71, grey);
  run.console.PrintAt("% =\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4 ", 0, 23, 67, grey);
  run.console.PrintAt("Longest DS", 0, 24, 70, grey);
}

}  // namespace

std::string PercentScale() {
  std::string scale;
  for (int x = 5; x <= kBarColumns; x += 5) scale += NumberItem(2 * x);
  return scale;
}

std::string ListFrameRun(char between, char atFive) { return FrameRun(kBarColumns, between, atFive); }

// 75 percent gives 37 columns and 130 percent is held at 50. A negative percent gives 0, which
// keeps the result usable as a string length.
int BarLength(long percent) { return static_cast<int>(std::clamp(percent / 2, 0L, static_cast<long>(kBarColumns))); }

void DrawTopList(DrySpellRun& run) {
  ClearInColour(run, 0, 0);
  DrawDrySpellTitle(run, " TOP DRY SPELLS ");
  DrawNameBox(run);
  // ClearInColour left the console on the 0, 0 pair; this sets the colour for later text printed
  // without its own attribute.
  run.SetTextColour(7, 0);
  // Has to come before the rank lines, which take their entries from the order.
  RankDrySpells(run.tables);
  DrawScaleAndFrame(run);
  DrawKeyLine(run);
  run.console.PrintAt(" <Enter> = Continue ", 0, 25, 59, run.Colour(9, 0));
  DrawHeadings(run);
  for (int k = 1; k <= kTopRanked; ++k) DrawRankLine(run, k);
  DrawLotteryBox(run);
  DrawFormula(run);
  // Comes after the key line, whose blanks would wipe it.
  DrawPrintHelpHint(run);
}

}  // namespace numora
