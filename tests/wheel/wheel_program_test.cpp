// The whole wheeling program up to the hand-over to the generation: start-up, help pages, the
// wheel menu and its prompts, key numbers, the pool and the amount.
#include <gtest/gtest.h>

#include "tests/wheel/wheel_fixture.h"

namespace numora::testing {
namespace {

using WheelStartUp = WheelTest;

// Esc on the menu hands over to the main menu program, and since no setting was changed WHL.DAT is
// never made.
TEST_F(WheelStartUp, FromTheMenuEscGoesBackToTheMainMenu) {
  Keys({kEscKey});
  const RunResult result = Run();
  EXPECT_EQ(result.started, "ZEVMNU2");
  EXPECT_EQ(h.Text(11, 32, 16), " Reloading Menu ") << ScreenDump(h);
  EXPECT_FALSE(h.dir.Exists("WHL.DAT"));
}

TEST_F(WheelStartUp, MenuShowsTheSetSizeAndTheHighestNumber) {
  const RunResult result = Run();
  // With no key typed the run ends as soon as the menu waits for one, which leaves the finished
  // screen in place to be read.
  ASSERT_TRUE(result.keysExhausted);
  // H between blanks, field 4 without its leading blank.
  EXPECT_EQ(h.TextRows(16, 18),
            (std::vector<std::string>{
                "  ║  <P> Highest number                       <D> Numbers in each set        ║",
                "  ║        49                                           6                    ║",
                "  ╚══════════════════════════════════════════════════════════════════════════╝"}))
      << ScreenDump(h);
  EXPECT_EQ(h.TrimmedRow(23), "");
}

TEST_F(WheelStartUp, OnItsOwnTheHelpPagesComeFirstAndEscClearsTheScreen) {
  // The "CLOSED" marker stands for a start without the main menu: the help pages open by
  // themselves, and leaving starts no other program. The one beep belongs to the "x" on page 1,
  // while the "q" on page 3 simply goes on to the menu.
  settings.menuMarker = "CLOSED";
  // Page 1, 2 (back to 1 with P, on again), page 3 refuses nothing.
  Keys({Key("x"), kEnterKey, Key("p"), Key("n"), kEnterKey, Key("q"), kEscKey});
  const RunResult result = Run();
  EXPECT_EQ(result.exitStatus, 0) << ScreenDump(h);
  EXPECT_FALSE(result.started);
  EXPECT_EQ(h.speaker.beeps, 1);
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(h.TrimmedRow(row), "") << row;
}

TEST_F(WheelStartUp, HelpPageThreeCarriesTheSetSizeReminder) {
  // The help field brings the pages up even when the program was started from the menu. Two Enters
  // lead to page 3, where the run ends for want of keys.
  settings.help = " 1";
  Keys({kEnterKey, kEnterKey});
  ASSERT_TRUE(Run().keysExhausted);
  // The screen library keeps this place blank, so the text read here was written by the program
  // and not loaded with the page.
  EXPECT_EQ(h.Text(19, 3, 73), "    You must tell the program how many numbers are drawn in the lottery  ") << ScreenDump(h);
  EXPECT_EQ(h.Attr(19, 3), 0x02);
}

TEST_F(WheelStartUp, BlankIsRefusedWhenStartedFromTheMenu) {
  Keys({Key(" ")});
  ASSERT_TRUE(Run().keysExhausted);
  EXPECT_EQ(h.speaker.beeps, 1);
  EXPECT_FALSE(h.dir.Exists("WHL.DAT"));
}

TEST_F(WheelStartUp, BlankTogglesTheColourWhenStartedOnItsOwn) {
  settings.menuMarker = "CLOSED";
  // Esc leaves the help pages that come first in this kind of start; the blank then reaches the
  // menu.
  Keys({kEscKey, Key(" ")});
  ASSERT_TRUE(Run().keysExhausted);
  EXPECT_EQ(h.speaker.beeps, 0);
  const WheelSettingsFields fields = WheelFile();
  // Leaving the help pages read the shared settings again, so field 9 is the file's once more.
  const WheelSettingsFields expected{"", "", " 49", " 6", "CLOSED", " 0", settings.displayName, settings.sound, " 0"};
  EXPECT_EQ(fields, expected);
  // The menu is drawn again in monochrome: the values light grey on black.
  EXPECT_EQ(h.Attr(17, 11), 0x07) << ScreenDump(h);
}

TEST_F(WheelStartUp, TranslateToCardsOnlyWithTheCardConverter) {
  Keys({Key("t")});
  RunResult result = Run();
  EXPECT_EQ(h.speaker.beeps, 1);
  EXPECT_FALSE(result.started);

  // The program has to be found among the installed ones before the menu offers it on row 23 and
  // accepts T. The same harness runs twice, so the beep of the first run is checked before the
  // second begins.
  h.launcher.installed.push_back("ZEV-CARD");
  Keys({Key("t")});
  result = Run();
  EXPECT_EQ(h.Text(23, 10, 20), "<T>ranslate to cards") << ScreenDump(h);
  EXPECT_EQ(result.started, "ZEV-CARD");
}

TEST_F(WheelStartUp, FailedStartsAreSaid) {
  // ZEV-CARD is both installed and missing: the menu offers it, yet its start fails. The program
  // then returns to its menu, where Esc tries ZEVMNU2. When that fails too there is nowhere left
  // to go, and the exit status becomes 1.
  h.launcher.missing = {"ZEVMNU2", "ZEV-CARD"};
  h.launcher.installed.push_back("ZEV-CARD");
  Keys({Key("t")});
  // After the moment the failed start is named on row 25, or the menu's emptying takes it.
  h.keys.TypeAt(kEscKey, h.clock.Now() + 60);
  const RunResult result = Run();
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(h.launcher.failedStarts, (std::vector<std::string>{"ZEV-CARD", "ZEVMNU2"}));
  EXPECT_EQ(h.TrimmedRow(1), " The main menu program ZEVMNU2 could not be started") << ScreenDump(h);
}

TEST_F(WheelStartUp, WithoutSettingsTheHighestNumberIsAskedFirst) {
  // The harness is run directly, because the fixture's Run would first write a good AN-4.DAT.
  const RunResult result = h.Run(RunWheel);
  ASSERT_TRUE(result.keysExhausted);
  EXPECT_EQ(h.Text(9, 12, 53), "What is the highest number which can be drawn in this") << ScreenDump(h);
  EXPECT_EQ(h.Text(25, 1, 13), "<Esc> = Menu ");
}

struct HighestCase {
  const char* name;
  // The keys typed after P has opened the prompt, up to and including the answer to its
  // confirmation.
  std::vector<Key> keys;
  const char* written;  // field 3 of whl.dat
  int beeps;
};

class HighestNumberPrompt : public WheelTest, public ::testing::WithParamInterface<HighestCase> {};

TEST_P(HighestNumberPrompt, TakesTwoDigitsFromThirtyToEighty) {
  Keys({Key("p")});
  for (const Key& key : GetParam().keys) Keys({key});
  Run();
  EXPECT_EQ(WheelFile()[2], GetParam().written) << ScreenDump(h);
  EXPECT_EQ(h.speaker.beeps, GetParam().beeps);
}

// A first digit below 3 is refused at once, and after an 8 only 0 will do, so 2 4 0 gives 40 and 8
// 1 0 gives 80, with one beep each. After the second digit a Y is awaited: N starts the number
// over, and another key such as "x" beeps and waits on. Esc gives up the typed digit, but 49 is
// still written to WHL.DAT.
INSTANTIATE_TEST_SUITE_P(
    Keys, HighestNumberPrompt,
    ::testing::Values(HighestCase{"Thirty", {Key("3"), Key("0"), Key("y")}, " 30", 0},
                      HighestCase{"Eighty", {Key("8"), Key("0"), Key("Y")}, " 80", 0},
                      HighestCase{"TwoFirstBeeps", {Key("2"), Key("4"), Key("0"), Key("y")}, " 40", 1},
                      HighestCase{"EightyOneBeeps", {Key("8"), Key("1"), Key("0"), Key("y")}, " 80", 1},
                      HighestCase{"BackspaceForgetsTheFirstDigit",
                                  {Key("3"), kBackspaceKey, Key("4"), Key("5"), Key("y")}, " 45", 0},
                      HighestCase{"NoAsksAgain", {Key("3"), Key("3"), Key("n"), Key("5"), Key("5"), Key("x"), Key("y")},
                                  " 55", 1},
                      HighestCase{"EscKeepsH", {Key("5"), kEscKey}, " 49", 0},
                      HighestCase{"ArrowCountsAsNoDigit", {kUpKey, Key("6"), Key("0"), Key("y")}, " 60", 1}),
    [](const ::testing::TestParamInfo<HighestCase>& param) { return std::string(param.param.name); });

TEST_F(WheelStartUp, HighestNumberAskedAgainShowsOnTheMenu) {
  Keys({Key("p"), Key("3"), Key("0"), Key("y")});
  ASSERT_TRUE(Run().keysExhausted);
  // The six columns are the place the library screen leaves blank for this value, so the check
  // also shows that no rest of the old 49 remains.
  EXPECT_EQ(h.Text(17, 10, 6), "  30  ") << ScreenDump(h);
  EXPECT_EQ(h.Text(12, 38, 2), "  ");
}

TEST_F(WheelStartUp, SetSizePromptRefusesAllButFiveToSeven) {
  // One digit settles the matter, with neither Enter nor a confirmation: 4 and 8 beep, and 7 is
  // stored.
  Keys({Key("d"), Key("4"), Key("8"), Key("7")});
  ASSERT_TRUE(Run().keysExhausted);
  EXPECT_EQ(h.speaker.beeps, 2);
  EXPECT_EQ(WheelFile()[3], " 7");
  EXPECT_EQ(h.Text(17, 56, 3), " 7 ") << ScreenDump(h);
}

TEST_F(WheelStartUp, SetSizePromptShowsItsQuestion) {
  Keys({Key("d")});
  ASSERT_TRUE(Run().keysExhausted);
  EXPECT_EQ(h.Text(20, 10, 57), "How many numbers in each purchased set? (Type one number)") << ScreenDump(h);
  EXPECT_EQ(h.Text(22, 35, 11), "   5  6  7 ");
}

// Unlike Esc at the highest number, Esc here writes nothing, so WHL.DAT is not even created.
TEST_F(WheelStartUp, SetSizePromptLeftWithEscTouchesNothing) {
  Keys({Key("d"), kEscKey});
  ASSERT_TRUE(Run().keysExhausted);
  EXPECT_FALSE(h.dir.Exists("WHL.DAT"));
  EXPECT_EQ(h.Text(17, 56, 3), " 6 ") << ScreenDump(h);
  EXPECT_EQ(h.speaker.beeps, 0);
}

TEST_F(WheelStartUp, DamagedWheelSettingsAreRewrittenWhole) {
  h.dir.Write("WHL.DAT", "\"one\",\"two\"\"x,,\r\n\"");
  Keys({Key("d"), Key("5")});
  Run();
  // Field 2 ends at its closing quote and what follows it is dropped, so field 3 comes out empty.
  // Only field 4 is set; the highest number from AN-4.DAT is not filled in, and the line is padded
  // to nine fields.
  EXPECT_EQ(h.dir.Read("WHL.DAT"), "\"one\",\"two\",\"\",\" 5\",\"\",\"\",\"\",\"\",\"\"\r\n");
}

}  // namespace
}  // namespace numora::testing

