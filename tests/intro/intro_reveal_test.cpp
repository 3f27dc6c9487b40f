/*
 * The tests run reveal effects on an old screen and a page whose cells can be told apart, and
 * compare the result with rules written out independently here. Steps are numbered from 1 and
 * build on each other, so each test runs them in order on one Screens object and compares the
 * total shown so far, not the change of one step. The in-place effects share one table of rules,
 * while the slide and the dissolves have tests of their own. The last tests cover the numbering of
 * the show's effects and the time they pause.
 */
#include "intro/intro_reveal.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <set>
#include <string>

#include "tests/harness/harness.h"

namespace numora {
namespace {

constexpr std::uint8_t kOldAttr = 0x07;
constexpr std::uint8_t kNewAttr = 0x1E;

// A few transparent cells of the page, spread over the screen's corners, centre and bands.
bool Transparent(int row, int column) {
  // The constructor of Screens leaves these cells out of the page, and the tests expect them to
  // keep the old screen, so both sides must use this one function.
  return (row == 1 && column == 1) || (row == 12 && column == 33) || (row == 13 && column == 40) ||
         (row == 25 && column == 80) || (row == 20 && column == 30) || (row == 3 && column == 6);
}

// The old screen shows 'o' in light grey everywhere; the page shows its row number (as the
// character 100 + row) in yellow on blue, except in the transparent cells.
struct Screens {
  Screens() {
    for (int row = 1; row <= kRows; ++row) {
      for (int column = 1; column <= kColumns; ++column) {
        screen[VideoMemory::Offset(row, column)] = 'o';
        screen[VideoMemory::Offset(row, column) + 1] = kOldAttr;
        if (!Transparent(row, column)) page.Put(row, column, static_cast<std::uint8_t>(100 + row), kNewAttr);
      }
    }
  }

  ScreenCells Screen() { return ScreenCells(screen); }
  std::uint8_t Shown(int row, int column) const { return screen[VideoMemory::Offset(row, column)]; }
  // The attribute decides, not the character: page row 11 shows character 111, which is 'o'
  // itself.
  bool IsNew(int row, int column) const { return screen[VideoMemory::Offset(row, column) + 1] == kNewAttr; }

