/*
 * Runs the list generation on a ListFixture and checks the screen it leaves and the bytes in
 * DRW-SIX.DAT. Choose must come before Run, because it fills the session's choice that the
 * generation works from. A finished list is compared with WheelListBytes for the same plan. The
 * harness clock and timed keys decide when Esc arrives and which projected time appears.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "common/number_text.h"
#include "tests/wheel/list_fixture.h"

namespace numora {
namespace {

using testing::ListFixture;
using testing::Numbers;

using testing::PlanOf;

// Two keys leave 4 places of the 6, so 15 pool numbers give C(15,4) = 1,365 combinations. Ten sets
// from those make the countdown 1365 / 10 = 136, fraction dropped.
TEST(GenerationScreen, WorkingScreenShowsTheWheelAndTheLastSelection) {
  ListFixture f;
  f.Choose(6, Numbers(1, 15), {20, 21}, 10);
  ASSERT_TRUE(f.Run(RunGeneration));
  const auto& h = f.h;
  EXPECT_EQ(h.Text(9, 35, 36), " 4  from 6  and selecting a total of") << ScreenDump(h);
  EXPECT_EQ(h.Text(10, 12, 20), " 10  out of 1,365   ");
  EXPECT_EQ(h.Text(11, 33, 13), " Please wait ");
  EXPECT_EQ(h.Text(12, 15, 27), " Selection countdown  136  ");
  EXPECT_EQ(h.Text(12, 50, 16), " 10 Selected    ");
  EXPECT_EQ(h.Attr(12, 50), MakeAttribute(15, 4));
  EXPECT_EQ(h.dir.Read("DRW-SIX.DAT"), WheelListBytes(PlanOf(6, Numbers(1, 15), {20, 21}, 10)));
  EXPECT_EQ(h.TrimmedRow(14), "") << "no projected time within the first minute";
}

// The fixture starts in colour, so both the session flag and the console have to be switched.
TEST(GenerationScreen, MonochromeProgressIsLightGreyOnBlack) {
  ListFixture f;
  f.session.UseColour(false);
  f.session.console.SetMonochrome();
  f.Choose(5, Numbers(1, 10), {}, 10);
  ASSERT_TRUE(f.Run(RunGeneration));
  EXPECT_EQ(f.h.Attr(12, 50), 0x07);
  EXPECT_EQ(f.h.Attr(9, 35), 0x07);
}

// The six lines are three head lines and three sets. The counter already says 4 because it
// includes the selection at which the question was asked.
TEST(GenerationScreen, EscAndYAfterThreeSetsKeepsTheHeadAndThoseSets) {
  ListFixture f;
  f.h.clock.tickPerReading = 1;  // each reading of the clock and each empty poll take a second
  f.Choose(5, Numbers(1, 10), {}, 10);
  const double start = f.h.clock.Now();
  f.h.keys.TypeAt(Key(1, kEsc), start + 5.5);  // typed while the fourth selection is sought
  f.h.keys.TypeText("xy");
  ASSERT_TRUE(f.Run(RunGeneration));
  EXPECT_EQ(f.h.Text(12, 50, 11), " 4 Selected");
  EXPECT_EQ(f.h.Text(7, 15, 52), " Are you sure you want to return to the menu? (y/n) ");
  EXPECT_EQ(f.h.speaker.beeps, 1);  // the x
  const auto lines = WheelListLines(f.h.dir.Read("DRW-SIX.DAT"));
  ASSERT_EQ(lines.size(), 6u) << "three sets; the selection the user stopped at is not written";
}

// Answering n must blank the question's 52 columns and leave the list as an uninterrupted run
// writes it.
TEST(GenerationScreen, EscAndNGoOnToTheEnd) {
  ListFixture f;
  f.Choose(5, Numbers(1, 10), {}, 10);
  f.h.keys.Type(Key(1, kEsc));
  f.h.keys.TypeText("n");
  ASSERT_TRUE(f.Run(RunGeneration));
  EXPECT_EQ(f.h.Text(7, 15, 52), std::string(52, ' '));
  EXPECT_EQ(f.h.dir.Read("DRW-SIX.DAT"), WheelListBytes(PlanOf(5, Numbers(1, 10), {}, 10)));
}

TEST(GenerationScreen, ProjectedTimeAfterTheFirstMinuteInMinutesThenHours) {
  ListFixture f;
  f.h.clock.tickPerReading = 20;
  f.Choose(5, Numbers(1, 10), {}, 6);
  ASSERT_TRUE(f.Run(RunGeneration));
  // Selection 6 at 220 s of 6 ... the run is over: nothing remains.
  EXPECT_EQ(f.h.Text(14, 15, 54), " Projected time to complete (in minutes):      0.0    ") << ScreenDump(f.h);
  EXPECT_EQ(f.h.Attr(14, 15), MakeAttribute(15, 0));
  EXPECT_EQ(f.h.Attr(14, 60), MakeAttribute(14, 0));

  // Esc and y end this run while the projection in hours is still on the screen.
  ListFixture slow;
  slow.h.clock.tickPerReading = 3600;  // an hour a reading
  slow.Choose(5, Numbers(1, 10), {}, 10);
  slow.h.keys.TypeAt(Key(1, kEsc), slow.h.clock.Now() + 3 * 3600 + 1);
  slow.h.keys.TypeText("y");
  ASSERT_TRUE(slow.Run(RunGeneration));
  EXPECT_EQ(slow.h.Text(14, 15, 41), " Projected time to complete (in hours!): ") << ScreenDump(slow.h);
}

// The blank is stamped 100 seconds ahead so that it is still there to answer the message.
TEST(GenerationScreen, ListThatCannotBeWrittenKeepsTheOldOneAndSaysSo) {
  ListFixture f;
  f.h.dir.Write("DRW-SIX.DAT", "\"old\"\r\n");
  std::filesystem::permissions(f.h.dir.path() / "DRW-SIX.DAT", std::filesystem::perms::owner_read);
  f.Choose(5, Numbers(1, 10), {}, 10);
  f.h.keys.TypeAt(" ", f.h.clock.Now() + 100);  // a key typed before the message would be dropped
  ASSERT_TRUE(f.Run(RunGeneration));
  EXPECT_EQ(f.h.TrimmedRow(25), " The wheel list could not be written (disk full or read-only). Press a key.");
  EXPECT_EQ(f.h.dir.Read("DRW-SIX.DAT"), "\"old\"\r\n");
  EXPECT_EQ(f.h.speaker.beeps, 1);
}

}  // namespace
}  // namespace numora
