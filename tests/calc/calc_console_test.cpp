/*
 * Drives the calculator's console helpers with queued keys and checks both what they return and
 * what stands on the harness's screen. Keys have to be queued before a helper is called, since it
 * reads them during the call. A pick list or field edit returns the key that ended it together
 * with the item or text reached, so the tests check the two as a pair. The file helpers work on
 * the harness's own directory, and every test builds a new harness, so no keys or files carry
 * over.
 */
#include "calc/calc_console.h"

#include <gtest/gtest.h>

#include "tests/harness/harness.h"

namespace numora::testing {
namespace {

constexpr std::uint8_t kItem = 0x0E, kBar = 0x70;

// Item i is F<i>.CLC, matching the list's count from 1, so a chosen value of 7 means F7.CLC. The
// names are filled up with zero bytes, as names read from disk are, and the list has to show those
// as blanks.
std::vector<std::string> Items(int count) {
  std::vector<std::string> items;
  for (int i = 1; i <= count; ++i) {
    std::string name = "F" + std::to_string(i) + ".CLC";
    name.resize(kFileNameWidth, '\0');
    items.push_back(name);
  }
  return items;
}

struct PickCase {
  const char* name;
  int count;
  std::vector<unsigned char> moves;  // scan codes before the final Enter
  int chosen;
  int firstShownColumn;  // the grid column (from 0) whose items stand on screen column 5
};

class PickListMoves : public ::testing::TestWithParam<PickCase> {};

// A grid of 3 rows by 2 columns, columns 12 + 2 apart, from row 7, column 5.
constexpr PickGrid kSmallGrid{3, 2, 2, 7, 5};

TEST_P(PickListMoves, EndsOnTheItemTheArrowsReach) {
  const PickCase& c = GetParam();
  Harness h;
  Console console(h.context);
  for (unsigned char scanCode : c.moves) h.keys.TypeExtended(scanCode);
  h.keys.Type(Key(1, kEnter));
  const PickResult result = PickList(console, Items(c.count), 1, kItem, kBar, kSmallGrid);
  EXPECT_EQ(result.key, kEnter);
  EXPECT_EQ(result.chosen, c.chosen);
  // The chosen item is in the bar at its place in the scrolled grid.
  const int column = (c.chosen - 1) / kSmallGrid.rows - c.firstShownColumn;
  // Items run down the columns. Item 8 with one column scrolled off gives column 7 / 3 - 1 = 1 and
  // row 7 + 7 % 3 = 8, so the bar is expected at screen column 5 + 14 = 19.
  const int row = 7 + (c.chosen - 1) % kSmallGrid.rows;
  EXPECT_EQ(h.Attr(row, 5 + column * 14), kBar) << ScreenDump(h);
  // The top left cell shows how far the grid has scrolled: with one column off it holds item 1 * 3
  // + 1 = 4. Blanks fill the name to 12 columns, six after F4.CLC and five once the number has two
  // digits.
  EXPECT_EQ(h.Text(7, 5, 12), "F" + std::to_string(c.firstShownColumn * 3 + 1) + ".CLC" +
                                  std::string(c.firstShownColumn * 3 + 1 >= 10 ? 5 : 6, ' '))
      << ScreenDump(h);
}

// The grid scrolls just far enough to keep the bar in view. Three times right from item 1 reaches
// 4, 7 and 10 and leaves grid columns 2 and 3 showing; left to 7 needs no scroll, left to 4 brings
// column 1 back, and left to 1 brings column 0.
INSTANTIATE_TEST_SUITE_P(
    Grid, PickListMoves,
    ::testing::Values(PickCase{"UpAtTheFirstStays", 10, {scan::kUp}, 1, 0},
                      PickCase{"DownByOne", 10, {scan::kDown, scan::kDown}, 3, 0},
                      PickCase{"DownIntoTheNextColumn", 10, {scan::kDown, scan::kDown, scan::kDown}, 4, 0},
                      PickCase{"DownAtTheLastStays", 2, {scan::kDown, scan::kDown, scan::kDown}, 2, 0},
                      PickCase{"RightByAColumn", 10, {scan::kRight}, 4, 0},
                      PickCase{"RightPastTheGridScrolls", 10, {scan::kRight, scan::kRight}, 7, 1},
                      PickCase{"RightPastTheLastStopsThere", 8, {scan::kDown, scan::kRight, scan::kRight, scan::kRight}, 8, 1},
                      PickCase{"LeftInTheFirstColumnGoesToTheFirst", 10, {scan::kDown, scan::kLeft}, 1, 0},
                      PickCase{"LeftBackScrolls", 10,
                               {scan::kRight, scan::kRight, scan::kRight, scan::kLeft, scan::kLeft}, 4, 1},
                      PickCase{"LeftFurtherScrollsBack", 10,
                               {scan::kRight, scan::kRight, scan::kRight, scan::kLeft, scan::kLeft, scan::kLeft}, 1, 0},
                      PickCase{"UpScrollsBackByOneColumn", 10,
                               {scan::kRight, scan::kRight, scan::kUp, scan::kUp, scan::kUp, scan::kUp}, 3, 0}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(PickList, ReturnsTheKeyCodeOrTheNegativeScanCode) {
  Harness h;
  Console console(h.context);
  h.keys.TypeExtended(scan::kDown);
  h.keys.Type("d");
  EXPECT_EQ(PickList(console, Items(3), 1, kItem, kBar, {}).key, 'd');
  h.keys.TypeExtended(scan::kF1);
  const PickResult f1 = PickList(console, Items(3), 2, kItem, kBar, {});
  EXPECT_EQ(f1.key, -scan::kF1);
  EXPECT_EQ(f1.chosen, 2);
  // The default grid: 9 rows by 5 columns from row 7, column 5, names shown without zero bytes.
  EXPECT_EQ(h.Row(7).substr(4, 16), "F1.CLC          ");
  EXPECT_EQ(h.Attr(7, 5), kItem);
  EXPECT_EQ(h.Attr(8, 5), kBar);
  // F1.CLC ends at column 10, so this is the first of the zero bytes that fill the name.
  EXPECT_EQ(h.Char(7, 11), ' ');
}

TEST(EditField, TypingInTheLastPositionEndsWithThatCharacter) {
  Harness h;
  Console console(h.context);
  // The size of the text sets the width of the field. It is edited in place and stays that size,
  // so the returned length, not the size, tells how much was typed.
  std::string text = "  ";
  h.keys.TypeText("12");
  EditResult result = EditField(console, 11, 23, 0x0E, 0x0E, {}, text);
  EXPECT_EQ(result.key, '2');
  EXPECT_EQ(text, "12");
  EXPECT_EQ(result.length, 2);
  EXPECT_EQ(h.Text(23, 11, 2), "12");

  text = "  ";
  h.keys.TypeText("5");
  h.keys.Type(Key(1, kEnter));
  result = EditField(console, 11, 23, 0x0E, 0x0E, {}, text);
  EXPECT_EQ(result.key, kEnter);
  EXPECT_EQ(text, "5 ");
  EXPECT_EQ(result.length, 1);

  // Enter in an untouched field gives length 0 although the text still holds its blank, which is
  // how an empty answer can be recognised.
  text = " ";
  h.keys.Type(Key(1, kEnter));
  result = EditField(console, 11, 22, 0x0E, 0x0E, {}, text);
  EXPECT_EQ(result.key, kEnter);
  EXPECT_EQ(result.length, 0);
}

TEST(EditField, ControlAndExtendedKeysEndTheEditBackspaceErases) {
  Harness h;
  Console console(h.context);
  std::string text(8, ' ');
  h.keys.TypeText("abx");
  h.keys.Type(Key(1, kBackspace));
  h.keys.TypeText("c");
  h.keys.Type(Key(1, kEsc));
  EditResult result = EditField(console, 35, 23, 0x70, 0x07, {}, text);
  EXPECT_EQ(result.key, kEsc);
  EXPECT_EQ(text, "abc     ");
  EXPECT_EQ(result.length, 3);
  EXPECT_EQ(h.Attr(23, 35), 0x07);  // the field ends in its second attribute

  h.keys.TypeExtended(scan::kLeft);
  result = EditField(console, 35, 23, 0x70, 0x07, {}, text);
  EXPECT_EQ(result.key, -scan::kLeft);
  h.keys.Type(Key(1, kTab));
  EXPECT_EQ(EditField(console, 35, 23, 0x70, 0x07, {}, text).key, kTab);
}

TEST(EditField, DosNameFieldRefusesOtherCharactersWithTheErrorTune) {
  Harness h;
  Console console(h.context);
  std::string text(8, ' ');
  // Eight of these characters are refused, among them both dots and the blank; they take up no
  // position and play one tune apiece. The eight accepted ones fill the field, so the edit ends on
  // # before it reaches the last two.
  h.keys.TypeText("a./b \\.:*?c_$~!#%&");
  EditResult result = EditField(console, 35, 23, 0x70, 0x70, {.dosNameOnly = true}, text);
  EXPECT_EQ(text, "abc_$~!#");
  EXPECT_EQ(result.key, '#');
  EXPECT_EQ(h.speaker.tunes, std::vector<std::string>(8, std::string(kErrorTune)));
  EXPECT_EQ(h.keys.Remaining(), 2u);  // "%&" stay unread
}

TEST(CalcConsole, CountsReadsAndSortsFileNames) {
  Harness h;
  Console console(h.context);
  for (const char* name : {"B.CLC", "A.CLC", "ZZ.CLC", "other.txt", "C.clc", "LONGERNAME.CLC", "a b.CLC"}) {
    h.dir.Write(name, "x");
  }
  // other.txt misses the pattern, LONGERNAME is over the eight characters of a DOS name and "a b"
  // holds a blank. C.clc counts, as case does not matter.
  EXPECT_EQ(CountFiles(console, "*.CLC"), 4);
  std::vector<std::string> table(4);
  // Slot 0 carries the pattern and the names follow from slot 1, so a table takes one name fewer
  // than its size. Sorting leaves slot 0 in place.
  table[0] = "*.CLC";
  ASSERT_EQ(ReadFileNames(console, table), 3);  // room for three
  table.resize(5);
  ASSERT_EQ(ReadFileNames(console, table), 4);
  for (std::size_t i = 1; i < table.size(); ++i) EXPECT_EQ(table[i].size(), kFileNameWidth);
  SortStrings(table, 4, 0);
  auto name = [&](int i) { return table[static_cast<std::size_t>(i)].substr(0, table[static_cast<std::size_t>(i)].find('\0')); };
  EXPECT_EQ(table[0], "*.CLC");
  EXPECT_EQ(name(1), "A.CLC");
  EXPECT_EQ(name(2), "B.CLC");
  EXPECT_EQ(name(3), "C.clc");
  EXPECT_EQ(name(4), "ZZ.CLC");
  SortStrings(table, 4, 1);
  EXPECT_EQ(name(1), "ZZ.CLC");
  EXPECT_EQ(name(4), "A.CLC");
}

TEST(CalcConsole, FileSizeAndFormatNumber) {
  Harness h;
  Console console(h.context);
  h.dir.Write("ABC.CLC", std::string(26, ' '));
  EXPECT_EQ(FileSize(console, "abc.clc"), 26u);
  EXPECT_EQ(FileSize(console, "NONE.CLC"), 0u);
  // The result is as wide as the mask and rounded to its decimals. Text without a number counts as
  // 0, and a number too wide for the mask is shown whole behind a percent sign.
  EXPECT_EQ(FormatNumber("  0.878", "###.##"), "  0.88");
  EXPECT_EQ(FormatNumber("x", "###"), "  0");
  EXPECT_EQ(FormatNumber("1234", "###"), "%1234");
}

}  // namespace
}  // namespace numora::testing