  std::array<std::uint8_t, kScreenBytes> screen{};
  OffScreenPage page;
};

using Covered = std::function<bool(int row, int column, int step)>;

// Whether `column` lies in one of the pieces `first` to `first + length - 1`, `first` + 10, ...,
// none past `last`.
bool InPieces(int column, int first, int length, int last) {
  // With 7, 2, 78 the columns are 7, 8, 17, 18 and so on to 77, 78. With 6, 5, 79 the last piece
  // is cut to 76 to 79. The test against `first` must come before the remainder, which is negative
  // for smaller columns and would pass as a match.
  return column >= first && column <= last && (column - first) % 10 < length;
}

struct InPlaceCase {
  const char* name;
  IntroEffect effect;
  int steps;
  Covered covered;  // the cells on the screen after `step` steps, as the effect is described
};

// Each rule gives all cells covered so far. In the first, rows form bands of five that open from
// their middle: step 1 shows rows 3, 8, 13, 18 and 23, step 2 adds their neighbours. The step
// counts follow from the cell reached last: the diagonal gets to row 25, column 80 at 80 + 3 * 24
// = 152.
const InPlaceCase kInPlaceCases[] = {
    {"horizontal blinds", IntroEffect::kHorizontalBlinds, 3,
     [](int r, int, int k) { return std::abs((r - 1) % 5 + 1 - 3) <= k - 1; }},
    {"vertical blinds", IntroEffect::kVerticalBlinds, 6,
     [](int, int c, int k) {
       // Strips grow around columns 6, 16 and so on to 76. Column 1 is five away from its middle,
       // so it appears only at step 6.
       for (int middle = 6; middle <= 76; middle += 10) {
         if (std::abs(c - middle) <= k - 1) return true;
       }
       return false;
     }},
    {"block mosaic", IntroEffect::kBlockMosaic, 4,
     [](int r, int c, int k) {
       const bool mosaicRow = r % 3 == 2;
       // Blocks start two columns wide in rows 2, 5, 8 and so on, widen to five in step 2, and in
       // step 3 to seven, with the row below added. Step 4 fills whatever is left.
       return k >= 4 || (mosaicRow && InPieces(c, 7, 2, 78)) || (k >= 2 && mosaicRow && InPieces(c, 6, 5, 79)) ||
              (k >= 3 && r % 3 != 1 && InPieces(c, 5, 7, 80));
     }},
    {"diagonal wipe", IntroEffect::kDiagonalWipe, 152, [](int r, int c, int k) { return c <= k - 3 * (r - 1); }},
    {"growing box", IntroEffect::kGrowingBox, 11,
     [](int r, int c, int k) { return k == 11 || (r >= 13 - k && r <= 12 + k && c >= 44 - 4 * k && c <= 37 + 4 * k); }},
    {"closing frame", IntroEffect::kClosingFrame, 13,
     [](int r, int c, int k) { return r <= k || r >= 26 - k || c <= 3 * k || c >= 81 - 3 * k; }},
    {"bottom-to-top wipe", IntroEffect::kBottomToTopWipe, 25, [](int r, int, int k) { return r >= 26 - k; }},
    {"rows closing in", IntroEffect::kRowsClosingIn, 13, [](int r, int, int k) { return r <= k || r >= 26 - k; }},
    {"columns opening", IntroEffect::kColumnsOpening, 40, [](int, int c, int k) { return c >= 41 - k && c <= 40 + k; }},
    {"columns closing in", IntroEffect::kColumnsClosingIn, 40,
     [](int, int c, int k) { return c <= k || c >= 81 - k; }},
};

TEST(IntroReveal, InPlaceEffectsShowExactlyTheirCellsAfterEachStep) {
  for (const InPlaceCase& test : kInPlaceCases) {
    SCOPED_TRACE(test.name);
    Screens fresh;
    ASSERT_EQ(RevealStepCount(test.effect), test.steps);
    for (int step = 1; step <= test.steps; ++step) {
      RevealStep(test.effect, step, fresh.page, fresh.Screen());
      for (int row = 1; row <= kRows; ++row) {
        for (int column = 1; column <= kColumns; ++column) {
          const bool expected = test.covered(row, column, step) && !Transparent(row, column);
          // Compares in both directions, so a cell that appears too early fails just like one that
          // is late.
          ASSERT_EQ(fresh.IsNew(row, column), expected) << "step " << step << " row " << row << " column " << column;
          if (expected) {
            ASSERT_EQ(fresh.Shown(row, column), 100 + row);
          }
        }
      }
    }
  }
}

TEST(IntroReveal, VerticalSlideInBringsTheHalvesFromTheEdges) {
  Screens s;
  ASSERT_EQ(RevealStepCount(IntroEffect::kVerticalSlideIn), 13);
  for (int step = 1; step <= 12; ++step) {
    RevealStep(IntroEffect::kVerticalSlideIn, step, s.page, s.Screen());
    for (int row = 1; row <= kRows; ++row) {
      int pageRow = 0;  // 0: the row still shows the old screen
      // The upper half enters from the top with its lowest row first: step 1 puts page row 13 in
      // row 1, and step 12 has page rows 2 to 13 in rows 1 to 12.
      if (row <= step) pageRow = 13 - step + row;
      // The lower half enters from below with page row 14 first: it is in row 25 at step 1 and in
      // its own place at step 12.
      if (row >= 26 - step) pageRow = row - 12 + step;
      const int column = 50;  // no transparent cell in this column
      if (pageRow == 0) {
        ASSERT_FALSE(s.IsNew(row, column)) << "step " << step << " row " << row;
      } else {
        ASSERT_EQ(s.Shown(row, column), 100 + pageRow) << "step " << step << " row " << row;
      }
    }
  }
  // After step 12 row 13 still shows the old screen. The last step is checked apart because both
  // formulas above would claim that row, and because the upper half moves its final row up into
  // place.
  RevealStep(IntroEffect::kVerticalSlideIn, 13, s.page, s.Screen());
  for (int row = 1; row <= kRows; ++row) ASSERT_EQ(s.Shown(row, 50), 100 + row) << row;
}

TEST(IntroReveal, SinglePassDissolveCopiesEachTableCellWithItsMirror) {
  Screens s;
  const auto& table = DissolveTable();
  const int steps = RevealStepCount(IntroEffect::kSinglePassDissolve);
  EXPECT_EQ(steps, 104);
  for (int step = 1; step <= steps; ++step) {
    RevealStep(IntroEffect::kSinglePassDissolve, step, s.page, s.Screen());
    // Every step has to run, since the screen builds up, but the cells are compared only after
    // these two.
    if (step != 1 && step != 50) continue;
    int newCells = 0;
    for (int row = 1; row <= kRows; ++row) {
      for (int column = 1; column <= kColumns; ++column) newCells += s.IsNew(row, column) ? 1 : 0;
    }
    // An upper limit and not an exact count, because transparent cells are never new.
    EXPECT_LE(newCells, step * kDissolveCellsPerStep);
    for (int i = 0; i < step * kSinglePassEntriesPerStep; ++i) {
      // Cells count from 0, row by row, so 1999 minus a cell is its mirror through the centre:
      // cell 0 at the top left goes with 1999 at the bottom right.
      for (const int cell : {static_cast<int>(table[i]), 1999 - table[i]}) {
        const int row = cell / kColumns + 1, column = cell % kColumns + 1;
        if (!Transparent(row, column)) {
          ASSERT_TRUE(s.IsNew(row, column)) << "entry " << i << " cell " << cell;
        }
      }
    }
  }
}

TEST(IntroReveal, ScatteredDissolveFollowsItsFixedOrder) {
  Screens s;
  const auto& order = ScatteredOrder();
  // A set drops duplicates, so 2000 entries in it mean 2000 different positions.
  EXPECT_EQ(std::set<int>(order.begin(), order.end()).size(), 2000u);
  const int opening[][2] = {{20, 30}, {1, 29}, {20, 2}, {25, 4}, {22, 63}};
  // Pins the start of the order, given as rows and columns from 1: row 20, column 30 is 19 * 80 +
  // 29 = 1549.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(order[i], (opening[i][0] - 1) * kColumns + opening[i][1] - 1) << i;

  const int steps = RevealStepCount(IntroEffect::kScatteredDissolve);
  EXPECT_EQ(steps, 2000 / kScatteredCellsPerStep);
  for (int step = 1; step <= steps; ++step) {
    RevealStep(IntroEffect::kScatteredDissolve, step, s.page, s.Screen());
    if (step != 1 && step != 37 && step != steps) continue;
    for (int i = 0; i < 2000; ++i) {
      const int row = order[i] / kColumns + 1, column = order[i] % kColumns + 1;
      // The place in the order decides alone: the cells up to this step's limit must be new, and
      // all later ones must still be old.
      ASSERT_EQ(s.IsNew(row, column), i < step * kScatteredCellsPerStep && !Transparent(row, column))
          << "step " << step << " cell " << i;
    }
  }
}

TEST(IntroReveal, EveryShowEffectEndsWithThePageOnTheScreen) {
  for (int number = 1; number <= kShowEffectCount; ++number) {
    SCOPED_TRACE("effect " + std::to_string(number));
    Screens fresh;
    RevealAll(ShowEffectNumbered(number), fresh.page, fresh.Screen());
    for (int row = 1; row <= kRows; ++row) {
      for (int column = 1; column <= kColumns; ++column) {
        if (Transparent(row, column)) continue;
        // Checks both character and attribute, since an effect that moves rows could leave the new
        // colours with another row's character.
        ASSERT_EQ(fresh.Shown(row, column), 100 + row) << row << "," << column;
        ASSERT_TRUE(fresh.IsNew(row, column)) << row << "," << column;
      }
    }
  }
}

TEST(ShowEffects, TheNamedNumbersAreTheSharedEffects) {
  EXPECT_EQ(ShowEffectNumbered(5), ShowEffect(RevealEffect::kSlideIn));
  EXPECT_EQ(ShowEffectNumbered(6), ShowEffect(RevealEffect::kSplitOpen));
  EXPECT_EQ(ShowEffectNumbered(10), ShowEffect(RevealEffect::kWipeRightToLeft));
  EXPECT_EQ(ShowEffectNumbered(13), ShowEffect(RevealEffect::kDissolve));
  // Two numbers share one effect, which is why the count of different effects below stops at 17.
  EXPECT_EQ(ShowEffectNumbered(17), ShowEffectNumbered(18));
  std::set<ShowEffect> kinds;
  for (int number = 1; number <= 17; ++number) kinds.insert(ShowEffectNumbered(number));
  EXPECT_EQ(kinds.size(), 17u);  // 1 to 17 are all different
}

TEST(ShowEffects, PauseAfterEveryStepInProportionToTheDelay) {
  testing::Harness h;
  OffScreenPage page;
  // The rest of the page stays transparent, so this one cell is enough to show that the reveal
  // ran.
  page.Put(1, 1, 'N', 0x1E);
  for (int number = 1; number <= kShowEffectCount; ++number) {
    // The clock's total keeps growing over the loop, so each effect is measured by the difference.
    const double before = h.clock.TotalPaused();
    Reveal(ShowEffectNumbered(number), h.context, page, 800);
    // The total depends on the delay alone, not on the number of steps: an effect of 3 steps and
    // one of 152 pause equally long overall. The tolerance absorbs rounding when many short pauses
    // are added up.
    EXPECT_NEAR(h.clock.TotalPaused() - before, 800 * kRevealSecondsPerDelay, 1e-9) << number;
    EXPECT_EQ(h.Char(1, 1), 'N') << number;
    // Removes the 'N', so that the next effect has to bring its own.
    h.display.Video().Clear();
  }
}

}  // namespace
}  // namespace numora
