/*
 * Draws the screen parts that programs share: boxes, setting lines, the loading screen and the
 * emblem. The boxes, setting lines and emblem pass their colours through the shared colour rule
 * with a mode and the colour setting, so one call serves both settings. Nothing is kept here
 * between calls, but some functions leave the console's text colour, cursor or shadow changed.
 */
#include "common/furniture.h"

#include <algorithm>
#include <cctype>

#include "common/drawfile.h"
#include "common/number_text.h"

namespace numora {

namespace {

std::uint8_t Attribute(int foreground, int background, int mode, bool colourOn) {
  return RuleAttribute({foreground, background}, mode, colourOn);
}

// Blank means exactly eight zero bytes, or nothing but blanks. An empty name counts too, since
// all_of holds on an empty range; a mix of blanks and zero bytes does not.
bool BlankName(std::string_view name) {
  if (name.size() == 8 && std::all_of(name.begin(), name.end(), [](char c) { return c == '\0'; })) return true;
  return std::all_of(name.begin(), name.end(), [](char c) { return c == ' '; });
}

std::string UpperCase(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

// One setting line: the label in normal mode, the value in reverse mode, printed at the cursor.
void ShowIndicator(Console& console, int row, std::string_view label, bool on, bool colourOn) {
  console.Locate(row, 10);
  const ColourPair labelColour = ApplyColourRule({7, 1}, kColourNormal, colourOn);
  console.SetTextColour(labelColour.foreground, labelColour.background);
  console.Print(label);
  const ColourPair valueColour = ApplyColourRule(on ? ColourPair{1, 2} : ColourPair{15, 1}, kColourReverse, colourOn);
  console.SetTextColour(valueColour.foreground, valueColour.background);
  // Both texts are five characters wide, so switching from OFF to ON leaves no letter behind.
  console.Print(on ? " ON  " : " OFF ");
}

}  // namespace

// On means exactly 1: " 1" and "1.0" are on; an empty field, "2" or plain text is off.
bool SettingOn(std::string_view field) { return NumericValue(field) == 1.0; }

void DrawTitleBox(Console& console, std::string_view title, bool colourOn, int top) {
  const std::uint8_t attribute = Attribute(7, 1, kColourReverse, colourOn);
  // The title starts at column 60, so ten characters fill 60 to 69 and the right edge falls on 70.
  console.DrawBox(attribute, 1, attribute, 0, top, 59, top + 2, 60 + static_cast<int>(title.size()));
  console.PrintAt(title, 0, top + 1, 60, attribute);
}

// The caller's string is replaced by the text shown: blanks come back as "No File", "lotto" as
// "LOTTO". Pass a copy where the stored name is still needed.
void DrawCurrentFileBox(Console& console, std::string& name, bool colourOn) {
  // Blanks around a real name are kept: the name is shown as it stands, in upper case.
  name = BlankName(name) ? std::string(kNoFileName) : UpperCase(name);
  const ColourPair current = ApplyColourRule({1, 7}, kColourNormal, colourOn);
  console.SetTextColour(current.foreground, current.background);
  const std::uint8_t frame = Attribute(15, 7, kColourReverse, colourOn);
  console.DrawBox(frame, 1, frame, 0, 1, 1, 3, 2 + static_cast<int>(name.size()));
  console.PrintAt(name, 0, 2, 2, Attribute(1, 7, kColourReverse, colourOn));
}

void ShowLoadingScreen(Console& console) {
  console.SetShadow(0, static_cast<std::uint8_t>(MakeAttribute(8, 0)));
  console.ShowScreen(0, 0, "LOADFUNC");
}

void ShowHelpIndicator(Console& console, bool helpOn, bool colourOn) {
  // The sound and colour lines leave the cursor as it is, so a screen drawing them without this
  // one must hide it itself.
  console.SetCursorVisible(false);
  ShowIndicator(console, 10, "  Help Menus ", helpOn, colourOn);
}

void ShowSoundIndicator(Console& console, bool soundOn, bool colourOn) {
  ShowIndicator(console, 12, "    Sound is ", soundOn, colourOn);
}

void ShowColourIndicator(Console& console, bool colourOn) {
  // The setting is both the value shown and the rule for its colours.
  ShowIndicator(console, 14, "    Color is ", colourOn, colourOn);
}

void DrawEmblem(Console& console, int row, int column, bool colourOn) {
  // A zero in either place moves both: row 0, column 20 draws at row 4, column 64.
  if (row == 0 || column == 0) row = 4, column = 64;
  const std::uint8_t frame = Attribute(1, 7, kColourNormal, colourOn);
  const std::uint8_t red = Attribute(4, 7, kColourNormal, colourOn);
  const std::uint8_t white = Attribute(15, 7, kColourNormal, colourOn);
  console.PrintAt("\xDA\xC4\xC4\xC4\xC4\xC4\xBF", 0, row, column, frame);
  console.PrintAt("\xB3     \xB3", 0, row + 1, column, frame);
  console.PrintAt("\xC0\xC4\xC4\xC4\xC4\xC4\xD9", 0, row + 2, column, frame);
  // The marks go over the frame and its blank middle, so the frame must be drawn first.
  console.PrintAt("\xDB\xC4\xDB", 0, row + 1, column + 1, red);
  console.PrintAt("|", 0, row + 1, column + 4, white);
  console.PrintAt("\x08", 0, row + 1, column + 5, red);
  console.PrintAt("\xD9", 0, row + 2, column + 4, frame);
  console.PrintAt("\xC0", 0, row + 2, column + 5, white);
}

void DrawReverseEmblem(Console& console, int row, int column, bool colourOn) {
  DrawEmblem(console, row, column, colourOn);
  if (colourOn) return;
  VideoMemory& video = console.ctx.video();
  for (int r = row; r < row + 3; ++r) {
    for (int c = column; c < column + 7; ++c) {
      // The character is read back and only its attribute changes; cells off the screen are
      // skipped.
      if (VideoMemory::OnScreen(r, c)) video.Put(r, c, video.Char(r, c), 0x70);
    }
  }
}

}  // namespace numora
