/*
 * Leads the user through three screens that settle a wheel: the key numbers, the pool and the
 * amount of sets. The screens share session.choice, which each one fills in for the next, so their
 * order matters: the free places depend on the key count, and the largest amount on the
 * combinations of the pool. Each screen answers with a Step, and ChooseWheel turns these into
 * going on, starting again with the keys or leaving for the menu. Redrawing the pool panel also
 * recomputes the pool list and its combinations.
 */
#include <algorithm>
#include <string>

#include "common/binomial.h"
#include "common/field_entry.h"
#include "common/number_text.h"
#include "wheel/expected_matches.h"
#include "wheel/wheel_screen.h"

namespace numora {

namespace {

constexpr WheelColour kPanelText{15, 4};
constexpr WheelColour kPanelValue{14, 4};
constexpr WheelColour kGridCell{15, 4};
constexpr WheelColour kKeyCell{1, 2, true};
constexpr int kGridRow = 4, kPoolGridRow = 15, kGridColumn = 10;
constexpr int kCursorFirstColumn = 12, kCursorLastColumn = 48;

enum class Step { kGoOn, kMenu, kKeysAgain, kAmountAgain };

// A grid cell: the number text, one more leading blank for a single digit, one trailing blank.
std::string GridCell(int number) { return (number < 10 ? " " : "") + NumberItem(static_cast<long>(number)); }
int CellRow(int firstRow, int number) { return firstRow + (number - 1) / 10; }
// Ten cells of four characters make a row: 23 stands in the third row at column 10 + 4 * 2 = 18.
int CellColumn(int number) { return kGridColumn + 4 * ((number - 1) % 10); }
// Two columns right of the cell's start, which is the units digit: for 23 the cursor stands at
// column 20.
int CursorColumn(int number) { return kCursorFirstColumn + 4 * ((number - 1) % 10); }

// The last number on the grids: H, but never beyond the 80 the grids hold (a damaged settings
// file can name more).
int GridTop(const WheelSession& session) {
  return static_cast<int>(std::min<long>(session.high, kWheelHighestNumber));
}

bool IsKeyNumber(const WheelChoice& choice, int number) {
  // Looks only at the first keyCount entries. A blank key is stored as 0 and so never equals a
  // number on the grid.
  for (int i = 0; i < choice.keyCount; ++i)
    if (choice.keys[static_cast<std::size_t>(i)] == number) return true;
  return false;
}

// --- Key-number question ---

// The key question: the count K, or kMenu.
Step AskKeyCount(WheelSession& session) {
  ClearWheelScreen(session);
  session.console.ShowScreen(0, 0, "KEYMENU");
  SetTextColour(session, {15, 4});
  session.console.Locate(13, 38);
  session.console.SetCursorVisible(false);
  for (;;) {
    const Key key = session.ctx.keyboard.WaitKey();
    if (IsKey(key, kEsc)) return Step::kMenu;
    if (IsKey(key, kEnter)) {
      session.choice.keyCount = 0;
      return Step::kGoOn;
    }
    // The length test keeps out extended keys, which have more than one character.
    if (key.size() == 1 && key[0] >= '1' && key[0] <= '4') {
      session.choice.keyCount = key[0] - '0';
      return Step::kGoOn;
    }
    Beep(session);
  }
}

void DrawKeyEntryPanel(WheelSession& session) {
  for (int row = 10; row <= 17; ++row) PrintAt(session, std::string(34, ' '), row, 24, {4, 4});
  PrintAt(session, std::string(60, ' '), 7, 13, {7, 4});
  PrintAt(session, std::string(60, ' '), 8, 13, {7, 4});
  PrintAt(session, "  <Enter> loads blanks to wheel less than" + NumberItem(session.SetSize()) + "numbers. ", 9, 13,
          kPanelText);
}

// Key i (1 to K), typed until it is blank, or 1 to H and not an earlier key.
Step AskKey(WheelSession& session, int i) {
  WheelChoice& choice = session.choice;
  const int row = 10 + i;
  PrintAt(session, "Key" + NumberItem(static_cast<long>(i)) + " = ", row, 31, {14, 4});
  PrintAt(session, " \xFE", row, 40, {23, 4});
  for (;;) {
    SetTextColour(session, kPanelText);
    Key key;
    std::string text;
    FieldEntry(session.console, row, 41, 2, field_type::kNumeric, key, text, kWheelFieldEntry);
    if (IsKey(key, kEsc)) return Step::kMenu;
    const long value = WholeValue(text);
    // Blank keys count as 0 and may be repeated; a number above 0 is refused when an earlier key
    // already holds it.
    const bool repeated = value > 0 && IsKeyNumber(choice, static_cast<int>(value));
    if (value >= 0 && value <= session.high && !repeated) {
      choice.keys[static_cast<std::size_t>(i - 1)] = static_cast<int>(value);
      return Step::kGoOn;
    }
    // A refused key is cleared from the field as well, so the screen never shows it accepted.
    PrintAt(session, "  ", row, 41, kPanelText);
    Beep(session);
  }
}

Step AskKeys(WheelSession& session) {
  // Everything chosen before is dropped here, so coming back from the pool screen starts with no
  // keys and no pool.
  session.choice = WheelChoice{};
  if (AskKeyCount(session) == Step::kMenu) return Step::kMenu;
  DrawKeyEntryPanel(session);
  session.console.SetCursorVisible(true);
  for (int i = 1; i <= session.choice.keyCount; ++i) {
    if (AskKey(session, i) == Step::kMenu) return Step::kMenu;
  }
  // keyCount includes the blanks, nonBlankKeys does not. With sets of 6 and three keys of which
  // one is blank, three places stay free and a set holds five real numbers.
  session.choice.nonBlankKeys = 0;
  for (int i = 0; i < session.choice.keyCount; ++i)
    if (session.choice.keys[static_cast<std::size_t>(i)] > 0) ++session.choice.nonBlankKeys;
  return Step::kGoOn;
}

// --- Pool screen ---

struct PoolScreen {
  double poolAverage = 0;
  bool panelDrawn = false;  // the panel flag: values shown from the first "+" or "-" on
};

void CountCombinations(WheelChoice& choice) {
  // With fewer pool numbers than free places nothing is computed and the stored count stays.
  // ChoosePool accepts Enter only with more pool numbers than free places, so the count that goes
  // on belongs to the final pool.
  if (choice.poolCount < choice.freeCount) return;
  // Ten pool numbers for four free places give 210 combinations.
  const std::uint64_t count = Binomial(choice.poolCount, choice.freeCount);
  choice.combinations = static_cast<double>(count);
  choice.combinationsText = CountWithCommas(count);
}

void DrawPoolGrid(WheelSession& session) {
  for (int number = 1; number <= GridTop(session); ++number) {
    const bool inPool = session.choice.inPool[static_cast<std::size_t>(number)];
    // Numbers outside the pool are overwritten with four blanks, which is how a removed number
    // disappears.
    PrintAt(session, inPool ? GridCell(number) : std::string(4, ' '), CellRow(kPoolGridRow, number),
            CellColumn(number), kGridCell);
  }
}

// More than drawing: it rebuilds choice.pool from the inPool flags and updates the combinations,
// so it has to run after each change to the pool. The first call shows labels without values, and
// setting panelDrawn at the end lets later calls show them.
void DrawSubsetPanel(WheelSession& session, PoolScreen& screen) {
  WheelChoice& choice = session.choice;
  session.console.SetCursorVisible(false);
  PrintAt(session, " Number in Subset ", 5, 59, kPanelText);
  PrintAt(session, std::string(19, ' '), 6, 60, kPanelText);
  if (screen.panelDrawn) PrintAt(session, NumberItem(static_cast<long>(choice.poolCount)), 6, 68, kPanelValue);

  choice.pool.clear();
  long sum = 0;
  // Walking the numbers upward leaves the pool in ascending order without duplicates.
  for (int number = 1; number <= GridTop(session); ++number) {
    if (!choice.inPool[static_cast<std::size_t>(number)]) continue;
    choice.pool.push_back(number);
    sum += number;
  }
  const char* labels[] = {"   Pool Avg:", " Subset Avg:", " Difference:"};
  for (int i = 0; i < 3; ++i) {
    PrintAt(session, labels[i], 8 + i, 60, kPanelText);
    // Up to the last column, so that a value with the overflow mark leaves nothing behind.
    PrintAt(session, std::string(7, ' '), 8 + i, 73, kPanelText);
  }
  if (screen.panelDrawn) {
    PrintAt(session, FormatPicture("##.##", screen.poolAverage), 8, 73, {2, 4});
    // An empty pool has no average: both places stay blank.
    if (!choice.pool.empty()) {
      const double subsetAverage = static_cast<double>(sum) / static_cast<double>(choice.pool.size());
      PrintAt(session, FormatPicture("##.##", subsetAverage), 9, 73, kPanelValue);
      // Positive when the chosen numbers lie low: with H = 49 the pool average is 25, so 10, 20
      // and 30 average 20 and show a difference of 5.
      PrintAt(session, FormatPicture("##.##", screen.poolAverage - subsetAverage), 10, 73, kPanelValue);
    }
  }
  CountCombinations(choice);
  PrintAt(session, "Combos of" + NumberItem(static_cast<long>(choice.freeCount)) + "from" + NumberItem(session.SetSize()),
          12, 60, kPanelText);
  PrintAt(session, std::string(18, ' '), 13, 60, kPanelText);
  if (screen.panelDrawn) {
    const int length = static_cast<int>(choice.combinationsText.size());
    // Centred around column 68: a text of 5 characters such as "1,000" starts at column 66.
    PrintAt(session, choice.combinationsText, 13, 68 - length / 2, kPanelValue);
  }
  screen.panelDrawn = true;
  DrawPoolGrid(session);
}

void DrawNumberGrid(WheelSession& session) {
  for (int number = 1; number <= GridTop(session); ++number) {
    PrintAt(session, GridCell(number), CellRow(kGridRow, number), CellColumn(number),
            IsKeyNumber(session.choice, number) ? kKeyCell : kGridCell);
  }
}

// Where an arrow takes the cursor from `number`, or 0 when the move is refused.
int ArrowTarget(const WheelSession& session, int number, unsigned char scanCode) {
  int target = number;
  switch (scanCode) {
    case scan::kUp: target = number - 10; break;
    case scan::kDown: target = number + 10; break;
    case scan::kRight:
      if (CursorColumn(number) >= kCursorLastColumn) return 0;
      target = number + 1;
      break;
    case scan::kLeft:
      if (CursorColumn(number) <= kCursorFirstColumn) return 0;
      target = number - 1;
      break;
    default: return 0;
  }
  // Catches moves off the top and bottom and into the unused part of the last row: with H = 49,
  // both Right from 49 and Down from 45 are refused.
  return target >= 1 && target <= GridTop(session) ? target : 0;
}

// "+" on the number under the cursor; false when refused.
bool AddToPool(WheelSession& session, int number) {
  WheelChoice& choice = session.choice;
  // A key number is in every set already; a number above H cannot be drawn.
  if (IsKeyNumber(choice, number) || number > GridTop(session)) return false;
  // A number already in the pool is accepted without being counted twice, keeping poolCount equal
  // to the number of set flags.
  if (!choice.inPool[static_cast<std::size_t>(number)]) {
    choice.inPool[static_cast<std::size_t>(number)] = true;
    ++choice.poolCount;
  }
  return true;
}

void RemoveFromPool(WheelChoice& choice, int number) {
  if (!choice.inPool[static_cast<std::size_t>(number)]) return;
  choice.inPool[static_cast<std::size_t>(number)] = false;
  if (choice.poolCount > 0) --choice.poolCount;
}

Step ChoosePool(WheelSession& session) {
  WheelChoice& choice = session.choice;
  choice.inPool.fill(false);
  // Blank keys take up places too, so they lower the number of places filled from the pool.
  choice.freeCount = static_cast<int>(session.SetSize()) - choice.keyCount;
  PoolScreen screen;
  // The mean of 1 to H, for example 25 for H = 49.
  screen.poolAverage = static_cast<double>(session.high + 1) / 2.0;
  const int result = session.console.ShowScreen(0, 0, "SELECTION-SCREEN");
  // A screen that cannot be shown is reported by its result number, and the choice goes on.
  if (result != 0) {
    Beep(session);
    PrintAt(session, NumberText(result), 10, 38, {7, 0});
  }
  DrawSubsetPanel(session, screen);
  choice.combinations = 0;
  choice.combinationsText.clear();
  choice.poolCount = 0;
  if (choice.nonBlankKeys == 1) PrintAt(session, NumberItem(1L) + " key ", 3, 65, kKeyCell);
  if (choice.nonBlankKeys > 1)
    PrintAt(session, NumberItem(static_cast<long>(choice.nonBlankKeys)) + " keys ", 3, 65, kKeyCell);
  DrawNumberGrid(session);

  int cursor = 1;
  session.console.SetCursorShape(1, 7);
  for (;;) {
    // Placed again on every pass because drawing the panel hides the cursor and prints elsewhere.
    session.console.Locate(CellRow(kGridRow, cursor), CursorColumn(cursor));
    session.console.SetCursorVisible(true);
    const Key key = session.ctx.keyboard.WaitKey();
    if (IsKey(key, kEsc)) return Step::kKeysAgain;
    if (IsKey(key, kEnter)) {
      // The pool must hold more numbers than there are free places. With sets of 6 and two keys,
      // four numbers are refused and five are accepted, giving 5 combinations.
      if (choice.keyCount + choice.poolCount > session.SetSize()) return Step::kGoOn;
      Beep(session);
    } else if (IsKey(key, '-')) {
      RemoveFromPool(choice, cursor);
      DrawSubsetPanel(session, screen);
    } else if (IsKey(key, '+')) {
      if (AddToPool(session, cursor)) {
        DrawSubsetPanel(session, screen);
      } else {
        Beep(session);
      }
    } else if (IsExtended(key)) {
      const int target = ArrowTarget(session, cursor, static_cast<unsigned char>(key[1]));
      if (target == 0) {
        Beep(session);
      } else {
        cursor = target;
      }
    } else {
      Beep(session);
    }
  }
}

// --- Amount screen ---

void ShowExpectedMatches(WheelSession& session) {
  const WheelChoice& choice = session.choice;
  const ExpectedMatches table = ComputeExpectedMatches(choice.keyCount, session.SetSize(), choice.amount,
                                                       choice.combinations, choice.poolCount);
  for (int w = kFewestMatches; w <= kMostMatches; ++w) {
    // A wheel set cannot match more numbers than the w of its row, so only the cells with m up to
    // w are filled.
    for (int m = kFewestMatches; m <= w; ++m) {
      const float figure = table.At(w, m);
      // "  None" is six characters wide like the picture, so a new table fully covers the old one
      // when another amount is tried.
      const std::string text = figure > 0 ? FormatPicture("####.#", static_cast<double>(figure)) : "  None";
      PrintAt(session, text, ExpectedMatchRow(w), ExpectedMatchColumn(m), kPanelText);
    }
  }
}

void DrawAmountScreen(WheelSession& session) {
  const WheelChoice& choice = session.choice;
  ClearWheelScreen(session);
  session.console.ShowScreen(0, 0, "DOLLAR-SELECT");
  PrintAt(session, choice.combinationsText, 9, 20, {15, 7});
  // Printed in this order on rows 11 to 16; the last value is the number of keys left blank.
  const long values[] = {session.high, choice.poolCount, session.SetSize(), choice.freeCount, choice.nonBlankKeys,
                         choice.keyCount - choice.nonBlankKeys};
  for (int i = 0; i < 6; ++i) PrintAt(session, NumberItem(values[i]), 11 + i, 76, {15, 1});
}

// The amount field: an amount from 1 to T, or kMenu.
Step AskAmount(WheelSession& session) {
  for (;;) {
    // Redrawing the eight underscores wipes a refused entry before the next try.
    PrintAt(session, "________", 8, 44, {1, 7, true});
    SetTextColour(session, {1, 7, true});
    Key key;
    std::string text;
    FieldEntry(session.console, 8, 44, 8, field_type::kNumeric, key, text, kWheelFieldEntry);
    if (IsKey(key, kEsc)) return Step::kMenu;
    const double amount = NumericValue(text);
    if (amount >= 1 && amount <= session.choice.combinations) {
      session.console.SetCursorVisible(false);
      session.choice.amount = amount;
      return Step::kGoOn;
    }
    Beep(session);
  }
}

// The table of expected matches and its keys.
Step AnswerTable(WheelSession& session) {
  ShowExpectedMatches(session);
  for (;;) {
    const Key key = session.ctx.keyboard.WaitKey();
    if (IsKey(key, kEsc)) return Step::kMenu;
    if (IsKey(key, kEnter)) return Step::kGoOn;
    if (IsKey(key, ' ')) return Step::kAmountAgain;
    Beep(session);
  }
}

Step ChooseAmount(WheelSession& session) {
  WheelChoice& choice = session.choice;
  DrawAmountScreen(session);
  for (;;) {
    if (AskAmount(session) == Step::kMenu) return Step::kMenu;
    // The table appears only with at least four free places; with fewer, the amount is taken
    // without being confirmed.
    if (choice.freeCount >= 4 && choice.combinations >= 2) {
      const Step step = AnswerTable(session);
      if (step == Step::kMenu) return Step::kMenu;
      // Space returns to the amount field without redrawing the screen, so the old table stays
      // visible while a new amount is typed.
      if (step == Step::kAmountAgain) continue;
    }
    // Taken after the last answer, so time spent at the table is not part of it; a further pass
    // takes it anew.
    choice.startSeconds = static_cast<long>(session.ctx.clock.SecondsSinceMidnight());
    if (choice.amount <= choice.combinations && choice.combinations >= 2) return Step::kGoOn;
    Beep(session);
  }
}

}  // namespace

// Gives true only when all three screens were completed, with session.choice then filled in. Esc
// on the pool screen asks for the keys again, while Esc on the key or amount screens gives false.
bool ChooseWheel(WheelSession& session) {
  for (;;) {
    if (AskKeys(session) == Step::kMenu) return false;
    const Step pool = ChoosePool(session);
    if (pool == Step::kKeysAgain) continue;
    return ChooseAmount(session) == Step::kGoOn;
  }
}

}  // namespace numora
