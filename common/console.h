#pragma once
// The console layer every program shares: positioned writes straight into video memory, boxes,
// file search, the machine-speed value, library screens (with drop shadow, palette and
// monochrome conversion, on the screen or on an off-screen page), the console's own cursor and
// colour for BASIC-style printing, the colour rule and the error tune.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "common/screen_image.h"
#include "common/screen_library.h"
#include "platform/context.h"

namespace numora {

// The name every program opens the library under (file names are not case-sensitive).
inline constexpr std::string_view kScreenLibraryName = "ANFIL.SLB";

// An off-screen page: 80 x 25 cells laid out like text page 0.
struct OffScreenPage {
  std::array<std::uint8_t, kScreenBytes> cells{};

  std::uint8_t Char(int row, int column) const { return cells[VideoMemory::Offset(row, column)]; }
  std::uint8_t Attr(int row, int column) const { return cells[VideoMemory::Offset(row, column) + 1]; }
  void Put(int row, int column, std::uint8_t character, std::uint8_t attribute) {
    cells[VideoMemory::Offset(row, column)] = character;
    cells[VideoMemory::Offset(row, column) + 1] = attribute;
  }
};

// Page 0 of the screen, or any 80 x 25 cell block laid out like it.
using ScreenCells = std::span<std::uint8_t, kScreenBytes>;

struct ShadowState {
  bool on = false;
  std::uint8_t character = 0;  // 0 keeps the characters under the shadow
  std::uint8_t attribute = 0;
  int width = 2;  // columns right of the window, 1 or 2
};

// Results of MachineSpeed.
struct MachineInfo {
  int delay;          // 200 up to the 80286, 1000 from the 80386 on (a quarter with CGA waiting)
  int videoSegment;   // B000h monochrome, B800h colour
  int retracePort;    // CGA status port, 0 when no retrace waiting is done
};

// Result of a directory search that found no more files.
inline constexpr int kNoMoreFiles = screen_result::kDosError + dos_error::kNoMoreFiles;  // 112h

// Colour rule modes: what a pair becomes with the colour setting off.
inline constexpr int kColourReverse = 0;  // black on light grey
inline constexpr int kColourNormal = 1;   // light grey on black

struct ColourPair {
  int foreground;  // 0 to 15, 16 added for blinking
  int background;  // 0 to 7
  bool operator==(const ColourPair&) const = default;
};

// The colour rule: with the colour setting on the pair is kept; off, mode kColourNormal gives
// 7 on 0 and any other mode (kColourReverse) 0 on 7.
ColourPair ApplyColourRule(ColourPair pair, int mode, bool colourOn);
// The attribute byte the colour rule gives, for PrintAt and DrawBox.
std::uint8_t RuleAttribute(ColourPair pair, int mode, bool colourOn);

// background x 16 + foreground; a foreground of 16 or more is the blinking form
// (background + 8) x 16 + (foreground - 16).
int MakeAttribute(int foreground, int background);

// What a monochrome adapter shows for an attribute: reverse video when the background is light
// grey, otherwise light grey on black; blink and intensity kept.
std::uint8_t MonochromeAttribute(std::uint8_t attribute);

// Draws a decoded image into `target` with its top-left corner at (row, column), 0 taking the
// stored default: palette, monochrome conversion, cells row by row, then the drop shadow.
void DrawScreenImage(const ScreenImage& image, int row, int column, bool monochrome, const ShadowState& shadow,
                     ScreenCells target);

// The tune of every refused key or value.
inline constexpr std::string_view kErrorTune = "MS O4 L64 E P64  E";
// Plays the error tune, whatever the sound setting.
void PlayErrorTune(Context& ctx);

// The console state of one program and its operations, named as the system names them.
struct Console {
  explicit Console(Context& context) : ctx(context) {}

