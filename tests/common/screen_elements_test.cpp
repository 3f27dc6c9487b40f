/*
 * Checks the boxes, setting lines and emblem that screens share, by drawing them on a harness
 * screen and reading characters and attributes back. Rows and columns count from 1, and attributes
 * are compared as raw bytes, with the background in the high half. The last argument of the
 * drawing calls switches between colour and monochrome pairs.
 */
#include "common/screen_elements.h"
#include "common/setting_lines.h"

#include <gtest/gtest.h>

#include "tests/harness/harness.h"

namespace numora {
namespace {

using testing::Harness;
using testing::ScreenDump;

class FurnitureTest : public ::testing::Test {
 protected:
  Harness h;
  Console console{h.context};
};

TEST_F(FurnitureTest, EmptyLotteryNameBecomesNoFileInABoxEndingAtColumnNine) {
  // Empty, blank and NUL-filled names all count as no name. The call changes the caller's string,
  // so the shown text and the kept name agree. Seven letters fill columns 2 to 8, which puts the
  // corner in column 9.
  for (std::string name : {std::string(""), std::string("   "), std::string(8, '\0')}) {
    DrawCurrentFileBox(console, name, true);
    EXPECT_EQ(name, "No File");
    EXPECT_EQ(h.Text(2, 2, 7), "No File") << ScreenDump(h);
    EXPECT_EQ(h.Char(1, 9), 0xBF) << ScreenDump(h);  // ┐
    EXPECT_EQ(h.Char(3, 1), 0xC0);
    EXPECT_EQ(h.Attr(2, 2), 0x71);  // blue on light grey
    EXPECT_EQ(h.Attr(1, 1), 0x7F);  // frame bright white on light grey
  }
}

TEST_F(FurnitureTest, LotteryNameIsShownAndKeptInUpperCase) {
  std::string name = "pick 6";
  DrawCurrentFileBox(console, name, false);
  EXPECT_EQ(name, "PICK 6");
  EXPECT_EQ(h.Text(2, 2, 6), "PICK 6");
  EXPECT_EQ(h.Attr(2, 2), 0x70);  // colour off: black on light grey
  EXPECT_EQ(h.Attr(1, 1), 0x70);
}

// The left edge stays in column 59 and the right one follows the text: 14 characters fill columns
// 60 to 73, so the corner stands in column 74.
TEST_F(FurnitureTest, TitleBoxGrowsWithItsTitle) {
  DrawTitleBox(console, " RANDOM DRAWS ", true);
  EXPECT_EQ(h.Char(2, 59), 0xDA) << ScreenDump(h);
  EXPECT_EQ(h.Char(4, 74), 0xD9);
  EXPECT_EQ(h.Text(3, 60, 14), " RANDOM DRAWS ");
  EXPECT_EQ(h.Attr(3, 60), 0x17);
  DrawTitleBox(console, " X ", false);
  EXPECT_EQ(h.Attr(3, 60), 0x70);
}

// The state has its own colours from column 23 on, the blank before ON or OFF, while the label
// starts in column 10.
TEST_F(FurnitureTest, SettingLinesShowOnAndOffInTheirColours) {
  ShowHelpIndicator(console, SettingOn(" 1"), true);
  ShowSoundIndicator(console, SettingOn(" 0"), true);
  ShowColourIndicator(console, false);
  EXPECT_EQ(h.Text(10, 10, 18), "  Help Menus  ON  ") << ScreenDump(h);
  EXPECT_EQ(h.Attr(10, 10), 0x17);
  EXPECT_EQ(h.Attr(10, 23), 0x21);  // blue on green
  EXPECT_EQ(h.Text(12, 10, 18), "    Sound is  OFF ");
  EXPECT_EQ(h.Attr(12, 23), 0x1F);  // bright white on blue
  EXPECT_EQ(h.Text(14, 10, 18), "    Color is  OFF ");
  EXPECT_EQ(h.Attr(14, 10), 0x07);  // the colour line's OFF is always in the monochrome pairs
  EXPECT_EQ(h.Attr(14, 23), 0x70);
  EXPECT_FALSE(h.display.Video().cursor.visible);
}

// One zero is enough to drop both coordinates: with row 0 the given column 5 is ignored and the
// emblem lands at row 4, column 64.
TEST_F(FurnitureTest, EmblemGoesToItsDefaultPlaceWhenRowOrColumnIsZero) {
  DrawEmblem(console, 0, 5, true);
  EXPECT_EQ(h.Char(4, 64), 0xDA) << ScreenDump(h);
  EXPECT_EQ(h.Text(5, 65, 5), "\xDB\xC4\xDB|\x08");
  EXPECT_EQ(h.Attr(5, 65), 0x74);
  EXPECT_EQ(h.Attr(5, 68), 0x7F);
  EXPECT_EQ(h.Text(6, 68, 2), "\xD9\xC0");
  EXPECT_EQ(h.Attr(6, 69), 0x7F);
  DrawEmblem(console, 10, 10, false);
  EXPECT_EQ(h.Attr(11, 11), 0x07);
}

}  // namespace
}  // namespace numora
