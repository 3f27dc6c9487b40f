/*
 * Checks the text of a wheel list and its storage in DRW-SIX.DAT. A list starts with three head
 * lines (header, pool and keys), followed by one quoted line per set. WheelListWriter takes the
 * head first and then the sets, and the existing file is replaced when Finish is called. Reading
 * gives back one text per line, without splitting at commas.
 */
#include "common/wheel_list.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/harness/harness.h"

namespace numora {
namespace {

TEST(WheelListLines, HeaderCarriesAmountCombinationsSetSizeAndKeys) {
  EXPECT_EQ(WheelListHeader(10, 1365, 6, 2), "Wheeling  10 out of  1365 possible sets of 6 numbers plus 2 keys.");
  EXPECT_EQ(WheelListHeader(1, 120, 5, 1), "Wheeling  1 out of  120 possible sets of 5 numbers plus 1 keys.");
  // The amount loses its fraction; the count of combinations of 80 by 7 needs more than 32 bits.
  EXPECT_EQ(WheelListHeader(10.5, 3176716400ULL, 7, 0),
            "Wheeling  10 out of  3176716400 possible sets of 7 numbers.");
}

TEST(WheelListLines, PoolKeyAndSetLines) {
  std::vector<int> pool;
  for (int n = 1; n <= 9; ++n) pool.push_back(n);
  for (int n = 10; n <= 29; ++n) pool.push_back(n);
  const std::string line = WheelListPoolLine(pool);
  // The label and its blanks take 7 characters, the nine one-digit numbers 3 each and the twenty
  // two-digit numbers 4 each: 7 + 27 + 80 = 114.
  EXPECT_EQ(line.size(), 114u);
  EXPECT_EQ(line.substr(0, 16), "POOL:   1  2  3 ");
  EXPECT_EQ(line.substr(line.size() - 8), " 28  29 ");

  // Zero marks an unused place and is skipped, here and in set lines.
  EXPECT_EQ(WheelListKeyLine(std::vector<int>{12, 0, 3}), "Key numbers are:  12 3");
  EXPECT_EQ(WheelListKeyLine(std::vector<int>{0, 0}), "Key numbers are: ");

  // Each number is right-aligned in three columns, so five numbers give 15 characters and six give
  // 18.
  const std::string set = WheelListSetLine(std::vector<int>{0, 3, 7, 12, 40, 49});
  EXPECT_EQ(set, "  3  7 12 40 49");
  EXPECT_EQ(WheelListSetLine(std::vector<int>{1, 2, 3, 10, 20, 30}).size(), 18u);
}

TEST(WheelListLines, HeadBytesQuoteEveryLineButAnEmptyKeyLine) {
  const std::vector<int> pool{4, 9, 12};
  // Without keys the third line is a bare CR LF, not a pair of quotes, so the head keeps its three
  // lines.
  EXPECT_EQ(WheelListHeadBytes(2, 3, 5, pool, 0, {}),
            "\"Wheeling  2 out of  3 possible sets of 5 numbers.\"\r\n\"POOL:   4  9  12 \"\r\n\r\n");
  const std::vector<int> keys{0, 33};
  // Although 2 is passed along with two entries, the header says 1, because the zero entry is not
  // counted as a key.
  EXPECT_EQ(WheelListHeadBytes(2, 3, 5, pool, 2, keys),
            "\"Wheeling  2 out of  3 possible sets of 5 numbers plus 1 keys.\"\r\n\"POOL:   4  9  12 \"\r\n"
            "\"Key numbers are:  33\"\r\n");
}

TEST(WheelListLines, ReaderTakesEachLineAsOneTextItem) {
  const std::string bytes =
      "\"Wheeling\"\r\n"
      "  \"POOL:   1 , 2 \"\r\n"          // a comma inside the quotes belongs to the text
      "\r\n"                               // the empty key line is a line
      "  1  2  3\r\n"                      // not quoted: leading blanks skipped, taken as it stands
      "\"  4  5  6  7  8  9 10 11 12\"\n"  // longer than any set, LF alone
      "\"open quote\r\n"
      "last\x1A\"after the end\"\r\n";
  // Ctrl-Z ends the list even in the middle of a line: "last" is kept and the quoted text after it
  // is ignored.
  EXPECT_EQ(WheelListLines(bytes), (std::vector<std::string>{"Wheeling", "POOL:   1 , 2 ", "", "1  2  3",
                                                             "  4  5  6  7  8  9 10 11 12", "open quote", "last"}));
  EXPECT_EQ(WheelListLines("a\r\nb"), (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(WheelListLines("").empty());
  EXPECT_TRUE(WheelListLines("\x1A\"x\"\r\n").empty());
}

TEST(WheelListFile, WriterReplacesTheListOnlyWhenFinished) {
  testing::TempDir dir;
  dir.Write("DRW-SIX.DAT", "old");
  DosFiles files(dir.path());
  {
    // Goes out of scope without Finish, so its head must not reach the existing list.
    WheelListWriter dropped(files);
    dropped.Head("\"x\"\r\n");
  }
  EXPECT_EQ(dir.Read("DRW-SIX.DAT"), "old");
  // Starts at a value other than kNone, so the check below proves that the constructor set it.
  int error = -1;
  WheelListWriter writer(files, &error);
  ASSERT_TRUE(writer.IsOpen());
  EXPECT_EQ(error, dos_error::kNone);
  writer.Head("\"h\"\r\n\"p\"\r\n\r\n");
  writer.Set(std::vector<int>{0, 5, 17});
  EXPECT_EQ(writer.Finish(), dos_error::kNone);
  EXPECT_EQ(dir.Read("DRW-SIX.DAT"), "\"h\"\r\n\"p\"\r\n\r\n\"  5 17\"\r\n");

  auto reader = OpenWheelList(files);
  ASSERT_TRUE(reader.has_value());
  std::vector<std::string> lines;
  while (auto line = reader->Next()) lines.push_back(*line);
  EXPECT_EQ(lines, (std::vector<std::string>{"h", "p", "", "  5 17"}));

  std::filesystem::remove(dir.path() / "DRW-SIX.DAT");
  EXPECT_FALSE(OpenWheelList(files).has_value());
  // A directory of the same name must count as no list, just like a missing file.
  std::filesystem::create_directory(dir.path() / "DRW-SIX.DAT");
  EXPECT_FALSE(OpenWheelList(files).has_value());
}

}  // namespace
}  // namespace numora
