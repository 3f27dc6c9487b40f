// The number-set file picker and listing, and checking a file against a winning draw: the
// entry of the winning numbers, the matches column, the highlight, the banner and the report.
#include "tests/menu/number_set_fixture.h"

namespace numora::menu_test {
namespace {

using Picker = NumberSetTest;
using CheckDraws = NumberSetTest;

// Entry i is named N followed by i, and its day is i % 28 + 1, which stays between 1 and 28
// however long the list is: 14 gives 12-15-2026, 28 wraps to 12-1-2026. Only index lines come from
// here, so a test that opens an entry has to write that set itself.
std::vector<std::pair<std::string, std::string>> Entries(int count) {
  std::vector<std::pair<std::string, std::string>> entries;
  for (int i = 1; i <= count; ++i) entries.emplace_back("N" + std::to_string(i), "12-" + std::to_string(i % 28 + 1) + "-2026");
  return entries;
}

// Thirteen entries fill rows 7 to 19 of a column, and the columns begin at 1, 33 and 65. Entry 27
// is 2 * 13 + 1 and so heads the third column, and entry 30 stands three rows lower, on row 10.
TEST_F(Picker, EntriesStandInColumnsOfThirteen) {
  WriteIndex(Entries(30));
  ToCheck();
  Run();
  EXPECT_EQ(h.TrimmedRow(5), "File#  File Name  Date created     File#  File Name  Date created") << ScreenDump(h);
  EXPECT_EQ(h.Text(7, 1, 32), "  1   N1          12-2-2026     ");
  EXPECT_EQ(h.Text(19, 1, 9), " 13   N13");
  EXPECT_EQ(h.Text(7, 33, 28), " 14   N14         12-15-2026");
  EXPECT_EQ(h.Text(7, 65, 16), " 27   N27       ") << "the third column has no room for dates";
  EXPECT_EQ(h.Text(10, 65, 16), " 30   N30       ");
  // The third column has only the 16 cells from 65 to 80. A date written there would wrap to the
  // start of the next row, so the start of row 8 is checked as well.
  EXPECT_EQ(h.Text(8, 1, 9), "  2   N2 ") << "nothing of the third column runs into the next row";
  EXPECT_EQ(h.TrimmedRow(24), "    The file number is ___  (or type <ENTER> to get the last file created)");
  EXPECT_EQ(h.Text(25, 2, 15), " <Esc> = menu  ");
  EXPECT_EQ(h.TrimmedRow(21), "") << "one page is enough for 30 files";
}

// A page holds 3 * 13 = 39 files, so 45 entries leave six for the second page, on rows 7 to 12.
// The numbers go on counting across pages, and the number typed is the one in the whole index, not
// the place on the page.
TEST_F(Picker, EntriesFrom40OnAreOnASecondPage) {
  WriteIndex(Entries(45));
  // N42 is the only entry opened here, so it is the only one that needs a file behind it.
  WriteSet("N42", "4/2/26", {{1, 2, 3, 4, 5, 6}});
  ToCheck();
  testing::Harness second;
  Replay(second, {ExtendedKey(scan::kPgDn)});
  EXPECT_EQ(second.Text(7, 1, 9), " 40   N40") << ScreenDump(second);
  EXPECT_EQ(second.Text(12, 1, 9), " 45   N45");
  EXPECT_EQ(second.TrimmedRow(13), "");
  EXPECT_EQ(second.TrimmedRow(21), " <PgUp> = files 1 to 39");
  // Four blanks and the 19 characters of "The file number is " put the first place of the answer
  // at column 24. Turning the page must leave the cursor there.
  EXPECT_EQ(second.display_video().cursor.column, 24) << "the prompt waits where it was";

  testing::Harness back;
  Replay(back, {ExtendedKey(scan::kPgDn), ExtendedKey(scan::kPgUp)});
  EXPECT_EQ(back.Text(7, 33, 9), " 14   N14") << ScreenDump(back);

  testing::Harness picked;
  Replay(picked, {ExtendedKey(scan::kPgDn), "4", "2", kEnterKey});
  EXPECT_EQ(picked.Text(4, 1, 33), "Here are your numbers for 4/2/26 ") << ScreenDump(picked);

  // The replays used harnesses of their own, so their PgDn keys never reached h. This run still
  // shows the first page, with the hint for the next one on row 21.
  Run();
  EXPECT_EQ(h.TrimmedRow(21), " <PgDn> = files 40 to 45") << ScreenDump(h);
  EXPECT_EQ(h.Text(19, 65, 9), " 39   N39");
}

// Valid numbers run from 1 to the count in the index, here 3. The first part looks at the refusal
// on screen, and the cases below show that the prompt goes on working after a refusal or a
// correction.
TEST_F(Picker, EnterPicksTheLastFileAndNumbersOutsideTheIndexAreRefused) {
  WriteIndex(Entries(3));
  WriteSet("N2", "2/2/26", {{1, 2, 3, 4, 5, 6}});
  WriteSet("N3", "3/3/26", {{1, 2, 3, 4, 5, 6}});
  ToCheck();
  Enter("4");
  Run();
  // The message stands over the start of the prompt line.
  EXPECT_EQ(h.Text(24, 1, 58), "    File number must be between 1 and  3   Please retype. ") << ScreenDump(h);
  EXPECT_EQ(h.Attr(24, 5), 0x1E);
  EXPECT_EQ(ErrorTunes(), 1);
  // The cursor is back at the first place of the answer, ready for retyping, although the message
  // covers part of the same row.
  EXPECT_EQ(h.display_video().cursor.column, 24);

  struct Case {
    std::vector<Key> keys;
    const char* date;
  };
  // Enter alone takes the last entry, N3. In the second case 0 is refused and the 2 after it is
  // accepted. In the third, two backspaces remove 17 completely; if a digit were left over, the
  // following 2 would make a number outside the index.
  for (const Case& c : {Case{{kEnterKey}, "3/3/26"}, Case{{"0", kEnterKey, "2", kEnterKey}, "2/2/26"},
                        Case{{"1", "7", kBackspaceKey, kBackspaceKey, "2", kEnterKey}, "2/2/26"}}) {
    testing::Harness run;
    Prepare(run);
    // The index and the sets were written to the directory of h, and each harness has its own, so
    // they are copied before the run.
    for (const char* name : {"NUMFILS.DAT", "N2", "N3"}) run.dir.Write(name, h.dir.Read(name));
    std::vector<Key> keys{"3", "3"};
    keys.insert(keys.end(), c.keys.begin(), c.keys.end());
    double when = run.clock.Now();
    // The times have to rise from key to key to keep the typed order, so each key is set 10 later
    // on the clock than the one before.
    for (const Key& key : keys) run.keys.TypeAt(key, when += 10);
    run.Run(RunMainMenu);
    EXPECT_EQ(run.Text(4, 1, 33), std::string("Here are your numbers for ") + c.date + " ") << ScreenDump(run);
  }
}

// An index with the count 0 and no index file at all must lead to the same result, so the loop
// runs both.
TEST_F(Picker, AnEmptyIndexShowsNoFilesForThreeSeconds) {
  for (const bool indexThere : {true, false}) {
    testing::Harness run;
    Prepare(run);
    if (indexThere) run.dir.Write("NUMFILS.DAT", "\" 0\"\r\n");
    TypeInto(run, {"3", "3"});
    run.Run(RunMainMenu);
    // The feature ends after the pause and the main menu is shown again.
    EXPECT_TRUE(run.Row(5).find("MAIN MENU") != std::string::npos) << ScreenDump(run);
    // This is a lower bound because the total covers the whole run, not just the pause for the
    // message.
    EXPECT_GE(run.clock.TotalPaused(), 3.0);
  }
}

// The index is plain text and can hold a string with a path in it. The listing shows it unchanged;
// the name is judged when the entry is picked, and the refusal takes the place of the prompt on
// row 24.
TEST_F(Picker, ANameThatIsNotAPlainDosNameIsListedButNeverOpened) {
  WriteIndex({{"../AN-4.DAT", "12-22-2026"}});
  ToCheck();
  Keys({kEnterKey});
  Run();
  EXPECT_EQ(h.Text(7, 1, 17), "  1   ../AN-4.DAT") << ScreenDump(h);
  EXPECT_EQ(h.TrimmedRow(24), " That name is not a plain file name: it is never opened. Pick another file.");
  EXPECT_EQ(ErrorTunes(), 1);
}

// --- Checking ---

class CheckTest : public NumberSetTest {
 protected:
  // Prepares a check of one file: the index and the set are written at once, while the keys are
  // only queued, so the caller still has to call Run. Enter picks the single entry. With fewer
  // winning numbers than a draw has, the run stops in the middle of the entry, which several tests
  // use to look at that screen.
  void Check(const std::vector<std::vector<long>>& draws, const std::vector<const char*>& winning) {
    WriteIndex({{"DC2226", "12-22-2026"}});
    WriteSet("DC2226", "12/22/26", draws);
    ToCheck();
    Keys({kEnterKey});
    for (const char* number : winning) Enter(number);
  }
  // Counts the tunes equal to the win fanfare, so error tunes played in the same run do not
  // disturb the result.
  int Fanfares() const {
    return static_cast<int>(std::count(h.speaker.tunes.begin(), h.speaker.tunes.end(), std::string(kWinFanfare)));
  }
};

// The draws match 3, 4, 5, 6 and 0 of the winning numbers, which covers each kind of line in the
// column. The winning numbers are typed from 6 down to 1 to show that the order of entry does not
// matter.
TEST_F(CheckTest, MatchesAreCountedMarkedAndHighlighted) {
  Check({{1, 2, 3, 10, 11, 12}, {1, 2, 3, 4, 11, 12}, {1, 2, 3, 4, 5, 12}, {1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}},
        {"6", "5", "4", "3", "2", "1"});
  Run();
  // TextRows takes the first and the last row, both included, and gives the frames as UTF-8 text.
  // Text gives the screen's own bytes, which is why the arrow of the banner is compared as
  // \x11\xCD further down.
  EXPECT_EQ(h.TextRows(1, 9), (std::vector<std::string>{
                                  "┌────────┐",
                                  "│CAN 6/49│  matched numbers                               ┌────────────────┐",
                                  "└────────┘                                                │ CHECK MY DRAWS │",
                                  "Here are your numbers for 12/22/26                Matches └────────────────┘",
                                  "   1:    1     2     3    10    11    12               3  ***",
                                  "   2:    1     2     3     4    11    12               4  **** Win",
                                  "   3:    1     2     3     4     5    12               5  ***** Win",
                                  "   4:    1     2     3     4     5     6               6  ****** The BIG one",
                                  "   5:    7     8     9    10    11    12",
                              }))
      << ScreenDump(h);
  EXPECT_EQ(h.Attr(5, 55), 0x02);
  EXPECT_EQ(h.Attr(8, 65), 0x0E);
  // Three draws carry the word Win, but the fanfare sounds once: it belongs to the complete match,
  // not to each winning line.
  EXPECT_EQ(Fanfares(), 1);
  // The matched numbers in yellow, the others as they were.
  EXPECT_EQ(h.Text(5, 9, 2), " 1");
  EXPECT_EQ(h.Attr(5, 9), 0x0E);
  // The numbers of a draw stand six columns apart from column 9, so the fourth one, 10, begins at
  // 9 + 3 * 6 = 27.
  EXPECT_EQ(h.Attr(5, 27), 0x07) << "10 did not match";
  EXPECT_EQ(h.Text(2, 12, 17), " matched numbers ");
  EXPECT_EQ(h.Text(22, 20, 18), "\x11\xCD\xCD\xCD  YOU  W I N !");
  EXPECT_EQ(h.Attr(22, 20), 0x9E) << "blinking yellow on blue";
  EXPECT_EQ(RowFrom(23, 1), "     1    2     3     4     5     6") << "the winning numbers in order";
  EXPECT_EQ(h.TrimmedRow(24), "Printed copy?");
  EXPECT_EQ(h.TrimmedRow(25), "");
}

// The wording depends on the size of the draw. Five matches are "Win" in a lottery of six numbers
// and "The BIG one" here, where five is everything. The 39 in the first draw is the highest number
// allowed, so it must be read as a valid one.
TEST_F(CheckTest, AFiveNumberLottery) {
  UseLottery(5, 39);
  Check({{1, 2, 3, 4, 39}, {1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}}, {"1", "2", "3", "4", "5"});
  Run();
  EXPECT_EQ(h.TrimmedRow(24), "Printed copy?") << ScreenDump(h);
  EXPECT_EQ(RowFrom(5, 55), " 4  **** Win");
  EXPECT_EQ(RowFrom(6, 55), " 5  ***** The BIG one");
  EXPECT_EQ(RowFrom(7, 55), "");
  EXPECT_EQ(h.Text(24, 1, 1), "P");
}

// Five of six match, the closest a draw can come without being equal, and neither banner nor
// fanfare may appear.
TEST_F(CheckTest, NoDrawEqualToTheWinningOneMeansNoBanner) {
  Check({{1, 2, 3, 4, 5, 7}}, {"1", "2", "3", "4", "5", "6"});
  Run();
  EXPECT_EQ(h.TrimmedRow(22), "") << ScreenDump(h);
  EXPECT_EQ(Fanfares(), 0);
}

// Only two numbers are typed, so the run ends while the entry waits for the third and the screen
// of the entry can be examined.
TEST_F(CheckTest, TheWinningNumbersAreEchoedSorted) {
  Check({{1, 2, 3, 4, 5, 6}}, {"7", "12"});
  Run();
  EXPECT_EQ(RowFrom(23, 1), "     7    12") << ScreenDump(h);
  EXPECT_EQ(h.display_video().cursor.column, 16);
  EXPECT_EQ(h.TrimmedRow(22), " Type in each number of the winning draw followed by <ENTER>");
  EXPECT_EQ(RowFrom(24, 1), "    1     2     3     4     5     6");
  EXPECT_EQ(h.Attr(24, 5), 0x4E);
  EXPECT_EQ(h.Text(25, 2, 43), " <Esc> = Save data and return to Main Menu ");

  testing::Harness third;
  Prepare(third);
  for (const char* name : {"NUMFILS.DAT", "DC2226"}) third.dir.Write(name, h.dir.Read(name));
  TypeInto(third, {"3", "3", kEnterKey, "7", kEnterKey, "1", "2", kEnterKey, "3", kEnterKey});
  third.Run(RunMainMenu);
  std::string row = third.Row(23);
  // The 3 was typed last and is shown first, which moves 7 and 12 one place to the right. The echo
  // is therefore redrawn as a whole after a number and not just extended.
  EXPECT_EQ(row.substr(0, 18), "     3    7     12") << ScreenDump(third);
}

// The first 7 stays and only the repeat is taken back, so the cursor returns to column 10, the
// second place, and the count of accepted numbers does not grow.
TEST_F(CheckTest, ARepeatedNumberIsAskedForAgain) {
  Check({{1, 2, 3, 4, 5, 6}}, {"7", "7"});
  Run();
  EXPECT_EQ(h.TrimmedRow(24), "Repeated Number.  Please select another number.") << ScreenDump(h);
  EXPECT_EQ(ErrorTunes(), 1);
  EXPECT_EQ(RowFrom(23, 1), "     7") << "the second 7 is erased";
  EXPECT_EQ(h.display_video().cursor.column, 10);
}

// No Enter follows the 50. The 5 is acceptable alone, but the 0 would make 50, above 49, so the
// refusal comes at the second digit and the whole number has to be typed again.
TEST_F(CheckTest, NumbersAboveTheHighestAreRefusedDigitByDigit) {
  Check({{1, 2, 3, 4, 5, 6}}, {});
  Type("50");
  Run();
  EXPECT_EQ(ErrorTunes(), 1) << ScreenDump(h);
  EXPECT_EQ(RowFrom(23, 1), "") << "the 5 is erased with the refused 0";
}

// The winning numbers outlive a check. The second entry replaces the first three places of 1 to 6,
// and the question mark ends it there, leaving 7, 8, 9, 4, 5, 6. The first draw then matches all
// six and the second only 4, 5 and 6.
TEST_F(CheckTest, AQuestionMarkKeepsTheRestOfThePreviousCheck) {
  Check({{4, 5, 6, 7, 8, 9}, {1, 2, 3, 4, 5, 6}}, {"1", "2", "3", "4", "5", "6"});
  // The n answers the question about a printed copy and ends the first check, so that ToCheck can
  // start from the main menu again.
  Keys({"n"});
  ToCheck();
  Keys({kEnterKey});
  Enter("7");
  Enter("8");
  Enter("9");
  Keys({"?"});
  Run();
  // 7, 8, 9 typed; 4, 5, 6 left from the check before.
  EXPECT_EQ(RowFrom(5, 55), " 6  ****** The BIG one") << ScreenDump(h);
  EXPECT_EQ(RowFrom(6, 55), " 3  ***");
}

// With no check before it, the places not typed hold 0. No draw contains a 0, so only the three
// typed numbers can match.
TEST_F(CheckTest, AQuestionMarkAtTheFirstCheckComparesWithZeros) {
  Check({{1, 2, 3, 4, 5, 6}}, {"1", "2", "3"});
  Keys({"?"});
  Run();
  EXPECT_EQ(RowFrom(5, 55), " 3  ***") << ScreenDump(h);
}

TEST_F(CheckTest, EscDuringTheEntryStartsTheCheckAgain) {
  Check({{1, 2, 3, 4, 5, 6}}, {"1"});
  Keys({kEscKey});
  Run();
  EXPECT_EQ(h.TrimmedRow(24), "    The file number is ___  (or type <ENTER> to get the last file created)")
      << ScreenDump(h);
}

// The report is compared byte for byte, control characters and form feed included. A draw without
// matches is printed with a 0, whereas the screen leaves its column empty. The winning numbers
// follow in a block of their own between two rows of blocks.
TEST_F(CheckTest, TheReportGoesToThePrinterLineByLine) {
  Check({{1, 2, 3, 10, 11, 12}, {7, 8, 9, 13, 14, 15}}, {"1", "2", "3", "4", "5", "6"});
  Keys({"x", "y"});
  Run();
  EXPECT_EQ(ErrorTunes(), 1) << "x is refused";
  ASSERT_EQ(h.printer.reports.size(), 1u);
  const std::string rule(79, '\xC4');
  const std::string blocks(79, '\xFE');
  const std::string expected = "<\n\n\n\n\n\r\n" + rule + "\r\n" +
                               "Here are the draws for 12/22/26 in file DC2226                  Matches\r\n\r\n" +
                               " 1       2        3        10       11       12             \xB3 3   ***\r\n\r\n" +
                               " 7       8        9        13       14       15             \xB3 0   \r\n\r\n" +
                               rule + "\r\n\r\n\r\n" + blocks + "\r\n\r\n" +
                               " 1 \t 2 \t 3 \t 4 \t 5 \t 6 \t<\xCD\xCD\xCD Winning lottery draw\r\n\r\n" + blocks +
                               "\r\n\f\r\n";
  EXPECT_EQ(h.printer.reports[0], expected);
  EXPECT_TRUE(ScreenShows("MAIN MENU")) << ScreenDump(h);
}

// A printer that is not ready does not stop the check: the question is still asked, with the
// warning in front of it and one error tune.
TEST_F(CheckTest, APrinterThatIsNotReadyIsSaidInTheQuestion) {
  h.printer.status = kNoPrinter;
  Check({{1, 2, 3, 10, 11, 12}}, {"1", "2", "3", "4", "5", "6"});
  Run();
  EXPECT_EQ(h.TrimmedRow(24), "(Printer NOT READY)  Printed copy? (Y/N)") << ScreenDump(h);
  EXPECT_EQ(ErrorTunes(), 1);
}

// A letter stands for its code minus 64, so A is 1 and @ would be 0. A@CDEF therefore matches 1,
// 3, 4, 5 and 6, which makes five. In the second draw \x7F would be 63, above 49, so only A, B and
// C count. The two promised draws that are not there must not stop the check.
TEST_F(CheckTest, ADamagedFileIsCheckedAsFarAsItReads) {
  WriteIndex({{"BAD", "12-22-2026"}});
  // Four draws promised, two there; one with a character below "A" and one above the lottery.
  h.dir.Write("BAD", "4,\"1/1/26\"\r\n\"A@CDEF\"\r\n\"ABC\x7F\"\r\n");
  ToCheck();
  Keys({kEnterKey});
  for (const char* number : {"1", "2", "3", "4", "5", "6"}) Enter(number);
  Run();
  EXPECT_EQ(h.TrimmedRow(24), "Printed copy?") << ScreenDump(h);
  EXPECT_EQ(RowFrom(5, 55), " 5  ***** Win") << "the character below A is no number";
  EXPECT_EQ(RowFrom(6, 55), " 3  ***");
}

}  // namespace
}  // namespace numora::menu_test
