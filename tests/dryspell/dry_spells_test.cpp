// The computation alone: scan, longest spell, percentages, ranking, chart thresholds, labels.
#include "dryspell/dry_spells.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "common/number_text.h"
#include "tests/dryspell/dryspell_fixture.h"

namespace numora {
namespace {

using testing::DrawList;
using testing::DrawsWithSpells;

struct Analysis {
  DrySpellTables tables;
  ScanEnd end = ScanEnd::kHistoryRead;
  bool analysed = false;
  std::vector<long> recordsRead;
};

// Runs the computation over draws held in memory (oldest first), as the program runs it; a
// header count above the records held (0: the count the draws make) finds zero records there.
Analysis Analyse(const DrawList& draws, long high, long recordCount = 0) {
  Analysis a;
  const long held = static_cast<long>(draws.size()) + 1;
  if (recordCount == 0) recordCount = held;
  ResetSpells(a.tables, high);
  a.end = ScanDrySpells(
      a.tables, recordCount, held, [] { return false; },
      [&](long record, std::vector<long>& numbers) {
        a.recordsRead.push_back(record);
        if (record <= held) numbers = draws[static_cast<std::size_t>(record - 2)];
      });
  a.analysed = SettleLongest(a.tables, a.end, recordCount);
  if (a.analysed) {
    ComputePercentages(a.tables);
    RankDrySpells(a.tables);
  }
  return a;
}

TEST(DrySpellScan, LatestDrawHasSpellOneWhateverCameBefore) {
  std::vector<long> spell(50, 2);
  for (long n : {3, 5, 12, 18, 27, 33}) spell[static_cast<std::size_t>(n)] = 1;
  DrawList draws = DrawsWithSpells(spell, 6, 3);
  draws[0] = {3, 5, 12, 18, 27, 33};  // the oldest draw repeats the latest one
  const Analysis a = Analyse(draws, 49);
  ASSERT_TRUE(a.analysed);
  for (long n : {3, 5, 12, 18, 27, 33}) EXPECT_EQ(a.tables.spell[static_cast<std::size_t>(n)], 1) << n;
  EXPECT_EQ(a.tables.spell[1], 2);
}

TEST(DrySpellScan, OneDrawIsTooFewAndTwoGiveFiftyAndHundred) {
  EXPECT_FALSE(Analyse({{1, 2, 3, 4, 5, 6}}, 49).analysed);
  EXPECT_FALSE(Analyse({}, 49).analysed);

  const Analysis two = Analyse({{7, 8, 9, 10, 11, 12}, {1, 2, 3, 4, 5, 6}}, 49);
  ASSERT_TRUE(two.analysed);
  EXPECT_EQ(two.tables.longest, 2);
  EXPECT_EQ(two.recordsRead, std::vector<long>{3});  // the oldest draw, record 2, is never read
  for (long n = 1; n <= 49; ++n) {
    EXPECT_EQ(two.tables.percent[static_cast<std::size_t>(n)], n <= 6 ? 50 : 100) << n;
  }
}

TEST(DrySpellScan, StopsWhenEveryNumberIsMetAndTakesTheLongestMet) {
  std::vector<long> spell(50, 0);
  spell[1] = 40;
  spell[2] = 10;
  for (long n = 3; n <= 43; ++n) spell[static_cast<std::size_t>(n)] = 2 + (n - 3) % 38;
  for (long n = 44; n <= 49; ++n) spell[static_cast<std::size_t>(n)] = 1;
  const Analysis a = Analyse(DrawsWithSpells(spell, 6, 100), 49);
  ASSERT_TRUE(a.analysed);
  EXPECT_EQ(a.end, ScanEnd::kEveryNumberMet);
  EXPECT_EQ(a.recordsRead.size(), 40u);
  EXPECT_EQ(a.tables.longest, 40);
  EXPECT_EQ(a.tables.percent[2], 25);
  EXPECT_EQ(a.tables.order.front().number, 1);
}

TEST(DrySpellScan, NeverDrawnAndOldestOnlyNumbersHeadTheRankingInNumberOrder) {
  // 100 draws: 7 and 30 never drawn, 12 only in the oldest draw, everything else recently.
  std::vector<long> spell(50, 0);
  for (long n = 1; n <= 49; ++n) spell[static_cast<std::size_t>(n)] = 1 + n % 5;
  spell[7] = 0;
  spell[30] = 0;
  spell[12] = 100;
  const Analysis a = Analyse(DrawsWithSpells(spell, 12, 100), 49);
  ASSERT_TRUE(a.analysed);
  EXPECT_EQ(a.tables.longest, 100);
  EXPECT_EQ(a.tables.spell[7], 100);
  EXPECT_EQ(a.tables.percent[7], 100);
  ASSERT_GE(a.tables.order.size(), 4u);
  EXPECT_EQ(a.tables.order[0], (RankedSpell{7, 100, 100}));
  EXPECT_EQ(a.tables.order[1], (RankedSpell{12, 100, 100}));
  EXPECT_EQ(a.tables.order[2], (RankedSpell{30, 100, 100}));
  EXPECT_EQ(a.tables.order[3].percent, 5);  // the spells of 5 (1 + n % 5) are 5 % of 100
  EXPECT_EQ(a.tables.order[3].number, 4);
}

TEST(DrySpellScan, CountBeyondTheRecordsHeldReadsOnlyTheRecordsThere) {
  // 9999 in the header, three draws in the file: records past the fourth are zero bytes that
  // meet nothing, so only records 4 and 3 are read, 9996 and 9997 draws back.
  const Analysis a = Analyse({{1, 2}, {3, 4}, {5, 6}}, 6, 9999);
  ASSERT_TRUE(a.analysed);
  EXPECT_EQ(a.recordsRead, (std::vector<long>{4, 3}));
  EXPECT_EQ(a.tables.longest, 9998);
  EXPECT_EQ(a.tables.spell, (std::vector<long>{0, 9998, 9998, 9997, 9997, 9996, 9996}));
  // A count at the ends of the range ("9E99" in the four bytes) neither wraps round nor takes
  // forever.
  constexpr long kMost = std::numeric_limits<long>::max();
  const Analysis most = Analyse({{1, 2}, {3, 4}, {5, 6}}, 6, kMost);
  EXPECT_EQ(most.recordsRead, (std::vector<long>{4, 3}));
  EXPECT_EQ(most.tables.longest, kMost - 1);
  EXPECT_FALSE(Analyse({{1, 2}, {3, 4}, {5, 6}}, 6, std::numeric_limits<long>::min()).analysed);
}

TEST(DrySpellRanking, EqualPercentagesKeepNumberOrderAndRankingAgainChangesNothing) {
  DrySpellTables t;
  ResetSpells(t, 6);
  t.spell = {0, 3, 8, 3, 1, 8, 3};
  t.unmet = 0;
  t.longest = 8;
  ComputePercentages(t);
  RankDrySpells(t);
  std::vector<long> numbers;
  for (const RankedSpell& r : t.order) numbers.push_back(r.number);
  EXPECT_EQ(numbers, (std::vector<long>{2, 5, 1, 3, 6, 4}));
  const auto ranked = t.order;
  RankDrySpells(t);
  EXPECT_EQ(t.order, ranked);
  // 3 / 8 is 37.5 %, which goes to the even 38; 1 / 8 is 12.5 %, which goes to 12.
  EXPECT_EQ(t.percent[1], 38);
  EXPECT_EQ(t.percent[4], 12);
}

TEST(DrySpellScan, NumbersOutsideTheLotteryAndLotteriesWithoutNumbersChangeNothing) {
  const Analysis a = Analyse({{1, 2}, {0, 61, -4, 3}, {1, 2, 99}}, 3);
  ASSERT_TRUE(a.analysed);
  EXPECT_EQ(a.tables.spell, (std::vector<long>{0, 1, 1, 2}));
  // A damaged header without numbers leaves nothing to measure.
  EXPECT_FALSE(Analyse({{1}, {2}, {3}}, 0).analysed);
  EXPECT_FALSE(Analyse({{1}, {2}, {3}}, -5).analysed);
}

TEST(DrySpellChart, RowsReachedFollowTheSinglePrecisionThresholds) {
  struct Case {
    long spell, longest;
    int topRow;  // the highest chart row the bar reaches (21: none)
  } cases[] = {
      {40, 40, 1},   // the longest fills all 20 rows
      {1, 5, 16},    // 0.2 exactly: also the row of threshold 0.2
      {3, 100, 21},  // 0.03: no bar at all
      {1, 25, 20},   // 0.04 exactly reaches the bottom row
      {4, 5, 1},     // 0.8 exactly reaches the top row
      {79, 100, 2},
  };
  for (const Case& c : cases) {
    int top = 21;
    for (int s = 20; s >= 1; --s) {
      if (ReachesChartRow(c.spell, c.longest, s)) top = s;
    }
    EXPECT_EQ(top, c.topRow) << c.spell << "/" << c.longest;
  }
}

TEST(DrySpellChart, LabelStepAndShownDates) {
  EXPECT_EQ(LabelStep(10), 2);  // 2.5 goes to the even 2
  EXPECT_EQ(LabelStep(14), 4);  // 3.5 goes to 4
  EXPECT_EQ(LabelStep(40), 10);
  EXPECT_EQ(ShownDate("01/05/90"), "1/05/90");
  EXPECT_EQ(ShownDate("10/05/90"), "10/05/90");
  EXPECT_EQ(ShownDate("001/5/90"), "01/5/90");  // only one "0" goes
  EXPECT_EQ(ShownDate(" 1/2/91  "), "1/2/91");
}

}  // namespace
}  // namespace numora
