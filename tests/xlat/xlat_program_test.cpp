/*
 * Drives the whole translation program through typed keys and checks the screen rows, the files it
 * leaves and the saved settings. A test puts its files in the harness directory and queues keys,
 * then Run plays them; when the keys run out, the screen still shows the step the program had
 * reached, which is what the row checks read. The files and settings stay between runs of one
 * test, but the program's own place in its dialogue does not, so a later run has to type its way
 * there again.
 */
#include "xlat/xlat.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/console.h"
#include "common/new_lottery.h"
#include "tests/xlat/xlat_fixture.h"

namespace numora::testing {
namespace {

using Rows = std::vector<std::string>;

const Key kEnterKey(1, kEnter);
const Key kEscKey(1, kEsc);

constexpr std::string_view kResults =
    "Draw Date,Winning Numbers,Bonus #\r\n"
    "01/22/2024,01 02 03 04 39,5\r\n"
    "01/21/2024,05 06 07 08 09,1\r\n"
    "01/23/2024,01 02 03 04 99,\r\n";

class XlatProgramTest : public ::testing::Test {
 protected:
  // Makes NY 5/39 the current lottery but writes no NY5-39.ZEV; a test that adds to that lottery
  // or exports it writes the file itself.
  void SetUp() override {
    h.InstallScreenLibrary();
    Settings settings = OpenSuiteSettings("NY5-39.ZEV");
    settings.displayName = "NY 5/39";
    settings.drawSize = " 5";
    settings.highestNumber = " 39";
    h.dir.Write("AN-4.DAT", SettingsLine(settings));
  }
  // The result tells how the run ended: keysExhausted means the program was still waiting for a
  // key, while started names the program it handed over to. Tests assert the first before trusting
  // the screen as the state of an unfinished dialogue.
  RunResult Run() { return h.Run(xlat::RunXlat); }
  // Each string is one key press, so a word has to go through h.keys.TypeText instead.
  void Type(std::initializer_list<std::string_view> keys) {
    for (const auto key : keys) h.keys.Type(Key(key));
  }
  // Reads the file again, so it shows what the program saved and not what SetUp put together.
  Settings SettingsNow() const { return ParseSettings(h.dir.Read("AN-4.DAT")).settings; }
  bool ErrorTunePlayed() const {
    return std::find(h.speaker.tunes.begin(), h.speaker.tunes.end(), kErrorTune) != h.speaker.tunes.end();
  }

