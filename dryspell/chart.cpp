/*
 * Draws the full-screen bar chart of dry spells and builds the label, frame and date strings it is
 * made of. DrawChart clears the screen, shows a message instead when the numbers do not fit, and
 * otherwise draws the fixed parts before the bars, where Esc can end the drawing. The run must be
 * ready beforehand: the bars read the settled spells and the longest one, and the date labels look
 * up records in the loaded history. Frame, number labels and bars share one mapping, number n to
 * column 13 + n, so they have to change together.
 */
#include "dryspell/chart.h"

#include <algorithm>
#include <string>

#include "common/keys.h"
#include "common/number_text.h"
#include "dryspell/dry_spell_screen.h"

namespace numora {

// Record 1 is the header: a label that would come from it (a label step of 0) stays blank.
std::string DateOfRecord(const DrySpellRun& run, long record) {
  // This happens with C = 3 and L = 2: the first record is 1 and the step rounds to 0, so all
  // three step labels fall on the header.
  if (record < 2) return std::string(static_cast<std::size_t>(FieldSpan(kDateField).width), ' ');
  return ShownDate(run.history.DateField(record));
}

DateLabels ChartDateLabels(const DrySpellRun& run) {
  // A spell of k belongs to record C + 1 - k, so this is the record just before the longest
  // spell's draw. With C = 101 and L = 40 it is 61, the step is 10, and the labels come from
  // records 61, 71, 81, 91 and 101.
  const long first = run.recordCount - run.tables.longest;
  const long step = LabelStep(run.tables.longest);
  // With L = C - 1 the first record is the header; the oldest draw stands there instead.
  return {std::max(first, 2L), {first + step, first + 2 * step, first + 3 * step}, run.recordCount};
}

namespace {

constexpr char kTopTee = '\xC2';     // ┬
constexpr char kBottomTee = '\xC1';  // ┴
constexpr char kCross = '\xC5';      // ┼
constexpr char kHalfBlock = '\xDD';  // ▌

// The column of number n in the chart.
int ChartColumn(long n) { return 13 + static_cast<int>(n); }

void DrawFrameTop(DrySpellRun& run) {
  const std::string top = "\xDA" + FrameRun(run.high, kTopTee, kCross) + "\xBF";
  PrintInRow(run, top, 2, 13, run.Colour(7, 0));
}

void DrawFrameBottom(DrySpellRun& run) {
  // Twelve blanks put the corner in column 13, under the left wall, and number 1 in column 14.
  const std::string bottom = std::string(12, ' ') + "\xC0" + FrameRun(run.high, kBottomTee, kCross) + "\xD9";
  PrintInRow(run, bottom, 23, 1, run.Colour(7, 0));
}

void DrawNumberLabels(DrySpellRun& run, int row) {
  PrintInRow(run, ChartNumberLabels(run.high), row, 1, run.Colour(7, 0));
}

void DrawLegend(DrySpellRun& run) {
  // The right wall is in column high + 14 and the legend stands beyond it. At high = 60 the words
  // start in column 77, where PrintInRow cuts "since" and "drawn" to four letters.
  const int right = static_cast<int>(run.high);
  PrintInRow(run, "\xDD", 11, right + 18, run.Colour(14, 0));
  PrintInRow(run, " =", 11, right + 19, run.Colour(2, 0));
  const std::uint8_t blue = run.Colour(9, 0);
  PrintInRow(run, "Time", 12, right + 17, blue);
  PrintInRow(run, "since", 13, right + 17, blue);
  PrintInRow(run, "last", 14, right + 17, blue);
  PrintInRow(run, "drawn", 15, right + 17, blue);
}

void DrawScaleText(DrySpellRun& run) {
  const int right = static_cast<int>(run.high);
  const std::uint8_t green = run.Colour(2, 0);
  // The latest draw has spell 1 but lies 0 draws back, hence the - 1: a longest spell of 40 is
  // labelled as 39 draws back.
  PrintInRow(run, "-" + NumberText(run.tables.longest - 1), 3, right + 16, green);
  PrintInRow(run, "Last", 22, right + 17, green);
  PrintInRow(run, "\xD9 ", 23, right + 14, run.Colour(7, 0));
  PrintInRow(run, " draw", 23, right + 16, green);
  const std::uint8_t red = run.Colour(4, 0);
  PrintInRow(run, "all", 17, right + 17, red);
  PrintInRow(run, "data", 18, right + 17, red);
  PrintInRow(run, "are", 19, right + 17, red);
  PrintInRow(run, "apprx", 20, right + 17, red);
}

void DrawDateLabels(DrySpellRun& run) {
  const DateLabels labels = ChartDateLabels(run);
  const std::uint8_t grey = run.Colour(7, 0);
  // The bars fill rows 3 to 22, so the top label stands beside the first bar row and the latest
  // draw beside the last.
  run.console.PrintAt(DateOfRecord(run, labels.top), 0, 3, 3, grey);
  run.console.PrintAt(DateOfRecord(run, labels.steps[0]), 0, 7, 3, grey);
  run.console.PrintAt(DateOfRecord(run, labels.steps[1]), 0, 12, 3, grey);
  run.console.PrintAt(DateOfRecord(run, labels.steps[2]), 0, 17, 3, grey);
  run.console.PrintAt(DateOfRecord(run, labels.latest), 0, 22, 3, grey);
}

// The bars, row by row from the top; the keyboard is looked at before every cell.
Flow DrawBars(DrySpellRun& run) {
  const std::uint8_t grey = run.Colour(7, 0);
  const std::uint8_t bar = run.Colour(14, 0);
  for (int s = 1; s <= 20; ++s) {
    const int row = s + 2;
    run.console.PrintAt("\xB4", 0, row, 13, grey);
    for (long n = 1; n <= run.high; ++n) {
      if (PolledKeyIs(run.ctx.keyboard, kEsc)) return Flow::kLeave;
      // A spell of 10 with a longest of 40 gives 0.25, which passes the thresholds up to 0.24: s =
      // 15 to 20, screen rows 17 to 22. A ratio above 0.80 fills the whole column.
      const bool reached = ReachesChartRow(run.tables.spell[static_cast<std::size_t>(n)], run.tables.longest, s);
      run.console.PrintAt(reached ? std::string_view(&kHalfBlock, 1) : " ", 0, row, ChartColumn(n), bar);
    }
    run.console.PrintAt("\xC3", 0, row, ChartColumn(run.high) + 1, grey);
  }
  return Flow::kGoOn;
}

// In place of a chart that would run off the screen.
void ShowChartTooWide(DrySpellRun& run) {
  const std::string message = " This lottery's numbers go up to" + NumberText(run.high) + ": the chart has room for" +
                              NumberText(kChartMostNumbers) + " ";
  // Centres the text: 63 characters start in column 9.
  run.console.PrintAt(message, 0, 12, (kColumns - static_cast<int>(message.size())) / 2 + 1, run.Colour(14, 4));
  DrawPrintHelpHint(run);
}

}  // namespace

std::string ChartNumberLabels(long high) {
  // Long enough for the last label, which can lie up to four past high: with 49 numbers the label
  // 50 is still written.
  std::string labels(static_cast<std::size_t>(ChartColumn(high + 4)), ' ');
  for (long x = 5; x <= high + 4; x += 5) {
    const std::string digits = std::to_string(x);
    // Turns the 1-based column into a string index. For 10 the column is 23, so the last digit
    // goes to index 22 and the first to 21.
    const std::size_t last = static_cast<std::size_t>(ChartColumn(x) - 1);
    labels.replace(last + 1 - digits.size(), digits.size(), digits);
  }
  return labels;
}

std::string FrameRun(long high, char between, char atFive) {
  std::string run;
  for (long n = 1; n <= high; ++n) run += n % 5 == 0 ? atFive : between;
  return run;
}

Flow DrawChart(DrySpellRun& run) {
  ClearInColour(run, 7, 0);
  DrawKeyLine(run);
  if (run.high > kChartMostNumbers) {
    ShowChartTooWide(run);
    // The caller goes on to read keys as it does after a finished chart.
    return Flow::kGoOn;
  }
  DrawLegend(run);
  DrawNumberLabels(run, 1);
  DrawNumberLabels(run, 24);
  run.console.PrintAt(" Aprx. Dates", 0, 2, 1, run.Colour(2, 0));
  DrawFrameTop(run);
  DrawFrameBottom(run);
  DrawScaleText(run);
  DrawDateLabels(run);
  DrawPrintHelpHint(run);
  // The tables are only read here, so leaving halfway spoils no results; the screen just keeps the
  // part already drawn.
  if (DrawBars(run) == Flow::kLeave) return Flow::kLeave;
  DrawFrameBottom(run);
  DrawNumberLabels(run, 24);
  PrintInRow(run, "\xD9", 23, ChartColumn(run.high) + 1, run.Colour(7, 0));
  DrawPrintHelpHint(run);
  return Flow::kGoOn;
}

}  // namespace numora
