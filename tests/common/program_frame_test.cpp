/*
 * Checks what the user hears and sees when a program cannot be started, using the harness's
 * recorded tunes, simulated pauses and screen.
 */
#include "common/program_frame.h"

#include <gtest/gtest.h>

#include "tests/harness/harness.h"

namespace numora {
namespace {

TEST(ProgramFrame, AProgramThatIsNotInstalledIsNamedOnRowTwentyFiveForAMoment) {
  testing::Harness h;
  ProgramFrame frame(h.context);
  frame.console.PrintAt("1 - 5 = choose", 0, 25, 3, 0x0E);
  // Both starts fail, but the second program counts as installed, which separates the message with
  // its pause from the tune alone.
  h.launcher.missing = {"ZEV-ANLZ", "ZEV-CALC"};
  h.launcher.installed = {"ZEV-CALC"};

  StartProgram(frame, "ZEV-ANLZ");
  EXPECT_EQ(h.speaker.tunes, std::vector<std::string>{std::string(kErrorTune)});
  EXPECT_DOUBLE_EQ(h.clock.TotalPaused(), kNotInstalledSeconds);
  EXPECT_EQ(h.TrimmedRow(25), "  1 - 5 = choose") << "the row is given back";
  EXPECT_EQ(h.Attr(25, 3), 0x0E);

  // An installed program that failed to start gets the error tune alone.
  StartProgram(frame, "ZEV-CALC");
  EXPECT_EQ(h.speaker.tunes.size(), 2u);
  // The total is unchanged, so the second failure added no pause.
  EXPECT_DOUBLE_EQ(h.clock.TotalPaused(), kNotInstalledSeconds);
}

}  // namespace
}  // namespace numora
