// The number-set index NUMFILS.DAT and the number-set files: their bytes, reading damaged
// files, drawing dates and names, saving and deleting, and the random draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "menu/number_set_state.h"
#include "menu/number_sets.h"
#include "tests/harness/harness.h"

namespace numora {
namespace {

using testing::TempDir;

// The count is written from the number of entries, with a leading blank inside the quotes. Parsing
// keeps that text as it stands in countText, while Count() goes by the entries.
TEST(NumberSetIndex, BytesAreTheCountLineThenOneLinePerEntry) {
  NumberSetIndex index;
  index.entries = {{"JA1590", "01-15-1990"}, {"SP3026", "12-22-2026"}};
  const std::string bytes = NumberSetIndexBytes(index);
  EXPECT_EQ(bytes, "\" 2\"\r\n\"JA1590\",\"01-15-1990\"\r\n\"SP3026\",\"12-22-2026\"\r\n");
  const NumberSetIndex back = ParseNumberSetIndex(bytes);
  EXPECT_EQ(back.countText, " 2");
  ASSERT_EQ(back.Count(), 2);
  EXPECT_EQ(back.entries[1].fileName, "SP3026");
  EXPECT_EQ(back.entries[1].created, "12-22-2026");
}

// Reading treats a missing file, an empty one and a count of 0 alike, as an index without entries,
// so a first save needs no special preparation.
TEST(NumberSetIndex, MissingShortAndEmptyIndexes) {
  TempDir dir;
  DosFiles files(dir.path());
  EXPECT_EQ(ReadNumberSetIndex(files).Count(), 0) << "a missing index is empty";
  EXPECT_EQ(ParseNumberSetIndex("\" 0\"\r\n").Count(), 0);
  // A count line that promises more than the file holds gives the entries there are.
  const NumberSetIndex shortIndex = ParseNumberSetIndex("\" 5\"\r\n\"JA1590\",\"01-15-1990\"\r\n");
  EXPECT_EQ(shortIndex.countText, " 5");
  EXPECT_EQ(shortIndex.Count(), 1);
  EXPECT_EQ(ParseNumberSetIndex("").Count(), 0);
}

TEST(NumberSetFile, DrawsAreCodedAsCharactersOfCodeNumberPlus64) {
  // FinishDraw sorts the numbers before coding them. 40, 27, 26, 1, 2, 3 becomes 1, 2, 3, 26, 27,
  // 40, and adding 64 gives the codes 65, 66, 67, 90, 91 and 104, which are "ABCZ[h". Both draws
  // are given out of order on purpose.
  NumberSetFile file{"1/15/90", {FinishDraw({6, 1, 5, 2, 4, 3}), FinishDraw({40, 27, 26, 1, 2, 3})}};
  EXPECT_EQ(file.draws[0], "ABCDEF");
  EXPECT_EQ(file.draws[1], "ABCZ[h") << "26 is Z, 27 is [, 40 is code 104";
  const std::string bytes = NumberSetFileBytes(file);
  EXPECT_EQ(bytes, "2,\"1/15/90\"\r\n\"ABCDEF\"\r\n\"ABCZ[h\"\r\n");
  const NumberSetFile back = ParseNumberSetFile(bytes);
  EXPECT_EQ(back.dateText, "1/15/90");
  EXPECT_EQ(back.draws, file.draws);
  EXPECT_EQ(DrawSizeOf(back), 6);
  EXPECT_EQ(DecodeDraw(back.draws[1], 6), (std::vector<long>{1, 2, 3, 26, 27, 40}));
}

TEST(NumberSetFile, DamagedFilesReadAsFarAsTheyGo) {
  // The count says 5, two draws follow.
  const NumberSetFile shortFile = ParseNumberSetFile("5,\"1/15/90\"\r\n\"ABCDE\"\r\n\"FGHIJ\"\r\n");
  EXPECT_EQ(shortFile.draws.size(), 2u);
  EXPECT_EQ(DrawSizeOf(shortFile), 5) << "a 5-character string makes a 5-number file";
  std::string many = "30,\"1/15/90\"\r\n";
  for (int i = 0; i < 30; ++i) many += "\"ABCDEF\"\r\n";
  EXPECT_EQ(ParseNumberSetFile(many).draws.size(), 20u) << "never more than 20 draws";
  EXPECT_TRUE(ParseNumberSetFile("").draws.empty());
  // The string has 16 characters, but the draw size stops at 10.
  EXPECT_EQ(DrawSizeOf(ParseNumberSetFile("1,\"x\"\r\n\"ABCDEFGHIJKLMNOP\"\r\n")), 10);
  // The caller gets as many numbers as it asked for, here four from a draw of two. Drawn numbers
  // start at 1, so a 0 marks a place with no number.
  EXPECT_EQ(DecodeDraw("AB", 4), (std::vector<long>{1, 2, 0, 0})) << "a short draw reads 0 past its end";
}

TEST(DrawingDates, DaysOfTheYearTypedInTwoDigits) {
  struct Case {
    long month, day, year;
    bool exists;
  };
  // The leap year cases cover both centuries: 0 stands for 2000 and 96 for 1996, which have a 29
  // February, while 25 and 99 do not. Day 0 is refused as well as days past the end of the month.
  for (const Case& c : {Case{4, 31, 26, false}, Case{4, 30, 26, true}, Case{9, 31, 90, false},
                        Case{2, 29, 25, false}, Case{2, 29, 28, true}, Case{2, 29, 0, true}, Case{2, 29, 96, true},
                        Case{2, 29, 99, false}, Case{2, 30, 28, false}, Case{1, 0, 26, false},
                        Case{12, 31, 85, true}}) {
    EXPECT_EQ(DayExists(c.month, c.day, c.year), c.exists) << c.month << "/" << c.day << "/" << c.year;
  }
}

TEST(DrawingDates, NamesAndDateTextsKeepTheFieldsAsTyped) {
  // The name takes the month as a number and the day and year as text. A month typed as "1" or
  // "01" therefore gives the same name, while "5" and "05" give different ones. The date text
  // below takes all three as text and keeps each zero.
  EXPECT_EQ(NumberSetFileName(1, "15", "90"), "JA1590");
  EXPECT_EQ(NumberSetFileName(1, "5", "90"), "JA590");
  EXPECT_EQ(NumberSetFileName(1, "05", "90"), "JA0590");
  EXPECT_EQ(DrawingDateText("1", "15", "90"), "1/15/90");
  EXPECT_EQ(DrawingDateText("01", "5", "90"), "01/5/90");
  EXPECT_EQ(MonthOf(9).shownName, " September");
  EXPECT_EQ(MonthOf(12).abbreviation, "DC");
}

class NumberSetSaving : public ::testing::Test {
 protected:
  std::string IndexText() const { return dir.Read("NUMFILS.DAT"); }
  // The directory must be declared before the files object, which is built from its path; members
  // are initialized in the order they are declared.
  TempDir dir;
  DosFiles files{dir.path()};
  NumberSetIndex index;
  int error = 0;
};

TEST_F(NumberSetSaving, ANewFileIsWrittenAndAddedToTheIndex) {
  const NumberSetFile file{"12/22/26", {"ABCDEF"}};
  // The second argument tells whether the name is already listed. With false the save adds an
  // entry with the given creation date. With true it replaces only the file, so the later date
  // 12-23-2026 below never reaches the index.
  EXPECT_EQ(SaveNumberSet(files, false, "DC2226", file, "12-22-2026", index, error), SaveOutcome::kSaved);
  EXPECT_EQ(dir.Read("DC2226"), "1,\"12/22/26\"\r\n\"ABCDEF\"\r\n");
  EXPECT_EQ(IndexText(), "\" 1\"\r\n\"DC2226\",\"12-22-2026\"\r\n") << "created on the first save";
  // Saved again as a listed file: replaced, the index untouched.
  const NumberSetFile more{"12/22/26", {"ABCDEF", "GHIJKL"}};
  EXPECT_EQ(SaveNumberSet(files, true, "DC2226", more, "12-23-2026", index, error), SaveOutcome::kSaved);
  EXPECT_EQ(dir.Read("DC2226"), "2,\"12/22/26\"\r\n\"ABCDEF\"\r\n\"GHIJKL\"\r\n");
  EXPECT_EQ(IndexText(), "\" 1\"\r\n\"DC2226\",\"12-22-2026\"\r\n");
}

TEST_F(NumberSetSaving, AFiftyFirstFileIsRefusedAndNothingIsWritten) {
  NumberSetIndex full;
  for (int i = 1; i <= kIndexCapacity; ++i) full.entries.push_back({"JA" + std::to_string(i) + "90", "01-01-2026"});
  // The full list exists only on disk, while the index passed to the save is empty. The refusal
  // therefore shows that the save counts the entries in the file and does not rely on what the
  // caller holds.
  dir.Write("NUMFILS.DAT", NumberSetIndexBytes(full));
  const std::string before = IndexText();
  EXPECT_EQ(SaveNumberSet(files, false, "DC2226", {"12/22/26", {"ABCDEF"}}, "12-22-2026", index, error),
            SaveOutcome::kIndexFull);
  EXPECT_FALSE(dir.Exists("DC2226"));
  EXPECT_EQ(IndexText(), before);
}

TEST_F(NumberSetSaving, TheIndexNeverNamesAFileThatWasNotWritten) {
  // The number-set file cannot be written (a folder stands in its place): the index stays as it was.
  std::filesystem::create_directory(dir.path() / "DC2226");
  EXPECT_EQ(SaveNumberSet(files, false, "DC2226", {"12/22/26", {"ABCDEF"}}, "12-22-2026", index, error),
            SaveOutcome::kWriteFailed);
  // The caller learns the cause through this reference. The index must not even be created, so the
  // number-set file has to be written successfully before its entry is.
  EXPECT_NE(error, 0);
  EXPECT_FALSE(dir.Exists("NUMFILS.DAT"));
}

TEST_F(NumberSetSaving, DeletingRemovesTheFileAndMovesLaterEntriesUp) {
  // The list is set only in memory, so the deletion works from the object passed in and writes the
  // index from it. Positions count from 1: the first call removes FB290 and moves MR390 up to 2,
  // which is why the next call uses 2 again, and the last one uses 1.
  index.entries = {{"JA190", "a"}, {"FB290", "b"}, {"MR390", "c"}};
  for (const auto& entry : index.entries) dir.Write(entry.fileName, "0,\"x\"\r\n");
  EXPECT_EQ(DeleteNumberSet(files, index, 2), dos_error::kNone);
  EXPECT_FALSE(dir.Exists("FB290"));
  EXPECT_EQ(IndexText(), "\" 2\"\r\n\"JA190\",\"a\"\r\n\"MR390\",\"c\"\r\n");
  // An entry whose file is already gone goes all the same.
  std::filesystem::remove(dir.path() / "MR390");
  EXPECT_EQ(DeleteNumberSet(files, index, 2), dos_error::kNone);
  EXPECT_EQ(DeleteNumberSet(files, index, 1), dos_error::kNone);
  EXPECT_EQ(IndexText(), "\" 0\"\r\n");
}

TEST_F(NumberSetSaving, NamesThatAreNotPlainDosNamesAreNeverDeleted) {
  dir.Write("KEEP", "x");
  index.entries = {{"../KEEP", "a"}};
  DeleteNumberSet(files, index, 1);
  EXPECT_TRUE(dir.Exists("KEEP"));
}

// Every name the index lists is a file that is there and reads back whole.
void ExpectIndexNamesOnlyWholeFiles(const TempDir& dir, const DosFiles& files) {
  // The entries are read again from disk, so the check sees what a restarted program would find. A
  // file without draws counts as damaged here, so a listed file needs at least one draw. A failing
  // ASSERT leaves only this helper, not the test that called it.
  for (const IndexEntry& entry : ReadNumberSetIndex(files).entries) {
    ASSERT_TRUE(dir.Exists(entry.fileName)) << entry.fileName;
    const NumberSetFile file = ReadNumberSetFile(files, entry.fileName);
    EXPECT_FALSE(file.draws.empty()) << entry.fileName;
  }
}

TEST(NumberSetCrash, ASaveCutAtAnyWriteLeavesOldFilesOrNewOnes) {
  const std::string oldIndex = "\" 1\"\r\n\"JA1590\",\"01-15-1990\"\r\n";
  const std::string oldSet = "1,\"1/15/90\"\r\n\"ABCDEF\"\r\n";
  const NumberSetFile file{"12/22/26", {"ABCDEF", "GHIJKL"}};
  // Each pass starts from a new directory and cuts the save one write later than the pass before.
  // The loop ends with the first pass whose cut lies beyond the last write, so the save runs to
  // its end.
  for (int cut = 1;; ++cut) {
    // This stops the loop if the save keeps failing and no pass ever finishes.
    ASSERT_LT(cut, 20);
    TempDir dir;
    DosFiles files(dir.path());
    dir.Write("NUMFILS.DAT", oldIndex);
    dir.Write("JA1590", oldSet);
    testing::CutWriteAt gate(cut);
    files.SetWriteGate(&gate);
    NumberSetIndex index;
    int error = 0;
    bool finished = false;
    try {
      // A cut leaves by an exception before the assignment, so finished stays false.
      finished = SaveNumberSet(files, false, "DC2226", file, "12-22-2026", index, error) == SaveOutcome::kSaved;
    } catch (const WriteCut&) {
    }
    files.SetWriteGate(nullptr);
    ExpectIndexNamesOnlyWholeFiles(dir, files);
    const std::string indexNow = dir.Read("NUMFILS.DAT");
    // The new file may be present although the save was cut, since it is written before the index
    // names it. It must then be complete, never partly written.
    if (dir.Exists("DC2226")) {
      EXPECT_EQ(dir.Read("DC2226"), NumberSetFileBytes(file)) << cut;
    }
    if (finished) {
      EXPECT_EQ(ReadNumberSetIndex(files).Count(), 2);
      break;
    }
    // Any cut save must leave the old index as it was, so replacing the index has to be the last
    // write that can be cut.
    EXPECT_EQ(indexNow, oldIndex) << cut;
  }
}

TEST(NumberSetCrash, ADeleteCutAtAnyWriteNeverListsALostFile) {
  for (int cut = 1;; ++cut) {
    ASSERT_LT(cut, 20);
    TempDir dir;
    DosFiles files(dir.path());
    NumberSetIndex index;
    index.entries = {{"JA190", "a"}, {"FB290", "b"}};
    dir.Write("NUMFILS.DAT", NumberSetIndexBytes(index));
    // Each file needs a real draw here, because the check after the cut takes a file without draws
    // as damaged.
    for (const auto& entry : index.entries) dir.Write(entry.fileName, "1,\"x\"\r\n\"ABCDE\"\r\n");
    testing::CutWriteAt gate(cut);
    files.SetWriteGate(&gate);
    bool finished = false;
    try {
      finished = DeleteNumberSet(files, index, 1) == dos_error::kNone;
    } catch (const WriteCut&) {
    }
    files.SetWriteGate(nullptr);
    // A deletion needs the opposite order to a save: the entry has to go before the file. A file
    // left over without an entry passes this check, while an entry whose file is gone fails it.
    ExpectIndexNamesOnlyWholeFiles(dir, files);
    if (finished) {
      EXPECT_FALSE(dir.Exists("JA190"));
      EXPECT_EQ(ReadNumberSetIndex(files).Count(), 1);
      break;
    }
  }
}

TEST(RandomDraws, NumbersAreDifferentWithinADrawAndEvenlySpread) {
  // The fixed seed keeps the outcome the same from run to run, so the limit below cannot fail now
  // and then by chance.
  DrawEngine engine(20261222);
  constexpr long kHighest = 40;
  constexpr int kDraws = 60000;
  // The extra slot lets each number serve as its own index; slot 0 stays unused.
  std::vector<long> seen(kHighest + 1, 0);
  for (int i = 0; i < kDraws; ++i) {
    const std::vector<long> draw = RandomDraw(engine, 6, kHighest);
    // A set drops repeated values, so a size of 6 means that all six numbers differ.
    ASSERT_EQ(std::set<long>(draw.begin(), draw.end()).size(), 6u);
    for (const long number : draw) {
      // The range has to be checked before the number is used as an index two lines down, and a
      // failure has to stop the test.
      ASSERT_GE(number, 1);
      ASSERT_LE(number, kHighest);
      ++seen[static_cast<std::size_t>(number)];
    }
  }
  // Every number is drawn 9000 times on average; a chi-square over 39 degrees of freedom stays
  // far below 120 for a fair generator (its 99.9999th percentile is about 95).
  const double expected = kDraws * 6.0 / kHighest;
  double chiSquare = 0;
  for (long n = 1; n <= kHighest; ++n) {
    // A number seen 9300 times is 300 off and adds 300 x 300 / 9000 = 10 to the sum. As the
    // numbers within a draw differ, fair draws give a sum of about 34 on average, well under the
    // limit.
    const double d = static_cast<double>(seen[static_cast<std::size_t>(n)]) - expected;
    chiSquare += d * d / expected;
  }
  EXPECT_LT(chiSquare, 120.0);
  // This names a likely slip in the range directly. A highest number that never came up would also
  // add 9000 to the sum and break the limit above.
  EXPECT_GT(seen[kHighest], 0) << "the highest number itself occurs";
}

}  // namespace
}  // namespace numora
