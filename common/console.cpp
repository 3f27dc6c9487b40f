/*
 * Puts text, boxes and library screens into 80 x 25 pages of character and attribute pairs, and
 * answers file searches in DOS form. The direct writes leave the cursor where it is, while Print
 * and NewLine run from the shared cursor in video memory and colour with textAttribute. Library
 * images are recoloured on the way and go to drawTarget when one is set, otherwise to page 0. A
 * file search lives in the console between calls, so a mode 1 call has to come before mode 2
 * calls.
 */
#include "common/console.h"

#include <algorithm>
#include <cstring>

#include "platform/text_case.h"

namespace numora {

namespace {

constexpr int kScreenCells = kColumns * kRows;
constexpr int kLightGrey = 7;
constexpr int kBlack = 0;

// Linear cell index of (row, column) on an 80-column page; off-page positions give indices
// outside 0..1999 that the writers below skip.
constexpr int CellIndex(int row, int column) { return (row - 1) * kColumns + (column - 1); }

constexpr bool OnPage(int index) { return index >= 0 && index < kScreenCells; }

// A cell is two bytes, the character first: row 2, column 1 is index 80, so bytes 160 and 161.
void PutCell(std::uint8_t* cells, int index, std::uint8_t character, std::uint8_t attribute) {
  if (!OnPage(index)) return;
  cells[index * 2] = character;
  cells[index * 2 + 1] = attribute;
}

// Pages count from 0, unlike rows and columns, which count from 1.
constexpr bool ValidPage(int page) { return page >= 0 && page < kPages; }

struct BoxCharacters {
  std::uint8_t topLeft, topRight, bottomLeft, bottomRight, horizontal, vertical;
};

// A type outside 1 to 4 is itself the character code for the whole frame: 42 draws it in
// asterisks.
BoxCharacters BoxCharactersOf(int boxType) {
  switch (boxType) {
    case 1: return {0xDA, 0xBF, 0xC0, 0xD9, 0xC4, 0xB3};  // ┌ ┐ └ ┘ ─ │
    case 2: return {0xC9, 0xBB, 0xC8, 0xBC, 0xCD, 0xBA};  // ╔ ╗ ╚ ╝ ═ ║
    case 3: return {0xD5, 0xB8, 0xD4, 0xBE, 0xCD, 0xB3};  // ╒ ╕ ╘ ╛ ═ │
    case 4: return {0xD6, 0xB7, 0xD3, 0xBD, 0xC4, 0xBA};  // ╓ ╖ ╙ ╜ ─ ║
    default: {
      const auto c = static_cast<std::uint8_t>(boxType);
      return {c, c, c, c, c, c};
    }
  }
}

// Tests row and column rather than the linear index PutCell uses, so a box reaching past the right
// edge is cut off there instead of running on into the next row.
void PutOnScreen(VideoMemory& video, int page, int row, int column, std::uint8_t character,
                 std::uint8_t attribute) {
  if (VideoMemory::OnScreen(row, column)) video.Put(row, column, character, attribute, page);
}

// The 13-byte name field of the DOS search record: the name in upper case as DOS reports it,
// at most 12 characters, zero-padded. A hidden file's DOS name is the one behind its dot.
std::string DosNameField(const FoundFile& found) {
  std::string_view name = found.name;
  // The size test keeps a name that is only a dot from becoming empty.
  if ((found.attribute & dos_attr::kHidden) && name.size() > 1 && name[0] == '.') name.remove_prefix(1);
  // Thirteen zeros with at most 12 overwritten, so the field always ends in a zero byte.
  std::string field(13, '\0');
  const std::size_t length = std::min<std::size_t>(name.size(), 12);
  for (std::size_t i = 0; i < length; ++i) {
    field[i] = UpperAscii(name[i]);
  }
  return field;
}

// Writes three two-digit values into positions 1-2, 4-5 and 7-8, keeping the separators.
void PutTwoDigitTriple(std::string& text, int first, int second, int third) {
  // Shorter text is padded with blanks so that all six digits have a place; anything after the
  // eighth character stays.
  if (text.size() < 8) text.resize(8, ' ');
  const int values[3] = {first, second, third};
  for (int i = 0; i < 3; ++i) {
    // The second remainder brings negative values into 0 to 99 as well: -1 gives 99, and 124, from
    // the year 2024, gives 24.
    const int value = ((values[i] % 100) + 100) % 100;
    text[static_cast<std::size_t>(i * 3)] = static_cast<char>('0' + value / 10);
    text[static_cast<std::size_t>(i * 3 + 1)] = static_cast<char>('0' + value % 10);
  }
}

// The stored attribute as drawn: palette replacement of the values 1 to 20, then the
// monochrome conversion.
std::uint8_t DrawnAttribute(const ScreenImage& image, std::uint8_t attribute, bool monochrome) {
  // Attribute n takes palette entry n - 1; 0 and values past the palette's end stay as stored.
  // This must come before the monochrome conversion, which has to judge the colour really shown.
  if (image.hasPalette && attribute >= 1 && attribute <= image.palette.size()) attribute = image.palette[attribute - 1u];
  return monochrome ? MonochromeAttribute(attribute) : attribute;
}

// Shades the columns right of the window from its second row down, then the row below it, shifted
// right by the shadow width. A window at row 5, column 10, 20 wide and 4 high with a shadow 2 wide
// gets columns 30 and 31 on rows 6 to 8, and columns 12 to 31 on row 9. With no free row below or
// fewer than two free columns at the right, no shadow is drawn at all.
void DrawShadow(const ShadowState& shadow, int top, int left, int width, int height, ScreenCells target) {
  const int bottom = top + height - 1;
  const int right = left + width - 1;
  // The limit is "right column plus 2" whatever the shadow width.
  if (bottom >= kRows || right + 2 > kColumns) return;
  auto shade = [&](int row, int column) {
    const int index = CellIndex(row, column);
    if (!OnPage(index)) return;
    // Character 0 means the shadow only recolours, and the text beneath stays readable.
    if (shadow.character != 0) target[static_cast<std::size_t>(index) * 2] = shadow.character;
    target[static_cast<std::size_t>(index) * 2 + 1] = shadow.attribute;
  };
  for (int row = top + 1; row <= bottom; ++row) {
    for (int k = 1; k <= shadow.width; ++k) shade(row, right + k);
  }
  for (int column = left + shadow.width; column < left + shadow.width + width; ++column) shade(bottom + 1, column);
}

}  // namespace

void DrawScreenImage(const ScreenImage& image, int row, int column, bool monochrome, const ShadowState& shadow,
                     ScreenCells target) {
  // A row or column of 0 takes the place stored in the image, each on its own.
  const int top = row != 0 ? row : image.top;
  const int left = column != 0 ? column : image.left;
  const int width = image.width;
  const int height = image.height;
  // Each window row starts at its own row and runs on linearly like video memory, so a window
  // too wide for its place continues on the next row; cells outside the 80 x 25 page are dropped.
  for (int r = 0; r < height; ++r) {
    for (int c = 0; c < width; ++c) {
      const std::size_t i = static_cast<std::size_t>(r * width + c);
      // Where the image holds fewer cells than its width times height, the rest count as character
      // 0 and attribute 0.
      const std::uint8_t character = i < image.characters.size() ? image.characters[i] : 0;
      const std::uint8_t attribute = i < image.attributes.size() ? image.attributes[i] : 0;
      PutCell(target.data(), CellIndex(top + r, left + c), character, DrawnAttribute(image, attribute, monochrome));
    }
  }
  if (shadow.on) DrawShadow(shadow, top, left, width, height, target);
}

// Without colour the pair given is ignored: normal mode becomes light grey on black (0x07), any
// other mode the reverse (0x70).
ColourPair ApplyColourRule(ColourPair pair, int mode, bool colourOn) {
  if (colourOn) return pair;
  return mode == kColourNormal ? ColourPair{kLightGrey, kBlack} : ColourPair{kBlack, kLightGrey};
}

std::uint8_t RuleAttribute(ColourPair pair, int mode, bool colourOn) {
  const ColourPair used = ApplyColourRule(pair, mode, colourOn);
  return static_cast<std::uint8_t>(MakeAttribute(used.foreground, used.background));
}

// Foregrounds from 16 up mean a blinking colour 16 lower, and blink is the attribute's top bit,
// hence the 8 added to the background: 23 on 1 gives 9 * 16 + 7 = 0x97.
int MakeAttribute(int foreground, int background) {
  if (foreground >= 16) return (background + 8) * 16 + (foreground - 16);
  return background * 16 + foreground;
}

// Only a background of 7 counts as reverse; every other one turns into light grey on black. So
// 0x1E keeps its intensity bit and becomes 0x0F, while 0x70 stays as it is.
std::uint8_t MonochromeAttribute(std::uint8_t attribute) {
  const auto kept = static_cast<std::uint8_t>(attribute & 0x88);  // blink and intensity
  return (attribute & 0x70) == 0x70 ? static_cast<std::uint8_t>(kept | 0x70) : static_cast<std::uint8_t>(kept | 0x07);
}

void PlayErrorTune(Context& ctx) { ctx.speaker.Play(kErrorTune); }

// --- Screen library ---

int Console::OpenScreenLibrary(std::string_view fileName) { return library.Open(ctx.files, fileName); }

int Console::CloseScreenLibrary() { return library.Close(); }

int Console::ShowScreen(int row, int column, std::string_view name) {
  ScreenImage image;
  const int result = library.Load(name, image);
  // On any other result nothing is drawn, and the caller learns of it only from the returned code.
  if (result == screen_result::kDone) DrawImage(image, row, column);
  return result;
}

int Console::ShowScreenByNumber(int row, int column, int number) {
  ScreenImage image;
  const int result = library.LoadByNumber(number, image);
  if (result == screen_result::kDone) DrawImage(image, row, column);
  return result;
}

// Only library images follow drawTarget; text, boxes and fills go to video memory even while it is
// set.
ScreenCells Console::TargetCells() {
  return ScreenCells(drawTarget != nullptr ? drawTarget->cells.data() : ctx.video().Page(0), kScreenBytes);
}

void Console::DrawImage(const ScreenImage& image, int row, int column) {
  DrawScreenImage(image, row, column, monochrome, shadow, TargetCells());
}

// Stays on for every image drawn later, not just the next, and leaves the shadow width alone.
void Console::SetShadow(std::uint8_t character, std::uint8_t attribute) {
  shadow.on = true;
  shadow.character = character;
  shadow.attribute = attribute;
}

// --- Direct writes ---

void Console::PrintAt(std::string_view text, int page, int row, int column, std::uint8_t attribute) {
  if (!ValidPage(page) || text.empty()) return;
  std::uint8_t* cells = ctx.video().Page(page);
  const int start = CellIndex(row, column);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int index = start + static_cast<int>(i);
    // Text runs on into the next row and stops after the last cell: four characters from row 25,
    // column 79 leave only two. Cells before the page are skipped by PutCell, so text starting
    // there still shows its later part.
    if (index >= kScreenCells) break;
    PutCell(cells, index, static_cast<std::uint8_t>(text[i]), attribute);
  }
}

