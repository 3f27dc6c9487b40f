#include "intro/intro.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "common/console.h"
#include "common/program_frame.h"
#include "common/settings.h"
#include "tests/harness/harness.h"

namespace numora {
namespace {

using testing::Harness;
using testing::ScreenDump;

const Key kEnterKey(1, kEnter);
constexpr double kStart = 12 * 3600.0;  // the fake clock's start

std::string SettingsWithMarker(std::string_view marker, std::string_view colour = " 1") {
  return "\"C:\",\"CA6-49.ZEV\",\" 49\",\" 6\",\"\\\",\"" + std::string(colour) +
         "\",\"CA6-49\",\" 1\",\" 0\",\" 2\",\"kept as is\",\"" + std::string(marker) + "\"\r\n";
}

// A working directory with the settings (menu marked closed) and the built screen library.
struct IntroRun {
  explicit IntroRun(std::string_view colour = " 1") {
    h.dir.Write("AN-4.DAT", SettingsWithMarker("CLOSED", colour));
    h.InstallScreenLibrary();
    // The show looks at the keys all the time; polls cost no time here, so what is not paused
    // is the waiting for keys alone.
    h.clock.tickPerReading = 0;
  }
  // A fixed seed: the same effect every time the test runs.
  testing::RunResult Run() {
    return h.Run([](Context& ctx) { return RunIntroSeeded(ctx, 7); });
  }
  // Seconds the run took by the clock, and the part of it spent waiting for keys.
  double Elapsed() const { return h.clock.Now() - kStart; }
  double KeyWaiting() const { return Elapsed() - h.clock.TotalPaused(); }

