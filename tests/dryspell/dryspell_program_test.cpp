// The whole program: start-up guards, the progress screen, the chart, the list, the help
// screens, the keys and the printed reports.
#include <gtest/gtest.h>

#include <string>

#include "tests/dryspell/dryspell_fixture.h"

namespace numora::testing {
namespace {

constexpr std::uint8_t kYellowOnRed = 0x4E;

// Number 1 last drawn 40 draws back, 2 ten back, 44 to 49 in the latest draw, the rest between:
// 100 draws with a longest dry spell of 40.
std::vector<long> FortyDrawSpells() {
  std::vector<long> spell(50, 0);
  spell[1] = 40;
  spell[2] = 10;
  for (long n = 3; n <= 43; ++n) spell[static_cast<std::size_t>(n)] = 2 + (n - 3) % 38;
  for (long n = 44; n <= 49; ++n) spell[static_cast<std::size_t>(n)] = 1;
  return spell;
}

using DrySpellStartUp = DrySpellTest;

TEST_F(DrySpellStartUp, ClosedMarkerStopsWithItsLine) {
  settings.menuMarker = "CLOSED";
  WriteLottery({{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}});
  const RunResult result = Run();
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(h.Text(1, 10, 32), "          Type ZEV to run Numora") << ScreenDump(h);
  EXPECT_EQ(h.Attr(1, 1), 0x70);
  EXPECT_EQ(h.Attr(1, 80), 0x70);
  EXPECT_EQ(h.TrimmedRow(2), "");
}

TEST_F(DrySpellStartUp, MissingSettingsFileSaysSoOnOneLine) {
  WriteLottery({{1, 2, 3, 4, 5, 6}});
  const RunResult result = h.Run(RunDrySpells);
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_NE(h.Row(1).find("AN-4.DAT"), std::string::npos) << ScreenDump(h);
  EXPECT_FALSE(result.started);
}

TEST_F(DrySpellStartUp, ZeroCountIsRepairedAndGivesTheTooFewMessage) {
  h.dir.Write("LOTTO.ZEV", std::string(39, '\0'));
  Keys({Key("x")});
  const RunResult result = Run();
  EXPECT_EQ(h.dir.Read("LOTTO.ZEV").substr(0, 4), " 1  ");
  EXPECT_EQ(result.started, "ZEVMNU2");
}

TEST_F(DrySpellStartUp, OneDrawShowsTooFewAndAnyKeyLeaves) {
  WriteLottery({{1, 2, 3, 4, 5, 6}});
  const RunResult waiting = Run();
  ASSERT_TRUE(waiting.keysExhausted);
  EXPECT_EQ(h.Text(12, 1, 54), " Too few numbers to analyse. Type <ENTER> to continue.") << ScreenDump(h);
  EXPECT_EQ(h.Attr(12, 1), kYellowOnRed);
  EXPECT_TRUE(h.display_video().cursor.visible);
}

TEST_F(DrySpellStartUp, AnyKeyAfterTooFewLeaves) {
  WriteLottery({{1, 2, 3, 4, 5, 6}});
  Keys({Key("a")});
  EXPECT_EQ(Run().started, "ZEVMNU2");
}

TEST_F(DrySpellStartUp, CountFarBeyondTheRecordsStillComesToTheChart) {
  // A damaged count of 9E18 with two draws: the count is bounded by the records the file holds.
  WriteLottery({{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}});
  std::string bytes = h.dir.Read("LOTTO.ZEV");
  bytes.replace(0, 4, "9E18");
  h.dir.Write("LOTTO.ZEV", bytes);
  ASSERT_TRUE(Run().keysExhausted);
  EXPECT_EQ(h.Char(2, 13), 0xDA) << ScreenDump(h);
  EXPECT_EQ(h.Text(3, 65, 6), "- 1   ");  // L - 1 drawings ago, L = 2
}

TEST_F(DrySpellStartUp, AHeaderOutOfRangeIsSaidAndReadAsFarAsItFits) {
  // A highest number of 9E9 or a draw size of 1E8 would size the tables by the header.
  for (const char* field : {"9E9", "1E8"}) {
    WriteLottery({{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}});
    std::string bytes = h.dir.Read("LOTTO.ZEV");
    bytes.replace(field[0] == '9' ? 7 : 4, 3, field);
    h.dir.Write("LOTTO.ZEV", bytes);
    ASSERT_TRUE(Run().keysExhausted);
    EXPECT_NE(h.Row(12).find("out of range"), std::string::npos) << field << "\n" << ScreenDump(h);
    Keys({Key(1, kEnter)});
    const RunResult result = Run();
    EXPECT_TRUE(result.keysExhausted || result.started) << field;
    EXPECT_EQ(h.Row(12).find("out of range"), std::string::npos) << field << "\n" << ScreenDump(h);
  }
}

TEST_F(DrySpellStartUp, ADateLabelThatWouldComeFromTheHeaderStaysBlank) {
  // Two draws: C = 3 and L = 2 give a label step of 0, so the step labels would read record 1.
  WriteLottery({{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}});
  ASSERT_TRUE(Run().keysExhausted);
  ASSERT_EQ(h.Char(2, 13), 0xDA) << ScreenDump(h);
  for (int row : {7, 12, 17}) EXPECT_EQ(h.Text(row, 3, 8).find("Lotto"), std::string::npos) << row << "\n" << ScreenDump(h);
  EXPECT_EQ(h.Text(22, 3, 2), "D2");
}

TEST_F(DrySpellStartUp, EscDuringTheProgressScreenGoesBackWithoutResults) {
  WriteLottery(DrawsWithSpells(FortyDrawSpells(), 6, 100));
  h.keys.TypeAt(kEscKey, 0);
  const RunResult result = Run();
  EXPECT_EQ(result.started, "ZEVMNU2");
  EXPECT_EQ(h.Text(2, 60, 16), " ALL DRY SPELLS ") << ScreenDump(h);
  EXPECT_EQ(h.Char(2, 13), ' ');                     // no chart frame
  EXPECT_EQ(h.Text(11, 26, 15), "Reloading the M");  // RELOAD-MENU over the progress screen
  EXPECT_TRUE(h.printer.reports.empty());
}

TEST_F(DrySpellStartUp, MissingScreenLibraryOrMenuProgramIsSaidOnRowOne) {
  WriteLottery({{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}});
  h.launcher.missing = {"ZEVMNU2"};
  Keys({kEscKey});
  EXPECT_EQ(Run().exitStatus, 1);
  EXPECT_NE(h.Row(1).find("ZEVMNU2 could not be started"), std::string::npos) << ScreenDump(h);
  EXPECT_EQ(ErrorTunes(), 1);

  std::filesystem::remove(h.dir.path() / "ANFIL.SLB");
  EXPECT_EQ(Run().exitStatus, 1);
  EXPECT_NE(h.Row(1).find("ANFIL.SLB"), std::string::npos) << ScreenDump(h);
}

using DrySpellProgress = DrySpellTest;

TEST_F(DrySpellProgress, ProgressScreenLayout) {
  WriteLottery(DrawsWithSpells(FortyDrawSpells(), 6, 100), 6, 49, " lotto ");
  h.keys.TypeAt(kEscKey, 0);
  Run();
  // RELOAD-MENU covers the middle; what stands outside it is checked.
  EXPECT_EQ(h.Text(2, 2, 5), "LOTTO") << ScreenDump(h);
  EXPECT_EQ(h.Char(1, 7), 0xBF);
  EXPECT_EQ(h.Attr(2, 2), 0x71);
  EXPECT_EQ(h.Char(1, 59), 0xDA);
  EXPECT_EQ(h.Char(3, 76), 0xD9);
  EXPECT_EQ(h.Attr(2, 60), 0x17);
  EXPECT_EQ(h.Text(25, 2, 13), " <Esc> = Menu");
  EXPECT_EQ(h.Text(25, 59, 20), " <Enter> = Continue ");
  EXPECT_EQ(h.Attr(25, 1), 0x09);
  EXPECT_EQ(h.Text(18, 6, 3), "\xDB\xC4\xDB");  // the emblem at row 17, column 5
  EXPECT_EQ(h.Char(8, 20), 0xDA);
  EXPECT_EQ(h.Attr(8, 20), 0x17);
}

// --- The chart ---

using DrySpellChartScreen = DrySpellTest;

TEST_F(DrySpellChartScreen, FrameLabelsLegendAndBarsForFortyOfHundred) {
  WriteLottery(DrawsWithSpells(FortyDrawSpells(), 6, 100));
  const RunResult result = Run();
  ASSERT_TRUE(result.keysExhausted);
  // Columns 14 to 62 are numbers 1 to 49; the right frame is column 63, the legend from 66.
  EXPECT_EQ(h.Char(2, 13), 0xDA) << ScreenDump(h);
  EXPECT_EQ(h.Char(2, 14), 0xC2);
  EXPECT_EQ(h.Char(2, 18), 0xC5);
  EXPECT_EQ(h.Char(2, 63), 0xBF);
  EXPECT_EQ(h.Char(23, 13), 0xC0);
  EXPECT_EQ(h.Char(23, 14), 0xC1);
  EXPECT_EQ(h.Char(23, 63), 0xD9);
  EXPECT_EQ(h.Text(1, 1, 64), "                 5   10   15   20   25   30   35   40   45   50 ");
  EXPECT_EQ(h.Row(24), h.Row(1));
  EXPECT_EQ(h.Text(2, 1, 12), " Aprx. Dates");
  EXPECT_EQ(h.Attr(2, 2), 0x02);
  EXPECT_EQ(h.Text(3, 65, 4), "- 39");
  EXPECT_EQ(h.Char(11, 67), 0xDD);
  EXPECT_EQ(h.Attr(11, 67), 0x0E);
  EXPECT_EQ(h.Text(11, 68, 2), " =");
  EXPECT_EQ(h.Text(12, 66, 4), "Time");
  EXPECT_EQ(h.Text(15, 66, 5), "drawn");
  EXPECT_EQ(h.Text(20, 66, 5), "apprx");
  EXPECT_EQ(h.Attr(20, 66), 0x04);
  EXPECT_EQ(h.Text(22, 66, 4), "Last");
  EXPECT_EQ(h.Text(23, 63, 7), "\xD9  draw");
  EXPECT_EQ(h.Text(25, 24, 25), " <P>rint     <?> = HELP! ");
  for (int row = 3; row <= 22; ++row) {
    EXPECT_EQ(h.Char(row, 13), 0xB4) << row;
    EXPECT_EQ(h.Char(row, 63), 0xC3) << row;
  }
  // Number 1 (spell 40 = L) fills every row; number 2 (10 of 40 = 0.25) rows 17 to 22
  // (thresholds 0.24 down); the latest draw's 49 (1 of 40 = 0.025) has no bar.
  for (int row = 3; row <= 22; ++row) {
    EXPECT_EQ(h.Char(row, 14), 0xDD) << row;
    EXPECT_EQ(h.Char(row, 15), row >= 17 ? 0xDD : ' ') << row;
    EXPECT_EQ(h.Char(row, 62), ' ') << row;
  }
  // L = 40, step 10: records 61, 71, 81, 91 and the latest, 101 (draw d is record d + 1).
  EXPECT_EQ(h.Text(3, 3, 4), "D60 ");
  EXPECT_EQ(h.Text(7, 3, 4), "D70 ");
  EXPECT_EQ(h.Text(12, 3, 4), "D80 ");
  EXPECT_EQ(h.Text(17, 3, 4), "D90 ");
  EXPECT_EQ(h.Text(22, 3, 5), "D100 ");
}

TEST_F(DrySpellChartScreen, LongestOfTenTakesDateRowsFromEveryOtherDraw) {
  std::vector<long> spell(50, 0);
  for (long n = 1; n <= 49; ++n) spell[static_cast<std::size_t>(n)] = 1 + n % 10;
  WriteLottery(DrawsWithSpells(spell, 6, 30));
  Run();
  // C = 31, L = 10, S = 2: records 21, 23, 25, 27 and 31, that is draws 20, 22, 24, 26, 30.
  EXPECT_EQ(h.Text(3, 3, 4), "D20 ") << ScreenDump(h);
  EXPECT_EQ(h.Text(7, 3, 4), "D22 ");
  EXPECT_EQ(h.Text(12, 3, 4), "D24 ");
  EXPECT_EQ(h.Text(17, 3, 4), "D26 ");
  EXPECT_EQ(h.Text(22, 3, 4), "D30 ");
}

TEST_F(DrySpellChartScreen, FullHistoryTakesTheOldestDrawAsTopDateWithoutLeadingZero) {
  // 7 never drawn: L = C - 1 = 4 and the top label is record 2, not the header.
  WriteLottery({{1, 2, 3, 4, 5, 6}, {8, 9, 10, 11, 12, 13}, {1, 2, 3, 4, 5, 6}, {8, 9, 10, 11, 12, 13}}, 6, 13, "X",
               {"01/05/90", "10/05/90", "03/06/90", "12/06/90"});
  Run();
  EXPECT_EQ(h.Text(3, 3, 8), "1/05/90 ") << ScreenDump(h);
  EXPECT_EQ(h.Text(22, 3, 8), "12/06/90");
  // A label step of 1: the middle labels are records C - L + 1 to C - L + 3, that is 2, 3 and 4.
  EXPECT_EQ(h.Text(7, 3, 8), "1/05/90 ");
  EXPECT_EQ(h.Text(12, 3, 8), "10/05/90");
  EXPECT_EQ(h.Text(17, 3, 8), "3/06/90 ");
}

TEST_F(DrySpellChartScreen, ChartGoesOutInFewPresentsAndEscWhileDrawingLeaves) {
  WriteLottery(DrawsWithSpells(FortyDrawSpells(), 6, 100));
  Run();
  // The program never presents by itself: the screen goes out at key waits and, on the real
  // keyboard, at most 60 times a second while it is polled. A chart presented cell by cell
  // would count in the hundreds here.
  EXPECT_LE(h.display.presents, 2);
}

TEST_F(DrySpellChartScreen, EscWhileTheChartIsDrawnLeaves) {
  WriteLottery(DrawsWithSpells(FortyDrawSpells(), 6, 100));
  // Each poll finding no key moves the fake clock on by a millisecond: the scan polls 40
  // times, the chart 980 times, so this Esc comes in the middle of the bars.
  h.keys.TypeAt(kEscKey, h.clock.Now() + 0.5);
  const RunResult result = Run();
  EXPECT_EQ(result.started, "ZEVMNU2");
  EXPECT_EQ(h.Char(2, 13), 0xDA) << ScreenDump(h);  // the chart had begun, its labels on
  EXPECT_EQ(h.Char(24, 18), '5');                   // rows 1 and 24 with the frame,
  EXPECT_EQ(h.Char(22, 14), ' ');                   // but its lower rows had not come
}

TEST_F(DrySpellChartScreen, KeysOnTheChart) {
  WriteLottery(DrawsWithSpells(FortyDrawSpells(), 6, 100));
  Keys({Key("x"), ExtendedKey(scan::kF1), Key("p")});
  const RunResult result = Run();
  EXPECT_TRUE(result.keysExhausted);
  EXPECT_EQ(ErrorTunes(), 2);
  EXPECT_EQ(h.printer.reports.size(), 1u);
  EXPECT_EQ(h.Char(2, 13), 0xDA) << ScreenDump(h);  // still the chart
}

TEST_F(DrySpellChartScreen, EscOnTheChartLeaves) {
  WriteLottery(DrawsWithSpells(FortyDrawSpells(), 6, 100));
  Keys({kEscKey});
  EXPECT_EQ(Run().started, "ZEVMNU2");
}

TEST_F(DrySpellChartScreen, SixtyNumbersKeepTheLegendOnItsRowsAndMoreGetAMessage) {
  std::vector<long> spell(61, 0);
  for (long n = 1; n <= 60; ++n) spell[static_cast<std::size_t>(n)] = 1 + n % 9;
  WriteLottery(DrawsWithSpells(spell, 7, 20), 7, 60);
  Run();
  EXPECT_EQ(h.Char(2, 74), 0xBF) << ScreenDump(h);
  EXPECT_EQ(h.Text(13, 77, 4), "sinc");
  EXPECT_EQ(h.Char(16, 1), ' ');  // nothing ran on into the next row
  EXPECT_EQ(h.Char(21, 1), ' ');
}

TEST_F(DrySpellChartScreen, LotteryTooWideForTheChartGetsAMessageAndTheListStillWorks) {
  std::vector<long> spell(76, 0);
  for (long n = 1; n <= 75; ++n) spell[static_cast<std::size_t>(n)] = 1 + n % 9;
  spell[75] = 12;
  WriteLottery(DrawsWithSpells(spell, 9, 20), 9, 75);
  const RunResult chart = Run();
  ASSERT_TRUE(chart.keysExhausted);
  EXPECT_NE(h.Row(12).find("up to 75"), std::string::npos) << ScreenDump(h);
  EXPECT_EQ(h.Char(2, 13), ' ');
}

TEST_F(DrySpellChartScreen, TooWideLotteryListsItsTopNumbers) {
  std::vector<long> spell(76, 0);
  for (long n = 1; n <= 75; ++n) spell[static_cast<std::size_t>(n)] = 1 + n % 9;
  spell[75] = 12;
  WriteLottery(DrawsWithSpells(spell, 9, 20), 9, 75);
  Keys({kEnterKey});
  Run();
  EXPECT_EQ(h.Text(8, 7, 3), " 75") << ScreenDump(h);
  EXPECT_EQ(h.Text(8, 63, 3), " 11");
  EXPECT_EQ(h.Text(11, 76, 3), " 75");
}

}  // namespace
}  // namespace numora::testing
