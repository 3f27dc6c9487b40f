// The list of the top-ranked dry spells, the help screens, the keys and both printed reports.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/dryspell/dryspell_fixture.h"

namespace numora::testing {
namespace {

// 7 never drawn (L = C - 1 = 100), 8 last drawn 99 draws back, the rest within five draws.
std::vector<long> NinetyNineSpells() {
  // Element n belongs to number n, so 49 numbers need 50 elements and element 0 stays unused.
  std::vector<long> spell(50, 0);
  // The remainder spreads the numbers over spells 1 to 5: 4 gets 5, 3 gets 4, and the nine
  // multiples of five get 1, which makes them the latest draw and the stock of filler numbers.
  for (long n = 1; n <= 49; ++n) spell[static_cast<std::size_t>(n)] = 1 + n % 5;
  // These two must come after the loop, which would have left 7 at 3 and 8 at 4.
  spell[7] = 0;
  spell[8] = 99;
  return spell;
}

class DrySpellList : public DrySpellTest {
 protected:
  // The draw size is 10 because ten numbers (1, 6, 11 to 46) share spell 2 and so fall into one
  // draw. The 100 draws leave room for the spell of 99, which puts 8 in the second oldest draw.
  void WriteNinetyNine() { WriteLottery(DrawsWithSpells(NinetyNineSpells(), 10, 100), 10, 49, "Pick"); }
};

TEST_F(DrySpellList, ListLayoutWithFortyNineHalfBlocksForNinetyNinePercent) {
  WriteNinetyNine();
  // Enter moves on from the chart to the list. No key is left after that, so the run stops with
  // the list still on the screen; the assertion on keysExhausted makes sure of this before the
  // screen is compared.
  Keys({kEnterKey});
  ASSERT_TRUE(Run().keysExhausted);
  // Rank 1: 7, never drawn; rank 2: 8 at 99 %, 49 half blocks, 98 drawings ago; then the spells
  // of 5 (5 %, two half blocks), equal, in number order; ranks 13 to 15 the spells of 4.
  EXPECT_EQ(h.TextRows(1, 25), (std::vector<std::string>{
      "┌────┐                                                    ┌────────────────┐",
      "│PICK│                                                    │ TOP DRY SPELLS │",
      "└────┘                                                    └────────────────┘",
      "",
      "",
      "               10  20  30  40  50  60  70  80  90  100 %",
      "Rank  No.  ┌┬┬┬┬┼┬┬┬┬┼┬┬┬┬┼┬┬┬┬┼┬┬┬┬┼┬┬┬┬┼┬┬┬┬┼┬┬┬┬┼┬┬┬┬┼┬┬┬┬┼ Drawings ago",
      " 1     7   ┤▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀ 99",
      " 2     8   ┤▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀  98    ┌─────────┐",
      " 3     4   ┤▀▀                                                 4     │ Draw  10│",
      " 4     9   ┤▀▀                                                 4     │ High 49 │",
      " 5     14  ┤▀▀                                                 4     └─────────┘",
      " 6     19  ┤▀▀                                                 4",
      " 7     24  ┤▀▀                                                 4       ┌─────┐",
      " 8     29  ┤▀▀                                                 4       │█─█|◘│",
      " 9     34  ┤▀▀                                                 4       └───┘└┘",
      " 10    39  ┤▀▀                                                 4",
      " 11    44  ┤▀▀                                                 4",
      " 12    49  ┤▀▀                                                 4",
      " 13    3   ┤▀▀                                                 3",
      " 14    13  ┤▀▀                                                 3",
      " 15    18  ┤▀▀                                                 3      GIVEN DS",
      "           └┴┴┴┴┼┴┴┴┴┼┴┴┴┴┼┴┴┴┴┼┴┴┴┴┼┴┴┴┴┼┴┴┴┴┼┴┴┴┴┼┴┴┴┴┼┴┴┴┴┼    % =──────────",
      "                                                                     Longest DS",
      "  <Esc> = Menu          <P>rint     <?> = HELP!            <Enter> = Continue",
  })) << ScreenDump(h);
  // Headings in reverse video and magenta, ranks grey, numbers brown, bars green.
  const std::map<std::uint8_t, char> legend = {{0x00, ' '}, {0x07, '.'}, {0x70, 'R'}, {0x05, 'm'}, {0x06, 'y'}, {0x02, 'g'}};
  // Blanks in these rows stand for attribute 0x00. The full bar of rank 1 is 50 green cells,
  // columns 13 to 62, and the magenta count of drawings begins right behind it at column 63.
  EXPECT_EQ(h.AttrRows(7, 8, legend), (std::vector<std::string>{
      "RRRR  RRR  ................................................... mmmmmmmmmmmm     ",
      "..    yy   .ggggggggggggggggggggggggggggggggggggggggggggggggggmmm               ",
  }));
  // Column 72 is the D of "Draw", cyan on red; column 77 in the next row is the first digit of 49,
  // yellow on red. Label and value in the box differ in colour.
  EXPECT_EQ(h.Attr(10, 72), 0x43);
  EXPECT_EQ(h.Attr(11, 77), 0x4E);
}

TEST_F(DrySpellList, LatestDrawShowsAsNoughtDrawingsAgo) {
  // Draws are given oldest first, so the second one is the latest. 12 stands in both and counts
  // from the later one, which gives it a spell of 1.
  WriteLottery({{7, 8, 9, 10, 11, 12}, {3, 5, 12, 18, 27, 33}});
  Keys({kEnterKey});
  Run();
  // Two draws: everything but the latest draw at 100 %, in number order; the latest at 50 %.
  EXPECT_EQ(h.Text(8, 1, 9), " 1     1 ") << ScreenDump(h);
  // A number never drawn counts as both draws, a spell of 2, and the column shows one less than
  // the spell.
  EXPECT_EQ(h.Text(8, 63, 3), " 1 ");
  // Rank 3 is on row 10. It goes to 4, not 3, because 3 was in the latest draw and ranks behind
  // all the numbers at 100 %.
  EXPECT_EQ(h.Text(10, 6, 3), "  4");
  EXPECT_EQ(h.Text(10, 63, 3), " 1 ");
}

TEST_F(DrySpellList, FewerNumbersThanFifteenLeaveTheRestEmpty) {
  WriteLottery({{1, 2}, {3, 4}, {5, 6}}, 2, 8);
  Keys({kEnterKey});
  Run();
  // 1, 2, 7, 8 never met (100 %), then 3, 4 and 5, 6.
  EXPECT_EQ(h.Text(15, 1, 10), " 8     6  ") << ScreenDump(h);
  // Row 16 would be rank 9, but there are only eight numbers: rank and number stay blank while the
  // axis tick (0xB4) is still drawn.
  EXPECT_EQ(h.Text(16, 1, 13), "           \xB4 ");
}

TEST_F(DrySpellList, HelpScreensComeFirstWhenTheFlagIsSet) {
  settings.help = " 1";
  WriteNinetyNine();
  // The x is refused and the chart's help stays; the first Enter goes on to the chart, the second
  // to the list, whose own help comes up before it because the flag is set.
  Keys({Key("x"), kEnterKey, kEnterKey});
  ASSERT_TRUE(Run().keysExhausted);
  EXPECT_EQ(ErrorTunes(), 1);
  EXPECT_NE(h.Row(2).find("THE TOP-RANKED DRY SPELLS"), std::string::npos) << ScreenDump(h);
  EXPECT_EQ(h.Text(25, 2, 17), "<Esc> = Main Menu");
  EXPECT_EQ(h.Attr(25, 2), 0x09);
}

TEST_F(DrySpellList, ChartHelpRepeatsAfterAWrongKeyThenGoesOnToTheChart) {
  settings.help = " 1";
  WriteNinetyNine();
  Keys({Key("x")});
  ASSERT_TRUE(Run().keysExhausted);
  EXPECT_EQ(ErrorTunes(), 1);
  // The run ends waiting at the chart's help again. With the flag off, the same wrong key leads to
  // the chart instead, as WrongKeyOnTheChartHelpStartsTheAnalysisAgain checks.
  EXPECT_NE(h.Row(2).find("THE CHART OF ALL DRY SPELLS"), std::string::npos) << ScreenDump(h);
}

TEST_F(DrySpellList, QuestionMarkShowsEachHelpScreenAndComesBack) {
  WriteNinetyNine();
  // In order: help from the chart, back to the chart, on to the list, help from the list, back to
  // the list. The title checked below is therefore that of the list.
  Keys({Key("?"), kEnterKey, kEnterKey, Key("?"), kEnterKey});
  ASSERT_TRUE(Run().keysExhausted);
  EXPECT_EQ(h.Text(2, 60, 16), " TOP DRY SPELLS ") << ScreenDump(h);
  EXPECT_EQ(ErrorTunes(), 0);
}

TEST_F(DrySpellList, WrongKeyOnTheChartHelpStartsTheAnalysisAgain) {
  WriteNinetyNine();
  Keys({Key("?"), Key("q")});
  ASSERT_TRUE(Run().keysExhausted);
  EXPECT_EQ(ErrorTunes(), 1);
  EXPECT_EQ(h.Char(2, 13), 0xDA) << ScreenDump(h);  // help is off, so straight to the chart
  // Number n takes column 13 + n of the chart, so 7 stands in column 20.
  EXPECT_EQ(h.Char(3, 20), 0xDD);                   // number 7 still fills its column
}

TEST_F(DrySpellList, EscOnEitherHelpScreenLeaves) {
  settings.help = " 1";
  WriteNinetyNine();
  // With the flag set, the chart's help is the first screen to wait for a key, so this Esc is read
  // there.
  Keys({kEscKey});
  EXPECT_EQ(Run().started, "ZEVMNU2");
}

TEST_F(DrySpellList, ListKeysPrintAgainAndLeave) {
  WriteNinetyNine();
  // After Enter has brought up the list, p and P each print a report, z only sounds the error
  // tune, and the last Enter leaves for the menu program.
  Keys({kEnterKey, Key("p"), Key("z"), Key("P"), kEnterKey});
  EXPECT_EQ(Run().started, "ZEVMNU2");
  EXPECT_EQ(h.printer.reports.size(), 2u);
  EXPECT_EQ(ErrorTunes(), 1);
}

TEST_F(DrySpellList, ListReportLineByLine) {
  WriteNinetyNine();
  h.printer.status = kNoPrinter;  // sent all the same: the printer keeps it in its report file
  Keys({kEnterKey, Key("P")});
  Run();
  ASSERT_EQ(h.printer.reports.size(), 1u);
  const std::vector<std::string> lines = Lines(h.printer.reports[0]);
  // Ten groups of five characters, one character for 2 %, so every bar sign closes a step of 10 %.
  // Odd percentages round down: 99 % gives 49 signs and 5 % gives 2.
  const std::string frame = "++++|++++|++++|++++|++++|++++|++++|++++|++++|++++|";
  std::vector<std::string> expected = {
      "",
      "",  // date and time, checked below
      "",
      "  Numora - 15 TOP-RANKED Dry Spells for Pick",
      "  Drawing 10  from 49  with 100  draws to date.",
      "",
      "",
      "                                                                    Drawings",
      "               10  20  30  40  50  60  70  80  90  100 %  ago",
      "Rank    No.I" + frame,
      "  1      7 I" + std::string(50, '#') + "       99",
      "  2      8 I" + std::string(49, '#') + "        98",
  };
  const long fives[] = {4, 9, 14, 19, 24, 29, 34, 39, 44, 49};
  // Rank k takes fives[k - 3], from rank 3 with number 4 to rank 12 with number 49.
  for (int k = 3; k <= 12; ++k) {
    // The rank is right-aligned in three characters and the number in seven, so one blank fewer
    // goes before two digits.
    const std::string rank = (k < 10 ? "  " : " ") + std::to_string(k);
    const std::string number = (fives[k - 3] < 10 ? "      " : "     ") + std::to_string(fives[k - 3]);
    // Two signs and 48 blanks make up the 50 characters of the scale, which keeps the last column
    // in line with the rows above. A spell of 5 prints as 4 drawings ago.
    expected.push_back(rank + number + " I##" + std::string(48, ' ') + "        4");
  }
  // Then the spells of 4 (4 %), in number order: 3, 13, 18 (8 is the one of 99 %).
  for (const auto& [k, n] : {std::pair{13, 3L}, std::pair{14, 13L}, std::pair{15, 18L}}) {
    const std::string number = (n < 10 ? "      " : "     ") + std::to_string(n);
    expected.push_back(" " + std::to_string(k) + number + " I##" + std::string(48, ' ') + "        3");
  }
  // The lines are compared exactly, so the blanks at the end of some of them matter.
  for (const char* tail :
       {"           I", "               10  20  30  40  50  60  70  80  90  100 %", "", "",
        "               GIVEN DRYSPELL", "           % = ---------------- ", "               LONGEST DRYSPELL", "",
        "  The duration of the longest dryspell is divided into the duration of",
        "  of each of the shorter dryspells.  These are then ranked from the   ", "  to the shortest.", "\f"}) {
    expected.emplace_back(tail);
  }
  // The loop has just added twelve lines, so this is the first of them, the bare axis, which gets
  // its scale here. Adding or removing a tail line means changing the 12.
  expected[expected.size() - 12] += frame;
  // This has to stop the test on a mismatch, since the loop below uses one index for both lists.
  ASSERT_EQ(lines.size(), expected.size()) << h.printer.reports[0];
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i == 1) continue;
    EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;
  }
  // The time is checked only as far as its first two digits; the length of 24 covers the remaining
  // six characters without fixing their value.
  EXPECT_EQ(lines[1].substr(0, 18), "  12-22-2026    12");
  EXPECT_EQ(lines[1].size(), 24u);
}

