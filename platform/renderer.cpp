#include "platform/renderer.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>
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

// The cursor as the BIOS shapes it: start lines with bit 5 set hide it; a shape that starts at
// the top is a block, any other an underline. The adapter's cursor always blinks, so the
// blinking forms: 1 a blinking block, 3 a blinking underline.
bool CursorHidden(const CursorState& cursor) { return !cursor.visible || (cursor.startLine & 0x20) != 0; }
int CursorShapeCode(const CursorState& cursor) { return cursor.startLine <= 2 ? 1 : 3; }

bool SameCursor(const CursorState& a, const CursorState& b) {
  return a.row == b.row && a.column == b.column && a.visible == b.visible && a.startLine == b.startLine &&
         a.endLine == b.endLine;
}

bool IsBlankGlyph(std::uint8_t character) { return character == ' ' || character == 0; }

std::string Csi(int count, char final) {
  std::string text = "\x1B[";
  if (count != 1) text += std::to_string(count);
  text += final;
  return text;
}

std::string CursorPosition(int row, int column) {
  if (column == 1) return row == 1 ? std::string("\x1B[H") : "\x1B[" + std::to_string(row) + 'H';
  return "\x1B[" + std::to_string(row) + ';' + std::to_string(column) + 'H';
}

// Brings the terminal to page 0 of video memory, a row at a time from the left.
class Painter {
 public:
  Painter(const VideoMemory& video, ShownScreen& shown, const RenderOptions& options, std::string& out)
      : video_(video), page_(video.Page(0)), shown_(shown), options_(options), out_(out) {}

  void Paint() {
    if (shown_.blinkEnabled != video_.blinkEnabled) {
      // Every attribute with bit 7 set now means something else, the last one sent included.
      shown_.valid = false;
      shown_.attribute = -1;
      shown_.blinkEnabled = video_.blinkEnabled;
    }
    if (shown_.valid) {
      atRow_ = shown_.terminalRow;
      atColumn_ = shown_.terminalColumn;
    } else {
      Clear();
    }
    // The common case of a polling loop: nothing changed at all.
    const bool unchanged = shown_.valid && std::memcmp(shown_.cells, page_, kScreenBytes) == 0;
    for (int row = 1; row <= kRows && !unchanged; ++row) PaintRow(row);
    shown_.valid = true;
    if (!shown_.cursorKnown || !SameCursor(shown_.cursor, video_.cursor) || wrote_) PlaceCursor();
    shown_.terminalRow = atRow_;
    shown_.terminalColumn = atColumn_;
  }

 private:
  std::uint8_t CharAt(int row, int column) const { return page_[VideoMemory::Offset(row, column)]; }
  std::uint8_t AttrAt(int row, int column) const { return page_[VideoMemory::Offset(row, column) + 1]; }
  int Background(int attribute) const { return Decompose(attribute, video_.blinkEnabled).background; }
  bool BlankAt(int row, int column) const { return IsBlankGlyph(CharAt(row, column)); }

  // A blank shows only its background; any other cell shows its character in its attribute.
  bool SameLook(std::uint8_t characterA, int attributeA, std::uint8_t characterB, int attributeB) const {
    if (characterA == characterB && attributeA == attributeB) return true;
    return IsBlankGlyph(characterA) && IsBlankGlyph(characterB) && Background(attributeA) == Background(attributeB);
  }
  bool Shown(int row, int column) const {
    if (paintAll_) return false;
    const int offset = VideoMemory::Offset(row, column);
    return SameLook(shown_.cells[offset], shown_.cells[offset + 1], page_[offset], page_[offset + 1]);
  }
  // Whether the current colours draw the cell as video memory has it.
  bool DrawnByCurrentColours(int row, int column) const {
    if (shown_.attribute < 0) return false;
    return BlankAt(row, column) ? Background(shown_.attribute) == Background(AttrAt(row, column))
                                : shown_.attribute == AttrAt(row, column);
  }

