/*
 * Feed runs a small state machine over the bytes: each one extends an open escape sequence,
 * extends an unfinished UTF-8 character, or acts as a control or printed character. Sequence and
 * Sgr then move the cursor, erase cells or change the pen, and Print stamps the pen onto cells.
 * The unfinished pieces are members, so a sequence or character may be split between two calls of
 * Feed. Problems don't stop the run: they collect in errors_, which DifferencesFrom puts before
 * the cell differences, so one empty string means both a known stream and a matching screen.
 */
#include "tests/harness/terminal_model.h"

#include <charconv>
#include <optional>

#include "platform/cp437.h"
#include "platform/utf8.h"

namespace numora::testing {

namespace {

// ANSI colour index to PC colour index.
constexpr int kAnsiToPc[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// The index is the PC colour number. PcColourOf searches the table backwards, from exact red,
// green and blue values to the index.
constexpr int kPalette[16][3] = {
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF},
};

// An empty field counts as 0 and still takes its place: "1;;5" gives 1, 0, 5, and an empty string
// gives a single 0. So the result is never empty, and "ESC [ m" reaches Sgr as a reset. Text that
// doesn't start with a number, such as "?25", also leaves 0.
std::vector<int> Numbers(std::string_view parameters) {
  std::vector<int> numbers;
  std::size_t start = 0;
  while (start <= parameters.size()) {
    const std::size_t end = std::min(parameters.find(';', start), parameters.size());
    int value = 0;
    std::from_chars(parameters.data() + start, parameters.data() + end, value);
    numbers.push_back(value);
    start = end + 1;
  }
  return numbers;
}

int PcColourOf(int r, int g, int b) {
  for (int colour = 0; colour < 16; ++colour) {
    if (kPalette[colour][0] == r && kPalette[colour][1] == g && kPalette[colour][2] == b) return colour;
  }
  // -2 is neither a PC colour nor the -1 of the terminal's own colour, so an RGB value outside the
  // palette can't match any attribute.
  return -2;
}

// The code page character a UTF-8 character shows, the graphic forms of 1 to 31 included.
std::optional<int> CodePageCharacter(std::string_view utf8) {
  if (utf8 == " ") return ' ';
  for (int code = 1; code < 256; ++code) {
    if (kCp437ToUtf8[static_cast<std::size_t>(code)] == utf8) return code;
  }
  return std::nullopt;
}

}  // namespace

TerminalModel::TerminalModel(int columns, int rows)
    : columns_(columns), rows_(rows), cells_(static_cast<std::size_t>(columns * rows)) {}

void TerminalModel::Feed(std::string_view bytes) {
  for (const char byte : bytes) {
    const auto c = static_cast<unsigned char>(byte);
    if (!sequence_.empty()) {
      sequence_ += byte;
      // Only sequences opened by "ESC [" are read further. The '[' itself lies in the range of
      // final bytes, which is why the test for a final byte waits for a third byte.
      if (sequence_.size() == 2 && byte != '[') {
        Error("unknown escape " + sequence_);
        sequence_.clear();
      } else if (sequence_.size() > 2 && c >= 0x40 && c <= 0x7E) {
        // Cuts off the two opening bytes and the final one: "ESC [ 12;40H" has 8 bytes, so 5 are
        // passed on, "12;40".
        Sequence(std::string_view(sequence_).substr(2, sequence_.size() - 3), byte);
        sequence_.clear();
      }
      continue;
    }
    if (!pendingUtf8_.empty() || c >= 0x80) {
      pendingUtf8_ += byte;
      const Utf8Front front = DecodeUtf8Front(pendingUtf8_);
      if (front.status == Utf8Status::kIncomplete) continue;
      const std::optional<int> code = CodePageCharacter(pendingUtf8_);
      // A bad character is reported but still printed as '?', so it fills one cell and the cells
      // after it keep their columns.
      if (front.status != Utf8Status::kWhole || !code) Error("not a code page character");
      Print(code.value_or('?'));
      pendingUtf8_.clear();
      continue;
    }
    if (c == 0x1B) {
      sequence_ = "\x1B";
    } else if (c == '\r') {
      column_ = 1;
      pendingWrap_ = false;
      lastCharacter_ = -1;
    } else if (c == '\n') {
      // The model doesn't scroll. On the last row a line feed is an error and the cursor stays on
      // that row.
      if (row_ == rows_) Error("a line feed scrolled the screen");
      row_ = std::min(row_ + 1, rows_);
      pendingWrap_ = false;
      lastCharacter_ = -1;
    } else if (c >= 0x20) {
      Print(c);
    } else {
      Error("control byte " + std::to_string(c));
    }
  }
}

// Wrapping is delayed: a character in the last column leaves the cursor there and sets
// pendingWrap_, and the next one moves down first. With 80 columns, the 81st character of a run
// from column 1 lands in column 1 of the next row. Filling the bottom right cell is therefore no
// error, but printing once more is.
void TerminalModel::Print(int character) {
  // Code page 437 prints code 0 as a blank; the renderer sends it as one.
  if (pendingWrap_) {
    if (row_ == rows_) Error("printing past the last cell scrolled the screen");
    row_ = std::min(row_ + 1, rows_);
    column_ = 1;
    pendingWrap_ = false;
  }
  Cell& cell = At(row_, column_);
  cell = pen_;
  cell.character = character;
  cell.drawn = true;
  lastCharacter_ = character;
  if (column_ == columns_) {
    pendingWrap_ = true;
  } else {
    ++column_;
  }
}

// Both columns are included and the right edge cuts the range off. The cursor stays where it is;
// the foreground and blink of the cells return to their defaults.
void TerminalModel::Erase(int row, int fromColumn, int toColumn) {
  for (int column = fromColumn; column <= toColumn && column <= columns_; ++column) {
    Cell& cell = At(row, column);
    cell = Cell{};
    cell.background = pen_.background;  // erasing takes the current background
    cell.drawn = true;
  }
}

void TerminalModel::Sequence(std::string_view parameters, char final) {
  const int last = lastCharacter_;
  // Cleared before the sequence is handled, so a repeat is accepted only directly after a printed
  // character, with no other sequence between.
  lastCharacter_ = -1;
  const std::vector<int> numbers = Numbers(parameters);
  // A missing or zero count means 1, for moves and repeats alike.
  const int first = numbers.empty() || numbers[0] == 0 ? 1 : numbers[0];
  switch (final) {
    case 'H':
      row_ = first;
      column_ = numbers.size() > 1 && numbers[1] > 0 ? numbers[1] : 1;
      if (row_ > rows_ || column_ > columns_) Error("cursor moved outside the window");
      pendingWrap_ = false;
      return;
    case 'C':
      if (pendingWrap_) Error("cursor forward while waiting to wrap");
      column_ = std::min(column_ + first, columns_);
      return;
    case 'X':
      // The cursor's own cell counts: from column 10, a count of 5 erases 10 to 14.
      Erase(row_, column_, column_ + first - 1);
      pendingWrap_ = false;
      return;
    case 'K':
      if (!parameters.empty()) Error("only erase to the end of the line is used");
      Erase(row_, column_, columns_);
      pendingWrap_ = false;
      return;
    case 'J':
      if (parameters != "2") Error("only erasing the whole screen is used");
      for (int row = 1; row <= rows_; ++row) Erase(row, 1, columns_);
      return;
    case 'b':
      if (last < 0) Error("repeat without a character just before");
      for (int i = 0; i < first && last >= 0; ++i) Print(last);
      // Print has just set the character again; clearing it makes a second repeat in a row an
      // error.
      lastCharacter_ = -1;
      return;
    case 'm': Sgr(parameters); return;
    case 'q':  // cursor shape ("ESC [ n SP q")
    case 'h':  // "ESC [ ? 25 h" and "l": cursor shown or hidden
    case 'l': return;
    default: Error("unknown sequence ending in " + std::string(1, final));
  }
}

// Parameters apply from left to right, so a 0 resets only what came before it: "0;93;44" starts
// from a fresh pen and ends with 14 on 1.
void TerminalModel::Sgr(std::string_view parameters) {
  const std::vector<int> numbers = Numbers(parameters);
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    const int n = numbers[i];
    if (n == 0) {
      pen_ = Cell{};
    } else if (n == 5) {
      pen_.blink = true;
    } else if (n == 25) {
      pen_.blink = false;
    } else if (n >= 30 && n <= 37) {
      pen_.foreground = kAnsiToPc[n - 30];
    } else if (n >= 90 && n <= 97) {
      pen_.foreground = kAnsiToPc[n - 90] + 8;
    } else if (n >= 40 && n <= 47) {
      pen_.background = kAnsiToPc[n - 40];
    } else if (n >= 100 && n <= 107) {
      pen_.background = kAnsiToPc[n - 100] + 8;
    } else if ((n == 38 || n == 48) && i + 4 < numbers.size() && numbers[i + 1] == 2) {
      // Takes the form 38;2;r;g;b, or 48 for the background: 38;2;170;85;0 is palette entry 6.
      const int colour = PcColourOf(numbers[i + 2], numbers[i + 3], numbers[i + 4]);
      (n == 38 ? pen_.foreground : pen_.background) = colour;
      // Skips the four numbers just used, which would otherwise be read as colour codes of their
      // own.
      i += 4;
    } else {
      Error("unknown colour parameter " + std::to_string(n));
    }
  }
}