  Harness h;
};

// The page the whole show leaves: every title screen drawn over the one before.
OffScreenPage ShowLeaves(Harness& h, bool colourOn) {
  Console console(h.context);
  OffScreenPage page;
  console.OpenScreenLibrary(kScreenLibraryName);
  if (!colourOn) console.SetMonochrome();
  console.SetDrawTarget(&page);
  for (const std::string_view name : kTitleSequence) console.ShowScreen(0, 0, name);
  console.CloseScreenLibrary();
  return page;
}

// A message as a trimmed row shows it: without its closing blank.
std::string Trimmed(std::string_view message) { return std::string(message.substr(0, message.find_last_not_of(' ') + 1)); }

// Nothing on the screen below row 1.
bool OnlyRowOne(const Harness& h) {
  for (int row = 2; row <= kRows; ++row) {
    if (!h.TrimmedRow(row).empty()) return false;
  }
  return true;
}

bool ScreenBlank(const Harness& h) {
  for (int row = 1; row <= kRows; ++row) {
    if (!h.TrimmedRow(row).empty()) return false;
  }
  return true;
}

TEST(Intro, WholeShowEndsOnTheLastTitleAndStartsTheMainMenu) {
  for (const bool colourOn : {true, false}) {
    SCOPED_TRACE(colourOn ? "colour" : "monochrome");
    IntroRun run(colourOn ? " 1" : "0");
    const testing::RunResult result = run.Run();
    EXPECT_EQ(result.started, "ZEVMNU2");
    // One second first, eight reveals, 2.5 seconds on the last title, then a second for Enter.
    EXPECT_GT(run.h.clock.TotalPaused(), 1.0 + 2.5 + 1.0);
    EXPECT_NEAR(run.KeyWaiting(), 1.0, 0.05);
    const OffScreenPage expected = ShowLeaves(run.h, colourOn);
    for (int row = 1; row <= kRows; ++row) {
      for (int column = 1; column <= kColumns; ++column) {
        ASSERT_EQ(run.h.Char(row, column), expected.Char(row, column)) << row << "," << column << ScreenDump(run.h);
        ASSERT_EQ(run.h.Attr(row, column), expected.Attr(row, column)) << row << "," << column;
        if (!colourOn) {
          ASSERT_EQ(MonochromeAttribute(run.h.Attr(row, column)), run.h.Attr(row, column));
        }
      }
    }
    EXPECT_NE(run.h.Row(3).find('\xDB'), std::string::npos) << "the logo" << ScreenDump(run.h);
    EXPECT_EQ(run.h.display_video().cursor.row, 1);
    EXPECT_EQ(run.h.display_video().cursor.column, 1);
  }
}

TEST(Intro, EnterSkipsTheShowButStillWaitsUpToASecond) {
  struct Case {
    const char* name;
    double secondEnterAt;  // 0: none
    double elapsed;        // by the clock, from the start
  };
  for (const Case& test : {Case{"waits the whole second", 0, 2.0}, Case{"a second Enter ends the wait", 1.4, 1.4}}) {
    SCOPED_TRACE(test.name);
    IntroRun run;
    run.h.keys.TypeAt(kEnterKey, 0);
    if (test.secondEnterAt > 0) run.h.keys.TypeAt(kEnterKey, kStart + test.secondEnterAt);
    EXPECT_EQ(run.Run().started, "ZEVMNU2");
    EXPECT_NEAR(run.h.clock.TotalPaused(), 1.0, 1e-9) << "no reveal and no 2.5-second pause";
    EXPECT_NEAR(run.Elapsed(), test.elapsed, 0.02);
    EXPECT_TRUE(ScreenBlank(run.h)) << ScreenDump(run.h);
    EXPECT_EQ(run.h.dir.Read("AN-4.DAT"), SettingsWithMarker("OPEN"));
  }
}

TEST(Intro, EnterDuringTheFirstRevealStopsAfterIt) {
  IntroRun run;
  run.h.keys.TypeAt(kEnterKey, kStart + 1.1);  // while the first title is being revealed
  EXPECT_EQ(run.Run().started, "ZEVMNU2");
  EXPECT_LT(run.h.clock.TotalPaused(), 1.0 + 0.61) << "one reveal at most, no 2.5-second pause";
  EXPECT_NEAR(run.KeyWaiting(), 1.0, 0.05);
  EXPECT_NE(run.h.Row(10).find("L O T T E R Y"), std::string::npos) << ScreenDump(run.h);
  EXPECT_NE(run.h.Row(14).find("Keep every draw"), std::string::npos) << "INTRO4's own panel" << ScreenDump(run.h);
}

TEST(Intro, OtherKeysAreDroppedAndDoNotShortenTheShow) {
  IntroRun run;
  constexpr int kKeys = 40;
  for (int i = 0; i < kKeys; ++i) run.h.keys.TypeAt(i % 2 ? Key(1, 'x') : Key(1, kEsc), kStart + 0.25 * i);
  EXPECT_EQ(run.Run().started, "ZEVMNU2");
  EXPECT_GT(run.h.clock.TotalPaused(), 1.0 + 2.5 + 1.0) << "the whole show";
  EXPECT_NEAR(run.KeyWaiting(), 1.0, 0.05) << "the last wait runs its whole second";
  const auto typedByTheEnd = static_cast<std::size_t>(run.Elapsed() / 0.25) + 1;
  EXPECT_EQ(run.h.keys.Remaining(), kKeys - typedByTheEnd) << "every key typed during the run was taken";
}

TEST(Intro, SlowRevealShowsOnlyTheFirstTitle) {
  IntroRun run;
  run.h.clock.tickPerReading = 0.9;  // every reading of the clock takes long: the reveal runs late
  EXPECT_EQ(run.Run().started, "ZEVMNU2");
  EXPECT_LT(run.h.clock.TotalPaused(), 1.0 + 0.61) << "one reveal, no 2.5-second pause";
  EXPECT_NE(run.h.Row(14).find("Keep every draw"), std::string::npos) << ScreenDump(run.h);
}

// A clock that jumps ahead once, unpaused, as soon as `afterPaused` seconds of pauses have gone
// by: the reveal running at that moment takes too long.
class LateOnceClock : public testing::FakeClock {
 public:
  explicit LateOnceClock(double afterPaused) : afterPaused_(afterPaused) {}
  void Pause(double seconds) override {
    FakeClock::Pause(seconds);
    if (!jumped_ && TotalPaused() > afterPaused_) {
      Advance(0.9);
      jumped_ = true;
    }
  }