namespace numora::testing {
namespace {

struct BadSettingsCase {
  const char* name;
  const char* settingsLine;  // AN-4.DAT as it is, "" for no file
};

class BadSettings : public WheelTest, public ::testing::WithParamInterface<BadSettingsCase> {};

// Whatever the settings say, the program starts, the pool screen takes every number up to 80
// at most, and the amount screen comes up.
TEST_P(BadSettings, TheWheelStillRuns) {
  const BadSettingsCase& c = GetParam();
  if (*c.settingsLine) h.dir.Write("AN-4.DAT", c.settingsLine);
  // Without a settings file the program asks for the highest number before it shows its menu, so
  // that question is answered first.
  if (!*c.settingsLine) Keys({Key("4"), Key("9"), Key("y")});
  ChooseKeys({"3"});
  for (int i = 0; i < 9; ++i) Keys({kDownKey});  // stops at the last row the grid holds
  // Right comes before "+", so the first column is passed over and at most nine numbers of the
  // last row enter the pool.
  for (int i = 0; i < 9; ++i) Keys({kRightKey, Key("+")});
  Keys({kEnterKey});
  // The damaged line must reach the program as it is, so the fixture's Run, which would overwrite
  // it, is not used. Running out of keys shows that the program was still waiting at a screen and
  // had not ended.
  const RunResult result = h.Run(RunWheel);
  EXPECT_TRUE(result.keysExhausted) << ScreenDump(h);
}

// The values are out of range (99, a set size of 9), not numbers at all, or broken off in the
// middle of a field, besides the case with no file.
INSTANTIATE_TEST_SUITE_P(
    Wheel, BadSettings,
    ::testing::Values(
        BadSettingsCase{"Missing", ""},
        BadSettingsCase{"HighestAboveEighty", "\"C:\",\"A.ZEV\",\" 99\",\" 6\",\"\",\" 1\",\"X\",\" 1\",\" 0\",\" 0\",\"\",\"OPEN\"\r\n"},
        BadSettingsCase{"SetSizeNine", "\"C:\",\"A.ZEV\",\" 49\",\" 9\",\"\",\" 1\",\"X\",\" 1\",\" 0\",\" 0\",\"\",\"OPEN\"\r\n"},
        BadSettingsCase{"Letters", "\"C:\",\"A.ZEV\",\"lots\",\"six\",\"\",\"x\",\"X\",\"\",\"\",\"\",\"\",\"OPEN\"\r\n"},
        BadSettingsCase{"CutShort", "\"C:\",\"A.ZEV\",\" 4"},
        BadSettingsCase{"StrayQuotes", "\"C:\"\"A.ZEV,\" 49\"\"\",\" 6\r\n"}),
    [](const ::testing::TestParamInfo<BadSettingsCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace numora::testing