  void Record(int row, int column) {
    const int offset = VideoMemory::Offset(row, column);
    shown_.cells[offset] = page_[offset];
    shown_.cells[offset + 1] = page_[offset + 1];
    wrote_ = true;
  }

  void SetAttribute(int attribute) {
    if (shown_.attribute == attribute) return;
    const std::string params = SgrChange(shown_.attribute, attribute, video_.blinkEnabled, options_);
    if (!params.empty()) out_ += "\x1B[" + params + 'm';
    shown_.attribute = attribute;
  }
  // For blanks only the background counts: the foreground (and blinking) stay as they are.
  void SetBackgroundOf(int attribute) {
    if (shown_.attribute < 0) return SetAttribute(attribute);
    if (Background(shown_.attribute) == Background(attribute)) return;
    const int kept = video_.blinkEnabled ? 0x8F : 0x0F;
    SetAttribute((shown_.attribute & kept) | (attribute & ~kept & 0xFF));
  }

  // The screen's commonest background among its blanks, as an attribute that has it.
  int CommonestBlankAttribute() const {
    int count[16] = {};
    int attributeOf[16] = {};
    for (int row = 1; row <= kRows; ++row) {
      for (int column = 1; column <= kColumns; ++column) {
        if (!BlankAt(row, column)) continue;
        const int background = Background(AttrAt(row, column));
        if (count[background]++ == 0) attributeOf[background] = AttrAt(row, column);
      }
    }
    int best = 0;
    for (int background = 1; background < 16; ++background) {
      if (count[background] > count[best]) best = background;
    }
    return count[best] > 0 ? attributeOf[best] : 0x07;
  }

  bool WindowIsTheScreen() const {
    return (shown_.windowColumns == 0 || shown_.windowColumns == kColumns) &&
           (shown_.windowRows == 0 || shown_.windowRows == kRows);
  }

  // The terminal's content is unknown: erase it all. In a window of the screen's size the erase
  // leaves the commonest blank, which then needs no drawing; in a larger one the rest of the
  // window keeps the terminal's own colours and every cell of the screen is drawn.
  void Clear() {
    atRow_ = 0;
    atColumn_ = 0;
    shown_.attribute = -1;
    if (!WindowIsTheScreen()) {
      out_ += "\x1B[0m\x1B[2J";
      paintAll_ = true;
      return;
    }
    const int fill = CommonestBlankAttribute();
    SetAttribute(fill);
    out_ += "\x1B[2J";
    for (int offset = 0; offset < kScreenBytes; offset += 2) {
      shown_.cells[offset] = ' ';
      shown_.cells[offset + 1] = static_cast<std::uint8_t>(fill);
    }
  }

  // The bytes that rewrite the cells from the cursor up to `column` as they are, when the
  // current colours draw them all; nullopt otherwise.
  std::optional<std::string> Rewrite(int row, int column) const {
    std::string text;
    for (int c = atColumn_; c < column; ++c) {
      if (!DrawnByCurrentColours(row, c)) return std::nullopt;
      text += kCp437ToUtf8[CharAt(row, c)];
    }
    return text;
  }

  static void Consider(std::string& best, std::string candidate) {
    if (candidate.size() < best.size()) best = std::move(candidate);
  }

  // The cheapest way to the cell.
  void MoveTo(int row, int column) {
    if (atRow_ == row && atColumn_ == column) return;
    std::string best = CursorPosition(row, column);
    const std::string forward = column > 1 ? Csi(column - 1, 'C') : std::string();
    if (atRow_ == row && atColumn_ < column) {
      Consider(best, Csi(column - atColumn_, 'C'));
      if (auto text = Rewrite(row, column)) Consider(best, *text);
    }
    if (atRow_ == row) Consider(best, "\r" + forward);
    if (atRow_ != 0 && row == atRow_ + 1) {
      Consider(best, "\r\n" + forward);
      if (atColumn_ == column) Consider(best, "\n");
    }
    out_ += best;
    atRow_ = row;
    atColumn_ = column;
  }

