// Printing all draws and the two help pages.
#include <gtest/gtest.h>

#include "editor/printing.h"
#include "tests/editor/editor_fixture.h"

namespace numora::editor_test {
namespace {

// Checks the printout of the draws and the two help pages. PrintedLine, PrintedHistory and Title
// build the expected report text, which is compared with what the harness printer collected;
// PrintRun sets the clock so that the time in the title is known. The help tests read the screen
// instead, and also check that the list and the key line return afterwards. As in the other editor
// tests, keys are queued before Run.
constexpr std::string_view kAlternativeKeyLine =
    "     <P> = Print all draws            ?              <Esc> = Main Menu";

// The printed line of a draw: its number in four places, six places a number, the date.
std::string PrintedLine(long draw, const std::vector<long>& numbers, std::string_view date) {
  // The prefix takes nine places and each number six, with a zero printed as six blanks so that
  // the columns after it stay in line.
  char number[16];
  std::snprintf(number, sizeof number, "   %4ld. ", draw);
  std::string line = number;
  for (const long n : numbers) {
    char item[8];
    if (n == 0) {
      line += "      ";
    } else {
      std::snprintf(item, sizeof item, " %4ld ", n);
      line += item;
    }
  }
  return line + "    " + std::string(date) + "\r\n";
}

// LOTTO6 is the header's name lotto6 in capitals, and the time is the one PrintRun sets.
std::string Title() { return "All winning numbers for LOTTO6 on 12-22-2026 at 2:35 p.m."; }

std::string PrintedHistory(long from, long to) {
  std::string text;
  for (long d = from; d <= to; ++d) text += PrintedLine(d, SampleNumbers(d), SampleDate(d));
  return text;
}

struct PrintRun : EditorRunFixture {
  // Moves the clock on by 9307 seconds, that is 2 hours, 35 minutes and 7 seconds; from noon this
  // gives the 2:35 p.m. of Title.
  explicit PrintRun(long draws) : EditorRunFixture(draws) { h.clock.Advance((2 * 60 + 35) * 60.0 + 7); }
};

// From 13 o'clock on, 12 is taken off the hour and no leading zero is written: 14:35:07 gives 2:35
// p.m. Earlier times keep their first five characters, and their suffix has no final period.
TEST(EditorPrinting, TimeOfDayTextKeepsItsOwnForm) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"14:35:07", "2:35 p.m."}, {"09:05:00", "09:05 a.m"}, {"12:30:00", "12:30 a.m"},
      {"13:05:00", "1:05 p.m."}, {"12:00:00", "12:00 a.m"}, {"00:10:59", "00:10 a.m"},
      {"23:59:59", "11:59 p.m."},
  };
  for (const auto& [time, text] : cases) EXPECT_EQ(PrintoutTime(time), text) << time;
}

// A full page ends with one form feed and a line end. No heading for an empty second page may
// follow, which comparing the whole report makes sure of.
TEST(EditorPrinting, FiftyDrawsFillOnePage) {
  PrintRun run(50);
  run.Key('P');
  run.Run();
  ASSERT_EQ(run.h.printer.reports.size(), 1u);
  EXPECT_EQ(run.h.printer.reports[0], "\r\n\r\n" + Title() + "\r\n\r\n\r\n" + PrintedHistory(1, 50) + "\f\r\n");
  EXPECT_EQ(run.h.Text(24, 1, 79), std::string(79, ' ')) << ScreenDump(run.h);
}

TEST(EditorPrinting, TheFiftyFirstDrawStartsPageTwo) {
  PrintRun run(51);
  run.Key('p');
  run.Run();
  ASSERT_EQ(run.h.printer.reports.size(), 1u);
  // The first line end after the form feed closes page 1, as it does at the end of the report; the
  // next two are the blank lines above the heading. Page 2 has a shorter heading without date and
  // time.
  EXPECT_EQ(run.h.printer.reports[0], "\r\n\r\n" + Title() + "\r\n\r\n\r\n" + PrintedHistory(1, 50) +
                                          "\f\r\n\r\n\r\npage 2      All winning numbers for LOTTO6\r\n\r\n\r\n" +
                                          PrintedHistory(51, 51) + "\f\r\n");
}

TEST(EditorPrinting, ZeroPrintsAsBlanksAndTheCursorStaysWhereItWas) {
  PrintRun run(11);
  std::string bytes = run.FileBytes().substr(0, 12 * kDrawRecordLength);
  // Draw 12 is appended by hand, so the header must count 13 records or the new one would lie
  // beyond the last draw.
  bytes.replace(0, kDrawRecordLength, HeaderBytes(13));
  run.WriteDrawFile(bytes + DrawBytes({5, 12, 0, 7, 9, 11}, "12/25/90"));
  run.Extended(scan::kDown, 2);
  run.Key('P');
  run.Keys("=+");
  run.Enter();
  run.Run();
  const std::string& report = run.h.printer.reports.at(0);
  const std::string zeroLine = PrintedLine(12, {5, 12, 0, 7, 9, 11}, "12/25/90");
  EXPECT_EQ(zeroLine.substr(0, 27), "     12.     5    12       ");
  EXPECT_NE(report.find(zeroLine), std::string::npos) << report;
  // "=" after printing edits draw 3, the one under the cursor.
  const std::vector<long> third = SampleNumbers(3);
  // Two Downs lead to draw 3, stored in record 4. Its first number is 4, so a plus after printing
  // must leave 5 there.
  EXPECT_EQ(run.Record(4).substr(0, 4), " " + std::to_string(third[0] + 1) + "  ") << ScreenDump(run.h);
}

