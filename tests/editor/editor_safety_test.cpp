// What the editor does with damaged counts, a missing lottery, and writes cut at any moment.
#include <gtest/gtest.h>

#include <functional>

#include "editor/editor_state.h"
#include "tests/editor/editor_fixture.h"

namespace numora::editor_test {
namespace {

// The count is written left-justified into the first four bytes and padded with blanks, so "abc"
// becomes "abc ". It must be at most four characters long: 4 - count.size() is unsigned and would
// wrap round for a longer one.
std::string WithCount(std::string bytes, std::string_view count) {
  bytes.replace(0, 4, std::string(count) + std::string(4 - count.size(), ' '));
  return bytes;
}

TEST(EditorDamagedCount, DrawsBehindACountThatIsNoNumberShowAndTheFirstChangeRepairsIt) {
  EditorRunFixture run(3);
  run.WriteDrawFile(WithCount(HistoryBytes(3), "abc"));
  // Three presses from draw 1 reach the line after draw 3, so '=' starts a new draw there instead
  // of changing an old one.
  run.Extended(scan::kDown, 3);
  run.Key('=');
  run.Run();
  EXPECT_EQ(run.h.Text(6, 52, 8), SampleDate(2)) << ScreenDump(run.h);
  // The count includes the header record: 1 header + 3 draws + 1 new draw = 5.
  EXPECT_EQ(run.CountField(), " 5  ") << "three draws kept, one added";
  EXPECT_EQ(run.Record(4), DrawBytes(SampleNumbers(3), SampleDate(3)));
}

TEST(EditorDamagedCount, ACountBeyondTheRecordsHeldNeverKeepsTheUserIn) {
  // Both counts fill the four bytes. " 999" is merely more than the file holds, while 9E18 lies
  // just under the largest signed 64-bit integer, so careless arithmetic on it would overflow.
  for (const char* count : {" 999", "9E18"}) {
    EditorRunFixture run(100);
    run.WriteDrawFile(WithCount(HistoryBytes(99), count));
    run.Esc();
    EXPECT_EQ(run.Run().started, "ZEVMNU2") << count << "\n" << ScreenDump(run.h);
  }
}

TEST(EditorNoLottery, AChangeWithoutALotterySaysNoneIsSelected) {
  EditorRunFixture run(0);
  run.h.dir.Write("AN-4.DAT", "\"C:\",\"\",\" 49\",\" 6\",\"\\\",\" 1\",\"\",\" 1\",\" 1\",\" 0\",\"\",\"OPEN\"\r\n");
  run.Key('=');
  run.Run();
  EXPECT_NE(run.h.Row(24).find("No lottery file is selected"), std::string::npos) << ScreenDump(run.h);
  EXPECT_EQ(run.h.Row(24).find("read-only"), std::string::npos);
}

struct Change {
  const char* name;
  std::function<void(EditorRunFixture&)> keys;
};

class EditorCrash : public ::testing::TestWithParam<Change> {};

// Whatever write is cut, the file holds the old history or the new one, and opens again.
TEST_P(EditorCrash, ACutWriteLeavesTheOldHistoryOrTheNewOne) {
  EditorRunFixture whole(5);
  const std::string before = whole.FileBytes();
  GetParam().keys(whole);
  whole.Run();
  const std::string after = whole.FileBytes();
  // A change that did nothing would let each cut below pass without proving anything.
  ASSERT_NE(after, before);
  // Each pass starts from a fresh, identical file and cuts one write later, until RunCutAt reports
  // that the run was not cut. The limit of 20 stops the loop if that never happens.
  for (int cut = 1;; ++cut) {
    ASSERT_LT(cut, 20) << "the change never finished";
    EditorRunFixture run(5);
    GetParam().keys(run);
    const bool wasCut = run.h.RunCutAt(RunEditor, cut);
    const std::string now = run.FileBytes();
    EXPECT_TRUE(now == before || now == after) << "cut at write " << cut;
    EditorRunFixture reopened(0);
    // What the cut left behind replaces the fixture's own file, and the editor must then run until
    // it has used up its keys.
    reopened.WriteDrawFile(now);
    EXPECT_TRUE(reopened.Run().keysExhausted);
    EXPECT_EQ(reopened.h.TrimmedRow(5).empty(), false) << ScreenDump(reopened.h);
    if (!wasCut) {
      EXPECT_EQ(now, after);
      break;
    }
  }
}

// Each change acts on five draws. Append's sixth Down is refused, because five already reach the
// line after the last draw; Insert acts on draw 3 and Delete on draw 2.
INSTANTIATE_TEST_SUITE_P(
    Changes, EditorCrash,
    ::testing::Values(Change{"Number", [](EditorRunFixture& r) { r.Keys("=+"); r.Enter(); }},
                      Change{"Append", [](EditorRunFixture& r) { r.Extended(scan::kEnd); r.Extended(scan::kDown, 6); r.Key('='); }},
                      Change{"Insert", [](EditorRunFixture& r) { r.Extended(scan::kDown, 2); r.Extended(kAltI); r.Key('y'); }},
                      Change{"Delete", [](EditorRunFixture& r) { r.Extended(scan::kDown, 1); r.Extended(kAltD); }}),
    [](const auto& named) { return std::string(named.param.name); });

}  // namespace
}  // namespace numora::editor_test
