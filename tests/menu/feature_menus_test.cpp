// The menus behind the main menu: analysis, editor, choose draws, and the lottery-file functions.
#include "tests/menu/menu_fixture.h"

namespace numora::menu_test {
namespace {

using FeatureMenus = MenuTest;

TEST_F(FeatureMenus, AnalysisMenuShowsLine7OnlyWithThePositionProgram) {
  Keys({"1", "2"});
  Run();
  EXPECT_EQ(h.Text(22, 25, 36), std::string(36, ' ')) << ScreenDump(h);
  EXPECT_EQ(h.Text(2, 2, 8), "CAN 6/49") << "the current-file box";

  testing::Harness with;
  Prepare(with);
  // The program has to be listed before the run starts, because the menu is drawn during the run.
  with.launcher.installed.push_back("ZEV-POSN");
  TypeInto(with, {"1", "2"});
  with.Run(RunMainMenu);
  EXPECT_EQ(with.Text(22, 25, 36), "  7  Draw Position Analysis         ") << ScreenDump(with);
  // The text begins at column 25, so column 27 is the digit, in white, and column 30 the first
  // letter, in yellow, both on red.
  EXPECT_EQ(with.Attr(22, 27), 0x4F);
  EXPECT_EQ(with.Attr(22, 30), 0x4E);
}

// Four characters and the Down arrow make five refusals. The keys running out shows that the menu
// was still waiting and that none of them left it or started a program.
TEST_F(FeatureMenus, AnalysisMenuRefusesKeysItDoesNotList) {
  Keys({"1", "2", "8", "9", "0", "a"});
  h.keys.TypeAt(ExtendedKey(scan::kDown), at += 10);
  const auto result = Run();
  EXPECT_TRUE(result.keysExhausted);
  EXPECT_EQ(ErrorTunes(), 5);
}

// The setting is text of two characters, a blank and the 1. The x is refused with a tune and the
// help stays on the screen.
TEST_F(FeatureMenus, AnalysisHelpComesFirstWhenHelpIsExactlyOne) {
  settings.help = " 1";
  Keys({"1", "2", "x"});
  Run();
  EXPECT_TRUE(ScreenShows("HELP:  THE ANALYSIS PROGRAMS")) << ScreenDump(h);
  EXPECT_EQ(ErrorTunes(), 1) << "only Enter and Esc leave the help";
}

TEST_F(FeatureMenus, EnterAfterTheAnalysisHelpOpensTheMenuAndEscGoesBack) {
  settings.help = " 1";
  Keys({"1", "2", kEnterKey, kEnterKey});
  // started is empty if no program was started; value_or turns that into a plain mismatch in the
  // test output.
  EXPECT_EQ(Run().started.value_or(""), "ZEV-CCX") << "Enter counts as 1";

  testing::Harness back;
  Prepare(back);
  TypeInto(back, {"1", "2", kEscKey});
  back.Run(RunMainMenu);
  EXPECT_TRUE(back.Row(5).find("MAIN MENU") != std::string::npos) << ScreenDump(back);
}

// The 3 and the 1 lead to the menu, z is refused there, and 2 opens the start of the user draws.
// No program is launched on the way.
TEST_F(FeatureMenus, ChooseDrawsMenuRefusesOtherKeysAndStartsTheDraws) {
  Keys({"3", "1", "z", "2"});
  const auto result = Run();
  EXPECT_TRUE(result.keysExhausted);
  EXPECT_EQ(ErrorTunes(), 1);
  EXPECT_TRUE(ScreenShows("NEW OR CONTINUE")) << ScreenDump(h);
}

// --- Lottery-file functions ---

TEST_F(FeatureMenus, EnterEnterStartsTheFileManagerToSelectALottery) {
  // The first Enter counts as 1 and opens the sub-menu, the second counts as 1 there and selects a
  // lottery. The choice reaches the file manager through the settings file, so that is read back
  // after the start.
  Keys({"1", "1", kEnterKey, kEnterKey});
  const auto result = Run();
  EXPECT_EQ(result.started.value_or(""), "ZEV-FLS");
  const Settings written = FileSettings();
  EXPECT_EQ(written.fileFunction, " 0");
  EXPECT_EQ(written.pathText, "\\");
  EXPECT_EQ(written.highestNumber, " 49");
}

TEST_F(FeatureMenus, SubMenuKeysGiveTheFileManagerItsFunction) {
  // The function handed over is the key less one, as text of two characters: 2 gives " 1" and 3
  // gives " 2", just as 1 gives " 0" in the test above.
  for (const auto& [key, function] : {std::pair{"2", " 1"}, std::pair{"3", " 2"}}) {
    testing::Harness run;
    Prepare(run);
    TypeInto(run, {"1", "1", "1", key});
    EXPECT_EQ(run.Run(RunMainMenu).started.value_or(""), "ZEV-FLS");
    // Each pass has its own directory, so its settings are parsed from there; FileSettings would
    // read those of h.
    EXPECT_EQ(ParseSettings(run.dir.Read("AN-4.DAT")).settings.fileFunction, function);
  }
}

// Esc goes back one level only, to the menu where 2 asks for a drive. The small b is stored as
// "B:", and the function is " 0", the same as for selecting a lottery.
TEST_F(FeatureMenus, EscInTheSubMenuThenADriveStartsTheFileManagerForThatDrive) {
  Keys({"1", "1", "1", kEscKey, "2", "b"});
  EXPECT_EQ(Run().started.value_or(""), "ZEV-FLS");
  const Settings written = FileSettings();
  EXPECT_EQ(written.fileFunction, " 0");
  EXPECT_EQ(written.dataPrefix, "B:");
}

TEST_F(FeatureMenus, DriveChoiceShowsTheCurrentPrefix) {
  Keys({"1", "1", "2"});
  Run();
  EXPECT_EQ(h.Text(4, 42, 2), "C:") << ScreenDump(h);
}

// The path text is written on the way out too, although no program is started.
TEST_F(FeatureMenus, EscLeavesTheLotteryFileMenuWithThePathTextSet) {
  Keys({"1", "1", kEscKey});
  const auto result = Run();
  EXPECT_TRUE(result.keysExhausted);
  EXPECT_EQ(FileSettings().pathText, "\\");
  EXPECT_TRUE(ScreenShows("MAIN MENU")) << ScreenDump(h);
}

TEST_F(FeatureMenus, TranslateAndRewindAreRefusedUnlessInstalled) {
  Keys({"1", "1", "3", "1", "4"});
  const auto result = Run();
  EXPECT_TRUE(result.keysExhausted);
  EXPECT_EQ(ErrorTunes(), 2);
  EXPECT_TRUE(ScreenShows("Rewind a lottery file")) << ScreenDump(h);
}

TEST_F(FeatureMenus, InstalledTranslateProgramGetsItsLineAndKey) {
  h.launcher.installed.push_back("ZEV-XLAT");
  Keys({"1", "1"});
  Run();
  EXPECT_EQ(h.Text(15, 12, 54), "           3   Translate files to/from other programs ") << ScreenDump(h);
  EXPECT_EQ(h.Attr(15, 12), 0x3F);

  testing::Harness run;
  Prepare(run);
  // Both programs are installed, but the keys go through the sub-menu, where 4 is the rewind and
  // not the translation.
  run.launcher.installed.push_back("ZEV-XLAT");
  run.launcher.installed.push_back("ZEV-RWND");
  TypeInto(run, {"1", "1", "1", "4"});
  EXPECT_EQ(run.Run(RunMainMenu).started.value_or(""), "ZEV-RWND");
}

// Here x leaves the help, while the analysis help refuses it. The single tune in the second run is
// the chime, so the x was not answered with an error tune.
TEST_F(FeatureMenus, HelpOfTheLotteryFileMenuSlidesInAndAnyKeyGoesBack) {
  Keys({"1", "1", "?"});
  Run();
  EXPECT_TRUE(ScreenShows("HELP:  LOTTERY FILE FUNCTIONS")) << ScreenDump(h);

  testing::Harness back;
  Prepare(back);
  TypeInto(back, {"1", "1", "?", "x"});
  back.Run(RunMainMenu);
  EXPECT_NE(back.Row(9).find("Choose a function:"), std::string::npos) << ScreenDump(back);
  EXPECT_TRUE(back.speaker.tunes.size() == 1) << "the chime only: any key leaves the help";
}


using WithoutLibrary = MenuTest;

// The library is removed before the run, so the program stops at the start with status 1. The
// queued keys must have no effect, which the unchanged sound setting confirms.
TEST_F(WithoutLibrary, StopsWithTheLineTheOtherProgramsGive) {
  std::filesystem::remove(h.dir.path() / "ANFIL.SLB");
  Keys({"5", "x", "2"});
  const auto result = Run();
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(h.TextRows(1, 2), (std::vector<std::string>{" The screen library ANFIL.SLB is missing", ""})) << ScreenDump(h);
  EXPECT_EQ(FileSettings().sound, settings.sound) << "nothing was written";
}


// The settings file stays readable but cannot be replaced, as on a full disk.
class UnwritableSettings : public MenuTest {
 protected:
  // The settings line has to be written before the permissions are cut, since afterwards the file
  // can only be read. h.Run is called directly so that the file stays exactly as prepared here.
  testing::RunResult RunLocked() {
    h.dir.Write("AN-4.DAT", SettingsLine(settings));
    std::filesystem::permissions(h.dir.path() / "AN-4.DAT", std::filesystem::perms::owner_read);
    return h.Run(RunMainMenu);
  }
};

// These are the keys that start the file manager in the earlier test. It takes its function from
// the settings file, so when that cannot be written nothing may start: it would act on the old
// value, still " 2" here.
TEST_F(UnwritableSettings, NoProgramStartsAndTheMessageWaitsForAKey) {
  Keys({"1", "1", kEnterKey, kEnterKey});
  const auto result = RunLocked();
  EXPECT_EQ(result.started, std::nullopt);
  EXPECT_TRUE(result.keysExhausted);
  EXPECT_EQ(h.Text(25, 1, 57), " Cannot write AN-4.DAT (DOS error 5): settings not saved ") << ScreenDump(h);
  EXPECT_EQ(FileSettings().fileFunction, " 2");
}

// Closing the suite means changing the marker in the settings file. As that fails, the marker
// stays OPEN, and the exit status of 1 reports it to the caller.
TEST_F(UnwritableSettings, QuitSaysTheSuiteCouldNotBeClosedAndFails) {
  Keys({kEscKey, "y"});
  const auto result = RunLocked();
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(FileSettings().menuMarker, "OPEN");
  EXPECT_EQ(h.TrimmedRow(1), " The settings file AN-4.DAT could not be written") << ScreenDump(h);
}


// The inner frame begins six columns to the right of the outer one and hides the lines under it.
// The outer frame must remain visible on both sides, so whole rows are compared and not just the
// inner box.
TEST_F(MenuTest, LotteryFilesSubMenuCoversTheMenuBeneathIt) {
  Keys({"1", "1", "1"});
  ASSERT_TRUE(Run().keysExhausted);
  EXPECT_EQ(h.TextRows(8, 12), (std::vector<std::string>{
      "         ╔════════════════════════════════════════════════════════╗",
      "         ║     ╔═══════════════ LOTTERY FILES ════════════════╗   ║",
      "         ║     ║                                              ║   ║",
      "         ║     ║    1   Select the current lottery            ║   ║",
      "         ║     ║                                              ║   ║",
  })) << ScreenDump(h);
}

}  // namespace
}  // namespace numora::menu_test
