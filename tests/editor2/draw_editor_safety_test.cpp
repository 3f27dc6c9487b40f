// The draw editor on a full disk, a read-only lottery file, and writes cut at any moment: the file
// keeps the old history or holds the new one, and no draw is lost.
#include <filesystem>
#include <functional>

#include "tests/editor2/draw_editor_fixture.h"

namespace numora::editor2_test {
namespace {

struct Change {
  const char* name;
  const char* keys;
  const char* firstStep = "";  // the keys of a first change that stands on its own
};

const Change kChanges[] = {
    {"Add", "a1 2 3 4 5 6\r\r"},
    {"Change", "c1 2 3 4 5 6\r\r"},
    {"Delete", "dy"},
    {"UndoDelete", "dyu", "dy"},
};

std::string FileAfter(std::string_view keys) {
  DrawEditorFixture run(20);
  run.Keys(keys);
  run.Run();
  return run.FileBytes();
}

TEST(DrawEditorFullDisk, AGrowingFileSaysSoAndKeepsEveryByte) {
  // Room for no byte more, and room for part of a record.
  for (const std::size_t room : {0u, 5u}) {
    DrawEditorFixture run(20);
    const std::string before = run.FileBytes();
    run.Keys(kChanges[0].keys);
    {
      const testing::FileSizeLimit limit(before.size() + room);
      run.Run();
    }
    EXPECT_EQ(run.FileBytes(), before) << room;
    EXPECT_EQ(run.Message(), " The disk is full: the change was not saved") << ScreenDump(run.h);
    EXPECT_EQ(run.h.TextRows(2, 2).front(), "│LOTTO│      20 draws of 6 numbers from 1 to 49           ┌─────────────┐");
  }
}

TEST(DrawEditorFullDisk, MakingRoomThatCannotSaveTheOldDrawsMovesNone) {
  DrawEditorFixture run(998);
  const std::string before = run.FileBytes();
  run.Keys("ay");
  {
    const testing::FileSizeLimit limit(50 * kDrawRecordLength);
    run.Run();
  }
  EXPECT_EQ(run.FileBytes(), before);
  EXPECT_FALSE(run.h.dir.Exists("LOTTO.OLD"));
  EXPECT_EQ(run.Message(), " The disk is full: the change was not saved") << ScreenDump(run.h);
  EXPECT_EQ(run.EntryLine(), "") << "no draw is typed into a full file";
}

TEST(DrawEditorReadOnly, EveryChangeIsRefusedAndTheFileKept) {
  for (const Change& change : kChanges) {
    DrawEditorFixture run(20);
    const std::string before = run.FileBytes();
    std::filesystem::permissions(run.h.dir.path() / std::string(kDrawFile), std::filesystem::perms::owner_read);
    run.Keys(change.keys);
    run.Run();
    EXPECT_EQ(run.FileBytes(), before) << change.name;
    const std::string said = std::string_view(change.name) == "UndoDelete" ? " Nothing to undo"
                                                                           : " The draw file is read-only: the change was not saved";
    EXPECT_EQ(run.Message(), said) << change.name << ScreenDump(run.h);
  }
}

class DrawEditorCrash : public ::testing::TestWithParam<Change> {};

// Whatever write is cut, the file holds the old history or the new one (or that of a first
// change already made).
TEST_P(DrawEditorCrash, ACutWriteLeavesTheOldHistoryOrTheNewOne) {
  const std::string before = FileAfter("");
  const std::string after = FileAfter(GetParam().keys);
  const std::string between = FileAfter(GetParam().firstStep);
  for (int cut = 1;; ++cut) {
    ASSERT_LT(cut, 20) << "the change never finished";
    DrawEditorFixture run(20);
    run.Keys(GetParam().keys);
    const bool wasCut = run.h.RunCutAt(RunDrawEditor, cut);
    const std::string now = run.FileBytes();
    EXPECT_TRUE(now == before || now == after || now == between) << "cut at write " << cut;
    if (!wasCut) {
      EXPECT_EQ(now, after);
      break;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Changes, DrawEditorCrash, ::testing::ValuesIn(kChanges),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(DrawEditorCrash, MakingRoomCutAtAnyWriteLosesNoDraw) {
  const std::string before = DrawEditorFixture(998).FileBytes();
  for (int cut = 1;; ++cut) {
    ASSERT_LT(cut, 20) << "make-room never finished";
    DrawEditorFixture run(998);
    run.Keys("ay");
    const bool wasCut = run.h.RunCutAt(RunDrawEditor, cut);
    // The old draws, followed by the draws the lottery still holds, cover the whole history.
    const std::string old = run.h.dir.Exists("LOTTO.OLD") ? run.h.dir.Read("LOTTO.OLD") : std::string();
    const std::string kept = run.FileBytes();
    const std::size_t oldDraws = old.empty() ? 0 : old.size() / kDrawRecordLength - 1;
    const std::size_t keptDraws = kept.size() / kDrawRecordLength - 1;
    EXPECT_GE(oldDraws + keptDraws, 998u) << "cut at write " << cut;
    EXPECT_EQ(kept.substr(kept.size() - keptDraws * kDrawRecordLength), before.substr(before.size() - keptDraws * kDrawRecordLength));
    if (oldDraws > 0) {
      EXPECT_EQ(old.substr(kDrawRecordLength), before.substr(kDrawRecordLength, oldDraws * kDrawRecordLength));
    }
    if (!wasCut) {
      EXPECT_EQ(keptDraws, 898u);
      break;
    }
  }
}

}  // namespace
}  // namespace numora::editor2_test
