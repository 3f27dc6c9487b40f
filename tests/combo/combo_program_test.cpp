// The whole program: its menu, the pool screen, the search with its progress line and Esc, the
// saved wheel list and the guarantee table, and the way back to the main menu.
#include <gtest/gtest.h>

#include <string>

#include "combo/combo_program.h"
#include "combo/coverage_check.h"
#include "combo/guarantee_table.h"
#include "combo/wheel_file.h"
#include "common/settings.h"
#include "tests/harness/fixtures.h"
#include "tests/harness/harness.h"

namespace numora::testing {
namespace {

const Key kEnterKey(1, kEnter);
const Key kEscKey(1, kEsc);

// Runs the program against scripted keys and a test directory. A test first adjusts settings,
// writes files and queues its keys, then calls Run once, and afterwards reads the screen, the
// files and the tunes left in the harness.
class ComboProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    h.InstallScreenLibrary();
    settings = OpenSuiteSettings("LOTTO.ZEV");
    // The 15-number grid, the lower bound of 30 and the saved wheel's size of pool all rest on
    // these two values.
    settings.highestNumber = " 15";
    settings.drawSize = " 6";
    // Key times count from the harness clock's present time, not from zero.
    at_ = h.clock.Now();
  }
  // Each key arrives a little after the one before it.
  void Keys(std::string_view text, double gap = 1) {
    for (char c : text) h.keys.TypeAt(Key(1, c), at_ += gap);
  }
  void Press(const Key& key, double gap = 1) { h.keys.TypeAt(key, at_ += gap); }
  RunResult Run() {
    // The settings reach the program through this file, so a change made to them after Run has no
    // effect on it.
    h.dir.Write("AN-4.DAT", SettingsLine(settings));
    return h.Run(RunCombo);
  }
  int ErrorTunes() const {
    int count = 0;
    // Each comparison adds 0 or 1, so tunes other than the error tune are not counted.
    for (const auto& tune : h.speaker.tunes) count += tune == kErrorTune;
    return count;
  }

  Harness h;
  Settings settings;
  // Time of the last key queued. Keys and Press both advance it, so mixed calls keep their order.
  double at_ = 0;
};

TEST_F(ComboProgram, EscFromTheMenuGoesBackToTheMainMenu) {
  Press(kEscKey);
  EXPECT_EQ(Run().started, "ZEVMNU2");
}

TEST_F(ComboProgram, ClosedSuiteStopsWithItsLine) {
  // No key is queued in this test: the marker alone has to end the run, with status 0.
  settings.menuMarker = "CLOSED";
  const RunResult result = Run();
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(h.TextRows(1, 2), (std::vector<std::string>{"  Type ZEV to run Numora", ""})) << h.Dump();
}

TEST_F(ComboProgram, PoolScreenShowsGridAndPanel) {
  // The 1 opens the pool screen from the menu and the A puts all 15 numbers in the pool.
  Keys("1A");
  // The script runs out while the program still waits for input, which leaves the pool screen up
  // to be read. Its bound follows from rounding up at each step: 13 / 4 gives 4, 14 x 4 / 5 gives
  // 12, and 15 x 12 / 6 gives 30.
  ASSERT_TRUE(Run().keysExhausted);
  // The lower bound of 3 if 3 in sets of six of 15 numbers is 30.
  EXPECT_EQ(h.TextRows(4, 10), (std::vector<std::string>{
                                   "           1   2   3   4   5   6   7   8   9  10      ┌───── THE WHEEL ──────┐",
                                   "          11  12  13  14  15                          │ In the pool  15      │",
                                   "                                                      │ Set size     6       │",
                                   "                                                      │ Guarantee    3 if 3  │",
                                   "                                                      │ Time budget  10 s    │",
                                   "                                                      │ Lower bound  30      │",
                                   "                                                      └──────────────────────┘"}))
      << h.Dump();
}

TEST_F(ComboProgram, TooSmallAPoolIsRefused) {
  Keys("1+");
  Press(kEnterKey);
  ASSERT_TRUE(Run().keysExhausted);
  EXPECT_EQ(ErrorTunes(), 1);
  EXPECT_EQ(h.TrimmedRow(24), " The pool must hold more numbers than a set.") << h.Dump();
}

