#include "common/reveal.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tests/harness/harness.h"

namespace numora {
namespace {

constexpr std::uint8_t kOldAttr = 0x07;
constexpr std::uint8_t kNewAttr = 0x1E;
constexpr int kClearRow = 5;  // a row of transparent cells in the new page

// The old screen shows its column number in every cell; the new page shows 100 + column, except
// on kClearRow and in the cell (12, 33), which are transparent.
struct RevealTest : ::testing::Test {
  RevealTest() {
    for (int row = 1; row <= kRows; ++row) {
      for (int column = 1; column <= kColumns; ++column) {
        screen[VideoMemory::Offset(row, column)] = static_cast<std::uint8_t>(column);
        screen[VideoMemory::Offset(row, column) + 1] = kOldAttr;
        if (row != kClearRow) page.Put(row, column, static_cast<std::uint8_t>(100 + column), kNewAttr);
      }
    }
    page.Put(12, 33, 0, 0);
  }

  ScreenCells Screen() { return ScreenCells(screen); }
  // What the screen shows at (row, column): the old column number, or 100 + the page's column.
  int Shown(int row, int column) const { return screen[VideoMemory::Offset(row, column)]; }
  bool IsNew(int row, int column) const { return screen[VideoMemory::Offset(row, column) + 1] == kNewAttr; }
  void Steps(RevealEffect effect, int from, int to) {
    for (int step = from; step <= to; ++step) RevealStep(effect, step, page, Screen());
  }
  // Every row but the transparent one shows `expected(column)`.
  template <class Expected>
  void ExpectRows(Expected expected, int step) {
    for (int row = 1; row <= kRows; ++row) {
      if (row == kClearRow || row == 12) continue;
      for (int column = 1; column <= kColumns; ++column) {
        ASSERT_EQ(Shown(row, column), expected(column)) << "step " << step << " row " << row << " column " << column;
      }
    }
  }
  void ExpectClearRowOld() const {
    for (int column = 1; column <= kColumns; ++column) ASSERT_FALSE(IsNew(kClearRow, column)) << column;
  }