TEST(EditorHelp, PageOneShowsTheEditingKeys) {
  EditorRunFixture run(3);
  run.Key('?');
  run.Run();
  const Harness& h = run.h;
  EXPECT_EQ(h.Text(7, 15, 25), "Editing Keys:     H E L P") << ScreenDump(h);
  EXPECT_EQ(h.Text(10, 15, 41), "<=>or<Ins> to Edit a specific number/date");
  EXPECT_EQ(h.Text(19, 15, 24), "            list longer)");
  EXPECT_EQ(h.Text(23, 16, 41), "<Enter> = MORE     <Esc> = return to data");
  EXPECT_EQ(h.Char(5, 13), 0xDA);
  EXPECT_EQ(h.Attr(7, 15), 0x1E);
  EXPECT_EQ(h.Attr(10, 15), 0x1B);
  EXPECT_EQ(h.Text(25, 2, 77), std::string(77, ' '));
  EXPECT_EQ(h.Attr(25, 2), 0x02);
}

// The slash opens help just as the question mark does, and x turns to page 2 although the page
// names Enter for it. Page 2's box starts two rows lower, so row 5 shows whether page 1 was wiped.
TEST(EditorHelp, PageTwoShowsTheMovementKeys) {
  EditorRunFixture run(3);
  run.Keys("/x");
  run.Run();
  const Harness& h = run.h;
  EXPECT_EQ(h.Text(9, 15, 38), "Cursor/Page Movement Keys:     H E L P") << ScreenDump(h);
  EXPECT_EQ(h.Text(14, 15, 39), "\x18/\x19         Move editing cursor up/down");
  EXPECT_EQ(h.Text(16, 15, 42), "\x1B/\x1A         Move editing cursor left/right");
  EXPECT_EQ(h.Char(7, 13), 0xDA);
  EXPECT_TRUE(Blank(h.Text(5, 13, 48))) << "page 1 is cleared away";
  EXPECT_EQ(h.Text(23, 16, 44), "          <Enter> = Return to data          ");
}

TEST(EditorHelp, LeavingHelpShowsTheListFromDrawOne) {
  // The first string leaves from page 1 with Esc, the second from page 2 with Enter. Both must
  // drop the position reached by the paging and arrow keys and return to number 1 of draw 1.
  for (const std::string_view keys : {"?\x1B", "?x\r"}) {
    EditorRunFixture run(30);
    run.Extended(scan::kPgDn);
    run.Extended(scan::kDown, 3);
    run.Extended(scan::kRight, 2);
    run.Keys(keys);
    run.Run();
    const Harness& h = run.h;
    EXPECT_EQ(h.Text(5, 16, 4), "  1.") << ScreenDump(h);
    EXPECT_EQ(h.Char(5, 21), 0x10);
    EXPECT_EQ(h.Char(5, 24), 0x11);
    EXPECT_EQ(h.Text(25, 2, 70), kAlternativeKeyLine);
    EXPECT_EQ(h.Attr(25, 2), 0x09);
    EXPECT_TRUE(Blank(h.Text(23, 16, 44)));
  }
}


TEST(EditorPrinting, TheBottomRowTellsForAMomentWhereTheReportWent) {
  for (const bool printerReady : {true, false}) {
    PrintRun run(3);
    run.h.printer.status = printerReady ? kPrinterReady : kNoPrinter;
    std::vector<std::string> shown;
    // The message is gone again by the end of the run, so row 25 is noted at each screen update
    // and searched afterwards.
    run.h.display.onPresent = [&] { shown.push_back(run.h.TrimmedRow(25)); };
    // The key line to expect is taken from a separate run without keys.
    const std::string keyLine = [&] {
      EditorRunFixture before(3);
      before.Run();
      return before.h.TrimmedRow(25);
    }();
    run.Key('P');
    EXPECT_TRUE(run.Run().keysExhausted);
    const std::string told = printerReady ? " Report sent to printer Office"
                                          : " Report saved to PRINTOUT.TXT in the Numora folder";
    EXPECT_NE(std::find(shown.begin(), shown.end(), told), shown.end()) << told;
    EXPECT_EQ(run.h.TrimmedRow(25), keyLine) << "the key line comes back" << ScreenDump(run.h);
  }
}

}  // namespace
}  // namespace numora::editor_test
