#include "platform/renderer.h"

#include <gtest/gtest.h>

#include <string>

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
  EXPECT_EQ(Render(), "\x1B[1;1H╔►");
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
  EXPECT_EQ(Escaped(Render()), "\\x1B[10;10HZ\\x1B[2;1H");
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

TEST_F(RendererTest, EnablingBlinkRedrawsEveryCell) {
  Render();
  video.blinkEnabled = true;
  EXPECT_GT(Render().size(), static_cast<std::size_t>(kRows * kColumns));
}

TEST_F(RendererTest, SwitchingBlinkForgetsWhatTheLastColourMeant) {
  // Sent with blinking off, 0x87 left a bright grey background on the terminal; with blinking
  // on the same byte reads as grey on black, blinking, and must not be taken as the state.
  Render();
  video.Put(25, 80, 'X', 0x87);
  EXPECT_EQ(Escaped(Render()), "\\x1B[25;80H\\x1B[100mX");
  video.blinkEnabled = true;
  EXPECT_EQ(Escaped(Render().substr(0, 16)), "\\x1B[1;1H\\x1B[0;37;40m");
}

}  // namespace
}  // namespace numora