  std::array<std::uint8_t, kScreenBytes> screen{};
  OffScreenPage page;
};

TEST_F(RevealTest, WipeLeftToRightShowsOneColumnPerStep) {
  EXPECT_EQ(RevealStepCount(RevealEffect::kWipeLeftToRight), 80);
  for (int step = 1; step <= 80; ++step) {
    Steps(RevealEffect::kWipeLeftToRight, step, step);
    if (step == 1 || step == 41 || step == 80) ExpectRows([&](int c) { return c <= step ? 100 + c : c; }, step);
  }
  ExpectClearRowOld();
  EXPECT_EQ(Shown(12, 33), 33);
  EXPECT_EQ(Shown(12, 34), 134);
}

TEST_F(RevealTest, WipeRightToLeftShowsOneColumnPerStep) {
  EXPECT_EQ(RevealStepCount(RevealEffect::kWipeRightToLeft), 80);
  for (int step = 1; step <= 80; ++step) {
    Steps(RevealEffect::kWipeRightToLeft, step, step);
    if (step == 1 || step == 41 || step == 80) ExpectRows([&](int c) { return c > 80 - step ? 100 + c : c; }, step);
  }
  ExpectClearRowOld();
  EXPECT_EQ(Shown(12, 33), 33);
}

TEST_F(RevealTest, SlideInBringsTheHalvesInFromTheEdges) {
  EXPECT_EQ(RevealStepCount(RevealEffect::kSlideIn), 40);
  for (int step = 1; step <= 40; ++step) {
    Steps(RevealEffect::kSlideIn, step, step);
    if (step != 1 && step != 17 && step != 40) continue;
    // First k columns: page columns 41 - k to 40; last k: 41 to 40 + k; the middle unchanged.
    ExpectRows(
        [&](int c) {
          if (c <= step) return 100 + 40 - step + c;
          if (c > 80 - step) return 100 + c - 40 + step;
          return c;
        },
        step);
  }
  ExpectClearRowOld();
  for (int column = 1; column <= kColumns; ++column) ASSERT_EQ(Shown(kClearRow, column), column);
}

TEST_F(RevealTest, SplitOpenMovesTheHalvesApartAroundAWideningBand) {
  EXPECT_EQ(RevealStepCount(RevealEffect::kSplitOpen), 40);
  for (int step = 1; step <= 40; ++step) {
    Steps(RevealEffect::kSplitOpen, step, step);
    if (step != 1 && step != 25 && step != 40) continue;
    auto expected = [&](int c) {
      if (c <= 40 - step) return c + step;  // the left half, moved left by k
      if (c > 40 + step) return c - step;   // the right half, moved right by k
      return 100 + c;                       // the band, the page in place
    };
    ExpectRows(expected, step);
    // The transparent row takes nothing from the page; its old halves move apart all the same.
    for (int column = 1; column <= kColumns; ++column) {
      ASSERT_FALSE(IsNew(kClearRow, column)) << column;
      if (column <= 40 - step || column > 40 + step) {
        ASSERT_EQ(Shown(kClearRow, column), expected(column)) << column;
      }
    }
  }
}

TEST_F(RevealTest, DissolveCoversEveryCellOnceInMirroredPasses) {
  const auto& table = DissolveTable();
  const auto& order = DissolveOrder();
  EXPECT_EQ(std::set<int>(table.begin(), table.end()).size(), 520u);
  for (std::size_t i = 0; i < table.size(); ++i) {
    ASSERT_LT(table[i] / kColumns, 13);
    ASSERT_LT(table[i] % kColumns, 40);
    ASSERT_EQ(order[i], table[i]);
    ASSERT_EQ(order[520 + i], 1999 - table[i]);  // through the screen's centre
  }
  EXPECT_EQ(std::set<int>(order.begin(), order.end()).size(), 2000u);

  const int steps = RevealStepCount(RevealEffect::kDissolve);
  EXPECT_EQ(steps, 2000 / kDissolveCellsPerStep);
  for (int step = 1; step <= steps; ++step) {
    Steps(RevealEffect::kDissolve, step, step);
    if (step != 1 && step != 60 && step != steps) continue;
    // Exactly the first step x 20 cells of the order are new (the transparent ones stay old).
    for (int i = 0; i < 2000; ++i) {
      const int row = order[i] / kColumns + 1, column = order[i] % kColumns + 1;
      const bool transparent = row == kClearRow || (row == 12 && column == 33);
      ASSERT_EQ(IsNew(row, column), i < step * kDissolveCellsPerStep && !transparent) << "step " << step << " cell " << i;
    }
  }
  EXPECT_EQ(Shown(12, 33), 33);
}

TEST(RevealRun, PausesAfterEveryStepInProportionToTheDelay) {
  testing::Harness h;
  OffScreenPage page;
  page.Put(1, 1, 'N', 0x1E);
  for (const RevealEffect effect : {RevealEffect::kSplitOpen, RevealEffect::kSlideIn, RevealEffect::kWipeLeftToRight,
                                    RevealEffect::kWipeRightToLeft, RevealEffect::kDissolve}) {
    const double before = h.clock.TotalPaused();
    Reveal(effect, h.context, page, 800);
    const double total = h.clock.TotalPaused() - before;
    EXPECT_NEAR(total, 800 * kRevealSecondsPerDelay, 1e-9);
    EXPECT_NEAR(RevealPause(effect, 800) * RevealStepCount(effect), total, 1e-9);
    EXPECT_GT(RevealPause(effect, 1000), RevealPause(effect, 200));
    EXPECT_EQ(RevealPause(effect, 0), 0.0);
    EXPECT_EQ(h.Char(1, 1), 'N');
  }
  // The named entry points run the same effect on page 0.
  h.display.Video().Clear();
  RevealDissolve(h.context, page, 0);
  EXPECT_EQ(h.Char(1, 1), 'N');
  EXPECT_EQ(h.Attr(2, 1), 0x07);
}

}  // namespace
}  // namespace numora
