/*
 * Runs the whole calculator on queued keys and compares the screen, the files and the printed
 * reports with what they should be. A run also ends when the keys are used up, which leaves the
 * screen at the question or message under test. Expected rows are drawn from the screen library
 * with values put over them. Several runs in one test share the harness, so files, speaker tunes
 * and reports from an earlier run are still there in the next. Where the way leads through the
 * chooser's list, keys are sent with Later, because the list starts by emptying the keyboard
 * buffer.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "calc/report.h"
#include "tests/calc/calc_fixture.h"

namespace numora::testing {
namespace {

constexpr std::string_view kMain = "zev-calc3";
const std::string kWinsPrompt = "<- How many winning numbers did you get? ( 0 - 6 )";

// Takes the labels from the library screen itself, so a test names just the values the program
// writes over them. Columns count from 1, as on the screen.
std::string MainRow(int row, std::initializer_list<std::pair<int, std::string_view>> texts) {
  return ScreenRowWith(kMain, row, texts);
}

// The summary side of the main screen: columns 1 to 34 of a row, with one value over the labels.
std::string Panel(const Harness& h, int row) { return h.Row(row).substr(0, 34); }
// Compares the summary side alone, so a total can be checked without knowing which test line
// shares its row.
std::string PanelWith(int row, int column, std::string_view value) {
  return MainRow(row, {{column, value}}).substr(0, 34);
}
// The list side: columns 35 to 80 of a row, holding the line of one test or nothing.
std::string List(const Harness& h, int row) { return h.Row(row).substr(34); }
// Filled to 46 columns, which with the 34 of the summary make a full row, so remains of an earlier
// line would fail the comparison.
std::string ListLine(long number, const TestTexts& test) {
  std::string line = TestLine(number, test);
  line.resize(46, ' ');
  return line;
}
// 1/6 - 6/49 = 0.044, a positive statistic that shows as 0.04 in the two-decimal averages.
const TestTexts kOneOfSix = SameTests(1, 1, 6)[0];

TEST_F(CalcTest, EmptyFileShowsZeroSummaryAndAsksForTheWins) {
  OpenWith({});
  const RunResult result = Run();
  EXPECT_TRUE(result.keysExhausted);
  EXPECT_EQ(h.Row(3), MainRow(3, {{12, "TRY.CLC"}})) << ScreenDump(h);
  EXPECT_EQ(h.Attr(3, 12), 0x1E);
  EXPECT_EQ(h.Row(8), MainRow(8, {{14, "  0"}}));
  EXPECT_EQ(h.Row(9), MainRow(9, {{14, "  0.00"}}));
  EXPECT_EQ(h.Attr(9, 14), 0x04);  // not positive: red
  // The figure after the lottery is its chance ratio, 6 / 49 = 0.12, which the statistics are
  // measured against.
  EXPECT_EQ(h.Row(11), MainRow(11, {{8, " 6/49   0.12"}}));
  EXPECT_EQ(h.Row(13), MainRow(13, {{14, "  0"}}));
  EXPECT_EQ(h.Row(14), MainRow(14, {{14, "  0"}}));
  EXPECT_EQ(h.Row(15), MainRow(15, {{13, "   0.00"}}));
  EXPECT_EQ(h.Row(16), MainRow(16, {{13, "   0.00"}}));
  EXPECT_EQ(h.Row(22), MainRow(22, {{11, " "}, {18, kWinsPrompt + std::string(10, ' ')}}));
  EXPECT_EQ(h.Attr(22, 18), 0x0D);
  EXPECT_EQ(ConfigText(), "TRY.CLC     ");
}

TEST_F(CalcTest, TwentyTestsListSixToTwentyWithTotalsOverAll) {
  OpenWith(SameTests(20, 1, 6));
  Run();
  const std::vector<TestTexts> tests = SameTests(20, 1, 6);
  // The list has fifteen rows, 2 to 16, so twenty tests begin with number 6 and test n stands on
  // row n - 4.
  EXPECT_EQ(h.Row(2), MainRow(2, {{35, TestLine(6, tests[5])}})) << ScreenDump(h);
  EXPECT_EQ(h.Attr(2, 36), 0x02);  // a positive statistic: green
  EXPECT_EQ(h.Row(16), MainRow(16, {{13, "   0.04"}, {35, TestLine(20, tests[19])}}));
  EXPECT_EQ(h.Row(17), MainRow(17, {}));
  EXPECT_EQ(h.Row(8), MainRow(8, {{14, " 20"}, {35, TestLine(12, tests[11])}}));
  EXPECT_EQ(Panel(h, 9), PanelWith(9, 14, "  0.04"));
  EXPECT_EQ(Panel(h, 13), PanelWith(13, 14, " 20"));
  EXPECT_EQ(Panel(h, 14), PanelWith(14, 14, " 20"));
  // Expected wins over the whole file: 120 hot numbers * 6 / 49 = 14.69, not just those of the
  // fifteen tests listed.
  EXPECT_EQ(Panel(h, 15), PanelWith(15, 13, "  14.69"));
}

TEST_F(CalcTest, MoreThanTwoHundredTestsAreAllKeptAndSummed) {
  OpenWith(SameTests(250, 1, 6));
  Run();
  // The last fifteen tests are listed, 236 to 250, while the totals take in all 250.
  EXPECT_EQ(List(h, 2), ListLine(236, kOneOfSix)) << ScreenDump(h);
  EXPECT_EQ(List(h, 16), ListLine(250, kOneOfSix));
  EXPECT_EQ(Panel(h, 8), PanelWith(8, 14, "250"));
  EXPECT_EQ(Panel(h, 14), PanelWith(14, 14, "250"));
}

TEST_F(CalcTest, ThreeOfThreeIsWrittenAtOnceAndCounted) {
  OpenWith({});
  // The wins field is one character wide and ends by itself on the first 3. The hot set field has
  // two positions, so a single digit there needs Enter.
  h.keys.TypeText("33");
  h.keys.Type(kEnterKey);
  Run();
  EXPECT_EQ(h.dir.Read("TRY.CLC"), "3 3    0.878 ");
  const TestTexts test{"3", "3", "  0.878"};
  EXPECT_EQ(h.Row(2), MainRow(2, {{35, TestLine(1, test)}})) << ScreenDump(h);
  EXPECT_EQ(h.Attr(2, 35), 0x02);
  EXPECT_EQ(Panel(h, 8), PanelWith(8, 14, "  0"));  // the past number stays as opened
  EXPECT_EQ(Panel(h, 13), PanelWith(13, 14, "  1"));
  EXPECT_EQ(Panel(h, 14), PanelWith(14, 14, "  3"));
  // Expected wins for one hot set of three: 3 * 6 / 49 = 0.37.
  EXPECT_EQ(Panel(h, 15), PanelWith(15, 13, "   0.37"));
  EXPECT_EQ(Panel(h, 16), PanelWith(16, 13, "   0.88"));
  EXPECT_EQ(h.Attr(16, 14), 0x02);
  // The entry starts again with the wins question.
  EXPECT_EQ(h.Row(22), MainRow(22, {{11, " "}, {18, kWinsPrompt + std::string(10, ' ')}}));
  EXPECT_EQ(h.Row(23), MainRow(23, {}));
}

TEST_F(CalcTest, AverageTestSwitchesToThePooledValueAfterANewTest) {
  OpenWith({{"3", "3", "  0.878"}, {"0", "10", " -0.122"}});
  // No wins in a hot set of 1, which brings the hot set total from 13 to 14 while the wins stay at
  // 3.
  h.keys.TypeText("01");
  h.keys.Type(kEnterKey);
  Run();
  // The mean of the two stored statistics, 0.756 / 2 = 0.378, is worked out on opening and not
  // touched by the new test.
  EXPECT_EQ(Panel(h, 9), PanelWith(9, 14, "  0.38")) << ScreenDump(h);  // S / m as opened
  // (3 - 84/49) / 14, where the mean of the three statistics would be 0.21.
  EXPECT_EQ(Panel(h, 16), PanelWith(16, 13, "   0.09"));
  EXPECT_EQ(h.Attr(4, 36), 0x04);  // test 3 is not positive: red
  EXPECT_EQ(List(h, 4), ListLine(3, {"0", "1", " -0.122"}));
}

TEST_F(CalcTest, RefusedAnswersPlayTheErrorTuneAndAskAgain) {
  OpenWith({});
  h.keys.Type(kEnterKey);          // no wins typed
  // These wins stay in force through the three refused hot sets below, so the record in the end
  // reads 2 of 12.
  h.keys.TypeText("2");
  h.keys.Type(kEnterKey);          // no hot set
  h.keys.TypeText("0");
  h.keys.Type(kEnterKey);          // a hot set of 0
  h.keys.TypeText("1");
  h.keys.Type(kEnterKey);          // a hot set of 1 after 2 wins
  h.keys.TypeExtended(scan::kRight);  // no meaning here: the field is read again
  // Two digits fill the hot set field, so the test is written without Enter.
  h.keys.TypeText("12");
  Run();
  EXPECT_EQ(ErrorTunes(), 4);
  EXPECT_EQ(h.dir.Read("TRY.CLC").substr(0, 5), "2 12 ");
  EXPECT_EQ(h.dir.Read("TRY.CLC").size(), 13u);
  EXPECT_EQ(Panel(h, 13), PanelWith(13, 14, "  1")) << ScreenDump(h);
}

TEST_F(CalcTest, ListScrollsWhenItWouldPassRowSixteen) {
  // Tests 1 to 13 take rows 2 to 14, which leaves row 15 for the new one without scrolling.
  OpenWith(SameTests(13, 1, 6));
  h.keys.TypeText("16");
  h.keys.Type(kEnterKey);
  Run();
  EXPECT_EQ(List(h, 15), ListLine(14, kOneOfSix)) << ScreenDump(h);  // the next free row was 15
  // Writes the file afresh, so the test added by the first run is gone and the count starts from
  // 14.
  OpenWith(SameTests(14, 1, 6));
  h.keys.TypeText("16");
  h.keys.Type(kEnterKey);
  Run();
  // Row 16 is taken: tests 5 to 15 stand on rows 2 to 12, the rest of the list is blank.
  EXPECT_EQ(List(h, 2), ListLine(5, kOneOfSix)) << ScreenDump(h);
  // After the scroll test n stands on row n - 3. Eleven lines are kept and rows 13 to 16 come
  // free, so the next few tests can be added without another scroll.
  EXPECT_EQ(List(h, 12), ListLine(15, kOneOfSix));
  EXPECT_EQ(h.Row(13), MainRow(13, {{14, " 15"}}));
  EXPECT_EQ(h.Row(16), MainRow(16, {{13, "   0.04"}}));
}

TEST_F(CalcTest, EntryKeysLeaveForTheStartQuestionOrTheChooser) {
  OpenWith({});
  // A blank at the wins question goes back to the start question, while Esc, in the second run,
  // goes to the chooser.
  h.keys.Type(" ");
  Run();
  EXPECT_EQ(h.Row(24), MainRow(24, {{10, "Currently selected file is TRY.CLC.  Use it (y/n)?"}})) << ScreenDump(h);

  LaterText("y");
  Later(kEscKey);
  Run();
  EXPECT_EQ(h.TrimmedRow(18), std::string(34, ' ') + "  1 files found") << ScreenDump(h);
  EXPECT_EQ(h.TrimmedRow(7), "    TRY.CLC");
  EXPECT_EQ(h.Attr(7, 5), 0x70);
}

TEST_F(CalcTest, HelpDuringTheEntryOpensTheFileAgain) {
  OpenWith(SameTests(2, 1, 6));
  h.keys.TypeText("16");
  h.keys.Type(kEnterKey);
  h.keys.TypeText("?");
  Run();
  EXPECT_NE(h.Row(2).find("HELP:  SELECTION-TECHNIQUE CALCULATOR"), std::string::npos) << ScreenDump(h);
  EXPECT_EQ(h.Attr(23, 10), 0x08);  // the drop shadow below the window
  h.keys.TypeText("xx");  // both help screens
  OpenWith(SameTests(2, 1, 6));
  h.keys.TypeText("16");
  h.keys.Type(kEnterKey);
  // Two keys pass the two help screens, and the file is then read again. Without that the past
  // number would still be 2, since a new test alone does not change it.
  h.keys.TypeText("?xx");
  Run();
  EXPECT_EQ(Panel(h, 8), PanelWith(8, 14, "  3")) << ScreenDump(h);  // the past number now counts the new test
}

TEST_F(CalcTest, PrintsTheReportAndGoesBackToTheEntry) {
  OpenWith({{"3", "3", "  0.878"}});
  // At the wins question p prints instead of answering, and the question is asked again
  // afterwards.
  h.keys.TypeText("p");
  Run();
  ASSERT_EQ(h.printer.reports.size(), 1u);
  const std::string& report = h.printer.reports[0];
  EXPECT_NE(report.find("  These results are from the file called TRY.CLC\r\n"), std::string::npos);
  EXPECT_NE(report.find(TestLine(1, {"3", "3", "0.878"}) + "\r\n"), std::string::npos);
  EXPECT_EQ(h.Row(22), MainRow(22, {{11, " "}, {18, kWinsPrompt + std::string(10, ' ')}}));
}

TEST_F(CalcTest, PrinterProblemWaitsForAKeyAndChecksAgain) {
  // The status stays like this for both runs, so the x only leads to another check and the same
  // message, and nothing is printed.
  h.printer.status = kNoPrinter;
  OpenWith({});
  h.keys.TypeText("px");
  Run();
  EXPECT_EQ(h.TrimmedRow(24), " 2  Printer Problem.  Check it, type any key when ready.") << ScreenDump(h);
  EXPECT_TRUE(h.printer.reports.empty());
  // Esc at the message sends the report on; the suite's printer files it.
  OpenWith({});
  h.keys.TypeText("px");
  h.keys.Type(kEscKey);
  Run();
  EXPECT_EQ(h.printer.reports.size(), 1u);
}

TEST_F(CalcTest, NoCalculationFilesGoStraightToTheNameAndAbcCreatesABC) {
  Run();
  EXPECT_EQ(h.TrimmedRow(2), "         No CALC files") << ScreenDump(h);
  EXPECT_EQ(h.TrimmedRow(18), std::string(34, ' ') + "  0 files found");
  EXPECT_EQ(h.TrimmedRow(22), std::string(31, ' ') + " Name the file");
  // With no files there is no list to empty the keyboard buffer, so these keys can be queued
  // before the run.
  h.keys.TypeText("abc");
  h.keys.Type(kEnterKey);
  Run();
  EXPECT_EQ(h.TrimmedRow(23), "                   Full name of file is ABC.CLC Okay (y/n)?") << ScreenDump(h);
  h.keys.TypeText("abc");
  h.keys.Type(kEnterKey);
  h.keys.TypeText("y");
  Run();
  EXPECT_TRUE(h.dir.Exists("ABC.CLC"));
  // The new file is created empty, since records are added as tests are entered, and it becomes
  // the current file at once.
  EXPECT_EQ(h.dir.Read("ABC.CLC"), "");
  EXPECT_EQ(ConfigText(), "ABC.CLC     ");
  EXPECT_EQ(h.Row(3), MainRow(3, {{12, "ABC.CLC"}})) << ScreenDump(h);
}

TEST_F(CalcTest, OverwritingEmptiesTheFileOnlyAfterBothAnswers) {
  WriteCalcFile("CUR.CLC", {});
  WriteCalcFile("OLD.CLC", SameTests(3, 1, 6));
  WriteCurrent("CUR.CLC");
  // The n declines the current file, the blank asks the chooser for a new file and the rest is its
  // name, which gets the ending .CLC.
  LaterText("n old");
  Later(kEnterKey);
  Run();
  EXPECT_EQ(h.TrimmedRow(23), " WARNING:  File name already exists!  Overwrite it (y/n)?") << ScreenDump(h);
  LaterText("n old");
  Later(kEnterKey);
  LaterText("yn");  // no at the last question keeps the tests
  Later(kEscKey);   // back to the start question
  Later(kEscKey);   // and out
  EXPECT_EQ(Run().started, "ZEVMNU2");
  // Three records of 13 bytes: the first yes alone must not have emptied the file.
  EXPECT_EQ(h.dir.Read("OLD.CLC").size(), 39u);
  LaterText("n old");
  Later(kEnterKey);
  LaterText("yy");
  Run();
  EXPECT_EQ(h.dir.Read("OLD.CLC"), "");
  EXPECT_EQ(Panel(h, 13), PanelWith(13, 14, "  0")) << ScreenDump(h);
  EXPECT_EQ(ConfigText(), "OLD.CLC     ");
}

TEST_F(CalcTest, DeletesAnyFileButTheCurrentOne) {
  WriteCalcFile("CUR.CLC", {});
  WriteCalcFile("OLD.CLC", {});
  WriteCurrent("CUR.CLC");
  // The bar starts on CUR.CLC, the first name in order and the current file, so d is refused
  // there.
  LaterText("nd");
  Run();
  EXPECT_EQ(h.TrimmedRow(20), std::string(21, ' ') + "CANNOT delete currently selected file.") << ScreenDump(h);
  EXPECT_EQ(ErrorTunes(), 1);
  LaterText("nd");
  // Any key clears the refusal; the bar then has to move down to OLD.CLC before d asks its
  // question.
  LaterText("x");
  Later(ExtendedKey(scan::kDown));
  LaterText("d");
  Run();
  EXPECT_EQ(h.TrimmedRow(20), std::string(19, ' ') + "OLD.CLC <- Delete this file (y/n)?") << ScreenDump(h);
  LaterText("nd");
  LaterText("x");
  Later(ExtendedKey(scan::kDown));
  // The q is no answer to the question and plays the tune; the y then deletes the file.
  LaterText("dqy");
  Later(kEscKey);
  EXPECT_EQ(Run().started, "ZEVMNU2");
  EXPECT_FALSE(h.dir.Exists("OLD.CLC"));
  EXPECT_TRUE(h.dir.Exists("CUR.CLC"));
  // Tunes add up over the three runs: the refusal of CUR.CLC in each, and the q.
  EXPECT_EQ(ErrorTunes(), 4);  // the current file twice, q once
}

TEST_F(CalcTest, AnotherLetterInTheChooserLeavesAfterTheHelpWhenItIsOn) {
  WriteCalcFile("A.CLC", {});
  // No config.dat exists here, so the run starts in the chooser and x is its first key.
  LaterText("x");
  RunResult result = Run();
  EXPECT_EQ(result.started, "ZEVMNU2");
  EXPECT_NE(h.Row(11).find("Reloading the Main Menu"), std::string::npos) << ScreenDump(h);

  WriteSettings(" 6", " 49", " 1");
  LaterText("kk");  // the help screens at the start
  // With help switched on the help also comes up on the way out, so this run uses up its keys
  // there and has not yet started the menu.
  LaterText("x");
  result = Run();
  EXPECT_TRUE(result.keysExhausted);
  EXPECT_NE(h.Row(2).find("HELP:  SELECTION-TECHNIQUE CALCULATOR"), std::string::npos) << ScreenDump(h);
  LaterText("kkx");
  Later(kEscKey);  // Esc at the first help screen ends the help
  EXPECT_EQ(Run().started, "ZEVMNU2");
}

TEST_F(CalcTest, SevenNumberLotteryAsksSixOrSevenOnce) {
  WriteSettings(" 7", " 47");
  // The question comes before any file is looked at; there are no calculation files yet.
  Run();
  EXPECT_EQ(h.TrimmedRow(10), "         The currently selected winning number file...CA6-49.ZEV") << ScreenDump(h);
  EXPECT_EQ(h.TrimmedRow(12), "         do you purchase 6 or 7 numbers in each draw?   (Type 6 or 7)");
  EXPECT_EQ(h.Attr(14, 10), 0x0B);
  WriteCalcFile("TRY.CLC", {});
  WriteCurrent("TRY.CLC");
  h.keys.TypeText("56y");  // 5 is refused; the answer comes before the start question
  Run();
  EXPECT_EQ(ErrorTunes(), 1);
  // The answer 6 replaces the draw size of 7 in the ratio, 6 / 47 = 0.13, and in the range of the
  // wins question.
  EXPECT_EQ(Panel(h, 11), PanelWith(11, 8, "6/47   0.13")) << ScreenDump(h);
  EXPECT_EQ(h.Row(22), MainRow(22, {{11, " "}, {18, kWinsPrompt + std::string(10, ' ')}}));
}

TEST_F(CalcTest, SixNumberLotteryIsNeverAsked) {
  WriteCalcFile("TRY.CLC", {});
  WriteCurrent("TRY.CLC");
  Run();
  EXPECT_EQ(h.Row(24), MainRow(24, {{10, "Currently selected file is TRY.CLC.  Use it (y/n)?"}})) << ScreenDump(h);
}

TEST_F(CalcTest, ConfigNamingAMissingFileStartsAtTheChooser) {
  WriteCalcFile("A.CLC", {});
  // The start question is skipped when the file it would offer does not exist.
  WriteCurrent("GONE.CLC");
  Run();
  EXPECT_EQ(h.TrimmedRow(7), "    A.CLC") << ScreenDump(h);
  EXPECT_EQ(h.Attr(7, 5), 0x70);
}

TEST_F(CalcTest, ClosedSuiteEndsWithTheRunAgainLine) {
  WriteSettings(" 6", " 49", " 0", kMenuClosed);
  h.keys.Type(kEscKey);  // at the name question: no current file to go back to
  const RunResult result = Run();
  EXPECT_EQ(result.exitStatus, 0);
  // The menu is marked closed, so no program is started and the run ends with a hint instead, its
  // bar reaching to column 80.
  EXPECT_FALSE(result.started);
  EXPECT_EQ(h.Row(1), "        Type ZEV-CALC to run this program the next time    " + std::string(21, ' '))
      << ScreenDump(h);
  EXPECT_EQ(h.Attr(1, 80), 0x70);
}

TEST_F(CalcTest, DamagedLengthIsReadRoundedAndKeptOnceAsBackup) {
  // 13 bytes and a torn record of 7 make 20, which rounds to two tests.
  const std::string original = TestRecordBytes({"1", "6", "  0.044"}) + "2 6  0.";
  h.dir.Write("TRY.CLC", original);
  WriteCurrent("TRY.CLC");
  h.keys.TypeText("y16");
  h.keys.Type(kEnterKey);
  // A second test shows that the backup is made once: a copy taken again at this point would no
  // longer equal the original.
  h.keys.TypeText("16");
  h.keys.Type(kEnterKey);
  Run();
  EXPECT_EQ(Panel(h, 8), PanelWith(8, 14, "  2")) << ScreenDump(h);
  EXPECT_EQ(Panel(h, 13), PanelWith(13, 14, "  4"));
  EXPECT_EQ(h.dir.Read("TRY.BAK"), original);
  // 52 bytes mean that the torn record was filled up to its full 13, so the new ones start on a
  // record boundary.
  EXPECT_EQ(h.dir.Read("TRY.CLC").size(), 4u * 13);
}

TEST_F(CalcTest, UnwritableFileSaysSoAndCountsNothing) {
  WriteCalcFile("BAD.CLC", {});
  WriteCurrent("BAD.CLC");
  // The write fails through the file's permissions, which root bypasses, so this test needs an
  // ordinary user.
  std::filesystem::permissions(h.dir.path() / "BAD.CLC", std::filesystem::perms::owner_read);
  h.keys.TypeText("y16");
  h.keys.Type(kEnterKey);
  Run();
  EXPECT_NE(h.Row(24).find("The test could not be written to BAD.CLC"), std::string::npos) << ScreenDump(h);
  // A test enters the totals only once it is on disk, so the screen never counts more than the
  // file holds.
  EXPECT_EQ(Panel(h, 13), PanelWith(13, 14, "  0"));
  EXPECT_EQ(ErrorTunes(), 1);
}

}  // namespace
}  // namespace numora::testing

namespace numora::testing {
namespace {

TEST_F(CalcTest, MissingSettingsFileStopsWithItsLine) {
  // The fixture has already written the settings, so they are taken away again before the run.
  std::filesystem::remove(h.dir.path() / "AN-4.DAT");
  const RunResult result = Run();
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(h.Row(1), std::string(kSettingsMissingMessage) + std::string(80 - kSettingsMissingMessage.size(), ' ')) << ScreenDump(h);
}

TEST_F(CalcTest, LibraryIsFoundWhateverTheCaseOfItsName) {
  // On a file system that tells case apart, the library can now be found only by a search that
  // ignores it.
  std::filesystem::rename(h.dir.path() / "ANFIL.SLB", h.dir.path() / "anfil.slb");
  OpenWith({});
  Run();
  EXPECT_EQ(h.Row(3), ScreenRowWith("zev-calc3", 3, {{12, "TRY.CLC"}})) << ScreenDump(h);
}

TEST_F(CalcTest, EscAtTheNameGoesBackWhileThereIsAFileToChoose) {
  WriteCalcFile("A.CLC", {});
  Later(Key(" "));     // a new file from the chooser
  // The way ends where it began because A.CLC can still be chosen. With no file at all, Esc at the
  // name leaves the program.
  Later(kEscKey);      // no current file: the start question sends on to the chooser
  Run();
  EXPECT_EQ(h.TrimmedRow(18), std::string(34, ' ') + "  1 files found") << ScreenDump(h);
  EXPECT_EQ(h.TrimmedRow(7), "    A.CLC");
}

TEST_F(CalcTest, MonochromeKeepsTheBarAndTheNameFieldVisible) {
  Settings settings = OpenSuiteSettings("CA6-49.ZEV");
  settings.drawSize = " 6";
  settings.highestNumber = " 49";
  // Without colour most attributes become light grey on black. The bar and the name field have to
  // stay reversed, or the choice and the place to type could not be seen.
  settings.colour = "0";
  h.dir.Write("AN-4.DAT", SettingsLine(settings));
  WriteCalcFile("A.CLC", {});
  WriteCalcFile("B.CLC", {});
  Run();
  EXPECT_EQ(h.Attr(7, 5), 0x70) << ScreenDump(h);  // the bar, black on light grey
  EXPECT_EQ(h.Attr(8, 5), 0x07);
  EXPECT_EQ(h.Attr(18, 36), 0x07);  // every other colour is light grey on black
  Later(Key(" "));
  Run();
  EXPECT_EQ(h.Attr(23, 35), 0x70) << ScreenDump(h);
}

}  // namespace
}  // namespace numora::testing
