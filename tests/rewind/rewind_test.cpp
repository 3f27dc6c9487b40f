// ZEV-RWND's operations on the files' bytes, and the program driven by keys.
#include <gtest/gtest.h>

#include "rewind/rewind.h"
#include "common/draw_history_moves.h"
#include "tests/harness/fixtures.h"
#include "tests/harness/harness.h"

namespace numora {
namespace {

using testing::FixtureDraw;

// n draws a day apart from 1/1/2000 on, each with numbers of its own.
std::vector<FixtureDraw> Days(int n) {
  std::vector<FixtureDraw> draws;
  for (int d = 0; d < n; ++d) {
    const DrawDate date{2000 + d / 336, d / 28 % 12 + 1, d % 28 + 1};
    draws.push_back({{d % 40 + 1, d % 40 + 2, d % 40 + 3, d % 40 + 4, d % 40 + 5, d % 40 + 6}, StoredDateText(date)});
  }
  return draws;
}

std::string Lottery(const std::vector<FixtureDraw>& draws) { return testing::DrawHistoryBytes(6, 49, "CAN 6/49", draws); }

class RewindTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.InstallScreenLibrary();
    h.dir.Write("AN-4.DAT", "\"C:\",\"LOTTO.ZEV\",\" 49\",\" 6\",\"\\\",\" 1\",\"CAN 6/49\",\" 1\",\" 0\",\" 0\",\"\",\"OPEN\"\r\n");
  }
  std::string Bytes(std::string_view name) const { return h.dir.Read(std::string(name)); }
  testing::Harness h;
  const DrawFilePlace place{"C:", "LOTTO.ZEV"};
};

TEST_F(RewindTest, MakeRoomKeepsTheLatestAndAppendsTheOldestToTheOldFile) {
  const auto draws = Days(998);
  h.dir.Write("LOTTO.ZEV", Lottery(draws));
  EXPECT_EQ(DefaultDrawsKept(998), 898);
  const Moved first = MakeRoom(h.files, place, 898);
  EXPECT_EQ(first.error, dos_error::kNone);
  EXPECT_EQ(first.draws, 100);
  EXPECT_EQ(Bytes("LOTTO.ZEV"), Lottery({draws.begin() + 100, draws.end()}));
  EXPECT_EQ(Bytes("LOTTO.OLD"), Lottery({draws.begin(), draws.begin() + 100}));
  // A second make-room appends the next oldest after them: NAME.OLD stays oldest first.
  EXPECT_EQ(MakeRoom(h.files, place, 800).draws, 98);
  EXPECT_EQ(Bytes("LOTTO.ZEV"), Lottery({draws.begin() + 198, draws.end()}));
  EXPECT_EQ(Bytes("LOTTO.OLD"), Lottery({draws.begin(), draws.begin() + 198}));
}

TEST_F(RewindTest, RewindAndBringBackGiveTheOriginalBytes) {
  const auto draws = Days(60);
  const std::string original = Lottery(draws);
  h.dir.Write("LOTTO.ZEV", original);
  const DrawDate cut = *ParseDrawDate(draws[39].date);
  EXPECT_EQ(RewindTo(h.files, place, cut).draws, 20);
  EXPECT_EQ(Bytes("LOTTO.ZEV"), Lottery({draws.begin(), draws.begin() + 40}));
  EXPECT_EQ(Bytes("LOTTO.RWD"), Lottery({draws.begin() + 40, draws.end()}));
  // Rewinding further puts the draws in front of those already waiting.
  EXPECT_EQ(RewindTo(h.files, place, *ParseDrawDate(draws[29].date)).draws, 10);
  EXPECT_EQ(Bytes("LOTTO.RWD"), Lottery({draws.begin() + 30, draws.end()}));
  EXPECT_EQ(BringBack(h.files, place).draws, 30);
  EXPECT_EQ(Bytes("LOTTO.ZEV"), original);
  EXPECT_FALSE(h.dir.Exists("LOTTO.RWD"));
  EXPECT_EQ(BringBack(h.files, place).draws, 0) << "nothing waits any more";
}

TEST_F(RewindTest, BringingBackMoreThanTheFileHoldsIsRefused) {
  const auto draws = Days(998);
  h.dir.Write("LOTTO.ZEV", Lottery(draws));
  RewindTo(h.files, place, *ParseDrawDate(draws[899].date));
  h.dir.Write("LOTTO.ZEV", Lottery({draws.begin(), draws.begin() + 950}));
  EXPECT_EQ(BringBack(h.files, place).error, kNoRoom);
  EXPECT_TRUE(h.dir.Exists("LOTTO.RWD"));
}

