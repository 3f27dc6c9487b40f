#pragma once
// A program's last words, left where the DOS prompt comes back: the screen cleared, row 1 in
// black on light grey over the full width with the text on it, the cursor on row 2.
#include <string_view>

#include "common/console.h"

namespace numora {

// The lines a program stops with when it cannot go on.
inline constexpr std::string_view kLibraryMissingMessage = " The screen library ANFIL.SLB is missing ";
inline constexpr std::string_view kMenuStartFailedMessage = " The main menu program ZEVMNU2 could not be started ";

// Fills page 0 with blanks in one attribute, as a CLS in that colour does.
void ClearScreen(Console& console, std::uint8_t attribute);

// Clears the screen in light grey on black, writes the text from (1, column) on a full-width
// black-on-light-grey row 1, and leaves the cursor shown at row 2, column 1.
void ShowClosingLine(Console& console, std::string_view text, int column);

}  // namespace numora
