#include "platform/renderer.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "tests/harness/terminal_model.h"

namespace numora {
namespace {

std::string Escaped(const std::string& bytes) {
  std::string out;
  for (unsigned char c : bytes) out += c == 0x1B ? std::string("\\x1B") : std::string(1, static_cast<char>(c));
  return out;
}

class RendererTest : public ::testing::Test {
 protected:
  RendererTest() {
    video.Clear();
    video.cursor.visible = false;
  }
  std::string Render() {
    std::string out;
    RenderDifference(video, shown, options, out);
    return out;
  }
  VideoMemory video;
  ShownScreen shown;
  RenderOptions options;
};

TEST_F(RendererTest, UnchangedScreenSendsNothing) {
  Render();
  EXPECT_EQ(Render(), "");
}

TEST_F(RendererTest, OneChangedCellSendsOneMoveOneSgrOneCharacter) {
  Render();
  video.Put(12, 40, 'X', 0x1E);  // yellow on blue
  EXPECT_EQ(Escaped(Render()), "\\x1B[12;40H\\x1B[93;44mX");
}

TEST_F(RendererTest, NeighbouringCellsShareOneMoveAndSgrOnlyWhereTheColourChanges) {
  Render();
  video.Put(3, 10, 'A', 0x4F);
  video.Put(3, 11, 'B', 0x4F);
  video.Put(3, 12, 'C', 0x4E);
  EXPECT_EQ(Escaped(Render()), "\\x1B[3;10H\\x1B[97;41mAB\\x1B[93mC");
}

TEST_F(RendererTest, PcColourOrderMapsToAnsiOrder) {
  struct Case {
    int from, to;
    bool blink;
    const char* params;
  } cases[] = {
      {-1, 0x07, false, "0;37;40"},  // light grey on black
      {0x07, 0x17, false, "44"},     // blue background: PC 1 is ANSI 4
      {0x07, 0x04, false, "31"},     // PC 4 red is ANSI 1
      {0x07, 0x06, false, "33"},     // brown
      {0x07, 0x03, false, "36"},     // cyan
      {0x07, 0x0C, false, "91"},     // light red
      {0x07, 0x87, true, "5"},       // bit 7 blinks once blinking is on
      {0x87, 0x07, true, "25"},
      {0x07, 0x87, false, "100"},    // otherwise it is a bright background
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SgrChange(c.from, c.to, c.blink, options), c.params) << c.from << " -> " << c.to;
  }
}

TEST_F(RendererTest, TrueColourSendsTheExactPcPalette) {
  options.trueColour = true;
  EXPECT_EQ(SgrChange(0x07, 0x6E, false, options), "38;2;255;255;85;48;2;170;85;0");
}

TEST_F(RendererTest, CodePageCharactersGoOutAsUtf8) {
  Render();
  video.Put(1, 1, 0xC9, 0x07);
  video.Put(1, 2, 0x10, 0x07);
  EXPECT_EQ(Render(), "\x1B[H╔►");
}

TEST_F(RendererTest, CursorIsPlacedShownAndShapedOnlyWhenItChanges) {
  Render();
  // The PC's text cursor always blinks: blinking underline (3) and blinking block (1).
  video.cursor = CursorState{5, 7, true, 6, 7};
  EXPECT_EQ(Escaped(Render()), "\\x1B[5;7H\\x1B[3 q\\x1B[?25h");
  EXPECT_EQ(Render(), "");
  video.cursor.startLine = 0;  // a block
  EXPECT_EQ(Escaped(Render()), "\\x1B[1 q");
  video.cursor.visible = false;
  EXPECT_EQ(Escaped(Render()), "\\x1B[?25l");
}

TEST_F(RendererTest, AfterWritingCellsTheCursorGoesBackToTheProgramsCursor) {
  video.cursor = CursorState{2, 1, true, 6, 7};
  Render();
  video.Put(10, 10, 'Z', 0x07);
  EXPECT_EQ(Escaped(Render()), "\\x1B[10;10HZ\\x1B[2H");
}

TEST_F(RendererTest, FullColourfulScreenCostsAboutThreeBytesACell) {
  for (int row = 1; row <= kRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      const auto attribute = static_cast<std::uint8_t>(((row % 8) << 4) | ((column / 10) % 16));
      video.Put(row, column, static_cast<std::uint8_t>('A' + (row + column) % 26), attribute);
    }
  }
  const std::string out = Render();
  EXPECT_LE(out.size(), 3u * kRows * kColumns);
}

TEST_F(RendererTest, EnablingBlinkRepaintsFromAClearedScreen) {
  video.Put(7, 7, 'B', 0x9E);
  testing::TerminalModel terminal;
  terminal.Feed(Render());
  video.blinkEnabled = true;
  const std::string out = Render();
  EXPECT_NE(out.find("\x1B[2J"), std::string::npos) << Escaped(out);
  terminal.Feed(out);
  EXPECT_EQ(terminal.DifferencesFrom(video, true), "");
}

