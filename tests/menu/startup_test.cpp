// Start-up of the main menu program and the lottery shown on the main menu.
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "tests/menu/menu_fixture.h"

namespace numora::menu_test {
namespace {

using StartUp = MenuTest;

// The settings file holds a highest number of 40 and a normal start would refresh it from the
// lottery file, so a 40 that survives shows that the closed suite stopped before that step.
TEST_F(StartUp, ClosedSuiteStopsWithItsMessage) {
  settings.menuMarker = "CLOSED";
  const auto result = Run();
  EXPECT_EQ(result.exitStatus, 0);
  // Nine blanks and the three in the literal put the text at column 13.
  EXPECT_EQ(h.TrimmedRow(1), std::string(9, ' ') + "   Type ZEVX to run Numora Expert Edition") << ScreenDump(h);
  // Columns 1 and 80 are the two ends of the row, and both must carry the reverse attribute.
  EXPECT_EQ(h.Attr(1, 1), 0x70);
  EXPECT_EQ(h.Attr(1, 80), 0x70);
  EXPECT_EQ(h.display_video().cursor.row, 2);
  EXPECT_EQ(FileSettings().highestNumber, " 40") << "a closed suite writes nothing";
}

// The harness is run directly, not through the fixture's Run(), so the menu meets a folder without
// AN-4.DAT. The start must fail with status 1 and must not create the file as a side effect.
TEST_F(StartUp, MissingSettingsFileIsNamedOnOneLine) {
  const auto result = h.Run(RunMainMenu);
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_NE(h.Row(1).find("AN-4.DAT"), std::string::npos) << ScreenDump(h);
  EXPECT_FALSE(h.dir.Exists("AN-4.DAT"));
}

TEST_F(StartUp, ShowsTheLotteryAndRefreshesItsSettingsFields) {
  const auto result = Run();
  // Running out of scripted keys means that the menu was drawn and is waiting for a choice.
  // Without that the screen checks below would have nothing to say.
  ASSERT_TRUE(result.keysExhausted);
  // " 13,983,816" is 11 characters: it starts 5 columns left of column 69.
  EXPECT_EQ(h.TextRows(10, 23), (std::vector<std::string>{
      "  ║                                                     ║  ╔═ CURRENT LOTTERY ═╗",
      "  ║    3   My Number Sets: Choose, Check & Delete       ║  ║                   ║",
      "  ║                                                     ║  ║     Drive C:      ║",
      "  ║    4   Wheeling: Key Numbers & Pools                ║  ║ CAN 6/49          ║",
      "  ║                                                     ║  ║  3   draws on file║",
      "  ║    5   Settings: Help Menus, Sound & Color          ║  ║ Latest   12/25/99 ║",
      "  ║                                                     ║  ║ Numbers    6      ║",
      "  ║  Esc   Quit                                         ║  ║ Highest    49     ║",
      "  ║                                                     ║  ╟───────────────────╢",
      "  ║       Your choice:                                  ║  ║    Jackpot odds   ║",
      "  ║                                                     ║  ║   one chance in   ║",
      "  ╚═════════════════════════════════════════════════════╝  ║    13,983,816     ║",
      "                                                           ║                   ║",
      "                                                           ╚═══════════════════╝",
  })) << ScreenDump(h);
  // The high digit 4 is a red background on the whole panel; the low digit is the text colour: E
  // yellow, A light green, 3 cyan, 0 black.
  EXPECT_EQ(h.Attr(12, 65), 0x4E);
  EXPECT_EQ(h.Attr(13, 62), 0x4A);
  EXPECT_EQ(h.Attr(15, 71), 0x43);
  EXPECT_EQ(h.Attr(21, 65), 0x40);
  EXPECT_FALSE(h.display_video().cursor.visible);

  // The draw size, highest number and name are checked against the lottery file's, while fields
  // that the refresh has no business with must pass through the rewrite unchanged.
  const Settings written = FileSettings();
  EXPECT_EQ(written.highestNumber, " 49");
  EXPECT_EQ(written.drawSize, " 6");
  EXPECT_EQ(written.displayName, "CAN 6/49");
  EXPECT_EQ(written.unused, "keep me");
  EXPECT_EQ(written.menuMarker, "OPEN");
}

// The first two cells are the ones that hold 0x4E and 0x4A in colour. Here they must fall to 0x70,
// black on light grey, and 0x07, light grey on black.
TEST_F(StartUp, MonochromeTurnsThePanelIntoNormalAndReversePairs) {
  settings.colour = " 0";
  Run();
  EXPECT_EQ(h.Attr(12, 65), 0x70) << "reverse";
  EXPECT_EQ(h.Attr(13, 62), 0x07) << "normal";
  EXPECT_EQ(h.Attr(16, 72), 0x70);
}

// A blank count is read as no draws, and the file itself is put right during start-up. The blanks
// around the name are trimmed both on the panel and in the settings.
TEST_F(StartUp, LotteryWithoutDrawsShowsNoneAndIsRepaired) {
  DrawRecord header;  // count never written: all blanks
  header.SetNumber(kDrawSizeField, 5);
  header.SetNumber(kHighestField, 39);
  header.SetField(kNameField, "  NY 5  ");
  h.dir.Write("CA6-49.ZEV", header.Bytes());
  Run();
  EXPECT_EQ(h.Text(13, 62, 4), "NY 5") << ScreenDump(h);
  EXPECT_EQ(h.Text(14, 62, 3), " 0 ");
  EXPECT_EQ(h.Text(15, 71, 4), "NONE");
  // 5 of 39 gives 575,757. With its leading blank that is 8 characters, so it starts 4 columns
  // left of column 69, at column 65.
  EXPECT_EQ(h.Text(21, 65, 9), " 575,757 ");
  // The stored count is one more than the draws shown: an empty history holds 1 while the panel
  // says 0.
  EXPECT_EQ(h.dir.Read("CA6-49.ZEV").substr(0, 4), " 1  ");
  EXPECT_EQ(FileSettings().displayName, "NY 5");
}

// The smallest history with a latest draw. Its date appears as it was stored, without padding to
// two digits.
TEST_F(StartUp, LotteryWithOneDrawShowsItAsTheLatest) {
  h.dir.Write("CA6-49.ZEV", DrawHistoryBytes(6, 49, "CAN 6/49", {{{1, 2, 3, 4, 5, 6}, "1/2/91"}}));
  Run();
  EXPECT_EQ(h.Text(14, 62, 3), " 1 ") << ScreenDump(h);
  EXPECT_EQ(h.Text(15, 71, 6), "1/2/91");
}

// A missing lottery is shown as zeros and also written to the settings as such, so values of an
// earlier lottery don't linger. Looking for the file must not create it.
TEST_F(StartUp, MissingLotteryFileShowsNoFileAndIsNotCreated) {
  settings.drawFileName = "GONE.ZEV";
  Run();
  EXPECT_FALSE(h.dir.Exists("GONE.ZEV"));
  EXPECT_EQ(h.Text(13, 62, 7), "No File") << ScreenDump(h);
  EXPECT_EQ(h.Text(14, 62, 3), " 0 ");
  EXPECT_EQ(h.Text(15, 71, 4), "NONE");
  // The text is \" 0\", two characters from column 68, so the digit stands at column 69. The
  // formula alone would give 1 for 0 of 0, so this case is told apart before the odds are shown.
  EXPECT_EQ(h.Text(21, 69, 2), "0 ") << "no odds without a highest number";
  const Settings written = FileSettings();
  EXPECT_EQ(written.highestNumber, " 0");
  EXPECT_EQ(written.displayName, "");
}

// The test folder has no D subfolder, so drive D holds no data. The x is refused with a beep and
// the selection goes on waiting; the lower-case b is taken as drive B.
TEST_F(StartUp, NoDataOnTheDriveOffersTheDriveSelectionOnce) {
  settings.dataPrefix = "D:";
  Keys({"x", "b"});
  Run();
  EXPECT_EQ(h.speaker.beeps, 1) << "a key other than A to D, Enter, Esc beeps";
  EXPECT_EQ(FileSettings().dataPrefix, "B:");
  // Drive B has no data either, yet the menu comes up: the selection is not offered a second time.
  EXPECT_EQ(h.Text(12, 65, 10), " Drive B: ") << ScreenDump(h);
  EXPECT_EQ(h.Text(15, 71, 4), "NONE");
}

TEST_F(StartUp, DriveSelectionSaysThereIsNoData) {
  settings.dataPrefix = "A:";
  // No keys are scripted, so the run ends while the selection is still on the screen.
  Run();  // waits in the drive selection
  EXPECT_EQ(h.Text(4, 42, 18), " No data on drive ") << ScreenDump(h);
  EXPECT_EQ(h.Attr(4, 42), 0x0C);
}

TEST_F(StartUp, DriveSelectionAtStartUpStandsOnACleanScreen) {
  settings.dataPrefix = "A:";
  // What the program before left: the file manager's message over the loading screen.
  for (int column = 1; column <= 80; ++column) h.display.Video().Put(18, column, 'L', 0x1E);
  Run();  // waits in the drive selection
  // Rows 12 to 25 are 14 rows, and row 18 was filled with text beforehand. All of them must be
  // blank, so the screen has to be cleared before the selection is drawn.
  EXPECT_EQ(h.TextRows(12, 25), std::vector<std::string>(14, "")) << ScreenDump(h);
}

// Esc leaves the selection but not the program: the menu follows with the old drive, even though
// it has no data.
TEST_F(StartUp, EscInTheDriveSelectionKeepsThePrefix) {
  settings.dataPrefix = "A:";
  Keys({kEscKey});
  Run();
  EXPECT_EQ(FileSettings().dataPrefix, "A:");
  EXPECT_EQ(h.Text(12, 65, 10), " Drive A: ") << ScreenDump(h);
}


TEST_F(MenuTest, ADamagedSettingsFileIsKeptOnceAsTheBackupBeforeItIsRewritten) {
  // Cutting the last two characters takes off the line end, so that one more field can be added
  // before it. The line then has a field too many, but the known ones are still readable.
  const std::string damaged = SettingsLine(settings).substr(0, SettingsLine(settings).size() - 2) + ",\"MORE\"\r\n";
  h.dir.Write("AN-4.DAT", damaged);
  // The harness is run directly so that the menu reads the damaged line written above.
  ASSERT_TRUE(h.Run(RunMainMenu).keysExhausted);
  // The backup must match byte for byte, which a copy rebuilt from the parsed fields would not.
  EXPECT_EQ(h.dir.Read("AN-4.BAK"), damaged);
  EXPECT_EQ(ParseSettings(h.dir.Read("AN-4.DAT")).state, SettingsState::kRead);
  EXPECT_EQ(FileSettings().unused, "keep me");
}


TEST_F(MenuTest, LongPrefixAndLongOddsStayInsideTheLotteryBox) {
  std::filesystem::create_directories(h.dir.path() / "LOTTERY" / "WEEKLY");
  // A hand-made header: 10 of 999, written without the sign blank, read as the highest a record
  // holds, 99: the odds are 17 characters long.
  std::string bytes = DrawHistoryBytes(10, 99, "BIG", {{{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, "01/02/99"}});
  // The count takes positions 0 to 3 and the draw size 4 to 6, so the highest number starts at 7.
  bytes.replace(7, 3, "999");
  h.dir.Write("LOTTERY/WEEKLY/CA6-49.ZEV", bytes);
  settings.dataPrefix = "C:\\LOTTERY\\WEEKLY\\";
  ASSERT_TRUE(Run().keysExhausted);
  // The drive text starts at column 65 and is cut after 15 characters, at column 79, just inside
  // the border. The 17 characters of the odds start 8 columns left of column 69 and fill columns
  // 61 to 77.
  EXPECT_EQ(h.TextRows(12, 21), (std::vector<std::string>{
      "  ║                                                     ║  ║     Drive C:\\LOTTE║",
      "  ║    4   Wheeling: Key Numbers & Pools                ║  ║ BIG               ║",
      "  ║                                                     ║  ║  1   draws on file║",
      "  ║    5   Settings: Help Menus, Sound & Color          ║  ║ Latest   01/02/99 ║",
      "  ║                                                     ║  ║ Numbers    10     ║",
      "  ║  Esc   Quit                                         ║  ║ Highest    99     ║",
      "  ║                                                     ║  ╟───────────────────╢",
      "  ║       Your choice:                                  ║  ║    Jackpot odds   ║",
      "  ║                                                     ║  ║   one chance in   ║",
      "  ╚═════════════════════════════════════════════════════╝  ║ 15579278,510,796  ║",
  })) << ScreenDump(h);
}


// A prefix may be a host path or climb with two dots, with or without a drive letter. Each form
// must end in the drive selection, just like a drive without data.
TEST_F(MenuTest, APrefixLeadingOutsideIsDamagedSettingsAndNothingThereIsTouched) {
  testing::TempDir outside;
  const std::string zeroCount = std::string(39, '\0');  // a file the count repair would write to
  outside.Write("CA6-49.ZEV", zeroCount);
  for (const std::string& prefix : {outside.path().string() + "/", std::string("..\\"), std::string("C:..\\")}) {
    SCOPED_TRACE(prefix);
    // Each prefix gets its own harness and its own copy of the settings, so no screen or file
    // carries over from the case before.
    testing::Harness run;
    Prepare(run);
    Settings mine = settings;
    mine.dataPrefix = prefix;
    run.dir.Write("AN-4.DAT", SettingsLine(mine));
    ASSERT_TRUE(run.Run(RunMainMenu).keysExhausted);
    EXPECT_EQ(run.Text(4, 42, 18), " No data on drive ") << ScreenDump(run);
    EXPECT_EQ(outside.Read("CA6-49.ZEV"), zeroCount);
  }
}


TEST_F(MenuTest, StartUpRemovesWhatAKilledProgramLeftBehind) {
  // The child ends at once and is waited for, which frees its process id. Without the wait it
  // would remain as a zombie, and its id would still look alive.
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  const std::string stale = ".AN-4.DAT." + std::to_string(child) + ".77.tmp";
  // This name carries the test's own process id, so its writer counts as running and the file must
  // stay.
  const std::string live = ".AN-4.DAT." + std::to_string(::getpid()) + ".78.tmp";
  h.dir.Write(stale, "half a settings file");
  h.dir.Write(live, "a write under way");
  ASSERT_TRUE(Run().keysExhausted);
  EXPECT_FALSE(h.dir.Exists(stale));
  EXPECT_TRUE(h.dir.Exists(live));
}

}  // namespace
}  // namespace numora::menu_test
