#pragma once
// A model of the terminal the renderer writes to: the part of an xterm the renderer uses
// (cursor moves, colours, erasing in the current background, repeat, UTF-8), so that a test can
// check what a terminal would show after the renderer's bytes.
#include <string>
#include <string_view>
#include <vector>

#include "platform/video_memory.h"

namespace numora::testing {

class TerminalModel {
 public:
  TerminalModel(int columns = kColumns, int rows = kRows);

  // Takes the bytes as the terminal would. Sequences the model does not know are errors.
  void Feed(std::string_view bytes);

  // Where what the model shows differs from page 0 of `video` (a blank compares by its background
  // only), as "row,column: ..." lines; empty when it shows the screen. Errors come first.
  std::string DifferencesFrom(const VideoMemory& video, bool blinkEnabled) const;

  // A cell outside the screen's 80 x 25 that was drawn on (a wider window must not be).
  bool DrawnOutsideTheScreen() const;

 private:
  struct Cell {
    int character = ' ';  // code page 437
    int foreground = -1;  // PC colour, -1 the terminal's own
    int background = -1;
    bool blink = false;
    bool drawn = false;  // written or erased since the start
  };
  Cell& At(int row, int column) { return cells_[static_cast<std::size_t>((row - 1) * columns_ + (column - 1))]; }
  const Cell& At(int row, int column) const {
    return cells_[static_cast<std::size_t>((row - 1) * columns_ + (column - 1))];
  }
  void Print(int character);
  void Sequence(std::string_view parameters, char final);
  void Sgr(std::string_view parameters);
  void Erase(int row, int fromColumn, int toColumn);
  void Error(const std::string& what) { errors_ += what + "\n"; }

  int columns_, rows_;
  std::vector<Cell> cells_;
  int row_ = 1, column_ = 1;
  bool pendingWrap_ = false;
  int lastCharacter_ = -1;  // for a repeat: the character printed just before
  Cell pen_;
  std::string pendingUtf8_;
  std::string errors_;
  std::string sequence_;  // an escape sequence being read
};

}  // namespace numora::testing