std::string TerminalModel::DifferencesFrom(const VideoMemory& video, bool blinkEnabled) const {
  std::string differences = errors_;
  for (int row = 1; row <= kRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      const Cell& cell = At(row, column);
      int character = video.Char(row, column);
      if (character == 0) character = ' ';
      const int attribute = video.Attr(row, column);
      const int foreground = attribute & 0x0F;
      // With blinking on, bit 7 is the blink flag and leaves three bits for the background.
      // Attribute 0x9E is then a blinking 14 on 1; with blinking off it is a steady 14 on 9.
      const int background = blinkEnabled ? (attribute >> 4) & 0x07 : (attribute >> 4) & 0x0F;
      const bool blink = blinkEnabled && (attribute & 0x80);
      // A cell nothing has painted keeps background -1, which differs even from black, so it is
      // reported although it looks blank.
      const bool same = character == ' '
                            ? cell.character == ' ' && cell.background == background
                            : cell.character == character && cell.foreground == foreground &&
                                  cell.background == background && cell.blink == blink;
      if (!same) {
        differences += std::to_string(row) + "," + std::to_string(column) + ": shows " +
                       std::to_string(cell.character) + " in " + std::to_string(cell.foreground) + "/" +
                       std::to_string(cell.background) + ", not " + std::to_string(character) + " in " +
                       std::to_string(foreground) + "/" + std::to_string(background) + "\n";
      }
    }
  }
  return differences;
}

bool TerminalModel::DrawnOutsideTheScreen() const {
  for (int row = 1; row <= rows_; ++row) {
    for (int column = 1; column <= columns_; ++column) {
      // Erasing the whole screen marks the outer cells as drawn too. They count only if they took
      // a colour, not the terminal's own background.
      if ((row > kRows || column > kColumns) && At(row, column).drawn && At(row, column).background != -1) return true;
    }
  }
  return false;
}

}  // namespace numora::testing
