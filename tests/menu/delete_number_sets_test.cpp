// Deleting number-set files: the listing, the file number, the review and the rewritten index.
#include "tests/menu/number_set_fixture.h"

namespace numora::menu_test {
namespace {

class DeleteNumberSets : public NumberSetTest {
 protected:
  // The index gives dates in 2026 and the files give dates in 1990, so a date on the screen tells
  // which of the two it was read from. The files are written at once, before any key is played.
  void ThreeFiles() {
    WriteIndex({{"JA190", "01-01-2026"}, {"FB290", "02-02-2026"}, {"MR390", "03-03-2026"}});
    WriteSet("JA190", "1/1/90", {{1, 2, 3, 4, 5, 6}});
    WriteSet("FB290", "2/2/90", {{7, 8, 9, 10, 11, 12}});
    WriteSet("MR390", "3/3/90", {{13, 14, 15, 16, 17, 18}});
  }
};

// The run ends at the prompt, with nothing picked. The cursor waits at column 15, behind the
// question and in front of the hint about the review.
TEST_F(DeleteNumberSets, TheListAndTheFileNumberPrompt) {
  ThreeFiles();
  ToDelete();
  Run();
  EXPECT_EQ(h.Text(3, 60, 12), "DELETE FILES") << ScreenDump(h);
  EXPECT_EQ(h.Text(9, 1, 9), "  3   MR3");
  EXPECT_EQ(h.TrimmedRow(24), " File number?     (This lets you review the file first.)");
  EXPECT_EQ(h.Text(25, 2, 15), " <Esc> = menu  ");
  EXPECT_EQ(h.display_video().cursor.column, 15);
  EXPECT_TRUE(h.display_video().cursor.visible);
}

// The number typed opens the file for review and nothing is removed before the question is
// answered. The first replay answers n and the second y, both from this same point.
TEST_F(DeleteNumberSets, DeletingEntryTwoOfThreeMovesTheThirdUp) {
  ThreeFiles();
  ToDelete();
  Enter("2");
  Run();
  EXPECT_EQ(h.Text(4, 1, 32), "Here are your numbers for 2/2/90") << "the file is reviewed first" << ScreenDump(h);
  EXPECT_EQ(h.TrimmedRow(24), "Eliminate? (Y/N)");

  testing::Harness kept;
  Replay(kept, {"n"});
  // IndexText reads the directory of h, whose run stopped at the question, so it still gives the
  // index as first written.
  EXPECT_EQ(kept.dir.Read("NUMFILS.DAT"), IndexText()) << "n changes nothing";
  EXPECT_EQ(kept.Text(8, 1, 9), "  2   FB2") << ScreenDump(kept);

  testing::Harness deleted;
  // The x is no answer and the question stays, so the y after it still deletes. Entry 3 then
  // becomes number 2 and the count falls to 2, but its file MR390 is not touched.
  Replay(deleted, {"x", "y"});
  EXPECT_FALSE(deleted.dir.Exists("FB290"));
  EXPECT_TRUE(deleted.dir.Exists("MR390"));
  EXPECT_EQ(deleted.dir.Read("NUMFILS.DAT"), "\" 2\"\r\n\"JA190\",\"01-01-2026\"\r\n\"MR390\",\"03-03-2026\"\r\n");
  EXPECT_EQ(deleted.Text(8, 1, 9), "  2   MR3") << "the list is shown again" << ScreenDump(deleted);
  EXPECT_EQ(deleted.TrimmedRow(9), "");
}

// With three entries 4 is just too high and 0 just too low. Each costs one error tune, and Enter
// alone then still means the last file.
TEST_F(DeleteNumberSets, EnterReviewsTheLastFileAndNumbersOutsideAreRefused) {
  ThreeFiles();
  ToDelete();
  Enter("4");
  Enter("0");
  Keys({kEnterKey});
  Run();
  EXPECT_EQ(ErrorTunes(), 2) << ScreenDump(h);
  EXPECT_EQ(h.Text(4, 1, 32), "Here are your numbers for 3/3/90");
}

// The index file itself stays, with the count 0, after its last entry is gone. A capital Y is
// accepted like a small one.
TEST_F(DeleteNumberSets, DeletingTheOnlyEntryLeavesAnEmptyIndexAndNoFiles) {
  WriteIndex({{"JA190", "01-01-2026"}});
  WriteSet("JA190", "1/1/90", {{1, 2, 3, 4, 5, 6}});
  ToDelete();
  Keys({kEnterKey, "Y"});
  Run();
  EXPECT_EQ(IndexText(), "\" 0\"\r\n");
  EXPECT_FALSE(h.dir.Exists("JA190"));
  // The next pass finds no files and waits for a key.
  EXPECT_EQ(h.Text(10, 35, 10), " No Files ") << ScreenDump(h);
  EXPECT_EQ(h.Attr(10, 35), 0x4E);
  EXPECT_EQ(h.Text(9, 34, 12), "\xDA\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xBF");
  EXPECT_EQ(h.Text(2, 2, 8), "CAN 6/49");
  EXPECT_GE(h.clock.TotalPaused(), 3.0);

  testing::Harness after;
  Replay(after, {"x"});
  EXPECT_TRUE(after.Row(5).find("MAIN MENU") != std::string::npos) << ScreenDump(after);
}

// No index is written here, so this also covers a missing file. In monochrome the box is light
// grey on black and the title is the reverse, 0x70.
TEST_F(DeleteNumberSets, TheNoFilesBoxInMonochrome) {
  settings.colour = "0";
  ToDelete();
  Run();
  EXPECT_EQ(h.Text(10, 35, 10), " No Files ") << ScreenDump(h);
  EXPECT_EQ(h.Attr(10, 35), 0x07);
  EXPECT_EQ(h.Attr(9, 34), 0x07);
  EXPECT_EQ(h.Attr(3, 60), 0x70) << "the title box in black on light grey";
  EXPECT_FALSE(h.dir.Exists("NUMFILS.DAT")) << "a missing index is not created by looking";
}

// The file is removed behind the back of the index. The entry must still be removable, or it would
// stay in the list for good.
TEST_F(DeleteNumberSets, AnEntryWhoseFileIsGoneIsRemoved) {
  ThreeFiles();
  std::filesystem::remove(h.dir.path() / "FB290");
  ToDelete();
  Enter("2");
  Keys({"y"});
  Run();
  EXPECT_EQ(IndexText(), "\" 2\"\r\n\"JA190\",\"01-01-2026\"\r\n\"MR390\",\"03-03-2026\"\r\n") << ScreenDump(h);
}

// With 39 files to a page, entries 40 and 41 are on the second one, on rows 7 and 8. The entry is
// deleted by its number in the whole index.
TEST_F(DeleteNumberSets, EntriesOnTheSecondPageCanBeDeleted) {
  std::vector<std::pair<std::string, std::string>> entries;
  for (int i = 1; i <= 41; ++i) entries.emplace_back("N" + std::to_string(i), "12-22-2026");
  WriteIndex(entries);
  WriteSet("N41", "4/1/26", {{1, 2, 3, 4, 5, 6}});
  ToDelete();
  Keys({ExtendedKey(scan::kPgDn)});
  testing::Harness second;
  // An empty list of extra keys replays just what is queued so far, which shows the second page
  // before the file number is typed.
  Replay(second, {});
  EXPECT_EQ(second.Text(8, 1, 9), " 41   N41") << ScreenDump(second);
  EXPECT_EQ(second.display_video().cursor.row, 24);
  EXPECT_EQ(second.display_video().cursor.column, 15);
  Enter("41");
  Keys({"y"});
  Run();
  EXPECT_FALSE(h.dir.Exists("N41"));
  EXPECT_EQ(ParseNumberSetIndex(IndexText()).Count(), 40);
  // No error tune at all means that PgDn counts as a valid key at this prompt.
  EXPECT_EQ(ErrorTunes(), 0) << ScreenDump(h);
}

// A KEEP also stands in the data directory, so a deletion that merely dropped the ../ from the
// name would be noticed too. The refusal comes in place of the review, so the question about
// eliminating is not reached.
TEST_F(DeleteNumberSets, ANameThatIsNotPlainIsNeverDeleted) {
  h.dir.Write("KEEP", "x");
  WriteIndex({{"../KEEP", "12-22-2026"}});
  ToDelete();
  Keys({kEnterKey});
  Run();
  EXPECT_EQ(h.TrimmedRow(24), " That name is not a plain file name: it is never opened. Pick another file.") << ScreenDump(h);
  EXPECT_TRUE(h.dir.Exists("KEEP"));
}

}  // namespace
}  // namespace numora::menu_test
