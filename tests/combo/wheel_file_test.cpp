// The guaranteed wheel as a wheel list file, and the script form of the search.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "combo/script.h"
#include "combo/wheel_file.h"

namespace numora::combo {
namespace {

// The two sets differ only in their last number, 40 against 45, so together they use all seven
// pool numbers.
const NumberWheel kWheel{{3, 7, 12, 20, 31, 40, 45}, {{3, 7, 12, 20, 31, 40}, {3, 7, 12, 20, 31, 45}}};

TEST(WheelFile, WritesTheWheelListBytes) {
  // Pool numbers keep one blank on each side whatever their width, hence the blank before the
  // closing quote, while set numbers are right-aligned in three columns. Quotes, CR LF endings and
  // the unquoted empty line are all part of the comparison.
  EXPECT_EQ(WheelListText(kWheel, 6),
            "\"Wheeling  2 out of  7 possible sets of 6 numbers.\"\r\n"
            "\"POOL:   3  7  12  20  31  40  45 \"\r\n"
            "\r\n"
            "\"  3  7 12 20 31 40\"\r\n"
            "\"  3  7 12 20 31 45\"\r\n");
}

TEST(WheelFile, ReadsBackPoolAndSets) {
  const auto read = ReadWheelList(WheelListText(kWheel, 6));
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->pool, kWheel.pool);
  EXPECT_EQ(read->sets, kWheel.sets);
  // Text that has a header but no POOL line gives an empty optional, as does empty text.
  EXPECT_FALSE(ReadWheelList("\"header\"\r\n\"no pool\"\r\n").has_value());
  EXPECT_FALSE(ReadWheelList("").has_value());
}

class SavedWheel : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name is part of the path, so tests of this fixture don't share files. Clearing
    // the folder first drops whatever an interrupted run left, and a missing folder is no error to
    // remove_all.
    folder_ = std::filesystem::temp_directory_path() /
              ("combo-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  std::string Read(const std::string& name) {
    // Binary mode keeps CR LF as stored, which the comparisons with WheelListText need. A file
    // that can't be opened reads as an empty string.
    std::ifstream in(folder_ / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  std::filesystem::path folder_;
};

TEST_F(SavedWheel, KeepsThePreviousListAsBackup) {
  DosFiles files(folder_);
  ASSERT_EQ(SaveWheelList(files, kWheel, 6), dos_error::kNone);
  EXPECT_FALSE(std::filesystem::exists(folder_ / "DRW-SIX.BAK"));
  NumberWheel other = kWheel;
  // Dropping a set makes the second text differ from the first, so the checks can tell the backup
  // from the current list.
  other.sets.pop_back();
  ASSERT_EQ(SaveWheelList(files, other, 6), dos_error::kNone);
  EXPECT_EQ(Read("DRW-SIX.BAK"), WheelListText(kWheel, 6));
  EXPECT_EQ(Read("DRW-SIX.DAT"), WheelListText(other, 6));
}

TEST_F(SavedWheel, ScriptFindsChecksAndSaves) {
  const std::string out = (folder_ / "W.DAT").string();
  std::ostringstream printed, errors;
  const int status = RunScript({"--pool", "1-12", "--size", "6", "--guarantee", "3if3",
                                "--seconds", "5", "--moves", "20000", "--out", out},
                               printed, errors);
  EXPECT_EQ(status, 0) << printed.str() << errors.str();
  // 14 agrees with the Schönheim covering bound for 12 numbers, sets of 6 and 3if3: 10/4 rounds up
  // to 3, 11*3/5 to 7, and 12*7/6 is 14.
  EXPECT_NE(printed.str().find("Lower bound: 14\n"), std::string::npos) << printed.str();
  EXPECT_NE(printed.str().find("verified"), std::string::npos) << printed.str();
  const auto saved = ReadWheelList(Read("W.DAT"));
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(saved->pool.size(), 12u);
  // The newline in the searched text ends the number, so a count of 1 can't match a printed 15.
  EXPECT_NE(printed.str().find("Sets found: " + std::to_string(saved->sets.size()) + "\n"), std::string::npos);
}

TEST(Script, RefusesBadArguments) {
  struct Case { std::vector<std::string> args; const char* says; };
  // A trailing --colour is refused for its missing value, while --what, which has one, gets as far
  // as the check of its name.
  for (const Case& c : {Case{{"--size", "6"}, "usage"},
                        Case{{"--pool", "1-20", "--guarantee", "3if7"}, "t if p"},
                        Case{{"--pool", "9-3"}, "bad value for --pool"},
                        Case{{"--pool", "1-20", "--seconds", "x"}, "bad value for --seconds"},
                        Case{{"--pool", "1-20", "--colour"}, "needs a value"},
                        Case{{"--pool", "1-20", "--what", "1"}, "unknown option"}}) {
    // Fresh streams for each case keep an earlier message from satisfying a later search.
    std::ostringstream printed, errors;
    EXPECT_EQ(RunScript(c.args, printed, errors), 2);
    EXPECT_NE(errors.str().find(c.says), std::string::npos) << errors.str();
  }
  EXPECT_EQ(ParsePool("1-3,7,10-11"), (std::vector<int>{1, 2, 3, 7, 10, 11}));
}

}  // namespace
}  // namespace numora::combo