TEST_F(RewindTest, ACutAtAnyWriteLosesNoDraw) {
  const auto draws = Days(50);
  for (int cut = 1;; ++cut) {
    ASSERT_LT(cut, 10);
    h.dir.Write("LOTTO.ZEV", Lottery(draws));
    h.files.Delete("LOTTO.OLD");
    testing::CutWriteAt gate(cut);
    h.files.SetWriteGate(&gate);
    bool finished = false;
    try {
      finished = MakeRoom(h.files, place, 30).error == dos_error::kNone;
    } catch (const WriteCut&) {
    }
    h.files.SetWriteGate(nullptr);
    const auto lottery = ReadHistory(h.files, place);
    const auto old = ReadHistory(h.files, place.Beside("OLD"));
    ASSERT_TRUE(lottery);
    // Every draw stands in one file or the other (or in both for a moment).
    const std::size_t kept = lottery->draws.size(), saved = old ? old->draws.size() : 0;
    EXPECT_GE(kept + saved, 50u) << cut;
    if (finished) {
      EXPECT_EQ(kept, 30u);
      EXPECT_EQ(saved, 20u);
      break;
    }
  }
}

TEST_F(RewindTest, AMoveDoneAgainAfterACutDoesNotKeepItsDrawsTwice) {
  const auto draws = Days(50);
  const std::string original = Lottery(draws);
  // The side files already hold what the cut move had written; the lottery is still whole.
  h.dir.Write("LOTTO.ZEV", original);
  h.dir.Write("LOTTO.OLD", Lottery({draws.begin(), draws.begin() + 20}));
  EXPECT_EQ(MakeRoom(h.files, place, 30).draws, 20);
  EXPECT_EQ(Bytes("LOTTO.OLD"), Lottery({draws.begin(), draws.begin() + 20}));
  EXPECT_EQ(Bytes("LOTTO.ZEV"), Lottery({draws.begin() + 20, draws.end()}));

  h.dir.Write("LOTTO.ZEV", original);
  h.dir.Write("LOTTO.RWD", Lottery({draws.begin() + 40, draws.end()}));
  EXPECT_EQ(RewindTo(h.files, place, *ParseDrawDate(draws[39].date)).draws, 10);
  EXPECT_EQ(Bytes("LOTTO.RWD"), Lottery({draws.begin() + 40, draws.end()}));
}

TEST_F(RewindTest, TheProgramShowsWhatItWillDoAndAsks) {
  const auto draws = Days(998);
  h.dir.Write("LOTTO.ZEV", Lottery(draws));
  h.keys.TypeText("1");
  h.keys.Type(Key(1, kEnter));
  ASSERT_TRUE(h.Run(RunRewind).keysExhausted);
  EXPECT_NE(h.Row(19).find("The oldest 100 draws, " + draws[0].date + " to " + draws[99].date + ", go to LOTTO.OLD;"),
            std::string::npos)
      << testing::ScreenDump(h);
  EXPECT_NE(h.Row(21).find("Make room? (y/n)"), std::string::npos);
  EXPECT_FALSE(h.dir.Exists("LOTTO.OLD"));

  h.keys.TypeText("1");
  h.keys.Type(Key(1, kEnter));
  h.keys.TypeText("y ");
  h.keys.Type(Key(1, kEsc));
  EXPECT_EQ(h.Run(RunRewind).started, "ZEVMNU2");
  EXPECT_EQ(ReadHistory(h.files, place)->draws.size(), 898u);
  EXPECT_EQ(ReadHistory(h.files, place.Beside("OLD"))->draws.size(), 100u);
}

TEST_F(RewindTest, AWrongDateIsSaidAndNothingChanges) {
  h.dir.Write("LOTTO.ZEV", Lottery(Days(30)));
  const std::string before = Bytes("LOTTO.ZEV");
  h.keys.TypeText("2");
  h.keys.TypeText("2/29/27");
  h.keys.Type(Key(1, kEnter));
  ASSERT_TRUE(h.Run(RunRewind).keysExhausted);
  EXPECT_NE(h.Row(23).find("is not a date"), std::string::npos) << testing::ScreenDump(h);
  EXPECT_EQ(Bytes("LOTTO.ZEV"), before);
}

}  // namespace
}  // namespace numora