TEST_F(ComboProgram, SearchSavesACheckedWheelAndEscKeepsTheBest) {
  // An earlier list has to be there before the run, so that its move to the .BAK file can be
  // checked byte for byte.
  h.dir.Write("DRW-SIX.DAT", "\"old list\"\r\n");
  Keys("1A");
  Press(kEnterKey);
  // With the clock at s, the keys arrive at s + 1, s + 2 and s + 3, and Esc at s + 3.02, far
  // inside the 10 s budget.
  Press(kEscKey, 0.02);  // stops the search almost at once
  ASSERT_TRUE(Run().keysExhausted);
  EXPECT_NE(h.Row(20).find("checked and saved as DRW-SIX.DAT."), std::string::npos) << h.Dump();
  EXPECT_NE(h.Row(21).find("Lower bound    30"), std::string::npos) << h.Dump();
  EXPECT_EQ(h.dir.Read("DRW-SIX.BAK"), "\"old list\"\r\n");
  // The wheel is read back from the saved file, so the guarantee is checked on what was written
  // and not on what the screen claims.
  const auto wheel = combo::ReadWheelList(h.dir.Read("DRW-SIX.DAT"));
  ASSERT_TRUE(wheel.has_value());
  EXPECT_EQ(wheel->pool.size(), 15u);
  EXPECT_TRUE(combo::CheckCoverage(15, combo::SetsOverPool(*wheel), 3, 3).Guaranteed());
  // How many sets the stopped search reaches is not fixed, so the expected text takes its count
  // from the file.
  EXPECT_NE(h.Row(20).find(std::to_string(wheel->sets.size()) + " sets of 6, 3 if 3 on 15 numbers"), std::string::npos);
}

TEST_F(ComboProgram, GuaranteeTableOfTheWheelList) {
  // Two sets of five that share 3, 4 and 5, small enough for the whole table to be worked out by
  // hand.
  h.dir.Write("DRW-SIX.DAT", combo::WheelListText({{1, 2, 3, 4, 5, 6, 7}, {{1, 2, 3, 4, 5}, {3, 4, 5, 6, 7}}}, 5));
  Keys("2");
  ASSERT_TRUE(Run().keysExhausted);
  // Of the 21 pairs of seven numbers 1-6, 1-7, 2-6 and 2-7 are in no set; any three of the
  // seven hold two of one set; of the four-number draws only 1 2 6 7 meets both sets in two.
  EXPECT_EQ(h.TextRows(5, 5), (std::vector<std::string>{
                                  "  │  DRW-SIX.DAT: 2 sets, a pool of 7 numbers.                               │"}));
  // Counted by inclusion and exclusion: 2 if 2 meets 10 + 10 - 3 = 17 of 21 pairs, 3 if 3 meets 10
  // + 10 - 1 = 19 of 35, 4 if 4 meets 10 of 35, 4 if 5 meets 11 + 11 - 4 = 18 of 21, and 5 if 5
  // meets 2 of 21. Full coverage prints as "all", and cells with t above p stay blank.
  EXPECT_EQ(h.TextRows(13, 18), (std::vector<std::string>{
                                    "  │                t = 2     t = 3     t = 4     t = 5                       │",
                                    "  │  p = 2         81.0 %                                                    │",
                                    "  │  p = 3          all      54.3 %                                          │",
                                    "  │  p = 4          all      97.1 %    28.6 %                                │",
                                    "  │  p = 5          all       all      85.7 %     9.5 %                      │",
                                    "  │                                                                          │"}))
      << h.Dump();
}

TEST_F(ComboProgram, MissingWheelListIsSaid) {
  // No list is written beforehand, and the program must say so on the screen and go on waiting for
  // a key.
  Keys("2");
  ASSERT_TRUE(Run().keysExhausted);
  EXPECT_EQ(h.TextRows(6, 6), (std::vector<std::string>{
                                  "  │  There is no wheel list DRW-SIX.DAT.                                     │"}))
      << h.Dump();
}

}  // namespace
}  // namespace numora::testing