 private:
  double afterPaused_;
  bool jumped_ = false;
};

TEST(Intro, OnlyTheFirstRevealJudgesTheMachine) {
  IntroRun run;
  // The first reveal lasts 0.6 seconds at most, so the jump falls into the second or third.
  LateOnceClock clock(1.0 + 0.7);
  testing::ScriptedKeyboard keys(clock);
  Context context{run.h.display, keys, clock, run.h.speaker, run.h.printer, run.h.files, run.h.launcher};
  std::optional<std::string> started;
  try {
    RunIntro(context);
  } catch (const testing::ProgramStarted& start) {
    started = start.name;
  }
  EXPECT_EQ(started, "ZEVMNU2");
  EXPECT_GT(clock.TotalPaused(), 1.0 + 2.5 + 1.0) << "the whole show and its closing pause";
  const OffScreenPage expected = ShowLeaves(run.h, true);
  for (int row = 1; row <= kRows; ++row) {
    std::string shown;
    for (int column = 1; column <= kColumns; ++column) shown += static_cast<char>(expected.Char(row, column));
    ASSERT_EQ(run.h.Row(row), shown) << "the last title, row " << row << ScreenDump(run.h);
  }
}

TEST(Intro, MarksTheMenuOpenAndKeepsFieldsOneToEleven) {
  for (const std::string marker : {"CLOSED", "OPEN", "", "SOMETHING"}) {
    SCOPED_TRACE(marker);
    IntroRun run;
    run.h.dir.Write("AN-4.DAT", SettingsWithMarker(marker));
    run.h.keys.Type(kEnterKey);
    EXPECT_EQ(run.Run().started, "ZEVMNU2");
    EXPECT_EQ(run.h.dir.Read("AN-4.DAT"), SettingsWithMarker("OPEN"));
  }
}

TEST(Intro, DamagedSettingsAreReadAsTheMainMenuReadsThemAndKeptAsTheBackup) {
  const std::string twelve = "\"C:\",\"A\",\"B\",\"C\",\"D\",\"E\",\"F\",\"G\",\"H\",\"I\",\"J\",\"CLOSED\"";
  const std::string opened = "\"C:\",\"A\",\"B\",\"C\",\"D\",\"E\",\"F\",\"G\",\"H\",\"I\",\"J\",\"OPEN\"\r\n";
  for (const std::string& damaged : {twelve + ",\"L\"\r\n", twelve + "\r\n\"C:\"\r\n",
                                     twelve.substr(0, twelve.size() - 1) + "\r\n"}) {
    SCOPED_TRACE(damaged);
    IntroRun run;
    run.h.dir.Write("AN-4.DAT", damaged);
    run.h.keys.Type(kEnterKey);
    EXPECT_EQ(run.Run().started, "ZEVMNU2") << ScreenDump(run.h);
    EXPECT_EQ(run.h.dir.Read("AN-4.DAT"), opened);
    EXPECT_EQ(run.h.dir.Read("AN-4.BAK"), damaged);
  }
}

TEST(Intro, StopsWithOneLineWhenTheSettingsCannotBeMarked) {
  struct Case {
    const char* name;
    bool present;
    std::string content;
    std::string_view message;
  };
  for (const Case& test : {Case{"missing", false, "", kSettingsMissingMessage}}) {
    SCOPED_TRACE(test.name);
    IntroRun run;
    std::filesystem::remove(run.h.dir.path() / "AN-4.DAT");
    if (test.present) run.h.dir.Write("AN-4.DAT", test.content);
    const testing::RunResult result = run.Run();
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_FALSE(result.started);
    EXPECT_EQ(run.h.TrimmedRow(1), Trimmed(test.message)) << ScreenDump(run.h);
    EXPECT_TRUE(OnlyRowOne(run.h)) << ScreenDump(run.h);
    EXPECT_EQ(run.h.display_video().cursor.row, 2);
    EXPECT_EQ(run.h.dir.Exists("AN-4.DAT"), test.present) << "never created";
    if (test.present) {
      EXPECT_EQ(run.h.dir.Read("AN-4.DAT"), test.content) << "left as it was";
    }
  }
}

TEST(Intro, FailedStartOfTheMainMenuEndsWithOneLine) {
  IntroRun run;
  run.h.launcher.missing = {"ZEVMNU2"};
  run.h.keys.Type(kEnterKey);
  const testing::RunResult result = run.Run();
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(run.h.launcher.failedStarts, std::vector<std::string>{"ZEVMNU2"});
  EXPECT_EQ(run.h.TrimmedRow(1), Trimmed(kMenuStartFailedMessage)) << ScreenDump(run.h);
  EXPECT_TRUE(OnlyRowOne(run.h)) << ScreenDump(run.h);
  EXPECT_EQ(run.h.display_video().cursor.row, 2);
  EXPECT_EQ(run.h.display_video().cursor.column, 1);
  EXPECT_EQ(run.h.dir.Read("AN-4.DAT"), SettingsWithMarker("OPEN"));
}

TEST(Intro, MissingLibraryShowsNothingAndStillStartsTheMenu) {
  IntroRun run;
  std::filesystem::remove(run.h.dir.path() / "ANFIL.SLB");
  EXPECT_EQ(run.Run().started, "ZEVMNU2");
  EXPECT_TRUE(ScreenBlank(run.h)) << ScreenDump(run.h);
}

TEST(IntroShow, EffectNumbersAreAllInRangeAndAllOccur) {
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int number = ChooseEffectNumber(static_cast<std::uint64_t>(i));
    ASSERT_GE(number, 1);
    ASSERT_LE(number, 18);
    seen.insert(number);
  }
  EXPECT_EQ(seen.size(), 18u);
}

TEST(IntroShow, RunsStartedTogetherDrawDifferentSeeds) {
  std::set<std::uint64_t> seeds;
  for (int i = 0; i < 50; ++i) seeds.insert(ShowSeed());
  EXPECT_EQ(seeds.size(), 50u);
}

TEST(Intro, EnterActsWithinAFrameDuringARevealAndTheClosingPause) {
  IntroRun whole;
  ASSERT_EQ(whole.Run().started, "ZEVMNU2");
  const double showEnd = whole.Elapsed() - 1.0 - 2.5;  // before the closing pause and the last wait
  for (const double enterAt : {1.1, showEnd + 1.0}) {
    SCOPED_TRACE(enterAt);
    IntroRun run;
    run.h.keys.TypeAt(kEnterKey, kStart + enterAt);
    EXPECT_EQ(run.Run().started, "ZEVMNU2");
    // The show ends within a frame of the Enter, then the last wait runs its second.
    EXPECT_NEAR(run.Elapsed(), enterAt + 1.0, 0.05) << ScreenDump(run.h);
  }
}

TEST(IntroShow, RevealDelayShrinksByAFifthRounded) {
  int delay = 1000;
  std::vector<int> delays;
  for (int i = 0; i < 8; ++i, delay = NextRevealDelay(delay)) delays.push_back(delay);
  EXPECT_EQ(delays, (std::vector<int>{1000, 800, 640, 512, 410, 328, 262, 210}));
  EXPECT_EQ(NextRevealDelay(500), 400);
  EXPECT_EQ(NextRevealDelay(0), 0);
}

}  // namespace
}  // namespace numora