  void PaintRow(int row) {
    int column = 1;
    while (column <= kColumns) {
      if (Shown(row, column)) {
        ++column;
        continue;
      }
      MoveTo(row, column);
      column = BlankAt(row, column) ? PaintBlanks(row, column) : PaintCharacters(row, column);
    }
  }

  // A run of blanks of one background from `column`; returns the column after it.
  int PaintBlanks(int row, int column) {
    const int background = Background(AttrAt(row, column));
    int end = column;
    while (end <= kColumns && BlankAt(row, end) && Background(AttrAt(row, end)) == background) Record(row, end++);
    SetBackgroundOf(AttrAt(row, column));
    const int length = end - column;
    // Erasing to the end of the line would run past the screen in a wider window.
    const bool lineEnd = end > kColumns && (shown_.windowColumns == 0 || shown_.windowColumns == kColumns);
    const std::string erase = lineEnd ? std::string("\x1B[K") : Csi(length, 'X');
    if (erase.size() < static_cast<std::size_t>(length)) {
      out_ += erase;  // the cursor stays where it is
    } else {
      out_.append(static_cast<std::size_t>(length), ' ');
      atColumn_ = end;
    }
    return end;
  }

  // One character, and the same character after it as a repeat where that is cheaper.
  int PaintCharacters(int row, int column) {
    const std::uint8_t character = CharAt(row, column);
    const std::uint8_t attribute = AttrAt(row, column);
    SetAttribute(attribute);
    const std::string_view glyph = kCp437ToUtf8[character];
    out_ += glyph;
    Record(row, column);
    int end = column + 1;
    // Terminals repeat a multi-byte character unevenly (tmux not at all): ASCII only.
    if (options_.repeat && glyph.size() == 1) {
      while (end <= kColumns && CharAt(row, end) == character && AttrAt(row, end) == attribute) ++end;
      const int repeats = end - column - 1;
      if (repeats > 0 && Csi(repeats, 'b').size() < static_cast<std::size_t>(repeats)) {
        out_ += Csi(repeats, 'b');
        for (int c = column + 1; c < end; ++c) Record(row, c);
      } else {
        end = column + 1;
      }
    }
    atColumn_ = end;
    return end;
  }

  void PlaceCursor() {
    const CursorState& wanted = video_.cursor;
    const bool hidden = CursorHidden(wanted);
    const bool wasHidden = shown_.cursorKnown && CursorHidden(shown_.cursor);
    if (!hidden) {
      MoveTo(std::clamp(wanted.row, 1, kRows), std::clamp(wanted.column, 1, kColumns));
      if (!shown_.cursorKnown || CursorShapeCode(shown_.cursor) != CursorShapeCode(wanted) || wasHidden) {
        out_ += "\x1B[" + std::to_string(CursorShapeCode(wanted)) + " q";
      }
    }
    if (!shown_.cursorKnown || hidden != wasHidden) out_ += hidden ? "\x1B[?25l" : "\x1B[?25h";
    shown_.cursor = wanted;
    shown_.cursorKnown = true;
  }

  const VideoMemory& video_;
  const std::uint8_t* page_;
  ShownScreen& shown_;
  const RenderOptions& options_;
  std::string& out_;
  int atRow_ = 0;  // 0: unknown
  int atColumn_ = 0;  // kColumns + 1 after the last column, where the terminal waits to wrap
  bool paintAll_ = false;
  bool wrote_ = false;
};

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
  Painter(video, shown, options, out).Paint();
}

bool TerminalHasTrueColour() {
  const char* value = std::getenv("COLORTERM");
  if (value == nullptr) return false;
  return std::strcmp(value, "truecolor") == 0 || std::strcmp(value, "24bit") == 0;
}

bool TerminalOffersRepeat() {
  const auto set = [](const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
  };
  if (set("TMUX") || set("XTERM_VERSION")) return true;
  const char* term = std::getenv("TERM");
  if (term == nullptr) return false;
  const std::string_view name = term;
  return name.starts_with("foot") || name == "xterm-kitty";
}

}  // namespace numora