TEST_F(DrySpellList, ChartReportLineByLine) {
  // Only three spells occur: 8 to 13 were in the latest draw (1), 1 to 6 in the one before (2),
  // and 7, never drawn, counts all 4 draws. The heading prints that longest spell as 3, one less.
  WriteLottery({{1, 2, 3, 4, 5, 6}, {8, 9, 10, 11, 12, 13}, {1, 2, 3, 4, 5, 6}, {8, 9, 10, 11, 12, 13}}, 6, 13, "X",
               {"01/05/90", "10/05/90", "03/06/90", "12/06/90"});
  Keys({Key("P")});
  Run();
  ASSERT_EQ(h.printer.reports.size(), 1u);
  const std::vector<std::string> lines = Lines(h.printer.reports[0]);
  std::vector<std::string> expected = {"",
                                       "",
                                       "",
                                       "  Numora - Current Dry Spells for X",
                                       "  Drawing 6  from 13 ",
                                       "",
                                       "| = time since last drawn",
                                       "All data are approximate        longest dryspell was  - 3 ",
                                       "",
                                       "         L O T T E R Y   N U M B E R S ",
                                       "",
                                       " 0000000001111",
                                       " 1234567890123",
                                       "I++++I++++I+++I     1/05/90"};
  // L = 4: 7 (never drawn) fills every row, 1 to 6 (2 of 4) reach 0.48 (row 9), 8 to 13
  // (1 of 4) reach 0.24 (row 15).
  const char* dates[] = {"1/05/90", "10/05/90", "3/06/90"};
  for (int s = 1; s <= 20; ++s) {
    const std::string low = s >= 9 ? "||||||" : "      ";
    const std::string high = s >= 15 ? "||||||" : "      ";
    std::string line = "I" + low + "|" + high + "I";
    // Rows 5, 10 and 15 take dates[0] to dates[2]. Row 20 takes none, because the latest draw's
    // date stands on the closing frame line right below it.
    if (s % 5 == 0 && s < 20) line += std::string("     ") + dates[s / 5 - 1];
    expected.push_back(line);
  }
  for (const char* tail : {"I++++I++++I+++I      12/06/90", " 0000000001111", " 1234567890123", "", "",
                           " The duration of the longest dryspell is divided into the duration of",
                           " each of the shorter dryspells.  The resulting proportion are printed",
                           " on a ten-point scale above.  A similar process is used on your screen.",
                           " The dates along the side are approximate.", "\f"}) {
    expected.emplace_back(tail);
  }
  ASSERT_EQ(lines.size(), expected.size()) << h.printer.reports[0];
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i == 1) continue;
    EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;
  }
  // Lines() drops the line ends, so the raw text is needed to see that a CR LF still follows the
  // form feed.
  EXPECT_EQ(h.printer.reports[0].substr(h.printer.reports[0].size() - 3), "\f\r\n");
}