  Harness h;
};

TEST_F(XlatProgramTest, ShowsItsMenuRefusesOtherKeysAndReturnsToTheMainMenu) {
  RunResult result = Run();
  ASSERT_TRUE(result.keysExhausted);
  EXPECT_EQ(h.TextRows(3, 3)[0], "└───────┘" + std::string(49, ' ') + "│ Translate Files │");
  // The count is in bytes: each box character takes 3 in UTF-8 and the name 7, which makes 13.
  EXPECT_EQ(h.TextRows(2, 2)[0].substr(0, 13), "│NY 5/39│");
  EXPECT_EQ(h.TextRows(10, 11), (Rows{"                ║   1   Import official results (CSV) into     ║",
                                      "                ║       a lottery file                         ║"}));

  Type({"X"});
  h.keys.Type(kEscKey);
  result = Run();
  EXPECT_EQ(result.started, kMenuProgramName);
  EXPECT_TRUE(ErrorTunePlayed());
}

// Two sittings and a long list of columns left out: the values go on below their label, and the
// refused rows that no longer fit before the hints are counted.
TEST_F(XlatProgramTest, SummaryValuesTooLongForTheirRowGoOnBelow) {
  std::string results =
      "Draw Date,Evening Winning Numbers,Evening Bonus #,Midday Winning Numbers,Midday Bonus #,"
      "Jackpot Amount In Dollars,Next Estimated Jackpot\r\n"
      "01/22/2024,01 02 03 04 39,5,06 07 08 09 10,1,,\r\n";
  for (int i = 0; i < 7; ++i) results += "01/23/2024,01 02 03 04 99,,,,,\r\n";
  h.dir.Write("RESULTS.CSV", results);
  Type({"1"});
  h.keys.Type(kEnterKey);
  ASSERT_TRUE(Run().keysExhausted);
  // The two hints stand on rows 19 and 20 with a blank row above them, which leaves room for three
  // refusals and the line that counts the other four.
  EXPECT_EQ(h.TextRows(6, 20),
            (Rows{" File        RESULTS.CSV",
                  " Layout      header row, date in \"Draw Date\", numbers in one column,",
                  "             two sittings a day",
                  " Left out    Evening Bonus #, Midday Bonus #, Jackpot Amount In Dollars,",
                  "             Next Estimated Jackpot",
                  " Dates       2024-01-22 to 2024-01-22",
                  " Draws       2 of 5 numbers, highest number 39",
                  " Rows        8 read, 7 refused",
                  "   line 3: number 99 is outside 1 to 60",
                  "   line 4: number 99 is outside 1 to 60",
                  "   line 5: number 99 is outside 1 to 60",
                  "   and 4 more",
                  "",
                  " <N>  create a new lottery file",
                  " <A>  add to the current lottery, NY 5/39"}))
      << ScreenDump(h);
}

// Each run starts the program afresh: the keys of the earlier steps are typed again.
TEST_F(XlatProgramTest, ImportsIntoANewLotteryThatBecomesCurrent) {
  h.dir.Write("RESULTS.CSV", kResults);
  const auto toSummary = [&] {
    Type({"1"});
    h.keys.Type(kEnterKey);  // the first file of the list
  };
  toSummary();
  RunResult result = Run();
  ASSERT_TRUE(result.keysExhausted);
  EXPECT_EQ(h.TextRows(6, 12), (Rows{" File        RESULTS.CSV",
                                     " Layout      header row, date in \"Draw Date\", numbers in one column",
                                     " Left out    Bonus #",
                                     " Dates       2024-01-21 to 2024-01-22",
                                     " Draws       2 of 5 numbers, highest number 39",
                                     " Rows        3 read, 1 refused",
                                     "   line 4: number 99 is outside 1 to 60"}))
      << ScreenDump(h);
  EXPECT_EQ(h.TextRows(19, 20), (Rows{" <N>  create a new lottery file", " <A>  add to the current lottery, NY 5/39"}));

  // The values seen are offered: Enter takes them; the code is typed; the name is offered.
  const auto toConfirmation = [&] {
    toSummary();
    Type({"N"});
    h.keys.Type(kEnterKey);
    h.keys.Type(kEnterKey);
    // The two Enters above took the highest number, then the draw size. The code is typed in small
    // letters to show that it is stored in capitals: TK, 5 and 39 make TK5-39.ZEV.
    h.keys.TypeText("tk");
    h.keys.Type(kEnterKey);
    h.keys.Type(kEnterKey);
  };
  toConfirmation();
  result = Run();
  ASSERT_TRUE(result.keysExhausted);
  EXPECT_EQ(h.TextRows(16, 17), (Rows{"   File name is C:TK5-39.ZEV", "   Screen name will be TK 5/39"}));
  EXPECT_EQ(h.TextRows(19, 19)[0], std::string(" ") + std::string(kConfirmation));
  // Up to the confirmation nothing may be written; the next run adds the one Enter that makes the
  // file.
  EXPECT_FALSE(h.dir.Exists("TK5-39.ZEV"));

  toConfirmation();
  h.keys.Type(kEnterKey);
  result = Run();
  ASSERT_TRUE(result.keysExhausted);
  EXPECT_EQ(h.TextRows(23, 23)[0], " 2 draws in TK5-39.ZEV, 01/21/24 to 01/22/24.");
  // The file is oldest first, although the CSV has 22 January before 21 January.
  EXPECT_EQ(h.dir.Read("TK5-39.ZEV"),
            DrawHistoryBytes(5, 39, "TK 5/39", {{{5, 6, 7, 8, 9}, "01/21/24"}, {{1, 2, 3, 4, 39}, "01/22/24"}}));
  const Settings now = SettingsNow();
  EXPECT_EQ(now.drawFileName, "TK5-39.ZEV");
  EXPECT_EQ(now.highestNumber, "39");
  EXPECT_EQ(now.drawSize, "5");
  EXPECT_EQ(now.displayName, "TK 5/39");

  // Back in the menu, the current-file box names the new lottery; Esc goes to the main menu.
  h.keys.Type(kEnterKey);
  h.keys.Type(kEscKey);
  Type({"1", "P"});
  h.keys.TypeText("RESULTS.CSV");
  h.keys.Type(kEnterKey);
  result = Run();
  // SetUp stored NY 5/39, so this name can only come from the settings the import saved.
  EXPECT_EQ(h.TextRows(2, 2)[0].substr(0, 13), "│TK 5/39│") << ScreenDump(h);
}

TEST_F(XlatProgramTest, TheNewLotteryQuestionsKeepTheFileManagersLimits) {
  h.dir.Write("RESULTS.CSV", kResults);
  Type({"1"});
  h.keys.Type(kEnterKey);
  Type({"N"});
  // Two backspaces rub out the offered 39. After the refusal of 29 none are needed: 38 is typed
  // straight away and is taken as it stands.
  h.keys.Type(Key(1, kBackspace));
  h.keys.Type(Key(1, kBackspace));
  h.keys.TypeText("29");
  h.keys.Type(kEnterKey);  // refused: below 30
  h.keys.TypeText("38");
  h.keys.Type(kEnterKey);  // accepted: the draw with 39 is then refused
  h.keys.Type(Key(1, kBackspace));
  h.keys.TypeText("6");
  h.keys.Type(kEnterKey);  // refused: the file's draws have 5 numbers, which are offered again
  h.keys.Type(kEnterKey);
  h.keys.TypeText("T1K");  // the digit is refused
  h.keys.Type(kEnterKey);
  h.keys.Type(kEnterKey);  // the name offered
  h.keys.Type(kEnterKey);  // confirmed
  const RunResult result = Run();
  ASSERT_TRUE(result.keysExhausted);
  EXPECT_TRUE(ErrorTunePlayed());
  EXPECT_EQ(h.speaker.beeps, 2);
  EXPECT_EQ(h.TextRows(6, 9), (Rows{" Rows refused: 2", "", "   line 2: number 39 is above 38",
                                    "   line 4: number 99 is outside 1 to 60"}))
      << ScreenDump(h);
  EXPECT_EQ(DrawsOfFile(h.dir.Read("TK5-38.ZEV")), (std::vector<FixtureDraw>{{{5, 6, 7, 8, 9}, "01/21/24"}}));
}

class LimitTest : public XlatProgramTest {
 protected:
  // The base SetUp comes first because its settings make NY5-39.ZEV the lottery that A adds to.
  // The keys queued at the end bring the first run of each test up to the question about the
  // limit; the test adds only the answer.
  void SetUp() override {
    XlatProgramTest::SetUp();
    std::vector<FixtureDraw> draws;
    // With the two draws of kResults, 997 make 999, one more than the 998 a file holds. The first
    // number runs from 1 to 30, so it never repeats one of the other four, and neighbouring draws
    // differ: the oldest starts with 1 and the next with 2, which shows later which one was
    // dropped.
    for (int i = 0; i < 997; ++i) draws.push_back({{1 + i % 30, 31, 32, 33, 34}, "12/25/99"});
    old = DrawHistoryBytes(5, 39, "NY 5/39", draws);
    h.dir.Write("NY5-39.ZEV", old);
    h.dir.Write("RESULTS.CSV", kResults);
    Type({"1"});
    h.keys.Type(kEnterKey);
    Type({"A"});
  }
  std::string old;
};

TEST_F(LimitTest, SaysHowManyOfTheOldestWouldGoAndWritesNothingOnNo) {
  RunResult result = Run();
  ASSERT_TRUE(result.keysExhausted);
  EXPECT_EQ(h.TextRows(20, 21), (Rows{" 2 new draws for NY5-39.ZEV; 0 older or already there.",
                                      " 999 draws: a lottery file holds 998, so the oldest 1 would be left out."}))
      << ScreenDump(h);
  EXPECT_EQ(h.TextRows(24, 24)[0], "  Keep the latest 998 draws? (y/n)");
  // The first run used up the keys of SetUp, so the way to the question is typed again before N.
  Type({"1"});
  h.keys.Type(kEnterKey);
  Type({"A", "N"});
  result = Run();
  ASSERT_TRUE(result.keysExhausted);
  EXPECT_EQ(h.dir.Read("NY5-39.ZEV"), old);
  EXPECT_FALSE(h.dir.Exists("NY5-39.BAK"));
}

TEST_F(LimitTest, OnYesKeepsTheLatestDrawsAndTheOldFileAsBak) {
  Type({"Y"});
  const RunResult result = Run();
  ASSERT_TRUE(result.keysExhausted);
  EXPECT_EQ(h.TextRows(23, 23)[0], " 998 draws in NY5-39.ZEV, 12/25/99 to 01/22/24; the old file is NY5-39.BAK.");
  const std::string bytes = h.dir.Read("NY5-39.ZEV");
  // The header counts as a record, so 998 draws give 999 records, the same number its count field
  // holds.
  ASSERT_EQ(bytes.size(), 999u * kDrawRecordLength);
  EXPECT_EQ(bytes.substr(0, 4), " 999");
  // The oldest draw went; the second oldest is now the first.
  EXPECT_EQ(bytes.substr(kDrawRecordLength, 4), " 2  ");
  EXPECT_EQ(DrawsOfFile(bytes).back(), (FixtureDraw{{1, 2, 3, 4, 39}, "01/22/24"}));
  EXPECT_EQ(h.dir.Read("NY5-39.BAK"), old);
}

TEST_F(XlatProgramTest, AddingADrawSizeTheLotteryDoesNotHaveIsRefused) {
  h.dir.Write("NY5-39.ZEV", DrawHistoryBytes(5, 39, "NY 5/39", {}));
  // A single row without a header line. Its highest number, 6, is well within 39, so the draw size
  // is the only thing that does not fit.
  h.dir.Write("SIX.CSV", "2024-01-01,1 2 3 4 5 6\n");
  Type({"1"});
  h.keys.Type(kEnterKey);
  Type({"A"});
  const RunResult result = Run();
  ASSERT_TRUE(result.keysExhausted);
  EXPECT_TRUE(ErrorTunePlayed());
  EXPECT_EQ(h.TextRows(23, 23)[0], " Its draws have 6 numbers; this lottery draws 5.");
  EXPECT_EQ(h.dir.Read("NY5-39.ZEV"), DrawHistoryBytes(5, 39, "NY 5/39", {}));
}

TEST_F(XlatProgramTest, AsksWhetherDayOrMonthComesFirstWhenTheFileCannotTell) {
  // Takes the first place in the list, so that choosing EU.CSV needs the Down key.
  h.dir.Write("A.CSV", "ignored\n");
  // No part of either date is above 12, so both orders give real dates and only the user can
  // decide.
  h.dir.Write("EU.CSV", "Date,Numbers\n05/06/2024,1 2 3 4 5\n07/06/2024,1 2 3 4 6\n");
  Type({"1"});
  h.keys.TypeExtended(scan::kDown);  // the second file of the list
  h.keys.Type(kEnterKey);
  RunResult result = Run();
  ASSERT_TRUE(result.keysExhausted);
  EXPECT_EQ(h.TextRows(8, 12), (Rows{"   Every date of this file reads two ways: 05/06/2024 could be",
                                     "   the 6th of May or the 5th of June.", "",
                                     "   <M>  month first (May 6)", "   <D>  day first (5 June)"}))
      << ScreenDump(h);
  Type({"1"});
  h.keys.TypeExtended(scan::kDown);
  h.keys.Type(kEnterKey);
  Type({"D"});
  result = Run();
  // With the day first, 05/06 is 5 June and 07/06 is 7 June; the month first would give 6 May and
  // 6 July.
  EXPECT_EQ(h.TextRows(9, 9)[0], " Dates       2024-06-05 to 2024-06-07, day first") << ScreenDump(h);
}

TEST_F(XlatProgramTest, AFileTypedAsAPathIsReadAndNothingIsWrittenBesideIt) {
  const auto elsewhere = h.dir.path() / "elsewhere";
  std::filesystem::create_directories(elsewhere);
  // The stream is a temporary that closes at the end of this statement, so the bytes are on disk
  // before the program reads them.
  std::ofstream(elsewhere / "r.csv", std::ios::binary) << kResults;
  Type({"1", "P"});
  h.keys.TypeText("elsewhere/r.csv");
  h.keys.Type(kEnterKey);
  const RunResult result = Run();
  ASSERT_TRUE(result.keysExhausted);
  EXPECT_EQ(h.TextRows(6, 6)[0], " File        elsewhere/r.csv") << ScreenDump(h);
  // The count of one is r.csv itself.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(elsewhere), std::filesystem::directory_iterator()), 1);
}

TEST_F(XlatProgramTest, ExportsTheCurrentHistoryAskingBeforeReplacing) {
  // One date can be read and one cannot: 1/2/91 is exported as 1991-01-02, while the question mark
  // goes out unchanged and is the one counted as typed.
  h.dir.Write("NY5-39.ZEV", DrawHistoryBytes(5, 39, "NY 5/39", {{{1, 2, 3, 4, 5}, "1/2/91"}, {{6, 7, 8, 9, 10}, "?"}}));
  h.dir.Write("NY5-39.CSV", "mine");
  Type({"2", "N"});
  RunResult result = Run();
  ASSERT_TRUE(result.keysExhausted);
  EXPECT_EQ(h.dir.Read("NY5-39.CSV"), "mine");
  Type({"2", "Y"});
  result = Run();
  EXPECT_EQ(h.TextRows(23, 23)[0], " 2 draws written to NY5-39.CSV, 1 dates as typed.") << ScreenDump(h);
  EXPECT_EQ(h.dir.Read("NY5-39.CSV"), "Draw Date,N1,N2,N3,N4,N5\r\n1991-01-02,1,2,3,4,5\r\n?,6,7,8,9,10\r\n");
}

TEST_F(XlatProgramTest, ExportingAMissingWheelListSaysSo) {
  Type({"3"});
  const RunResult result = Run();
  // The missing list is reported and the program goes on waiting for a key instead of ending.
  ASSERT_TRUE(result.keysExhausted);
  EXPECT_TRUE(ErrorTunePlayed());
  EXPECT_EQ(h.TextRows(23, 23)[0], " There is no wheel list DRW-SIX.DAT here.");
}

}  // namespace
}  // namespace numora::testing
