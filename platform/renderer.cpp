#include "platform/renderer.h"

#include <cstdlib>
#include <cstring>
#include <string_view>

#include "platform/cp437.h"

namespace numora {

namespace {

// PC colour index to ANSI colour index: the PC counts blue, green, red; ANSI red, green, blue.
constexpr int kPcToAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};

struct Rgb {
  int r, g, b;
};
constexpr Rgb kPcPalette[16] = {
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF},
};

struct CellColours {
  int foreground;  // 0-15
  int background;  // 0-15 (8-15 only while blinking is off)
  bool blink;
};

CellColours Decompose(int attribute, bool blinkEnabled) {
  CellColours colours{attribute & 0x0F, (attribute >> 4) & 0x0F, false};
  if (blinkEnabled) {
    colours.blink = (attribute & 0x80) != 0;
    colours.background &= 0x07;
  }
  return colours;
}

void AppendParam(std::string& out, std::string_view param) {
  if (!out.empty()) out += ';';
  out += param;
}

std::string ColourParam(int colour, bool background, const RenderOptions& options) {
  if (options.trueColour) {
    const Rgb& rgb = kPcPalette[colour];
    return std::string(background ? "48;2;" : "38;2;") + std::to_string(rgb.r) + ';' + std::to_string(rgb.g) + ';' +
           std::to_string(rgb.b);
  }
  const int ansi = kPcToAnsi[colour & 7];
  const int base = colour >= 8 ? (background ? 100 : 90) : (background ? 40 : 30);
  return std::to_string(base + ansi);
}

void MoveCursor(std::string& out, int row, int column) {
  out += "\x1B[";
  out += std::to_string(row);
  out += ';';
  out += std::to_string(column);
  out += 'H';
}

// The cursor as the BIOS shapes it: start lines with bit 5 set hide it; a shape that starts at
// the top is a block, any other an underline. The adapter's cursor always blinks, so the
// blinking forms: 1 a blinking block, 3 a blinking underline.
bool CursorHidden(const CursorState& cursor) { return !cursor.visible || (cursor.startLine & 0x20) != 0; }
int CursorShapeCode(const CursorState& cursor) { return cursor.startLine <= 2 ? 1 : 3; }

bool SameCursor(const CursorState& a, const CursorState& b) {
  return a.row == b.row && a.column == b.column && a.visible == b.visible && a.startLine == b.startLine &&
         a.endLine == b.endLine;
}

void RenderCursor(const CursorState& wanted, ShownScreen& shown, std::string& out, int& atRow, int& atColumn) {
  const bool hidden = CursorHidden(wanted);
  const bool wasHidden = shown.cursorKnown && CursorHidden(shown.cursor);
  if (!hidden) {
    const int row = wanted.row < 1 ? 1 : (wanted.row > kRows ? kRows : wanted.row);
    const int column = wanted.column < 1 ? 1 : (wanted.column > kColumns ? kColumns : wanted.column);
    if (row != atRow || column != atColumn) MoveCursor(out, row, column);
    atRow = row;
    atColumn = column;
    if (!shown.cursorKnown || CursorShapeCode(shown.cursor) != CursorShapeCode(wanted) || wasHidden) {
      out += "\x1B[";
      out += std::to_string(CursorShapeCode(wanted));
      out += " q";
    }
  }
  if (!shown.cursorKnown || hidden != wasHidden) out += hidden ? "\x1B[?25l" : "\x1B[?25h";
  shown.cursor = wanted;
  shown.cursorKnown = true;
}

}  // namespace

std::string SgrChange(int from, int to, bool blinkEnabled, const RenderOptions& options) {
  const CellColours target = Decompose(to, blinkEnabled);
  std::string params;
  if (from < 0) {
    params = "0";
    AppendParam(params, ColourParam(target.foreground, false, options));
    AppendParam(params, ColourParam(target.background, true, options));
    if (target.blink) AppendParam(params, "5");
    return params;
  }
  const CellColours current = Decompose(from, blinkEnabled);
  if (current.foreground != target.foreground) AppendParam(params, ColourParam(target.foreground, false, options));
  if (current.background != target.background) AppendParam(params, ColourParam(target.background, true, options));
  if (current.blink != target.blink) AppendParam(params, target.blink ? "5" : "25");
  return params;
}

void RenderDifference(const VideoMemory& video, ShownScreen& shown, const RenderOptions& options, std::string& out) {
  const std::uint8_t* page = video.Page(0);
  if (shown.blinkEnabled != video.blinkEnabled) {
    // Every attribute with bit 7 set now means something else, the last one sent included.
    shown.valid = false;
    shown.attribute = -1;
    shown.blinkEnabled = video.blinkEnabled;
  }
  int atRow = shown.valid ? shown.terminalRow : 0;
  int atColumn = shown.valid ? shown.terminalColumn : 0;
  bool wrote = false;
  for (int row = 1; row <= kRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      const int offset = VideoMemory::Offset(row, column);
      const std::uint8_t character = page[offset];
      const std::uint8_t attribute = page[offset + 1];
      if (shown.valid && shown.cells[offset] == character && shown.cells[offset + 1] == attribute) continue;
      if (row != atRow || column != atColumn) MoveCursor(out, row, column);
      if (shown.attribute != attribute) {
        const std::string params = SgrChange(shown.attribute, attribute, video.blinkEnabled, options);
        if (!params.empty()) {
          out += "\x1B[";
          out += params;
          out += 'm';
        }
        shown.attribute = attribute;
      }
      out += kCp437ToUtf8[character];
      shown.cells[offset] = character;
      shown.cells[offset + 1] = attribute;
      wrote = true;
      atRow = row;
      atColumn = column + 1;
      // After the last column the terminal waits to wrap; its position is no longer certain.
      if (atColumn > kColumns) atRow = 0;
    }
  }
  shown.valid = true;
  if (!shown.cursorKnown || !SameCursor(shown.cursor, video.cursor) || wrote) {
    RenderCursor(video.cursor, shown, out, atRow, atColumn);
  }
  shown.terminalRow = atRow;
  shown.terminalColumn = atColumn;
}

bool TerminalHasTrueColour() {
  const char* value = std::getenv("COLORTERM");
  if (value == nullptr) return false;
  return std::strcmp(value, "truecolor") == 0 || std::strcmp(value, "24bit") == 0;
}

}  // namespace numora
