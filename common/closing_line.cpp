/*
 * Wipes the screen and leaves one message on a bar across the top row. The bar goes through the
 * console's direct writes, so neither the cursor nor the current text colour affects it.
 */
#include "common/closing_line.h"

#include <string>

namespace numora {

namespace {
constexpr std::uint8_t kLightGreyOnBlack = 0x07;
constexpr std::uint8_t kBlackOnLightGrey = 0x70;
}  // namespace

void ClearScreen(Console& console, std::uint8_t attribute) {
  VideoMemory& video = console.ctx.video();
  for (int row = 1; row <= kRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) video.Put(row, column, ' ', attribute);
  }
  console.Locate(1, 1);
}

void ShowClosingLine(Console& console, std::string_view text, int column) {
  ClearScreen(console, kLightGreyOnBlack);
  console.PrintAt(std::string(kColumns, ' '), 0, 1, 1, kBlackOnLightGrey);
  // Written after the blank bar, which would otherwise wipe it out.
  console.PrintAt(text, 0, 1, column, kBlackOnLightGrey);
  console.Locate(2, 1);
  console.SetCursorVisible(true);
  console.SetTextColour(7, 0);
}

}  // namespace numora
