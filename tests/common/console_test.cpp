/*
 * Draws through a Console and reads the result back from the harness's text-mode video memory as
 * characters, attributes and cursor position; the last test covers file searches instead.
 * GoogleTest builds a new fixture for each test, so nothing drawn carries over between tests.
 * Within a test, the cursor, text colour, colour mode, shadow and draw target stay as last set, so
 * the order of steps matters. Rows and columns count from 1, and a cleared cell reads as a blank
 * with attribute 0x07.
 */
#include "common/console.h"

#include <gtest/gtest.h>
#include <sys/time.h>

#include <ctime>
#include <string>
#include <vector>

#include "tests/harness/harness.h"

namespace numora {
namespace {

using Bytes = std::vector<std::uint8_t>;

class ConsoleTest : public ::testing::Test {
 protected:
  VideoMemory& video() { return h.display.Video(); }
  // Each cell's attribute of a row span, for compact comparisons.
  Bytes Attrs(int row, int column, int count) const {
    Bytes out;
    for (int i = 0; i < count; ++i) out.push_back(h.Attr(row, column + i));
    return out;
  }

  testing::Harness h;
  // Has to stay below h: members are built in declaration order, and this one is initialised from
  // h.context.
  Console console{h.context};
};

// A w x h image whose characters spell `text` row by row, all in one attribute.
ScreenImage Image(int top, int left, int width, int height, std::uint8_t attribute, char fill = '#') {
  ScreenImage image;
  image.top = static_cast<std::uint8_t>(top);
  image.left = static_cast<std::uint8_t>(left);
  image.width = static_cast<std::uint8_t>(width);
  image.height = static_cast<std::uint8_t>(height);
  // Characters and attributes are parallel arrays with one entry per cell, so a 5 x 4 image needs
  // 20 of each.
  image.characters.assign(static_cast<std::size_t>(width * height), static_cast<std::uint8_t>(fill));
  image.attributes.assign(static_cast<std::size_t>(width * height), attribute);
  return image;
}

TEST(ConsoleAttributes, MakeAttributeMonochromeAndColourRule) {
  // Foregrounds from 16 up mean blinking, which moves to bit 7: 30 on 1 is 16 + 14, giving 0x80 +
  // 0x10 + 0x0E = 0x9E.
  for (const auto& [fg, bg, attribute] :
       {std::tuple{18, 0, 0x82}, {15, 1, 0x1F}, {0, 7, 0x70}, {30, 1, 0x9E}, {16, 0, 0x80}, {7, 0, 0x07}}) {
    EXPECT_EQ(MakeAttribute(fg, bg), attribute) << fg << " on " << bg;
  }
  // The blink bit 0x80 and the bright bit 0x08 survive. Background 7 becomes black on white, any
  // other background here white on black: 0x9E gives 0x80 + 0x08 + 0x07 = 0x8F, and 0x7E gives
  // 0x70 + 0x08 = 0x78.
  for (const auto& [colour, mono] : {std::pair{0x4E, 0x0F}, {0x70, 0x70}, {0xF4, 0xF0}, {0x1F, 0x0F},
                                     {0x9E, 0x8F}, {0x7E, 0x78}, {0x00, 0x07}}) {
    EXPECT_EQ(MonochromeAttribute(static_cast<std::uint8_t>(colour)), mono) << std::hex << colour;
  }
  const ColourPair yellowOnBlue{14, 1};
  EXPECT_EQ(ApplyColourRule(yellowOnBlue, kColourNormal, true), yellowOnBlue);
  EXPECT_EQ(ApplyColourRule(yellowOnBlue, kColourReverse, true), yellowOnBlue);
  EXPECT_EQ(ApplyColourRule(yellowOnBlue, kColourNormal, false), (ColourPair{7, 0}));
  EXPECT_EQ(ApplyColourRule(yellowOnBlue, kColourReverse, false), (ColourPair{0, 7}));
  // On a monochrome screen the rule replaces the whole pair, so the blink in foreground 30 is lost
  // and plain 0x70 remains.
  EXPECT_EQ(RuleAttribute({30, 1}, kColourNormal, true), 0x9E);
  EXPECT_EQ(RuleAttribute({30, 1}, kColourReverse, false), 0x70);
}

TEST_F(ConsoleTest, ErrorTuneBlinkAndMachineSpeed) {
  PlayErrorTune(h.context);
  EXPECT_EQ(h.speaker.tunes, (std::vector<std::string>{"MS O4 L64 E P64  E"}));
  console.EnableBlink();
  EXPECT_TRUE(video().blinkEnabled);
  const MachineInfo info = console.MachineSpeed();
  EXPECT_EQ(info.delay, 1000);
  EXPECT_EQ(info.videoSegment, 0xB800);
  EXPECT_EQ(info.retracePort, 0);
}

TEST_F(ConsoleTest, PrintAtWritesLinearlyOnPagesZeroToThreeOnly) {
  // Three letters fit in columns 78 to 80; the other two land in row 4, and the third cell there
  // keeps 0x07.
  console.PrintAt("Hello", 0, 3, 78, 0x1E);
  EXPECT_EQ(h.Text(3, 78, 3), "Hel");
  EXPECT_EQ(h.Text(4, 1, 2), "lo");  // video memory runs on into the next row
  EXPECT_EQ(Attrs(4, 1, 3), (Bytes{0x1E, 0x1E, 0x07}));

  console.PrintAt("ABCD", 0, 25, 79, 0x70);  // clipped at the page's last cell
  EXPECT_EQ(h.Text(25, 79, 2), "AB");
  // This index is the first byte after the page's visible cells, which the cut-off "CD" must not
  // reach.
  EXPECT_EQ(video().Page(0)[kScreenBytes], ' ');

  console.PrintAt("p3", 3, 1, 1, 0x4F);
  EXPECT_EQ(video().Char(1, 1, 3), 'p');
  EXPECT_EQ(video().Attr(1, 2, 3), 0x4F);

  OffScreenPage offScreen;
  console.SetDrawTarget(&offScreen);  // PrintAt ignores the draw target
  // Taken after the draw target is set, so the comparison covers just the three calls that must do
  // nothing: page 4, page -1 and an empty string.
  const std::string before = h.Dump();
  console.PrintAt("x", 4, 1, 1, 0x4F);
  console.PrintAt("x", -1, 1, 1, 0x4F);
  console.PrintAt("", 0, 1, 1, 0x4F);
  EXPECT_EQ(h.Dump(), before);
  EXPECT_EQ(h.Attr(1, 1), 0x07);
  console.PrintAt("on", 0, 1, 1, 0x4F);
  EXPECT_EQ(h.Text(1, 1, 2), "on");
  // A new OffScreenPage holds character 0, not a blank, so 0 here means nothing was drawn on it.
  EXPECT_EQ(offScreen.Char(1, 1), 0);
}

TEST_F(ConsoleTest, DrawBoxFramesInEveryTypeWithCornersInEitherOrder) {
  struct Case {
    int type;
    const char* top;
    const char* middle;
    const char* bottom;
  };
  // These are code page 437 line characters: single, double, double across with single down, and
  // single across with double down. Another type value serves as the frame character itself, as
  // '*' does.
  const Case cases[] = {
      {1, "\xDA\xC4\xC4\xBF", "\xB3  \xB3", "\xC0\xC4\xC4\xD9"},
      {2, "\xC9\xCD\xCD\xBB", "\xBA  \xBA", "\xC8\xCD\xCD\xBC"},
      {3, "\xD5\xCD\xCD\xB8", "\xB3  \xB3", "\xD4\xCD\xCD\xBE"},
      {4, "\xD6\xC4\xC4\xB7", "\xBA  \xBA", "\xD3\xC4\xC4\xBD"},
      {'*', "****", "*  *", "****"},
  };
  for (const Case& c : cases) {
    video().Clear();
    console.DrawBox(0x1F, c.type, 0x4E, 0, 2, 10, 4, 13);
    EXPECT_EQ(h.Text(2, 10, 4), c.top) << c.type;
    EXPECT_EQ(h.Text(3, 10, 4), c.middle) << c.type;
    EXPECT_EQ(h.Text(4, 10, 4), c.bottom) << c.type;
    // One cell beyond each side is included: outside stays 0x07, the frame takes the third
    // argument and the inside the first.
    EXPECT_EQ(Attrs(3, 9, 6), (Bytes{0x07, 0x4E, 0x1F, 0x1F, 0x4E, 0x07})) << c.type;
    EXPECT_EQ(h.Text(5, 10, 4), "    ") << c.type;
  }
  // Holds the picture of the last case, the '*' box, which the call with swapped corners below
  // must reproduce; reordering the cases would break this.
  const std::string forward = h.Dump();
  video().Clear();
  console.DrawBox(0x1F, '*', 0x4E, 0, 4, 13, 2, 10);
  EXPECT_EQ(h.Dump(), forward);

  // Box type 0 frames with character 0, so the box clears its rectangle; off-screen parts
  // and page 4 are left alone.
  console.DrawBox(0x00, 0, 0x00, 0, 24, 78, 30, 90);
  // The right edge at column 90 and the bottom at row 30 are off screen. Column 78 is therefore
  // frame, with character 0, while row 25, column 80 is inside the box and gets a blank.
  EXPECT_EQ(h.Char(24, 78), 0);
  EXPECT_EQ(h.Char(25, 78), 0);
  EXPECT_EQ(h.Char(25, 80), ' ');
  EXPECT_EQ(h.Attr(25, 80), 0x00);
  EXPECT_EQ(h.Char(23, 78), ' ');
  const std::string before = h.Dump();
  console.DrawBox(0x1F, 1, 0x4E, 4, 1, 1, 5, 5);
  EXPECT_EQ(h.Dump(), before);
}

TEST_F(ConsoleTest, FillToRowAndReadScreenText) {
  console.Locate(3, 70);
  // Fills from the cursor to the end of the given row: columns 70 to 80 of row 3 are 11 cells,
  // followed by all of row 4.
  console.FillToRow(4, 0x1F, '*');
  EXPECT_EQ(h.Text(3, 69, 12), " ***********");
  EXPECT_EQ(h.Text(4, 1, 80), std::string(80, '*'));
  EXPECT_EQ(h.Char(5, 1), ' ');
  EXPECT_EQ(h.Attr(4, 80), 0x1F);
  console.FillToRow(2, 0x1F, '#');  // a row above the cursor: nothing
  EXPECT_EQ(h.Char(3, 70), '*');
  console.Locate(25, 1);
  // A row past the screen stops at the last cell instead of running on.
  console.FillToRow(99, 0x00, ' ');
  EXPECT_EQ(h.Attr(25, 80), 0x00);

  console.PrintAt("12345", 0, 7, 78, 0x07);
  std::string text = "abcd";
  console.ReadScreenText(text, 0, 7, 78, 3);
  EXPECT_EQ(text, "123d");
  // Overwrites the string in place without growing it: of nine cells asked for, four are read, the
  // last from row 8, column 1.
  console.ReadScreenText(text, 0, 7, 78, 9);  // never more than the text's length, across the row end
  EXPECT_EQ(text, "1234");
  text = "abcd";
  // A count of 0 or a page above 3 leaves the string as it was.
  console.ReadScreenText(text, 0, 7, 78, 0);
  console.ReadScreenText(text, 4, 7, 78, 2);
  EXPECT_EQ(text, "abcd");
  console.PrintAt("Z", 0, 25, 80, 0x07);
  console.ReadScreenText(text, 0, 25, 80, 4);  // the last cell, nothing beyond
  EXPECT_EQ(text, "Zbcd");
}

TEST_F(ConsoleTest, PrintAtTheCursorInTheCurrentColour) {
  console.SetTextColour(14, 1);
  console.Locate(2, 79);
  console.Print("abc");
  EXPECT_EQ(h.Text(2, 79, 2), "ab");
  EXPECT_EQ(h.Char(3, 1), 'c');
  EXPECT_EQ(h.Attr(3, 1), 0x1E);
  EXPECT_EQ(video().cursor.row, 3);
  EXPECT_EQ(video().cursor.column, 2);

  console.Locate(25, 1);
  console.PrintAt("top", 0, 1, 1, 0x07);
  console.PrintAt("second", 0, 2, 1, 0x07);
  // Scrolling drops "top" and moves "second" to row 1. The new bottom row takes the current text
  // colour, 14 on 1, which is the 0x1E checked below.
  console.PrintLine("last");  // at the bottom the screen scrolls up one row
  EXPECT_EQ(h.Text(1, 1, 6), "second");
  EXPECT_EQ(h.Text(24, 1, 4), "last");
  EXPECT_EQ(h.TrimmedRow(25), "");
  EXPECT_EQ(h.Attr(25, 1), 0x1E);
  EXPECT_EQ(video().cursor.row, 25);
  EXPECT_EQ(video().cursor.column, 1);

  // Out-of-range positions are pulled to the nearest edge, row 0 to 1 and column 99 to 80.
  console.Locate(0, 99);
  EXPECT_EQ(video().cursor.row, 1);
  EXPECT_EQ(video().cursor.column, 80);
  console.SetCursorVisible(false);
  console.SetCursorShape(0, 7);
  EXPECT_FALSE(video().cursor.visible);
  EXPECT_EQ(video().cursor.startLine, 0);
}

TEST_F(ConsoleTest, DrawImageAppliesPaletteThenMonochrome) {
  ScreenImage image = Image(5, 10, 3, 1, 0x02);
  image.attributes = {0x02, 0x00, 0x30};
  image.hasPalette = true;
  // The palette is indexed by attribute value minus 1.
  image.palette[1] = 0x4E;  // attribute value 2
  // A row or column of 0 means the image's own position, so this draws at 5, 10; the later calls
  // override the row alone, then both.
  console.DrawImage(image, 0, 0);
  EXPECT_EQ(Attrs(5, 10, 3), (Bytes{0x4E, 0x00, 0x30}));  // values 0 and above 20 stay

  console.SetMonochrome();
  console.DrawImage(image, 6, 0);
  // The first cell goes from 0x02 to 0x4E by palette, then to 0x0F. Converting to monochrome first
  // would make it 0x07 and miss palette entry 1.
  EXPECT_EQ(Attrs(6, 10, 3), (Bytes{0x0F, 0x07, 0x07}));
  console.SetColour();
  console.DrawImage(image, 7, 1);
  EXPECT_EQ(Attrs(7, 1, 3), (Bytes{0x4E, 0x00, 0x30}));
}

TEST_F(ConsoleTest, DrawImageClipsToThePageAndHonoursTheDrawTarget) {
  // The first image row puts two cells in row 24 and three at the start of row 25. The second
  // starts at row 25, column 79, and loses three cells; the last two rows are dropped entirely.
  console.DrawImage(Image(1, 1, 5, 4, 0x1F, 'w'), 24, 79);  // too wide and too low
  EXPECT_EQ(h.Text(24, 79, 2), "ww");
  EXPECT_EQ(h.Text(25, 1, 3), "www");  // the rest of a row runs on like video memory
  EXPECT_EQ(h.Text(25, 79, 2), "ww");
  EXPECT_EQ(video().Page(0)[kScreenBytes], ' ');  // nothing past the last cell

  OffScreenPage page;
  console.SetDrawTarget(&page);
  const std::string before = h.Dump();
  console.SetShadow(0, 0x08);
  console.DrawImage(Image(3, 4, 2, 2, 0x1F), 0, 0);
  EXPECT_EQ(h.Dump(), before);
  EXPECT_EQ(page.Char(3, 4), '#');
  // The image covers rows 3 and 4, columns 4 and 5, so its shadow begins one row down, at column
  // 6. Shadow character 0 changes the attribute and leaves the character.
  EXPECT_EQ(page.Attr(4, 6), 0x08);  // shadow on the page too
  EXPECT_EQ(page.Char(4, 6), 0);
  // A null target sends drawing back to video memory.
  console.SetDrawTarget(nullptr);
  console.DrawImage(Image(3, 4, 2, 2, 0x1F), 0, 0);
  EXPECT_EQ(h.Char(3, 4), '#');
}

TEST_F(ConsoleTest, DropShadowFollowsItsLimits) {
  struct Case {
    int top, left, width, height;
    bool shadowed;
  };
  // The shadow needs a free row below and two free columns on the right, so the last image row may
  // be 24 at most and the last column 78.
  const Case cases[] = {
      {2, 10, 5, 3, true},    {22, 10, 5, 3, true},   // bottom row 24
      {23, 10, 5, 3, false},  // bottom row 25
      {2, 74, 5, 3, true},    // ends in column 78
      {2, 75, 5, 3, false},   // ends in column 79
      {2, 76, 5, 3, false},   // ends in column 80
  };
  for (const Case& c : cases) {
    video().Clear();
    console.SetShadow(0, 0x08);
    console.DrawImage(Image(c.top, c.left, c.width, c.height, 0x1F), 0, 0);
    // Each image here is 5 x 3, so a full shadow comes to 2 * 2 + 5 = 9 cells.
    int shaded = 0;
    for (int row = 1; row <= kRows; ++row) {
      for (int column = 1; column <= kColumns; ++column) shaded += h.Attr(row, column) == 0x08;
    }
    // Two cells right of each row but the first, then w cells below from left + 2.
    EXPECT_EQ(shaded, c.shadowed ? 2 * (c.height - 1) + c.width : 0) << c.top << "," << c.left;
    if (c.shadowed) {
      const int bottom = c.top + c.height - 1, right = c.left + c.width - 1;
      EXPECT_EQ(Attrs(c.top, right + 1, 2), (Bytes{0x07, 0x07}));
      EXPECT_EQ(Attrs(c.top + 1, right + 1, 3), (Bytes{0x08, 0x08, 0x07}));
      // Two untouched cells, five shaded, one untouched: the list is written out for width 5, so a
      // case of another width would need its own.
      EXPECT_EQ(Attrs(bottom + 1, c.left, c.width + 3), (Bytes{0x07, 0x07, 0x08, 0x08, 0x08, 0x08, 0x08, 0x07}));
    }
  }

  video().Clear();
  console.PrintAt("under", 0, 5, 1, 0x07);
  console.SetShadow(0xB0, 0x70);  // a shadow character replaces the characters too
  // The width also sets how far the lower shadow is shifted: with 1 it starts at left + 1,
  // covering columns 2 to 4 and leaving the "u" and "r" of "under".
  console.shadow.width = 1;
  console.DrawImage(Image(2, 1, 3, 3, 0x1F), 0, 0);
  EXPECT_EQ(h.Text(5, 1, 5), "u\xB0\xB0\xB0r");
  EXPECT_EQ(h.Text(3, 4, 2), "\xB0 ");
  console.ShadowOff();
  video().Clear();
  console.DrawImage(Image(2, 1, 3, 3, 0x1F), 0, 0);
  EXPECT_EQ(h.Attr(5, 2), 0x07);
}

// A file with a given local modification time, for the directory search.
void TouchAt(const std::filesystem::path& path, int year, int month, int day, int hour, int minute, int second) {
  // tm counts years from 1900 and months from 0; tm_isdst of -1 lets mktime work out whether
  // daylight saving applies.
  std::tm local{};
  local.tm_year = year - 1900;
  local.tm_mon = month - 1;
  local.tm_mday = day;
  local.tm_hour = hour;
  local.tm_min = minute;
  local.tm_sec = second;
  local.tm_isdst = -1;
  const timeval times[2] = {{std::mktime(&local), 0}, {std::mktime(&local), 0}};
  // A failed ASSERT leaves only this helper; the calling test carries on.
  ASSERT_EQ(::utimes(path.c_str(), times), 0);
}

TEST_F(ConsoleTest, FindFileGivesNameAttributeSizeTimeAndDate) {
  h.dir.Write("PICK6.ZEV", std::string(117, 'x'));
  TouchAt(h.dir.path() / "PICK6.ZEV", 2026, 3, 7, 9, 5, 42);
  int attribute = 0;
  std::string time = "  :  :  ", date = "xx-yy/zz";
  std::uint32_t size = 0;
  std::string name;
  // The last argument is the step: 1 starts a search, 2 continues it, and 3 is refused with -1.
  // The pattern is in lower case and ends in a NUL, yet still matches PICK6.ZEV.
  ASSERT_EQ(console.FindFile(attribute, time, date, size, std::string("*.zev\0", 6), name, 1), 0);
  // Names are padded with NULs to 13 bytes, room for an 8.3 name of 12 characters and a
  // terminator.
  EXPECT_EQ(name, std::string("PICK6.ZEV\0\0\0\0", 13));
  EXPECT_EQ(size, 117u);
  // The expected attribute comes from a direct search of the same file, so no fixed value is
  // assumed.
  EXPECT_EQ(attribute, h.files.Search("PICK6.ZEV").Next()->attribute);
  EXPECT_EQ(time, "09:05:42");
  EXPECT_EQ(date, "03-07/26");
  EXPECT_EQ(console.FindFile(attribute, time, date, size, "*.ZEV", name, 2), kNoMoreFiles);
  EXPECT_EQ(console.FindFile(attribute, time, date, size, "*.ZEV", name, 3), -1);
  EXPECT_EQ(console.FindFile(attribute, time, date, size, "*.NONE", name, 1), 0x112);

  h.dir.Write("ZEV-CARD.EXE", "");
  attribute = 0;
  EXPECT_EQ(console.FindFileName("ZEV-CARD.EXE", attribute, name, 1), 0);
  EXPECT_EQ(name.substr(0, 13), std::string("ZEV-CARD.EXE\0", 13));
  EXPECT_EQ(console.FindFileName("ZEV-CARD.EXE", attribute, name, 2), kNoMoreFiles);
  // FindFileName answers an unsupported step with 1, where FindFile gave -1 above.
  EXPECT_EQ(console.FindFileName("ZEV-CARD.EXE", attribute, name, 0), 1);
}

}  // namespace
}  // namespace numora
