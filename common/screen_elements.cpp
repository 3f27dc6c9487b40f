/*
 * Draws small fixed elements straight onto the console, with RuleAttribute or ApplyColourRule
 * choosing most colours from a colour pair and the colourOn flag. Later prints overwrite earlier
 * ones, so the order of calls within an element matters.
 */
#include "common/screen_elements.h"

#include "common/drawfile.h"
#include "common/number_text.h"
#include "platform/text_case.h"

namespace numora {

void DrawTitleBox(Console& console, std::string_view title, bool colourOn, int top) {
  const std::uint8_t attribute = RuleAttribute({7, 1}, kColourReverse, colourOn);
  // The right border follows the title: 10 characters fill columns 60 to 69 and the border stands
  // at 70.
  console.DrawBox(attribute, 1, attribute, 0, top, 59, top + 2, 60 + static_cast<int>(title.size()));
  console.PrintAt(title, 0, top + 1, 60, attribute);
}

std::string ShownLotteryName(std::string_view nameField) {
  const std::string name = DisplayName(nameField);
  // Compared before capitals are applied, so the no-file text keeps its own spelling.
  return name == kNoFileName ? name : UpperCase(name);
}

void DrawCurrentFileBox(Console& console, std::string& name, bool colourOn) {
  // Replaced first, because the box width below is measured from the shown text, not from the
  // field passed in.
  name = ShownLotteryName(name);
  const ColourPair current = ApplyColourRule({1, 7}, kColourNormal, colourOn);
  console.SetTextColour(current.foreground, current.background);
  const std::uint8_t frame = RuleAttribute({15, 7}, kColourReverse, colourOn);
  console.DrawBox(frame, 1, frame, 0, 1, 1, 3, 2 + static_cast<int>(name.size()));
  console.PrintAt(name, 0, 2, 2, RuleAttribute({1, 7}, kColourReverse, colourOn));
}

void ShowLoadingScreen(Console& console) {
  // Set before the screen is shown so that it applies to it; it is not reset here.
  console.SetShadow(0, static_cast<std::uint8_t>(MakeAttribute(8, 0)));
  console.ShowScreen(0, 0, "LOADFUNC");
}

void DrawEmblem(Console& console, int row, int column, bool colourOn) {
  // A 0 in either argument replaces both, so (0, 10) also lands at row 4, column 64.
  if (row == 0 || column == 0) row = 4, column = 64;
  const std::uint8_t frame = RuleAttribute({1, 7}, kColourNormal, colourOn);
  const std::uint8_t red = RuleAttribute({4, 7}, kColourNormal, colourOn);
  const std::uint8_t white = RuleAttribute({15, 7}, kColourNormal, colourOn);
  console.PrintAt("\xDA\xC4\xC4\xC4\xC4\xC4\xBF", 0, row, column, frame);
  console.PrintAt("\xB3     \xB3", 0, row + 1, column, frame);
  console.PrintAt("\xC0\xC4\xC4\xC4\xC4\xC4\xD9", 0, row + 2, column, frame);
  // From here on the pieces go over the finished frame, filling its blank middle and replacing two
  // cells of its bottom edge.
  console.PrintAt("\xDB\xC4\xDB", 0, row + 1, column + 1, red);
  console.PrintAt("|", 0, row + 1, column + 4, white);
  console.PrintAt("\x08", 0, row + 1, column + 5, red);
  console.PrintAt("\xD9", 0, row + 2, column + 4, frame);
  console.PrintAt("\xC0", 0, row + 2, column + 5, white);
}

void DrawReverseEmblem(Console& console, int row, int column, bool colourOn) {
  DrawEmblem(console, row, column, colourOn);
  if (colourOn) return;
  VideoMemory& video = console.ctx.video();
  for (int r = row; r < row + 3; ++r) {
    // Keeps each character and changes only its attribute, so the emblem must already be drawn;
    // cells off the screen are skipped.
    for (int c = column; c < column + 7; ++c) {
      if (VideoMemory::OnScreen(r, c)) video.Put(r, c, video.Char(r, c), 0x70);
    }
  }
}

}  // namespace numora
