/*
 * Checks how results read from CSV are joined to a lottery and how lottery files reach the disk.
 * PlanAddition weighs the draws read against those the lottery holds and gives either a refusal or
 * the full list of draws; WriteLotteryFile turns such a plan into a file, whose bytes are compared
 * with the expected ones.
 */
#include "xlat/translate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/xlat/xlat_fixture.h"

namespace numora::testing {
namespace {

// The directory object ends with this call, so the returned lottery must stand without its file.
xlat::LotteryFile LotteryOf(const std::string& bytes) {
  TempDir dir;
  dir.Write("L.ZEV", bytes);
  return xlat::ReadLotteryFile(DosFiles(dir.path()), "C:", "L.ZEV");
}

std::vector<std::vector<long>> NumbersOf(const std::vector<DrawRecord>& draws) {
  std::vector<std::vector<long>> numbers;
  for (const auto& draw : draws) numbers.push_back(DrawNumbers(draw, 5));
  return numbers;
}

// A day of two sittings: the lottery holds the midday draw of its latest day, the results both.
TEST(AddingDraws, DrawsOfTheLatestDayThatTheLotteryHoldsAreSkipped) {
  const auto lottery = LotteryOf(DrawHistoryBytes(
      5, 39, "TAKE 5", {{{9, 8, 7, 6, 5}, "07/25/21"}, {{1, 2, 3, 4, 5}, "07/26/21"}}));
  const auto read = results_csv::ReadResults(
      "Draw Date,Evening Winning Numbers,Midday Winning Numbers\n"
      "7/27/2021,21 22 23 24 25,11 12 13 14 15\n"
      "7/26/2021,06 07 08 09 10,05 04 03 02 01\n"
      "7/25/2021,16 17 18 19 20,\n");
  // Five draws are read. The one of 7/25 is older than the lottery's latest day, 7/26, and the
  // midday draw of 7/26 has the numbers 1 to 5 it already holds, only in another order, so two are
  // skipped. The evening draw of 7/26 and both of 7/27 are added.
  const auto plan = xlat::PlanAddition(read, lottery);
  ASSERT_EQ(plan.refusal, "");
  EXPECT_EQ(plan.added, 3u);
  EXPECT_EQ(plan.skipped, 2u);
  EXPECT_EQ(NumbersOf(plan.draws), (std::vector<std::vector<long>>{
                                       {9, 8, 7, 6, 5}, {1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}, {11, 12, 13, 14, 15},
                                       {21, 22, 23, 24, 25}}));
  // Only the count of the header changes.
  TempDir dir;
  ASSERT_EQ(xlat::WriteLotteryFile(DosFiles(dir.path()), "C:", "L.ZEV", plan), dos_error::kNone);
  const std::string bytes = dir.Read("L.ZEV");
  // Five draws and the header itself make 6; the other 35 bytes of the 39-byte header must come
  // through unchanged.
  EXPECT_EQ(bytes.substr(0, 4), " 6  ");
  EXPECT_EQ(bytes.substr(4, 35), lottery.headerRecord.Bytes().substr(4));
}

TEST(AddingDraws, ALotteryTheResultsDoNotFitIsRefusedWhole) {
  const auto read = results_csv::ReadResults("2024-01-01,1 2 3 4 59\n");
  // Each case breaks one condition only: 59 against a limit of 49, five numbers against six, and a
  // lottery that fits but whose latest date cannot be compared.
  const struct {
    std::string lottery;
    std::string refusal;
  } cases[] = {
      {DrawHistoryBytes(5, 49, "L", {}), "Its numbers go up to 59; this lottery's highest number is 49."},
      {DrawHistoryBytes(6, 59, "L", {}), "Its draws have 5 numbers; this lottery draws 6."},
      {DrawHistoryBytes(5, 59, "L", {{{1, 2, 3, 4, 5}, "??"}}), "The latest draw's date \"??\" is not a date."},
  };
  for (const auto& c : cases) EXPECT_EQ(xlat::PlanAddition(read, LotteryOf(c.lottery)).refusal, c.refusal);
}

TEST(LotteryFiles, AReplacedFileIsKeptAsBakAndAMissingOneIsNotMade) {
  TempDir dir;
  const DosFiles files(dir.path());
  // Starts as true so that the false expected below must come from the call.
  bool backup = true;
  xlat::ImportPlan first, second;
  first.header = second.header = DrawRecord::FromBytes(DrawHistoryBytes(5, 39, "L", {}));
  // The header takes the first 39 bytes, so the rest is the one draw record.
  second.draws.push_back(DrawRecord::FromBytes(DrawHistoryBytes(5, 39, "L", {{{1, 2, 3, 4, 5}, "01/02/24"}}).substr(39)));
  ASSERT_EQ(xlat::WriteLotteryFile(files, "C:", "NY5-39.ZEV", first, &backup), dos_error::kNone);
  EXPECT_FALSE(backup);
  EXPECT_FALSE(dir.Exists("NY5-39.BAK"));
  const std::string old = dir.Read("NY5-39.ZEV");
  ASSERT_EQ(xlat::WriteLotteryFile(files, "C:", "NY5-39.ZEV", second, &backup), dos_error::kNone);
  EXPECT_TRUE(backup);
  EXPECT_EQ(dir.Read("NY5-39.BAK"), old);
  EXPECT_EQ(dir.Read("NY5-39.ZEV"), DrawHistoryBytes(5, 39, "L", {{{1, 2, 3, 4, 5}, "01/02/24"}}));
  EXPECT_NE(xlat::WriteLotteryFile(files, "C:", "../X.ZEV", first), dos_error::kNone);
  EXPECT_FALSE(xlat::ReadLotteryFile(files, "C:", "MISSING.ZEV").present);
  EXPECT_FALSE(dir.Exists("MISSING.ZEV"));
}

}  // namespace
}  // namespace numora::testing