void Console::DrawBox(std::uint8_t fillAttribute, int boxType, std::uint8_t borderAttribute, int page, int top,
                      int left, int bottom, int right) {
  if (!ValidPage(page)) return;
  // The corners may come in either order; the loops below need the smaller one first.
  if (top > bottom) std::swap(top, bottom);
  if (left > right) std::swap(left, right);
  VideoMemory& video = ctx.video();
  const BoxCharacters box = BoxCharactersOf(boxType);
  for (int row = top + 1; row < bottom; ++row) {
    for (int column = left + 1; column < right; ++column) PutOnScreen(video, page, row, column, ' ', fillAttribute);
  }
  for (int column = left + 1; column < right; ++column) {
    PutOnScreen(video, page, top, column, box.horizontal, borderAttribute);
    PutOnScreen(video, page, bottom, column, box.horizontal, borderAttribute);
  }
  for (int row = top + 1; row < bottom; ++row) {
    PutOnScreen(video, page, row, left, box.vertical, borderAttribute);
    PutOnScreen(video, page, row, right, box.vertical, borderAttribute);
  }
  // Corners lie outside both edge loops. In a box one row high the bottom corners land on the top
  // ones and are what remains.
  PutOnScreen(video, page, top, left, box.topLeft, borderAttribute);
  PutOnScreen(video, page, top, right, box.topRight, borderAttribute);
  PutOnScreen(video, page, bottom, left, box.bottomLeft, borderAttribute);
  PutOnScreen(video, page, bottom, right, box.bottomRight, borderAttribute);
}

