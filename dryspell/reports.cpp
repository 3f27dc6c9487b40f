/*
 * Sends the dry-spell chart and the ranked list to the printer, one text line at a time, from the
 * tables in the shared run. The chart reads the spell per number and the longest spell; the list
 * reads the ranked order, so the ranking has to be done before it is printed. Both start with the
 * date lines and finish with a form feed and EndReport. Esc cuts the chart short, while the list
 * does not look for keys.
 */
#include <algorithm>
#include <string>

#include "common/keys.h"
#include "common/number_text.h"
#include "dryspell/chart.h"
#include "dryspell/reports.h"
#include "dryspell/dry_spell_screen.h"
#include "dryspell/top_list.h"

namespace numora {

namespace {

void SendLine(DrySpellRun& run, std::string_view text) {
  run.ctx.printer.Send(text);
  run.ctx.printer.Send("\r\n");
}

// EndReport closes the report, so this has to be the last thing sent for it.
void SendFormFeed(DrySpellRun& run) {
  run.ctx.printer.Send("\f\r\n");
  run.ctx.printer.EndReport();
}

// Lines 1 to 3 of both reports: an empty line, date and time, an empty line.
void SendDateLines(DrySpellRun& run) {
  SendLine(run, "");
  SendLine(run, "  " + run.ctx.clock.DateText() + "    " + run.ctx.clock.TimeText());
  SendLine(run, "");
}

std::string DrawingLine(const DrySpellRun& run) {
  return "  Drawing" + NumberItem(run.drawSize) + " from" + NumberItem(run.high);
}

// Column headings read downwards: 27 is a 2 above a 7, and 7 is a 0 above a 7. The leading blank
// stands over the left frame character, which keeps each digit pair above its chart column.
void SendDigitLines(DrySpellRun& run) {
  std::string tens = " ";
  std::string units = " ";
  for (long n = 1; n <= run.high; ++n) {
    tens += static_cast<char>('0' + n / 10 % 10);
    units += static_cast<char>('0' + n % 10);
  }
  SendLine(run, tens);
  SendLine(run, units);
}

// One printed chart row: a "|" for every number whose spell reaches it. Esc, looked for before
// every cell as on the screen, ends the report.
Flow ChartRowText(DrySpellRun& run, int chartRow, std::string& text) {
  // The row is built afresh, and on Esc it is left half filled; the caller then drops it unsent.
  text = "I";
  for (long n = 1; n <= run.high; ++n) {
    if (PolledKeyIs(run.ctx.keyboard, kEsc)) return Flow::kLeave;
    text += ReachesChartRow(run.tables.spell[static_cast<std::size_t>(n)], run.tables.longest, chartRow) ? '|' : ' ';
  }
  text += 'I';
  return Flow::kGoOn;
}

void SendChartIntroduction(DrySpellRun& run) {
  SendDateLines(run);
  SendLine(run, "  Numora - Current Dry Spells for " + run.name);
  SendLine(run, DrawingLine(run));
  SendLine(run, "");
  SendLine(run, "| = time since last drawn");
  // The figure is one less than the stored spell, as in RankLine: a stored 31 is printed as 30.
  SendLine(run, std::string("All data are approximate ") + "       longest dryspell was " + " -" +
                    NumberItem(run.tables.longest - 1));
  SendLine(run, "");
  SendLine(run, "         L O T T E R Y   N U M B E R S ");
  SendLine(run, "");
  SendDigitLines(run);
}

void SendChartExplanation(DrySpellRun& run) {
  SendDigitLines(run);
  SendLine(run, "");
  SendLine(run, "");
  SendLine(run, " The duration of the longest dryspell is divided into the duration of");
  SendLine(run, " each of the shorter dryspells.  The resulting proportion are printed");
  SendLine(run, " on a ten-point scale above.  A similar process is used on your screen.");
  SendLine(run, " The dates along the side are approximate.");
  SendFormFeed(run);
}

// Ranks count from 1 and the order from 0, so k must lie between 1 and the size of the order. The
// bar is padded to 50 places to keep the last column aligned: 80 percent gives 40 marks and 10
// blanks.
std::string RankLine(const DrySpellRun& run, int k) {
  const RankedSpell& entry = run.tables.order[static_cast<std::size_t>(k - 1)];
  std::string bar(static_cast<std::size_t>(BarLength(entry.percent)), '#');
  bar.resize(50, ' ');
  const double rankAndNumber[] = {static_cast<double>(k), static_cast<double>(entry.number)};
  return FormatPicture(" ##     ## I", rankAndNumber) + bar +
         FormatPicture("      ###", static_cast<double>(entry.spell - 1));
}

}  // namespace

Flow PrintChartReport(DrySpellRun& run) {
  SendChartIntroduction(run);
  const DateLabels labels = ChartDateLabels(run);
  const std::string border = "I" + FrameRun(run.high, '+', 'I');
  SendLine(run, border + "I     " + DateOfRecord(run, labels.top));
  for (int s = 1; s <= 20; ++s) {
    std::string row;
    if (ChartRowText(run, s, row) == Flow::kLeave) {
      // What was sent is printed, as the lines already on paper would be.
      run.ctx.printer.EndReport();
      return Flow::kLeave;
    }
    // Rows 5, 10 and 15 take steps 0, 1 and 2. Row 20 gets no date, because the border right below
    // it carries the latest one.
    if (s % 5 == 0 && s < 20) row += "     " + DateOfRecord(run, labels.steps[s / 5 - 1]);
    SendLine(run, row);
  }
  SendLine(run, border + "I      " + DateOfRecord(run, labels.latest));
  SendChartExplanation(run);
  return Flow::kGoOn;
}

void PrintListReport(DrySpellRun& run) {
  SendDateLines(run);
  SendLine(run, "  Numora - 15 TOP-RANKED Dry Spells for " + run.name);
  // Record 1 is the header, so the number of draws is one less than the record count.
  SendLine(run, DrawingLine(run) + " with" + NumberItem(run.recordCount - 1) + " draws to date.");
  SendLine(run, "");
  SendLine(run, "");
  SendLine(run, "                                                                    Drawings");
  SendLine(run, std::string(14, ' ') + PercentScale() + "%  ago");
  const std::string frame = ListFrameRun('+', '|');
  SendLine(run, "Rank    No.I" + frame);
  // With 12 numbers ranked, 12 lines are printed; the limit keeps RankLine inside the order.
  const int ranks = std::min<int>(kTopRanked, static_cast<int>(run.tables.order.size()));
  for (int k = 1; k <= ranks; ++k) SendLine(run, RankLine(run, k));
  SendLine(run, "           I" + frame);
  SendLine(run, std::string(14, ' ') + PercentScale() + "%");
  SendLine(run, "");
  SendLine(run, "");
  SendLine(run, "               GIVEN DRYSPELL");
  SendLine(run, "           % = ---------------- ");
  SendLine(run, "               LONGEST DRYSPELL");
  SendLine(run, "");
  SendLine(run, "  The duration of the longest dryspell is divided into the duration of");
  SendLine(run, "  of each of the shorter dryspells.  These are then ranked from the   ");
  SendLine(run, "  to the shortest.");
  SendFormFeed(run);
}

}  // namespace numora
