// The main menu: its keys, sub-menus, settings menu, odds screen and the way out.
#include "tests/menu/menu_fixture.h"

namespace numora::menu_test {
namespace {

using MainMenu = MenuTest;

// The "(3)" on the screen is the count of draws in the fixture's lottery file, which holds three.
// The zero error tunes show that Enter is taken as a choice, the same as key 1, and not refused.
TEST_F(MainMenu, EnterOpensSubMenu1WithTheNumberOfDraws) {
  Keys({kEnterKey});
  Run();
  EXPECT_TRUE(ScreenShows("LOTTERY FILES & ANALYSIS")) << ScreenDump(h);
  EXPECT_EQ(h.Text(14, 44, 3), "(3)");
  EXPECT_EQ(h.Attr(14, 44), 0x1E);
  EXPECT_EQ(ErrorTunes(), 0);
}

TEST_F(MainMenu, BelowASubMenuTheBottomRowNamesTheSubMenusKeys) {
  const std::pair<const char*, const char*> cases[] = {
      {"1", "  1 - 3 = choose    L = odds    <Esc> = main menu"},
      {"2", "  1 - 2 = choose    L = odds    <Esc> = main menu"},
      {"3", "  1 - 3 = choose    L = odds    <Esc> = main menu"},
  };
  for (const auto& [key, line] : cases) {
    // Each case gets its own harness, so the bottom row checked below is the one left by that
    // single key and not by an earlier case. Prepare gives it the same files as the fixture's own
    // directory.
    testing::Harness fresh;
    Prepare(fresh);
    fresh.keys.TypeAt(Key(key), fresh.clock.Now() + 10);
    fresh.Run(RunMainMenu);
    EXPECT_EQ(fresh.TrimmedRow(25), line) << key << ScreenDump(fresh);
    EXPECT_EQ(fresh.Attr(25, 3), 0x30);
  }
  Keys({"1", kEscKey});
  Run();
  EXPECT_EQ(h.TrimmedRow(25), "  1 - 5 = choose    <Enter> = 1    <Esc> = quit") << "the main menu's line comes back";
}

TEST_F(MainMenu, ExtendedAndUnknownKeysAreRefusedWithTheErrorTune) {
  // These two keys go straight to the keyboard but still advance the shared time "at", so the keys
  // that Keys adds afterwards arrive later and in order. All four are refused: Up, F1, 9 and L
  // make the four tunes.
  h.keys.TypeAt(ExtendedKey(scan::kUp), at += 10);
  h.keys.TypeAt(ExtendedKey(scan::kF1), at += 10);
  Keys({"9", "L"});
  Run();
  EXPECT_EQ(ErrorTunes(), 4);
  EXPECT_TRUE(ScreenShows("MAIN MENU")) << ScreenDump(h);
  EXPECT_FALSE(ScreenShows("THE ODDS")) << "L belongs to the sub-menus";
}

TEST_F(MainMenu, FirstShowSplitsOpenLaterShowsAreDirect) {
  // Esc brings the main menu up a second time within the same run. If that showing split open as
  // well, the pause would come to about 0.96 instead of 0.48.
  Keys({"1", kEscKey});
  Run();
  // Only the first showing pauses: 40 steps of the split-open at delay 800.
  EXPECT_NEAR(h.clock.TotalPaused(), 0.48, 0.01);
  EXPECT_TRUE(ScreenShows("MAIN MENU")) << ScreenDump(h);
}

TEST_F(MainMenu, KeysThatStartAProgram) {
  struct Case {
    std::vector<Key> keys;
    const char* exe;  // installed with the suite, or nullptr
    const char* started;
  };
  // Key 3 starts a program here because ZEV-USER is installed; the test after this one covers the
  // other branch. The keys 1, 2, 7 appear twice because ZEV-POSN must start whether or not it is
  // listed as installed.
  const Case cases[] = {
      {{"3"}, "ZEV-USER.EXE", "ZEV-USER"},
      {{"4"}, nullptr, "ZEV-WHL"},
      {{"2", "1"}, nullptr, "ZEV-ANLZ"},
      {{"2", "2"}, nullptr, "ZEV-CALC"},
      {{"1", "2", "3"}, nullptr, "ZEV-DS"},
      {{"1", "2", "7"}, nullptr, "ZEV-POSN"},
      {{"1", "2", "7"}, "ZEV-POSN.EXE", "ZEV-POSN"},
      {{"1", "3", "1"}, nullptr, "ZEV-EDT2"},
      {{"1", "3", "2"}, nullptr, "ZEV-EDIT"},
  };
  for (const Case& c : cases) {
    testing::Harness fresh;
    Prepare(fresh);
    // The launcher lists programs without their extension, so the last four characters are cut
    // off: "ZEV-USER.EXE" has 12 characters and the first 8 give "ZEV-USER".
    if (c.exe) fresh.launcher.installed.push_back(std::string(c.exe).substr(0, std::string_view(c.exe).size() - 4));
    double when = fresh.clock.Now();
    for (const Key& key : c.keys) fresh.keys.TypeAt(key, when += 10);
    const auto result = fresh.Run(RunMainMenu);
    // A run that starts nothing compares as "(none)", so it fails with a readable message and the
    // screen dump.
    EXPECT_EQ(result.started.value_or("(none)"), c.started) << c.keys.size() << " keys" << ScreenDump(fresh);
    EXPECT_NE(fresh.Row(11).find("Loading"), std::string::npos) << "the loading screen" << ScreenDump(fresh);
  }
}

TEST_F(MainMenu, Key3WithoutTheUserProgramOpensSubMenu3) {
  Keys({"3"});
  const auto result = Run();
  EXPECT_FALSE(result.started);
  EXPECT_TRUE(ScreenShows("MY NUMBER SETS")) << ScreenDump(h);
}

TEST_F(MainMenu, AProgramThatFailsToStartPlaysTheErrorTuneAndTheMenuStays) {
  // The launcher refuses this one program, so key 4 fails to start it. The 1 typed afterwards
  // proves that the menu still takes keys: it must open the first sub-menu, and the run must end
  // for want of keys.
  h.launcher.missing = {"ZEV-WHL"};
  Keys({"4", "1"});
  const auto result = Run();
  EXPECT_EQ(h.launcher.failedStarts, std::vector<std::string>{"ZEV-WHL"});
  EXPECT_EQ(ErrorTunes(), 1);
  EXPECT_TRUE(result.keysExhausted);
  EXPECT_TRUE(ScreenShows("LOTTERY FILES & ANALYSIS")) << "the library is open again" << ScreenDump(h);
}

TEST_F(MainMenu, OddsScreenFromASubMenu) {
  Keys({"2", "l"});
  Run();
  EXPECT_EQ(h.Text(9, 35, 10), " Drive C: ") << ScreenDump(h);
  EXPECT_EQ(h.Text(10, 36, 8), "CAN 6/49");
  // The settings are written with stale values (40, 5 and "OLD"), so the 6, 49 and name on this
  // screen must come from the lottery file. The count 3 and the date 12/25/99 are its number of
  // draws and its last draw. The odds are the ways to choose 6 of 49: 10,068,347,520 / 720 =
  // 13,983,816.
  EXPECT_EQ(h.Text(11, 33, 2), " 3");
  EXPECT_EQ(h.Text(12, 41, 8), "12/25/99");
  EXPECT_EQ(h.Text(13, 44, 3), " 6 ");
  EXPECT_EQ(h.Text(14, 43, 4), " 49 ");
  EXPECT_EQ(h.Text(15, 34, 12), "1/13,983,816");
  EXPECT_EQ(h.Attr(15, 34), 0x40);
  EXPECT_EQ(h.Attr(10, 36), 0x4A);
}

TEST_F(MainMenu, OddsScreenAndBackShowsTheSameSubMenuWithoutLeftovers) {
  Keys({"2", "L", "x"});
  Run();
  EXPECT_TRUE(ScreenShows("STATISTICS")) << ScreenDump(h);
  EXPECT_FALSE(ScreenShows("THE ODDS")) << ScreenDump(h);
}

TEST_F(MainMenu, ChoiceFromASubMenuPlaysTheChimeUnlessSoundIsOff) {
  Keys({"1", "3"});
  Run();
  // This has to stop the test on failure, since back() on an empty list is undefined.
  ASSERT_FALSE(h.speaker.tunes.empty());
  EXPECT_EQ(h.speaker.tunes.back(), "MS O4 C8P18C18C18G1");

  testing::Harness quiet;
  // The sound must be changed before Prepare, which writes the settings into the second directory.
  // The first run is already over and keeps its sound.
  settings.sound = " 0";
  Prepare(quiet);
  TypeInto(quiet, {"1", "3"});
  quiet.Run(RunMainMenu);
  EXPECT_TRUE(quiet.speaker.tunes.empty());
}

TEST_F(MainMenu, QuitDialogTakesLowerCaseYAndSaysGoodBye) {
  Keys({kEscKey, "y"});
  const auto result = Run();
  EXPECT_EQ(result.exitStatus, 0);
  // Run writes the marker as "OPEN" before the program starts, so "CLOSED" can only have been
  // written on the way out.
  EXPECT_EQ(FileSettings().menuMarker, "CLOSED");
  EXPECT_EQ(h.Text(1, 15, 47), "  Type <ZEV> to run this program the next time ") << ScreenDump(h);
  EXPECT_EQ(h.Attr(1, 1), 0x70);
  EXPECT_EQ(h.TrimmedRow(11), "");
  const auto& cursor = h.display_video().cursor;
  EXPECT_EQ(cursor.row, 2);
  EXPECT_EQ(cursor.column, 1);
  EXPECT_TRUE(cursor.visible);
}

TEST_F(MainMenu, GoodByeBannerSweepsReachTheScreen) {
  Keys({kEscKey});
  Run();  // up to the quit question
  // The second run types the same Esc and then y, so subtracting the first run's counts leaves
  // what happens after the question. That must be at least 2 x 19 = 38 presents and 38 x 0.02 =
  // 0.76 of pause; the 1e-9 allows for rounding in the sums.
  testing::Harness quit;
  Prepare(quit);
  TypeInto(quit, {kEscKey, "y"});
  quit.Run(RunMainMenu);
  // Two sweeps of 19 steps, each presented and shown for a moment.
  EXPECT_GE(quit.display.presents - h.display.presents, 38);
  EXPECT_GE(quit.clock.TotalPaused() - h.clock.TotalPaused(), 38 * 0.02 - 1e-9);
}

TEST_F(MainMenu, AnyOtherKeyInTheQuitDialogGoesBackToTheMenu) {
  Keys({kEscKey, "n"});
  const auto result = Run();
  EXPECT_TRUE(result.keysExhausted);
  EXPECT_FALSE(ScreenShows("QUIT")) << ScreenDump(h);
  EXPECT_EQ(h.Text(13, 62, 8), "CAN 6/49");
  EXPECT_EQ(FileSettings().menuMarker, "OPEN");
}

// --- Settings menu ---

TEST_F(MainMenu, HelpAndSoundAreSavedAtOnce) {
  // The run ends with the settings menu still open, so the file can only hold the new values if
  // each toggle saved them itself. Help goes from " 0" to " 1" and sound from " 1" to " 0".
  Keys({"5", "1", "2"});
  Run();
  const Settings written = FileSettings();
  EXPECT_EQ(written.help, " 1");
  EXPECT_EQ(written.sound, " 0");
  EXPECT_EQ(h.Text(10, 10, 18), "  Help Menus  ON  ") << ScreenDump(h);
  EXPECT_EQ(h.Text(12, 10, 18), "    Sound is  OFF ");
  EXPECT_EQ(h.Text(14, 10, 18), "    Color is  ON  ");
}

TEST_F(MainMenu, ToggledColourIsKeptFromTheFileUntilAChoiceLeavesTheMenu) {
  // The colour is switched first and the help after it, so the save made for the help must write
  // the old colour along with the new help. Leaving by the quit dialog then drops the switched
  // colour.
  Keys({"5", "3", "1", kEscKey, kEscKey, "Y"});
  Run();
  EXPECT_EQ(FileSettings().colour, "1") << "quitting keeps the old colour";
  EXPECT_EQ(FileSettings().help, " 1");
  EXPECT_EQ(FileSettings().menuMarker, "CLOSED");
}

TEST_F(MainMenu, ToggledColourShowsAtOnce) {
  Keys({"5", "3"});
  Run();
  EXPECT_EQ(h.Text(14, 10, 18), "    Color is  OFF ") << ScreenDump(h);
  EXPECT_EQ(h.Attr(14, 23), 0x70);
  EXPECT_EQ(h.Attr(6, 6), 0x0F) << "MENU6 drawn again in monochrome";
  EXPECT_EQ(FileSettings().colour, "1");
}

TEST_F(MainMenu, ToggledColourIsSavedWithTheNextChoice) {
  // The keys begin like the quitting case above, but choices follow the Esc instead of the quit
  // dialog. By the time the analysis screen is up, the file must hold the switched colour.
  Keys({"5", "3", kEscKey, "1", "2"});
  Run();
  EXPECT_EQ(FileSettings().colour, "0");
  EXPECT_TRUE(ScreenShows("A N A L Y S I S")) << ScreenDump(h);
}

TEST_F(MainMenu, SettingsMenuRefusesOtherKeysAndShowsTheOdds) {
  Keys({"5", "7", "L"});
  Run();
  // The single tune belongs to the 7. L is accepted here, although the main menu itself refuses
  // it.
  EXPECT_EQ(ErrorTunes(), 1);
  EXPECT_TRUE(ScreenShows("THE ODDS")) << ScreenDump(h);
}

}  // namespace
}  // namespace numora::menu_test