TEST_F(DrySpellList, EscWhileTheChartIsPrintedLeaves) {
  WriteNinetyNine();
  Keys({Key("P")});
  // The P arrives 10 seconds after the start, so this Esc comes half a second later. The clock has
  // not moved yet, so Now() is still the start time that Keys() counts from.
  h.keys.TypeAt(kEscKey, h.clock.Now() + 10.5);  // in the middle of the report's cells
  EXPECT_EQ(Run().started, "ZEVMNU2");
  ASSERT_EQ(h.printer.reports.size(), 1u);
  // A full report ends with a form feed, so its absence shows that printing broke off early,
  // although what was already sent still counts as one report.
  EXPECT_EQ(h.printer.reports[0].find('\f'), std::string::npos);
}

TEST_F(DrySpellList, MonochromeUsesGreyOnBlackAndReverse) {
  settings.colour = " 0";
  WriteNinetyNine();
  Keys({kEnterKey});
  Run();
  // This is the first bar cell of rank 2, green when colour is on; the next check takes the D of
  // "Draw", which is then cyan on red.
  EXPECT_EQ(h.Attr(9, 13), 0x07) << ScreenDump(h);
  EXPECT_EQ(h.Attr(10, 72), 0x07);
  EXPECT_EQ(h.Attr(7, 1), 0x70);
  EXPECT_EQ(h.Attr(2, 60), 0x70);
  EXPECT_EQ(h.Attr(2, 2), 0x70);
  EXPECT_EQ(h.Attr(15, 73), 0x70);  // the emblem in reverse
  EXPECT_EQ(h.Attr(16, 76), 0x70);
}


TEST_F(DrySpellList, EachReportIsFollowedByWhereItWent) {
  WriteNinetyNine();
  h.printer.status = kNoPrinter;
  std::vector<std::string> shown;
  // The message has given way to the key line by the time Run() returns, so row 25 is copied at
  // every present. The hook must be in place before the run.
  h.display.onPresent = [&] { shown.push_back(h.TrimmedRow(25)); };
  Keys({Key("P"), kEnterKey, Key("P")});
  ASSERT_TRUE(Run().keysExhausted);
  // One message belongs to the chart's report and one to the list's. The exact count also requires
  // that each is presented only once.
  EXPECT_EQ(std::count(shown.begin(), shown.end(), " Report saved to PRINTOUT.TXT in the Numora folder"), 2);
  EXPECT_EQ(h.TrimmedRow(25), "  <Esc> = Menu          <P>rint     <?> = HELP!            <Enter> = Continue")
      << ScreenDump(h);
}

}  // namespace
}  // namespace numora::testing