TEST_F(RendererTest, SwitchingBlinkForgetsWhatTheLastColourMeant) {
  // Sent with blinking off, 0x87 left a bright grey background on the terminal; with blinking
  // on the same byte reads as grey on black, blinking, and must not be taken as the state.
  Render();
  video.Put(25, 80, 'X', 0x87);
  EXPECT_EQ(Escaped(Render()), "\\x1B[25;80H\\x1B[100mX");
  video.blinkEnabled = true;
  EXPECT_EQ(Escaped(Render().substr(0, 14)), "\\x1B[0;37;40m\\x1B[2J");
}

// A blank screen after an unknown terminal: one clear in the blanks' colour, nothing more.
TEST_F(RendererTest, BlankScreenIsOneClearInItsBackground) {
  for (int row = 1; row <= kRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) video.Put(row, column, ' ', 0x1F);
  }
  EXPECT_EQ(Escaped(Render()), "\\x1B[0;97;44m\\x1B[2J\\x1B[?25l");
}

TEST_F(RendererTest, BlankRunsAreErasedInTheirBackgroundAndCharactersRepeated) {
  Render();
  for (int column = 10; column <= 40; ++column) video.Put(5, column, ' ', 0x1E);
  for (int column = 30; column <= kColumns; ++column) video.Put(6, column, ' ', 0x40);
  for (int column = 1; column <= 12; ++column) video.Put(7, column, '-', 0x07);
  for (int column = 1; column <= 12; ++column) video.Put(8, column, 0xCD, 0x07);  // ═ is three bytes
  options.repeat = true;
  // Erase 31 characters, erase to the end of the line, a dash and 11 more, the double lines
  // written out (multi-byte characters are not repeated).
  EXPECT_EQ(Escaped(Render()), "\\x1B[5;10H\\x1B[44m\\x1B[31X\\x1B[6;30H\\x1B[41m\\x1B[K\r\n\\x1B[40m-\\x1B[11b\r\n"
                               "════════════");
}

TEST_F(RendererTest, NearbyChangesInARowAreReachedByTheCheapestMove) {
  Render();
  video.Put(3, 10, 'A', 0x07);
  video.Put(3, 12, 'B', 0x07);  // one unchanged blank between: rewritten, one byte
  video.Put(3, 30, 'C', 0x07);  // far: cursor forward
  video.Put(4, 1, 'D', 0x07);   // next row: carriage return and line feed
  EXPECT_EQ(Escaped(Render()), "\\x1B[3;10HA B\\x1B[17CC\r\nD");
}

// Erasing to the end of the line or the whole screen in a window wider or taller than the
// screen would colour the window beyond it.
TEST_F(RendererTest, InALargerWindowNothingIsErasedBeyondTheScreen) {
  shown.windowColumns = 100;
  shown.windowRows = 30;
  for (int column = 40; column <= kColumns; ++column) video.Put(2, column, ' ', 0x30);
  testing::TerminalModel terminal(100, 30);
  const std::string out = Render();
  terminal.Feed(out);
  EXPECT_EQ(terminal.DifferencesFrom(video, false), "");
  EXPECT_FALSE(terminal.DrawnOutsideTheScreen()) << Escaped(out);
}

// Random screens with boxes, text and blank runs, changed bit by bit: after every present the
// terminal shows the screen, whatever the options, the window and the blink setting.
TEST_F(RendererTest, TheTerminalShowsTheScreenAfterEveryPresent) {
  struct Case {
    const char* what;
    bool repeat, trueColour;
    int windowColumns, windowRows;
  } cases[] = {
      {"plain", false, false, 80, 25},
      {"repeat", true, false, 80, 25},
      {"true colour and repeat", true, true, 80, 25},
      {"larger window", true, false, 120, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::mt19937 random(7);
    const auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    video.Clear();
    video.cursor.visible = false;
    shown = ShownScreen{};
    shown.windowColumns = c.windowColumns;
    shown.windowRows = c.windowRows;
    options.repeat = c.repeat;
    options.trueColour = c.trueColour;
    testing::TerminalModel terminal(c.windowColumns, c.windowRows);
    for (int step = 0; step < 300; ++step) {
      const int edits = pick(0, 3) == 0 ? 40 : pick(0, 4);
      for (int edit = 0; edit < edits; ++edit) {
        const int row = pick(1, kRows);
        const int column = pick(1, kColumns);
        const int length = pick(1, kColumns - column + 1);
        const auto attribute = static_cast<std::uint8_t>(pick(0, 255));
        const int kind = pick(0, 3);
        const std::uint8_t characters[] = {' ', 0, 0xCD, static_cast<std::uint8_t>(pick(1, 255))};
        for (int k = 0; k < length; ++k) {
          const std::uint8_t character = kind == 3 ? static_cast<std::uint8_t>(pick(0, 255)) : characters[kind];
          video.Put(row, column + k, character, attribute);
        }
      }
      if (pick(0, 50) == 0) video.blinkEnabled = !video.blinkEnabled;
      if (pick(0, 10) == 0) video.cursor = CursorState{pick(1, kRows), pick(1, kColumns), pick(0, 1) == 1, 6, 7};
      terminal.Feed(Render());
      const std::string differences = terminal.DifferencesFrom(video, video.blinkEnabled);
      ASSERT_EQ(differences, "") << "after step " << step;
    }
    EXPECT_FALSE(terminal.DrawnOutsideTheScreen());
    EXPECT_EQ(Render(), "") << "an unchanged screen costs nothing";
  }
}

}  // namespace
}  // namespace numora
