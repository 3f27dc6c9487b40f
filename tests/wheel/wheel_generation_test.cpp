/*
 * Checks the generation of wheel lists from three sides. Small plans go through WheelListBytes and
 * are compared with the list an enumeration builds from the same plan. Larger ones are held to
 * known figures for the interval, the unranking and the head lines. Last, WriteWheelList meets a
 * read-only file and interrupted writes, to see which list is left on the disk. The set size less
 * the keys, blank ones included, gives how many pool numbers go into a set.
 */
#include "wheel/wheel_generation.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "common/binomial.h"
#include "common/wheel_list.h"
#include "tests/harness/harness.h"
#include "tests/wheel/list_fixture.h"
#include "tests/wheel/wheel_enumeration.h"

namespace numora {
namespace {

WheelPlan Plan(long setSize, std::vector<int> pool, std::vector<int> keys, double amount) {
  return testing::PlanOf(setSize, std::move(pool), std::move(keys), amount);
}

std::string Enumerated(const WheelPlan& plan) {
  return testing::EnumeratedWheelList({plan.setSize, plan.pool, plan.keyCount,
                                       std::vector<int>(plan.keys.begin(), plan.keys.begin() + plan.keyCount),
                                       plan.amount});
}

std::vector<int> Range(int first, int last) { return testing::Numbers(first, last); }

// The set lines of a generated list.
std::vector<std::string> Sets(const WheelPlan& plan) {
  // The wheeling line, the pool line and the key line come first, so ten sets make thirteen lines
  // and the first set stands at index 3.
  auto lines = WheelListLines(WheelListBytes(plan));
  return std::vector<std::string>(lines.begin() + kWheelListHeadLines, lines.end());
}

// --- Every small wheel against the enumeration ---------------------------------------------

struct TableCase {
  int pool;
  int chosen;
  double amount;
};

std::vector<TableCase> TableCases() {
  std::vector<TableCase> cases;
  for (int k = 1; k <= 7; ++k) {
    for (int p = k + 1; p <= 14; ++p) {
      const double t = static_cast<double>(Binomial(p, k));
      // The amounts sit at both ends of the permitted range and on halves, where rounding decides
      // the interval. For a pool of 2 and one chosen, t is 2: 3 and floor(2 / 3) + 0.5 = 0.5 fall
      // outside and are dropped, while 1, 2 and 1.5 each come twice.
      for (double a : {1.0, 2.0, 3.0, t - 1, t, 1.5, std::floor(t / 3) + 0.5, t - 0.5})
        if (a >= 1 && a <= t) cases.push_back({p, k, a});
    }
  }
  return cases;
}

std::string TableName(const ::testing::TestParamInfo<TableCase>& info) {
  std::string amount = std::to_string(info.param.amount);
  // std::to_string writes six decimals, so 1.500000 becomes 1.5 and then 1p5, and 10.000000
  // becomes "10." and then 10. The zero of 10 survives because the point stops the stripping. Test
  // names may hold only letters, digits and underscores.
  amount = amount.substr(0, amount.find_last_not_of('0') + 1);
  if (amount.back() == '.') amount.pop_back();
  for (char& c : amount)
    if (c == '.') c = 'p';
  // The index keeps names apart where the table holds the same amount twice; gtest refuses
  // duplicate names.
  return "P" + std::to_string(info.param.pool) + "_k" + std::to_string(info.param.chosen) + "_A" + amount + "_" +
         std::to_string(info.index);
}

class GenerationTable : public ::testing::TestWithParam<TableCase> {};

TEST_P(GenerationTable, FileIsByteForByteTheEnumeration) {
  const auto [p, k, a] = GetParam();
  // Pool numbers spread over the range, keys around them (a blank among them), so that the
  // sorting puts keys first, between and last.
  std::vector<int> pool;
  for (int i = 0; i < p; ++i) pool.push_back(2 + 3 * i);
  // Sets have at least five places, and the keys fill what the k pool numbers leave: four keys for
  // k = 1, none from k = 5 on. The pool ends at 2 + 3 x 13 = 41 at most and skips 33, so no key is
  // also a pool number.
  const long setSize = std::max(5, k);
  const std::vector<int> allKeys{80, 0, 1, 33};
  std::vector<int> keys(allKeys.begin(), allKeys.begin() + (setSize - k));
  const WheelPlan plan = Plan(setSize, pool, keys, a);
  ASSERT_TRUE(plan.Valid());
  EXPECT_EQ(WheelListBytes(plan), Enumerated(plan));
}

INSTANTIATE_TEST_SUITE_P(EveryPoolUpTo14, GenerationTable, ::testing::ValuesIn(TableCases()), TableName);

// --- The cases the wheel is known by --------------------------------------------------------

TEST(Generation, IntervalIsCombinationsOverRoundedAmountAndOneSetIsTheMiddle) {
  // 120 / 12 gives every 10th combination. A single set would fall on the 120th by that rule, so
  // it takes 120 / 2 + 1 = 61 instead. Remainders are dropped: 10 / 3 is 3. The two halves show
  // that rounding goes to the even neighbour.
  EXPECT_EQ(SelectionInterval(120, 12), 10u);
  EXPECT_EQ(SelectionInterval(120, 1), 61u);
  EXPECT_EQ(SelectionInterval(10, 3), 3u);
  EXPECT_EQ(SelectionInterval(105, 10.5), 10u);  // 10.5 rounds to 10
  EXPECT_EQ(SelectionInterval(105, 11.5), 8u);   // 11.5 rounds to 12
  EXPECT_EQ(SelectionInterval(120, 120), 1u);
  EXPECT_EQ(SelectionInterval(3176716400ULL, 1000), 3176716u);
}

TEST(Generation, UnrankingGivesTheLexicographicCombination) {
  std::array<int, 7> positions{};
  // Of the 120 triples, 36 begin with 1 and 28 with 2, so rank 61 is the 25th of those with 2. The
  // second number 3, 4, 5 and 6 uses up 7 + 6 + 5 + 4 = 22 of them, which leaves the third with 7:
  // 2 7 10. Ranks count from 1.
  UnrankCombination(10, 3, 61, positions);
  EXPECT_EQ((std::vector<int>(positions.begin(), positions.begin() + 3)), (std::vector<int>{2, 7, 10}));
  UnrankCombination(10, 3, 120, positions);
  EXPECT_EQ((std::vector<int>(positions.begin(), positions.begin() + 3)), (std::vector<int>{8, 9, 10}));
  UnrankCombination(80, 7, 3176716400ULL, positions);
  EXPECT_EQ((std::vector<int>(positions.begin(), positions.end())), (std::vector<int>{74, 75, 76, 77, 78, 79, 80}));
  UnrankCombination(80, 7, 1, positions);
  EXPECT_EQ((std::vector<int>(positions.begin(), positions.end())), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
}

TEST(Generation, TwelveOfOneHundredTwentyEndOnTheLastCombination) {
  // P = 10, k = 3 (S = 5 with two keys above the pool): positions 10, 20, ..., 120.
  const auto sets = Sets(Plan(5, Range(1, 10), {40, 45}, 12));
  ASSERT_EQ(sets.size(), 12u);
  EXPECT_EQ(sets.back(), "  8  9 10 40 45");
  EXPECT_EQ(sets.front(), "  1  3  5 40 45");  // the 10th combination
}

TEST(Generation, OneSetIsThe61stOf120) {
  EXPECT_EQ(Sets(Plan(3, Range(1, 10), {}, 1)), std::vector<std::string>{"  2  7 10"});
}

TEST(Generation, ThreeOfTenLeaveTheTenthUnused) {
  // P = 5, k = 2: positions 3, 6 and 9 are (1,4), (2,4), (3,5).
  EXPECT_EQ(Sets(Plan(2, Range(11, 15), {}, 3)), (std::vector<std::string>{" 11 14", " 12 14", " 13 15"}));
}

TEST(Generation, FractionalAmountRunsUntilTheCombinationsEnd) {
  // The interval is 105 / 10 = 10. The count of sets never equals 10.5, so the end of the
  // combinations has to stop the run: position 100 is the last within 105, and 110 lies beyond.
  const WheelPlan plan = Plan(2, Range(1, 15), {}, 10.5);  // T = 105
  const auto sets = Sets(plan);
  EXPECT_EQ(sets.size(), 10u);
  EXPECT_EQ(sets.back(), " 12 13");  // the 100th combination
  EXPECT_EQ(WheelListLines(WheelListBytes(plan))[0], "Wheeling  10 out of  105 possible sets of 2 numbers.");
}

// The blank key 0 still takes a place of the six, so four pool numbers are chosen (330 ways) and a
// line holds five numbers of three characters, 15 in all. In the second plan only four pool
// numbers lie below 45, so the five chosen ones always include a larger one and 45 cannot come
// last.
TEST(Generation, BlankKeysShortenEveryLineAndKeysStandInTheirSortedPlaces) {
  const WheelPlan plan = Plan(6, Range(20, 30), {5, 0}, 7);
  const auto lines = WheelListLines(WheelListBytes(plan));
  EXPECT_EQ(lines[0], "Wheeling  7 out of  330 possible sets of 6 numbers plus 1 keys.");
  EXPECT_EQ(lines[2], "Key numbers are:  5");
  for (std::size_t i = kWheelListHeadLines; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i].size(), 15u) << lines[i];
    EXPECT_EQ(lines[i].substr(0, 3), "  5") << lines[i];
  }
  // A key between pool numbers sits in its place, never at the end.
  for (const auto& set : Sets(Plan(6, {10, 20, 30, 40, 50, 60, 70}, {45}, 21)))
    EXPECT_NE(set.substr(set.size() - 3), " 45") << set;
}

TEST(Generation, HeaderOfTenOutOf1365WithTwoKeys) {
  const auto lines = WheelListLines(WheelListBytes(Plan(6, Range(1, 15), {20, 21}, 10)));
  EXPECT_EQ(lines[0], "Wheeling  10 out of  1365 possible sets of 6 numbers plus 2 keys.");
  EXPECT_EQ(lines.size(), 13u);
}

TEST(Generation, EightyBySevenIsGeneratedFromPositionsWithoutVisitingTheRest) {
  const WheelPlan plan = Plan(7, Range(1, 80), {}, 1000);
  // The count is above what a signed 32-bit integer holds, so positions need a wider type.
  ASSERT_EQ(plan.Combinations(), 3176716400ULL);
  WheelGeneration generation(plan);
  std::vector<int> last;
  // A position is selected first, then its set is built, and only then is Set() read. AllBought
  // ends the loop after the 1000th set, since combinations would still be left for NextSelection.
  while (generation.NextSelection()) {
    ASSERT_TRUE(generation.BuildSet());
    last.assign(generation.Set().begin(), generation.Set().end());
    if (generation.AllBought()) break;
  }
  EXPECT_EQ(generation.Selected(), 1000u);
  // Position 1000 x 3176716 = 3176716000 of 3176716400: the 400th combination from the end.
  std::array<int, 7> expected{};
  UnrankCombination(80, 7, 3176716000ULL, expected);
  EXPECT_EQ(last, std::vector<int>(expected.begin(), expected.end()));
}

TEST(Generation, ListThatCannotBeWrittenLeavesTheOldOne) {
  testing::TempDir dir;
  dir.Write("DRW-SIX.DAT", "old list");
  std::filesystem::permissions(dir.path() / "DRW-SIX.DAT", std::filesystem::perms::owner_read);
  DosFiles files(dir.path());
  EXPECT_EQ(WriteWheelList(Plan(3, Range(1, 10), {}, 5), files), dos_error::kAccessDenied);
  EXPECT_EQ(dir.Read("DRW-SIX.DAT"), "old list");
  std::filesystem::permissions(dir.path() / "DRW-SIX.DAT", std::filesystem::perms::owner_all);
  EXPECT_EQ(WriteWheelList(Plan(3, Range(1, 10), {}, 5), files), dos_error::kNone);
  EXPECT_EQ(dir.Read("DRW-SIX.DAT"), WheelListBytes(Plan(3, Range(1, 10), {}, 5)));
}

TEST(Generation, ListCutAtAnyWriteLeavesTheOldListOrTheWholeNewOne) {
  // Ten thousand sets are more than one buffer of the file layer: several writes, then the rename.
  const WheelPlan plan = Plan(6, Range(1, 30), {}, 10000);
  const std::string whole = WheelListBytes(plan);
  int cuts = 0;
  for (int cut = 1;; ++cut) {
    // The cut moves one write further each round until a run finishes. The limit turns a writer
    // that never finishes into a failure instead of an endless loop.
    ASSERT_LT(cut, 20);
    testing::TempDir dir;
    dir.Write("DRW-SIX.DAT", "\"old list\"\r\n");
    DosFiles files(dir.path());
    testing::CutWriteAt gate(cut);
    files.SetWriteGate(&gate);
    bool finished = false;
    try {
      finished = WriteWheelList(plan, files) == dos_error::kNone;
    } catch (const WriteCut&) {
      ++cuts;
    }
    if (finished) {
      EXPECT_EQ(dir.Read("DRW-SIX.DAT"), whole);
      break;
    }
    EXPECT_EQ(dir.Read("DRW-SIX.DAT"), "\"old list\"\r\n") << cut;
  }
  // At least four runs must really have been interrupted, or the checks on the old list would have
  // proved little.
  EXPECT_GT(cuts, 3);
}

TEST(Generation, PlansOutsideTheWheelAreNotValid) {
  EXPECT_FALSE(Plan(5, Range(1, 10), {1, 2, 3, 4, 5}, 1).Valid());  // no free number
  EXPECT_FALSE(Plan(6, Range(1, 4), {}, 1).Valid());                // pool too small
  EXPECT_FALSE(Plan(3, Range(1, 10), {}, 0.5).Valid());
  EXPECT_FALSE(Plan(3, Range(1, 10), {}, 121).Valid());
  EXPECT_TRUE(Plan(5, Range(1, 10), {1, 2, 3, 4}, 10).Valid());     // one free number
}

}  // namespace
}  // namespace numora