// Fills page 0 from the cursor to the end of the given row without moving the cursor. From row 24,
// column 41 to row 25 that is cells 1880 to 1999, 120 in all. A row above the cursor's fills
// nothing, and one past 25 stops at the last cell.
void Console::FillToRow(int row, std::uint8_t attribute, std::uint8_t character) {
  VideoMemory& video = ctx.video();
  const int from = std::max(CellIndex(video.cursor.row, video.cursor.column), 0);
  const int to = std::min(CellIndex(row, kColumns), kScreenCells - 1);
  for (int index = from; index <= to; ++index) PutCell(video.Page(0), index, character, attribute);
}

void Console::ReadScreenText(std::string& text, int page, int row, int column, int count) const {
  if (!ValidPage(page) || count <= 0) return;
  const std::uint8_t* cells = ctx.video().Page(page);
  // The text is overwritten in place and never grows, so the caller must size it beforehand; an
  // empty string reads nothing.
  const std::size_t wanted = std::min(static_cast<std::size_t>(count), text.size());
  const int start = CellIndex(row, column);
  for (std::size_t i = 0; i < wanted; ++i) {
    const int index = start + static_cast<int>(i);
    if (index >= kScreenCells) break;
    // Characters for places before the page keep what the caller had in them.
    if (OnPage(index)) text[i] = static_cast<char>(cells[index * 2]);
  }
}

