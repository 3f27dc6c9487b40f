#pragma once
// Small screen elements several programs draw: the title box at the top right naming the
// feature in use, the current-file box at the top left naming the lottery, the loading screen
// shown before another program starts, and the suite's 7 x 3 emblem.
#include <string>
#include <string_view>

#include "common/console.h"

namespace numora {

// A single-line box from row 2, column 59 to row 4, column 60 + the title's length, with the
// title (which carries its own blanks) at row 3, column 60. The dry-spell screens stand it one
// row higher (`top` 1).
void DrawTitleBox(Console& console, std::string_view title, bool colourOn, int top = 2);

// The lottery's name as the current-file box and the reports show it: DisplayName in capitals,
// "No File" as it is.
std::string ShownLotteryName(std::string_view nameField);

// The lottery's name in a box at the top left. `name` becomes the text shown (ShownLotteryName).
void DrawCurrentFileBox(Console& console, std::string& name, bool colourOn);

// The library screen "LOADFUNC" with a dark grey drop shadow.
void ShowLoadingScreen(Console& console);

// The emblem with its top-left corner at (row, column); a row or column of 0 puts it at row 4,
// column 64.
void DrawEmblem(Console& console, int row, int column, bool colourOn);
// The emblem as the dry-spell and wheel screens draw it: on a monochrome display all of it in
// reverse video.
void DrawReverseEmblem(Console& console, int row, int column, bool colourOn);
// The emblem as the dry-spell and wheel screens draw it: on a monochrome display all of it in
// reverse video.
void DrawReverseEmblem(Console& console, int row, int column, bool colourOn);

}  // namespace numora
