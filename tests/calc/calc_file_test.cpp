/*
 * Checks the calculator's arithmetic and file format without a screen. A test travels as three
 * texts that are packed into a 13-byte record, parsed back and added to running totals, from which
 * the averages are taken. The totals therefore sum the statistics as rounded for storage, not as
 * first computed. The name of the file last used is kept apart in config.dat, tested in a
 * temporary directory.
 */
#include "calc/calc_file.h"

#include <gtest/gtest.h>

#include "tests/harness/harness.h"

namespace numora::testing {
namespace {

constexpr Lottery k649{6, 49};

struct StatisticCase {
  const char* name;
  int wins, hotSet;
  const char* stored;  // the 8 bytes of the statistic field
};

class StatisticTest : public ::testing::TestWithParam<StatisticCase> {};

TEST_P(StatisticTest, StoresTheStatisticAsItsEightByteText) {
  const StatisticCase& c = GetParam();
  const TestTexts test{std::to_string(c.wins), std::to_string(c.hotSet),
                       StatisticText(Statistic(k649, c.wins, c.hotSet))};
  // The wins take two bytes and the hot set three, so the statistic starts at offset 5.
  EXPECT_EQ(TestRecordBytes(test).substr(5), c.stored);
}

// The statistic is wins / hot set - 6/49, where 6/49 is 0.1224. Two of ten gives 0.2 - 0.1224 =
// 0.0776, stored as 0.078; one of 49 gives 0.0204 - 0.1224 = -0.102.
INSTANTIATE_TEST_SUITE_P(SixFromFortyNine, StatisticTest,
                         ::testing::Values(StatisticCase{"ThreeOfThree", 3, 3, "  0.878 "},
                                           StatisticCase{"TwoOfTen", 2, 10, "  0.078 "},
                                           StatisticCase{"NoneOfTen", 0, 10, " -0.122 "},
                                           StatisticCase{"SixOfSix", 6, 6, "  0.878 "},
                                           StatisticCase{"OneOfFortyNine", 1, 49, " -0.102 "}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(CalcFile, RecordHoldsThreeBlankPaddedFieldsAndReadsBack) {
  const TestTexts test{"3", "12", "  0.405"};
  const std::string bytes = TestRecordBytes(test);
  EXPECT_EQ(bytes, "3 12   0.405 ");
  ASSERT_EQ(bytes.size(), 13u);
  const TestTexts back = ParseTestRecord(bytes);
  EXPECT_EQ(back.wins, "3");
  EXPECT_EQ(back.hotSet, "12");
  EXPECT_EQ(back.statistic, "0.405");
  // A record past the end of a damaged file reads as zero bytes: empty texts.
  const TestTexts empty = ParseTestRecord(std::string(13, '\0'));
  EXPECT_EQ(empty.wins, "");
  EXPECT_EQ(empty.statistic, "");
}

TEST(CalcFile, TestCountRoundsTheLengthOverThirteen) {
  const struct {
    std::uintmax_t length;
    long count;
  } cases[] = {{0, 0}, {6, 0}, {7, 1}, {13, 1}, {19, 1}, {20, 2}, {260, 20}};
  // A torn last record counts once it is more than half there: 19 / 13 = 1.46 gives one test, 20 /
  // 13 = 1.54 gives two.
  for (const auto& c : cases) EXPECT_EQ(TestCount(c.length), c.count) << c.length;
}

TEST(CalcFile, TotalsSumTheStoredTextsAndSurviveDamagedRecords) {
  TestTotals totals;
  AddTest(totals, k649, {"3", "3", "0.878"});
  AddTest(totals, k649, {"2", "10", "0.078"});
  EXPECT_DOUBLE_EQ(totals.statistics, 0.878 + 0.078);
  EXPECT_EQ(totals.actual, 5);
  EXPECT_EQ(totals.hotSets, 13);
  EXPECT_NEAR(totals.expected, 6.0 * 13 / 49, 1e-9);
  // The two averages differ. Pooled, 5 wins less the 1.59 expected over 13 numbers give 0.262, so
  // large hot sets weigh more; the mean of the two statistics is 0.956 / 2 = 0.478.
  EXPECT_NEAR(PooledAverage(totals), (5 - 6.0 * 13 / 49) / 13, 1e-9);
  EXPECT_NEAR(MeanStatistic(totals, 2), 0.478, 1e-9);
  // Letters, a hot set of 0 and an empty record count by their numeric value, never divide.
  TestTotals damaged;
  // Both records leave the hot set total at 0, which is the divisor of the pooled average, so the
  // functions have to answer 0 themselves.
  AddTest(damaged, k649, {"X", "0", "abc"});
  AddTest(damaged, k649, {"", "", ""});
  EXPECT_EQ(damaged.actual, 0);
  EXPECT_EQ(damaged.hotSets, 0);
  EXPECT_EQ(PooledAverage(damaged), 0);
  EXPECT_EQ(MeanStatistic(damaged, 0), 0);
  EXPECT_EQ(Statistic(k649, 1, 0), 0);
  EXPECT_EQ(ExpectedWins({6, 0}, 10), 0);
}

TEST(CalcFile, ConfigNamesTheFileLastUsed) {
  TempDir dir;
  const DosFiles files(dir.path());
  EXPECT_EQ(ReadCurrentName(files), "");
  EXPECT_FALSE(files.Exists("config.dat"));  // reading never creates it
  dir.Write("config.dat", "");
  EXPECT_EQ(ReadCurrentName(files), "");
  ASSERT_EQ(WriteCurrentName(files, "ABC.CLC"), dos_error::kNone);
  EXPECT_EQ(dir.Read("config.dat"), "ABC.CLC     ");
  // The name is taken from the 12-byte record without the blanks around it; what follows the
  // record is ignored.
  dir.Write("config.dat", "  XY.CLC    more");
  EXPECT_EQ(ReadCurrentName(files), "XY.CLC");
  EXPECT_TRUE(UsableCalcName("XY.CLC"));
  EXPECT_FALSE(UsableCalcName("../X.CLC"));
  EXPECT_FALSE(UsableCalcName(".CLC"));
  EXPECT_EQ(BackupName("ABC.CLC"), "ABC.BAK");
}

}  // namespace
}  // namespace numora::testing
