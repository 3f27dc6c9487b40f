#pragma once
// The PC's text-mode video memory: four pages of 80 x 25 cells, each cell a code page 437
// character byte followed by its attribute byte, as the programs write it directly.
#include <cstdint>
#include <cstring>

namespace numora {

inline constexpr int kColumns = 80;
inline constexpr int kRows = 25;
inline constexpr int kPages = 4;
inline constexpr int kPageBytes = 4096;  // 4000 used, like the adapter's page stride
inline constexpr int kScreenBytes = kColumns * kRows * 2;

struct CursorState {
  int row = 1;  // 1-based, like every position the programs use
  int column = 1;
  bool visible = true;
  // Scan lines of the cursor shape as the BIOS takes them; start 0 looks like a block.
  std::uint8_t startLine = 6;
  std::uint8_t endLine = 7;
};

struct VideoMemory {
  std::uint8_t pages[kPages][kPageBytes];
  CursorState cursor;
  bool blinkEnabled;

  // Offset of row, column (both from 1) inside a page.
  static constexpr int Offset(int row, int column) { return ((row - 1) * kColumns + (column - 1)) * 2; }
  static constexpr bool OnScreen(int row, int column) {
    return row >= 1 && row <= kRows && column >= 1 && column <= kColumns;
  }

  std::uint8_t* Page(int page) { return pages[page]; }
  const std::uint8_t* Page(int page) const { return pages[page]; }
  std::uint8_t Char(int row, int column, int page = 0) const { return pages[page][Offset(row, column)]; }
  std::uint8_t Attr(int row, int column, int page = 0) const { return pages[page][Offset(row, column) + 1]; }
  void Put(int row, int column, std::uint8_t character, std::uint8_t attribute, int page = 0) {
    std::uint8_t* cell = pages[page] + Offset(row, column);
    cell[0] = character;
    cell[1] = attribute;
  }

  // A fresh screen as DOS leaves it: blanks in light grey on black, cursor at the top left.
  void Clear() {
    for (auto& page : pages) {
      for (int i = 0; i < kPageBytes; i += 2) {
        page[i] = ' ';
        page[i + 1] = 0x07;
      }
    }
    cursor = CursorState{};
    blinkEnabled = false;
  }
};

}  // namespace numora
