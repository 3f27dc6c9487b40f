// The editor's start-up, fixed screen, page of draws, cursor and page moves, and leaving.
#include <gtest/gtest.h>

#include "common/console.h"
#include "platform/cp437.h"
#include "tests/editor/editor_fixture.h"

namespace numora::editor_test {
namespace {

// The message has 62 characters. The box of cursor keys fills columns 1 to 11 of row 11, so the
// tests compare from index 11 at column 12, which leaves 62 - 11 = 51 characters.
constexpr std::string_view kNoDraws = " No winning numbers yet entered, type '=' to enter first draw ";

// Row of the cursor markers: right-pointing at `right`, left-pointing at `left`.
void ExpectMarkers(const Harness& h, int row, int right, int left) {
  // 0x10 and 0x11 are the code page 437 characters that the screen comparison below shows as ► and
  // ◄.
  EXPECT_EQ(h.Char(row, right), 0x10) << "row " << row << ScreenDump(h);
  EXPECT_EQ(h.Char(row, left), 0x11) << "row " << row << ScreenDump(h);
}

TEST(EditorScreen, StartUpShowsTheFixedScreenAndTheFirstPage) {
  EditorRunFixture run(20);
  // The run ends when the editor asks for a key and none is queued, so the screen is the one a
  // waiting user would see.
  EXPECT_TRUE(run.Run().keysExhausted);
  const Harness& h = run.h;
  // The six-letter name in upper case in a frame from column 1 to 8; the editor's emblem has no
  // character 8; the page shows draws 1 to 17 on rows 5 to 21 with the cursor on number 1.
  EXPECT_EQ(h.TextRows(1, 25), (std::vector<std::string>{
      "┌──────┐   ┌────────────────────────────────────────────────┐   ┌───────────┐",
      "│LOTTO6│   │           ZEVX Winning Draw Editor             │   │SCREEN EDIT│",
      "└──────┘   └─── No. ──── Draws ────────────────────   Date ─┘   └───────────┘",
      "",
      " ┌─────┐         1. ► 2◄  9  16  23  30  37        02/02/90   ┌──────────────┐",
      " │█─█| │         2.   3  10  17  24  31  38        03/03/90   │# Draws = 20  │",
      " └───┘└┘         3.   4  11  18  25  32  39        04/04/90   │   High = 49  │",
      "                 4.   5  12  19  26  33  40        05/05/90   │  Drawing 6   │",
      "                 5.   6  13  20  27  34  41        06/06/90   └──────────────┘",
      "                 6.   7  14  21  28  35  42        07/07/90",
      "┌─────────┐      7.   8  15  22  29  36  43        08/08/90   ┌──────────────┐",
      "│Cursor & │      8.   9  16  23  30  37  44        09/09/90   │ Editing Keys │",
      "│  Page   │      9.  10  17  24  31  38  45        10/10/90   │              │",
      "│Movement │     10.  11  18  25  32  39  46        11/11/90   │ <=> or <Ins> │",
      "│  Keys   │     11.  12  19  26  33  40  47        12/12/90   │    to Edit   │",
      "│         │     12.  13  20  27  34  41  48        01/13/90   │              │",
      "│PgUp/PgDn│     13.  14  21  28  35  42  49        02/14/90   │<Alt>+<D>     │",
      "│  ↑/↓    │     14.  15  22  29  36  43   1        03/15/90   │    to Delete │",
      "│  ←/→    │     15.  16  23  30  37  44   2        04/16/90   │              │",
      "│Home/End │     16.  17  24  31  38  45   3        05/17/90   │<Alt>+<I>     │",
      "└─────────┘     17.  18  25  32  39  46   4        06/18/90   │    to Insert │",
      "                                                              └──────────────┘",
      "",
      "",
      " <Esc> = Main Menu               ?                    <P> = Print all draws",
  })) << ScreenDump(h);
  ExpectMarkers(h, 5, 21, 24);
}

// The colours are PC text attributes: the low four bits are the foreground and the next three the
// background. 0x1F is bright white on blue, 0x07 light grey on black and 0x70 black on light grey.
struct CellColour {
  int row, column;
  std::uint8_t colour, mono;
};

TEST(EditorScreen, EveryElementHasItsColourAndItsMonochromeColour) {
  const CellColour cells[] = {
      {1, 1, 0x7F, 0x07},   {2, 2, 0x71, 0x07},   {2, 66, 0x17, 0x07},  {1, 65, 0x17, 0x07},
      {6, 2, 0x71, 0x07},   {6, 3, 0x74, 0x07},   {6, 6, 0x7F, 0x07},   {7, 6, 0x71, 0x07},
      {7, 7, 0x7F, 0x07},   {1, 12, 0x71, 0x70},  {3, 16, 0x71, 0x70},  {2, 23, 0x70, 0x70},
      {11, 63, 0x1F, 0x07}, {13, 70, 0x11, 0x00}, {12, 65, 0x1E, 0x07}, {14, 64, 0x1B, 0x07},
      {12, 2, 0x1E, 0x07},  {17, 2, 0x1B, 0x07},  {25, 2, 0x09, 0x07},  {5, 63, 0x4E, 0x70},
      {8, 64, 0x41, 0x70},  {6, 64, 0x4F, 0x70},  {5, 16, 0x0F, 0x07},  {5, 22, 0x0E, 0x07},
      {5, 52, 0x0E, 0x07},  {5, 21, 0x0F, 0x07},  {7, 16, 0x4F, 0x07},
  };
  for (const bool colourOn : {true, false}) {
    SettingsValues values;
    values.colour = colourOn ? "1" : " 0";
    // Three draws put the LAST label on row 7, which the entry for cell 7,16 (0x4F, white on red)
    // depends on.
    EditorRunFixture run(3, values);
    run.Run();
    for (const CellColour& cell : cells) {
      EXPECT_EQ(run.h.Attr(cell.row, cell.column), colourOn ? cell.colour : cell.mono)
          << "cell " << cell.row << "," << cell.column << (colourOn ? " colour" : " monochrome");
    }
  }
}

TEST(EditorScreen, LastDrawIsLabelledLastAndTheLineAfterItIsEmpty) {
  EditorRunFixture run(3);
  run.Run();
  EXPECT_EQ(run.h.Text(7, 16, 4), "LAST") << ScreenDump(run.h);
  EXPECT_EQ(run.h.Text(6, 16, 4), "  2.");
  // The draws panel at the right also occupies row 8, so the search for stray characters is
  // limited to the middle of the row.
  EXPECT_EQ(run.h.TrimmedRow(8).substr(11, 50).find_first_not_of(' '), std::string::npos) << ScreenDump(run.h);

  // A draw of zeros or blanks shows no numbers, but its label and its date.
  const std::string zeroDraw = DrawBytes({0, 0, 0, 0, 0, 0}, "01/05/90");
  const std::string blankDraw = RecordBytes({"", "", "", "", "", "", "", "", "", "", "01/05/90"});
  for (const std::string& zeros : {zeroDraw, blankDraw}) {
    EditorRunFixture blank(3);
    // The header is the first record, so offset 2 * kDrawRecordLength is where draw 2 starts. The
    // replacement has the length of one record, which keeps draw 3 in its place.
    blank.WriteDrawFile(blank.FileBytes().replace(2 * kDrawRecordLength, kDrawRecordLength, zeros));
    blank.Run();
    EXPECT_EQ(blank.h.Text(6, 16, 4), "  2.") << ScreenDump(blank.h);
    // Columns 20 to 51 hold the six numbers and the places for their markers, up to the date at
    // column 52. The cursor is on row 5, so no marker may appear here either.
    EXPECT_TRUE(Blank(blank.h.Text(6, 20, 32))) << ScreenDump(blank.h);
    EXPECT_EQ(blank.h.Text(6, 52, 8), "01/05/90");
  }
}

TEST(EditorScreen, FileWithoutDrawsShowsTheMessageAndTheCursorOnTheLineAfterLast) {
  EditorRunFixture run(0);
  run.Run();
  EXPECT_EQ(run.h.Text(11, 12, 51), kNoDraws.substr(11)) << ScreenDump(run.h);
  EXPECT_EQ(run.h.Text(6, 64, 11), "# Draws = 0");
  // With no draws, the line after the last one is the top row of the page, so the cursor stands on
  // row 5 beside a blank label.
  ExpectMarkers(run.h, 5, 21, 24);
  EXPECT_EQ(run.h.Text(5, 16, 4), "    ");
}

TEST(EditorScreen, FileWithoutHeaderOrNameReadsAsNoDrawsAndNoFile) {
  // Three files that name no lottery: no bytes at all, one record's length of NUL bytes, and a
  // header with a blank name. They must all end in the same empty screen.
  for (const std::string& bytes : {std::string(), std::string(39, '\0'), HeaderBytes(1, "")}) {
    EditorRunFixture run(0);
    run.WriteDrawFile(bytes);
    run.Run();
    EXPECT_EQ(run.h.Text(2, 2, 7), "No File") << ScreenDump(run.h);
    EXPECT_EQ(run.h.Text(6, 64, 11), "# Draws = 0");
    EXPECT_EQ(run.h.Text(11, 12, 10), kNoDraws.substr(11, 10));
  }
}

TEST(EditorScreen, MissingDrawFileIsCreatedEmpty) {
  EditorRunFixture run(0);
  // The fixture has already written a draw file, so it must be removed before the editor can be
  // seen to create one.
  std::filesystem::remove(run.h.dir.path() / std::string(kDrawFile));
  run.Run();
  EXPECT_TRUE(run.h.dir.Exists(std::string(kDrawFile)));
  EXPECT_EQ(run.h.Text(2, 2, 7), "No File");
}

TEST(EditorNavigation, DownWrapsToTheTopRowOfTheSamePage) {
  editor_test::EditorRunFixture run(20);
  // The page has 17 rows, 5 to 21, so 16 presses reach the bottom one and a 17th wraps to row 5.
  // With 20 draws, three more lie below the page, yet Down does not scroll to them.
  run.Extended(scan::kDown, 16);
  run.Run();
  ExpectMarkers(run.h, 21, 21, 24);
  EXPECT_EQ(run.h.Char(5, 21), ' ') << "previous markers erased";

  EditorRunFixture wrapped(20);
  wrapped.Extended(scan::kDown, 17);
  wrapped.Run();
  ExpectMarkers(wrapped.h, 5, 21, 24);
  EXPECT_EQ(wrapped.h.Char(21, 21), ' ');
  EXPECT_EQ(wrapped.h.Text(5, 16, 4), "  1.") << "the page does not move";
}

TEST(EditorNavigation, DownStopsAtTheLineAfterLastAndUpAtTheTopRow) {
  EditorRunFixture run(2);
  run.Extended(scan::kDown, 4);   // rows 6 and 7 (the line after LAST), then refused twice
  run.Extended(scan::kUp, 5);     // back to row 5 and held there
  // This last press shows where the Ups stopped. Two of the five went from row 7 to row 5 and
  // three were refused there, so one Down must land on row 6.
  run.Extended(scan::kDown);
  run.Run();
  ExpectMarkers(run.h, 6, 21, 24);
  EXPECT_EQ(run.h.Char(5, 21), ' ');
  EXPECT_EQ(run.h.Char(7, 21), ' ');
  EXPECT_EQ(run.ErrorTunes(), 0) << "refused silently";
}

TEST(EditorNavigation, AnExtendedKeyCountsAsTheOneWithTheCapitalScanCode) {
  EditorRunFixture run(5);
  // 'p' is 0x70 and 'P' is 0x50, the scan code of the Down key, so two presses move the cursor
  // from row 5 to row 7.
  run.Extended('p');  // Alt+F9
  run.Extended('p');
  run.Run();
  ExpectMarkers(run.h, 7, 21, 24);
}

TEST(EditorNavigation, RightAndLeftGoAroundTheNumbersAndTheDate) {
  struct Case {
    std::vector<unsigned char> keys;
    int right, left;
  };
  // The cursor has seven stops in a ring: six numbers, four columns apart, and the date. The
  // right-pointing marker of number n is at 21 + 4 * (n - 1), which gives 41 for the sixth. The
  // date in columns 52 to 59 has its markers at 51 and 60.
  const Case cases[] = {
      {{scan::kRight}, 25, 28},
      {{scan::kRight, scan::kRight, scan::kRight, scan::kRight, scan::kRight}, 41, 44},
      {{scan::kRight, scan::kRight, scan::kRight, scan::kRight, scan::kRight, scan::kRight}, 51, 60},
      {{scan::kLeft, scan::kRight}, 21, 24},
      {{scan::kLeft}, 51, 60},
      {{scan::kLeft, scan::kLeft}, 41, 44},
  };
  for (const Case& test : cases) {
    EditorRunFixture run(3);
    for (const unsigned char key : test.keys) run.Extended(key);
    run.Run();
    ExpectMarkers(run.h, 5, test.right, test.left);
    // These are the marker columns of the first number, the sixth number and the date. Those the
    // cursor is not using must be blank, which shows that earlier markers were erased along the
    // way.
    for (const int column : {21, 24, 41, 44, 51, 60}) {
      if (column != test.right && column != test.left) {
        EXPECT_EQ(run.h.Char(5, column), ' ') << column;
      }
    }
  }
}

TEST(EditorNavigation, PageDownStepsFifteenRecordsAndStopsAtTheLastPage) {
  // 20 draws: draws 16 to 20 on rows 5 to 9, the line after LAST on row 10; a cursor below it
  // goes back to row 5.
  EditorRunFixture twenty(20);
  // Eight presses put the cursor on row 13, well below row 10, where the list will end after the
  // page move.
  twenty.Extended(scan::kDown, 8);
  twenty.Extended(scan::kPgDn);
  twenty.Run();
  EXPECT_EQ(twenty.h.Text(5, 16, 4), " 16.") << ScreenDump(twenty.h);
  EXPECT_EQ(twenty.h.Text(9, 16, 4), "LAST");
  EXPECT_EQ(twenty.h.Text(10, 16, 44), std::string(44, ' '));
  ExpectMarkers(twenty.h, 5, 21, 24);

  // 30 draws: a second PgDn computes 32, beyond 30, so the page top stays 17.
  EditorRunFixture thirty(30);
  // Row 8 still lies inside the list after the page move, so here the cursor keeps its row, unlike
  // in the case above.
  thirty.Extended(scan::kDown, 3);
  thirty.Extended(scan::kPgDn, 2);
  thirty.Run();
  // The page top counts records, and the header is record 1: a top of 17 is draw 16. The first
  // PgDn moves it from 2 to 17, and the second would need 17 + 15 = 32.
  EXPECT_EQ(thirty.h.Text(5, 16, 4), " 16.") << ScreenDump(thirty.h);
  EXPECT_EQ(thirty.h.Text(19, 16, 4), "LAST");
  ExpectMarkers(thirty.h, 8, 21, 24);
  EXPECT_EQ(thirty.ErrorTunes(), 0);
}

TEST(EditorNavigation, PageDownWithFewerThanSixteenDrawsIsRefused) {
  EditorRunFixture run(15);
  run.Extended(scan::kPgDn);
  run.Run();
  // A list too short to page plays the error tune once, whereas a second PgDn at the last page of
  // 30 draws is silent. The two refusals must not be merged.
  EXPECT_EQ(run.ErrorTunes(), 1);
  EXPECT_EQ(run.h.Text(5, 16, 4), "  1.");
  EXPECT_EQ(run.h.Text(19, 16, 4), "LAST");
}

TEST(EditorNavigation, PageUpHomeAndEndMoveThePageTop) {
  struct Case {
    std::vector<unsigned char> keys;
    std::string firstLabel;
  };
  // With 40 draws, PgDn takes the top draw from 1 to 16 to 31, and PgUp goes back by the same 15
  // but stops at 1. End puts the last draw on the ninth row: 40 - 8 = 32.
  const Case cases[] = {
      {{scan::kPgDn, scan::kPgDn, scan::kPgUp}, " 16."},
      {{scan::kPgDn, scan::kPgUp, scan::kPgUp}, "  1."},
      {{scan::kEnd}, " 32."},
      {{scan::kEnd, scan::kHome}, "  1."},
  };
  for (const Case& test : cases) {
    EditorRunFixture run(40);
    for (const unsigned char key : test.keys) run.Extended(key);
    run.Run();
    EXPECT_EQ(run.h.Text(5, 16, 4), test.firstLabel) << ScreenDump(run.h);
  }
}

TEST(EditorNavigation, EndNeverGoesAboveTheFirstDrawAndKeepsTheCursorInTheList) {
  EditorRunFixture five(5);
  five.Extended(scan::kDown, 5);  // the line after LAST on row 10
  five.Extended(scan::kEnd);
  five.Run();
  // Eight draws above the last of five would be draw -3, so the top is held at draw 1.
  EXPECT_EQ(five.h.Text(5, 16, 4), "  1.") << ScreenDump(five.h);
  ExpectMarkers(five.h, 10, 21, 24);

  // 30 draws: End shows draws 22 to 30 and the line after LAST on row 14; row 20 is beyond it.
  EditorRunFixture thirty(30);
  // Fifteen presses reach row 20. After End the list stops at row 14, so the cursor cannot stay
  // where it was and goes to the top row.
  thirty.Extended(scan::kDown, 15);
  thirty.Extended(scan::kEnd);
  thirty.Run();
  EXPECT_EQ(thirty.h.Text(5, 16, 4), " 22.") << ScreenDump(thirty.h);
  EXPECT_EQ(thirty.h.Text(13, 16, 4), "LAST");
  ExpectMarkers(thirty.h, 5, 21, 24);
}

TEST(EditorNavigation, KeysWithoutMeaningPlayTheErrorTune) {
  EditorRunFixture run(3);
  run.Keys("x1");
  run.Extended(scan::kF1);
  run.Key(kTab);
  run.Run();
  // One tune for each of x, 1, F1 and Tab: none is ignored silently, and none is reported twice.
  EXPECT_EQ(run.ErrorTunes(), 4);
}

// --- Leaving ---

TEST(EditorLeaving, FromTheMenuShowsReloadMenuAndStartsTheMenu) {
  EditorRunFixture run(3);
  run.Esc();
  const RunResult result = run.Run();
  ASSERT_EQ(result.started, "ZEVMNU2") << ScreenDump(run.h);
  // The library screen as the console draws it over a marked page.
  Console console(run.h.context);
  OffScreenPage page;
  // 0xEE marks cells the library screen does not touch. A cell is skipped below when both its
  // character and its attribute still hold that mark, so the comparison covers what the screen
  // really draws.
  page.cells.fill(0xEE);
  ASSERT_EQ(console.OpenScreenLibrary(kScreenLibraryName), 0);
  console.SetDrawTarget(&page);
  console.ShowScreen(0, 0, "RELOAD-MENU");
  int compared = 0;
  for (int row = 1; row <= kRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      if (page.Char(row, column) == 0xEE && page.Attr(row, column) == 0xEE) continue;
      EXPECT_EQ(run.h.Char(row, column), page.Char(row, column)) << row << "," << column << ScreenDump(run.h);
      ++compared;
    }
  }
  // If the screen drew nothing, the loop would compare nothing and pass, so a minimum number of
  // compared cells is required.
  EXPECT_GT(compared, 100);
}

TEST(EditorLeaving, StartedDirectlyPrintsTheRunAgainLineAndEnds) {
  SettingsValues values;
  // With this marker in the settings Esc ends the program with status 0, where the other leaving
  // tests have it start ZEVMNU2.
  values.marker = "CLOSED";
  EditorRunFixture run(3, values);
  run.Esc();
  const RunResult result = run.Run();
  ASSERT_EQ(result.exitStatus, 0);
  EXPECT_FALSE(result.started);
  // The sentence has 43 characters and stands centred between two runs of 16 blanks, 75 columns in
  // all.
  EXPECT_EQ(run.h.Text(1, 1, 75), "                To run this program again type < ZEV-EDIT >                ");
  EXPECT_EQ(run.h.Attr(1, 1), 0x70);
  EXPECT_EQ(run.h.display_video().cursor.row, 2);
}

TEST(EditorLeaving, MenuThatCannotStartKeepsTheUserInTheEditor) {
  EditorRunFixture run(3);
  run.h.launcher.missing = {"ZEVMNU2"};
  run.Esc();
  const RunResult result = run.Run();
  // The editor has gone back to waiting for keys after the failed start instead of ending. The
  // checks below add that it tried once, played one tune and kept the page of draws on the screen.
  EXPECT_TRUE(result.keysExhausted);
  EXPECT_EQ(run.h.launcher.failedStarts.size(), 1u);
  EXPECT_EQ(run.ErrorTunes(), 1);
  EXPECT_NE(run.h.Row(24).find("ZEVMNU2 could not be started"), std::string::npos) << ScreenDump(run.h);
  EXPECT_EQ(run.h.Text(7, 16, 4), "LAST");
}

TEST(EditorLeaving, MissingSettingsStopWithAMessage) {
  EditorRunFixture run(3);
  std::filesystem::remove(run.h.dir.path() / "AN-4.DAT");
  const RunResult result = run.Run();
  // The editor cannot go on without its settings, so it ends with status 1, and the message on the
  // top row names the file.
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_NE(run.h.Row(1).find("AN-4.DAT"), std::string::npos) << ScreenDump(run.h);
}


TEST(EditorScreen, HugeSettingsValuesStayInsideTheDrawsPanel) {
  SettingsValues values;
  values.highest = " 9E18";
  values.drawSize = " 123456789012";
  EditorRunFixture run(3, values);
  EXPECT_TRUE(run.Run().keysExhausted);
  // The slice starts at the panel's left border in column 63 and runs to column 80, two columns
  // past the right border, so a value that spills over the frame would show.
  const auto panelRow = [&](int row) { return Cp437ToUtf8(run.h.Text(row, 63, 18)); };
  EXPECT_EQ(panelRow(6), "│# Draws = 3   │  ") << ScreenDump(run.h);
  // 9E18 is a 9 followed by 18 zeros. The panel has room for four characters, so the first four
  // are shown and the border keeps its place; 123456789012 becomes 1234 in the same way.
  EXPECT_EQ(panelRow(7), "│   High = 9000│  ");
  EXPECT_EQ(panelRow(8), "│  Drawing 1234│  ");
}


TEST(EditorScreen, TheFirstDrawOfANewLotteryClearsTheWholeNoDrawsMessage) {
  EditorRunFixture run(0);
  run.Key('=');
  EXPECT_TRUE(run.Run().keysExhausted);
  // The message stands on row 11 while the new draw is entered on row 5, so redrawing the cursor's
  // own line would not remove it. All 51 visible columns must be blank.
  EXPECT_TRUE(Blank(run.h.Text(11, 12, 51))) << ScreenDump(run.h);
}

}  // namespace
}  // namespace numora::editor_test