// --- Files and machine ---

int Console::FindNext(std::string_view pattern, int attribute, int mode, FoundFile& found) {
  // Only mode 1 looks at the pattern and attribute; otherwise the search begun earlier goes on.
  if (mode == 1) search = ctx.files.Search(UpToZeroByte(pattern), static_cast<std::uint8_t>(attribute));
  std::optional<FoundFile> hit = search.Next();
  if (!hit) return kNoMoreFiles;
  found = std::move(*hit);
  return screen_result::kDone;
}

// The attribute goes in as the search filter and comes out as that of the file found, so it has to
// be set again before a new mode 1 search. When nothing is found or the mode is wrong, every
// argument keeps its value.
int Console::FindFile(int& attribute, std::string& time, std::string& date, std::uint32_t& size,
                      std::string_view pattern, std::string& name, int mode) {
  if (mode != 1 && mode != 2) return -1;
  FoundFile found;
  const int result = FindNext(pattern, attribute, mode, found);
  if (result != screen_result::kDone) return result;
  name = DosNameField(found);
  attribute = found.attribute;
  size = found.size;
  // Separators already in the caller's time and date, such as colons, survive, as only the digit
  // places are written.
  PutTwoDigitTriple(time, found.hour, found.minute, found.second);
  // Years from 2000 on give their last two digits.
  PutTwoDigitTriple(date, found.month, found.day, found.year - 1900);
  return result;
}

int Console::FindFileName(std::string_view pattern, int& attribute, std::string& name, int mode) {
  // A wrong mode gives 1 here but -1 in FindFile.
  if (mode != 1 && mode != 2) return 1;
  FoundFile found;
  const int result = FindNext(pattern, attribute, mode, found);
  if (result != screen_result::kDone) return result;
  name = DosNameField(found);
  attribute = found.attribute;
  return result;
}

MachineInfo Console::MachineSpeed() const {
  // Any machine that runs this is far beyond an 80386, and the terminal is a colour screen
  // that needs no retrace waiting.
  return MachineInfo{1000, 0xB800, 0};
}

// --- Cursor and colour ---

void Console::Locate(int row, int column) {
  // Out-of-range places are pulled to the nearest edge, not refused: row 0 becomes 1 and column 90
  // becomes 80.
  CursorState& cursor = ctx.video().cursor;
  cursor.row = std::clamp(row, 1, kRows);
  cursor.column = std::clamp(column, 1, kColumns);
}

void Console::SetCursorVisible(bool visible) { ctx.video().cursor.visible = visible; }

void Console::SetCursorShape(std::uint8_t startLine, std::uint8_t endLine) {
  CursorState& cursor = ctx.video().cursor;
  cursor.startLine = startLine;
  cursor.endLine = endLine;
}

// Applies to text printed from now on and to rows scrolled in by NewLine; cells already on screen
// keep their colours.
void Console::SetTextColour(int foreground, int background) {
  textAttribute = static_cast<std::uint8_t>(MakeAttribute(foreground, background));
}

void Console::NewLine() {
  VideoMemory& video = ctx.video();
  video.cursor.column = 1;
  if (video.cursor.row < kRows) {
    ++video.cursor.row;
    return;
  }
  // On the last row the page scrolls instead: rows 2 to 25 move up by one, 3840 bytes whose source
  // and target overlap, which is why memmove is needed. The cursor stays on row 25.
  std::uint8_t* cells = video.Page(0);
  std::memmove(cells, cells + kColumns * 2, static_cast<std::size_t>((kRows - 1) * kColumns * 2));
  for (int column = 1; column <= kColumns; ++column) video.Put(kRows, column, ' ', textAttribute);
}

void Console::Print(std::string_view text) {
  VideoMemory& video = ctx.video();
  // The cursor may have been set by hand; keep every write on the screen.
  Locate(video.cursor.row, video.cursor.column);
  for (const char c : text) {
    // Every byte is drawn as a character, line breaks included; only the right edge or NewLine
    // starts a new row.
    video.Put(video.cursor.row, video.cursor.column, static_cast<std::uint8_t>(c), textAttribute);
    if (video.cursor.column < kColumns) {
      ++video.cursor.column;
    } else {
      // Wraps as soon as column 80 is filled, so a character in the bottom right corner scrolls
      // the page, and PrintLine with 80 characters from column 1 leaves an empty row behind.
      NewLine();
    }
  }
}

void Console::PrintLine(std::string_view text) {
  Print(text);
  NewLine();
}

void ClearScreen(Console& console, std::uint8_t attribute) {
  VideoMemory& video = console.ctx.video();
  for (int row = 1; row <= kRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) video.Put(row, column, ' ', attribute);
  }
  console.Locate(1, 1);
}

}  // namespace numora