  // --- Screen library ---
  int OpenScreenLibrary(std::string_view fileName);
  int CloseScreenLibrary();
  // Draws the named screen with its top-left corner at (row, column); 0 takes the stored
  // default. Nothing is drawn on failure.
  int ShowScreen(int row, int column, std::string_view name);
  int ShowScreenByNumber(int row, int column, int number);
  // Draws a decoded image on the draw target in the console's monochrome and shadow state.
  void DrawImage(const ScreenImage& image, int row, int column);

  // --- Drawing state ---
  // nullptr: the real screen (page 0); otherwise screens are drawn into `page`.
  void SetDrawTarget(OffScreenPage* page) { drawTarget = page; }
  void SetShadow(std::uint8_t character, std::uint8_t attribute);
  void ShadowOff() { shadow.on = false; }
  void SetMonochrome() { monochrome = true; }
  void SetColour() { monochrome = false; }
  void EnableBlink() { ctx.video().blinkEnabled = true; }

  // --- Direct writes into video memory (always the real screen) ---
  // Writes the text on page 0 to 3 from (row, column) on in one attribute, continuing into the
  // next row past column 80 as video memory runs; nothing beyond the page's last cell.
  void PrintAt(std::string_view text, int page, int row, int column, std::uint8_t attribute);
  // A frame between two corners (either order) filled with blanks. Box types 1 single,
  // 2 double, 3 double horizontal with single vertical, 4 single horizontal with double
  // vertical; any other value is the character of every border cell.
  void DrawBox(std::uint8_t fillAttribute, int boxType, std::uint8_t borderAttribute, int page, int top, int left,
               int bottom, int right);
  // Fills page 0 from the cursor to the end of `row` with one character and attribute.
  void FillToRow(int row, std::uint8_t attribute, std::uint8_t character);
  // Copies count characters from the screen at (row, column) into the start of `text`, never
  // more than its length.
  void ReadScreenText(std::string& text, int page, int row, int column, int count) const;

  // --- Files and machine ---
  // Mode 1 starts a search for `pattern` with the DOS attribute in `attribute`, mode 2
  // continues it. On success: name is 13 bytes, zero-padded; attribute and size of the file;
  // time "hh?mm?ss" and date "mm?dd?yy" written into positions 1-2, 4-5, 7-8 of the texts
  // (extended with blanks to 8 characters when shorter). kNoMoreFiles at the end; -1 for a
  // bad mode.
  int FindFile(int& attribute, std::string& time, std::string& date, std::uint32_t& size, std::string_view pattern,
               std::string& name, int mode);
  // The same search giving only name and attribute; 1 for a bad mode.
  int FindFileName(std::string_view pattern, int& attribute, std::string& name, int mode);
  MachineInfo MachineSpeed() const;

  // --- The console's cursor and colour (BASIC's LOCATE, COLOR and PRINT) ---
  void Locate(int row, int column);
  void SetCursorVisible(bool visible);
  void SetCursorShape(std::uint8_t startLine, std::uint8_t endLine);
  // foreground 0 to 31 (16 and more blink), background 0 to 7.
  void SetTextColour(int foreground, int background);
  // Writes at the cursor in the current colour and moves the cursor on, to the next row after
  // column 80; past row 25 the screen scrolls up.
  void Print(std::string_view text);
  // Print, then the cursor goes to column 1 of the next row (scrolling at the bottom).
  void PrintLine(std::string_view text);

  Context& ctx;
  OffScreenPage* drawTarget = nullptr;
  bool monochrome = false;
  ShadowState shadow;
  ScreenLibrary library;
  std::uint8_t textAttribute = 0x07;
  DirectorySearch search;

 private:
  ScreenCells TargetCells();
  int FindNext(std::string_view pattern, int attribute, int mode, FoundFile& found);
  void NewLine();
};

// Fills page 0 with blanks in one attribute, as a CLS in that colour does, and puts the
// console's cursor at the top left.
void ClearScreen(Console& console, std::uint8_t attribute);

}  // namespace numora
