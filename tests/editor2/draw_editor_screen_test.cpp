// The draw editor's screen: the list of draws with the latest last, its pages, the jump to a
// date, and the way back to the main menu.
#include "tests/editor2/draw_editor_fixture.h"

namespace numora::editor2_test {
namespace {

using Rows = std::vector<std::string>;

// The list has 17 rows, screen rows 6 to 22. With 20 draws and the latest on the bottom row, the
// top row shows draw 20 - 17 + 1 = 4.
TEST(DrawEditorScreen, OpensOnTheLatestDrawsWithTheLotteryAndTheKeys) {
  DrawEditorFixture run(20);
  // No key is typed, so the run ends while the editor waits for one, and the screen checked below
  // is the one it opens with.
  EXPECT_TRUE(run.Run().keysExhausted);
  EXPECT_EQ(run.h.TextRows(1, 6),
            (Rows{"┌─────┐",
                  "│LOTTO│      20 draws of 6 numbers from 1 to 49           ┌─────────────┐",
                  "└─────┘      Latest draw: 12/19/26                        │ DRAW EDITOR │",
                  "                                                          └─────────────┘",
                  "    No.   Date        Numbers",
                  "      4.  10/24/26     5  12  19  26  33  40                   ┌──── Keys ────┐"}))
      << ScreenDump(run.h);
  EXPECT_EQ(run.h.TextRows(21, 25),
            (Rows{"     19.  12/16/26     6  20  27  34  41  48                   │ Date: 3/20/16│",
                  " ►   20.  12/19/26     7  21  28  35  42  49                   └──────────────┘", "", "",
                  " <Esc> = Main Menu                 ? = Help"}));
  // The selected draw stands out: white on blue over the list's width.
  EXPECT_EQ(run.h.AttrRows(22, 22, {{0x1F, 's'}, {0x0B, 'n'}, {0x0F, 'd'}, {0x0E, 'y'}, {0x07, '.'}}).front().substr(0, 62),
            "." + std::string(60, 's') + ".");
}

// The sixth field of the settings line is the colour switch, and " 0" here selects monochrome. The
// line has to be in place before Run, because the editor starts from it.
TEST(DrawEditorScreen, MonochromeShowsTheSelectedDrawInReverse) {
  DrawEditorFixture run(20);
  run.h.dir.Write("AN-4.DAT", "\"C:\",\"LOTTO.ZEV\",\" 49\",\" 6\",\"\\\",\" 0\",\"LOTTO\",\" 1\",\" 1\",\" 0\",\"\",\"OPEN\"\r\n");
  run.Keys("a5");
  run.Run();
  // The keys panel keeps its bright letters and frame: the library's own monochrome.
  const std::map<std::uint8_t, char> legend{{0x07, '.'}, {0x70, 'r'}, {0x0F, 'b'}};
  // On row 22 the selected draw is reversed over columns 2 to 61 and the bright panel frame takes
  // columns 64 to 79. On row 23, with the entry opened by "a5", columns 20 to 38 are reversed as
  // well.
  EXPECT_EQ(run.h.AttrRows(22, 23, legend),
            (std::vector<std::string>{"." + std::string(60, 'r') + ".." + std::string(16, 'b') + ".",
                                      std::string(19, '.') + std::string(19, 'r') + std::string(42, '.')}))
      << ScreenDump(run.h);
}

// The page and the selection are checked apart, since a key may move one without the other. Two
// Ups from draw 100 select 98, while the page still starts at 84.
TEST(DrawEditorScreen, PagesHomeEndAndArrowsMoveTheSelection) {
  struct Move {
    const char* name;
    std::vector<unsigned char> keys;
    long firstShown;  // the draw on the first list row
    long selected;
  };
  // With 17 rows to a page, the last page of 100 draws starts at 100 - 16 = 84. PgUp moves page
  // and selection by 17, to 67 and 83. After Home and PgDn the page starts at 18 with 18 selected,
  // so one more Up has to scroll and puts 17 on the top row. Up on the first draw and Down on the
  // last change nothing.
  const Move moves[] = {
      {"Start", {}, 84, 100},
      {"Home", {scan::kHome}, 1, 1},
      {"PgUp", {scan::kPgUp}, 67, 83},
      {"PgUpPgDn", {scan::kPgUp, scan::kPgDn}, 84, 100},
      {"UpUp", {scan::kUp, scan::kUp}, 84, 98},
      {"HomeUpDown", {scan::kHome, scan::kUp, scan::kDown, scan::kDown}, 1, 3},
      {"HomeDownEnd", {scan::kHome, scan::kDown, scan::kEnd}, 84, 100},
      {"EndDown", {scan::kEnd, scan::kDown}, 84, 100},
      {"UpPastThePageTop", {scan::kHome, scan::kPgDn, scan::kUp}, 17, 17},
      {"DownPastThePageEnd", {scan::kHome, scan::kDown, scan::kDown, scan::kDown}, 1, 4},
  };
  for (const Move& move : moves) {
    // A new fixture for each case starts the selection at the latest draw again, so no move
    // depends on the one before it.
    DrawEditorFixture run(100);
    for (const unsigned char key : move.keys) run.Extended(key);
    run.Run();
    EXPECT_EQ(DrawOnRow(run.h.TextRows(kListTop, kListTop).front()), move.firstShown) << move.name << ScreenDump(run.h);
    EXPECT_EQ(SelectedDraw(run.h), move.selected) << move.name;
  }
}

TEST(DrawEditorScreen, JumpsToTheDrawOfADateOrTheNextOne) {
  struct Jump {
    const char* typed;
    long selected;
    const char* message;
  };
  // The cases cover an exact date, a date between two draws, one after the latest and one before
  // the first. They also vary the typing: with or without leading zeros, two or four digits for
  // the year, slashes or dashes. The messages write the date as mm/dd/yy however it was typed, so
  // "1-1-90" comes back as 01/01/90.
  const Jump jumps[] = {
      {"3/7/26", 18, ""},
      {"03/08/2026", 19, " No draw of 03/08/26: the next one after it is shown"},
      {"1/1/27", 100, " No draw of 01/01/27 or later: the latest is shown"},
      {"1-1-90", 1, " No draw of 01/01/90: the next one after it is shown"},
  };
  for (const Jump& jump : jumps) {
    DrawEditorFixture run(TwiceWeekly(100));
    run.Keys("j");
    run.Keys(jump.typed);
    run.Enter();
    run.Run();
    EXPECT_EQ(SelectedDraw(run.h), jump.selected) << jump.typed << ScreenDump(run.h);
    EXPECT_EQ(run.Message(), jump.message) << jump.typed;
  }
}

// A date that is not in the calendar leaves the entry open with the typed text in it, so it can be
// corrected instead of typed again. The message repeats the text as typed, without the leading
// zeros that a valid date gets.
TEST(DrawEditorScreen, AJumpToNoDateSaysSoAndKeepsTheField) {
  DrawEditorFixture run(10);
  run.Keys("j2/30/26");
  run.Enter();
  run.Run();
  EXPECT_EQ(run.EntryLine(), " Jump to the draw of                               Date  2/30/26");
  EXPECT_EQ(run.Message(), " There is no 2/30/26 in the calendar: type it as m/d/yy, for example 3/20/16");
  EXPECT_EQ(run.ErrorTunes(), 1);
}

TEST(DrawEditorScreen, HelpSaysHowToTypeADrawAndAnyKeyGoesBack) {
  DrawEditorFixture help(20);
  help.Keys("?");
  help.Run();
  EXPECT_EQ(help.h.TextRows(4, 7),
            (Rows{"                                                          └─────────────┘",
                  " ╔═════════════════════════════ DRAW EDITOR HELP ═════════════════════════════╗",
                  " ║                                                                            ║",
                  " ║         A new draw: press Ins, A or its first digit, then type the         ║"}))
      << ScreenDump(help.h);
  // The x only closes the help. Comparing all 25 rows with a run that never opened it shows that
  // the key did nothing else and that the help left no trace.
  DrawEditorFixture back(20);
  back.Keys("?x");
  back.Run();
  DrawEditorFixture plain(20);
  plain.Run();
  EXPECT_EQ(back.h.TextRows(1, 25), plain.h.TextRows(1, 25));
}

TEST(DrawEditorScreen, AHeaderOutOfRangeIsSaidAndReadAsFarAsItFits) {
  DrawEditorFixture run(3);
  std::string file = run.FileBytes();
  // Bytes 7 to 9 of the header hold the highest number. Replacing three characters with three
  // keeps every later byte in its place. The 150 is then read as 99, and the three draws are still
  // counted.
  file.replace(7, 3, "150");
  run.WriteDrawFile(file);
  run.Run();
  EXPECT_EQ(run.h.TextRows(2, 2).front(), "│LOTTO│      3 draws of 6 numbers from 1 to 99            ┌─────────────┐");
  EXPECT_EQ(run.Message(), " Draw size or highest number out of range in the file: read as far as it fits");
}

// The name in `started` is the program the editor hands over to. The row checked below belongs to
// the box painted before that start.
TEST(DrawEditorScreen, EscGoesBackToTheMainMenuThroughTheReloadScreen) {
  DrawEditorFixture run(3);
  run.Esc();
  EXPECT_EQ(run.Run().started, "ZEVMNU2");
  EXPECT_EQ(run.h.TextRows(11, 11).front(), "                  ║      Reloading the Main Menu . . .       ║ │              │") << ScreenDump(run.h);
}

// The last settings field is the marker. With CLOSED in it the program prints one line and ends
// with status 0, without opening the editor.
TEST(DrawEditorScreen, AClosedSuiteSaysHowToRunIt) {
  DrawEditorFixture run(3);
  run.h.dir.Write("AN-4.DAT", "\"C:\",\"LOTTO.ZEV\",\" 49\",\" 6\",\"\\\",\" 1\",\"LOTTO\",\" 1\",\" 1\",\" 0\",\"\",\"CLOSED\"\r\n");
  EXPECT_EQ(run.Run().exitStatus, 0);
  EXPECT_EQ(run.h.TextRows(1, 1).front(), "          Type ZEV to run Numora");
}

// The second and seventh fields, the file name and the display name, are empty. The A key, which
// otherwise opens an entry, leaves the message standing, and two error tunes are counted by the
// end of the run.
TEST(DrawEditorScreen, WithoutALotteryItSaysNoneIsSelectedAndChangesNothing) {
  DrawEditorFixture run(3);
  run.h.dir.Write("AN-4.DAT", "\"C:\",\"\",\" 49\",\" 6\",\"\\\",\" 1\",\"\",\" 1\",\" 1\",\" 0\",\"\",\"OPEN\"\r\n");
  run.Keys("a");
  run.Run();
  // The 50 counts bytes, not columns: each of the two frame characters takes three bytes in UTF-8,
  // so 6 + 7 for the name + 37 for the rest makes 50. A different name or count needs a new
  // length.
  EXPECT_EQ(run.h.TextRows(1, 2).back().substr(0, 50), "│No File│    0 draws of 6 numbers from 1 to 49") << ScreenDump(run.h);
  EXPECT_EQ(run.Message(), " No lottery file is selected: choose one with 1, 1, 1 in the main menu");
  EXPECT_EQ(run.ErrorTunes(), 2);
}

}  // namespace
}  // namespace numora::editor2_test
