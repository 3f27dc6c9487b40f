/*
 * Draws the ON/OFF lines of a settings menu through one shared helper, with the states passed in
 * by the caller, and tests a field's text for on.
 */
#include "common/setting_lines.h"

#include "common/number_text.h"

namespace numora {

namespace {

// One setting line: the label in normal mode, the value in reverse mode, printed at the cursor.
void ShowIndicator(Console& console, int row, std::string_view label, bool on, bool colourOn) {
  console.Locate(row, 10);
  const ColourPair labelColour = ApplyColourRule({7, 1}, kColourNormal, colourOn);
  console.SetTextColour(labelColour.foreground, labelColour.background);
  console.Print(label);
  const ColourPair valueColour = ApplyColourRule(on ? ColourPair{1, 2} : ColourPair{15, 1}, kColourReverse, colourOn);
  console.SetTextColour(valueColour.foreground, valueColour.background);
  // Both texts are five characters wide, so ON printed over an earlier OFF leaves no stray letter.
  console.Print(on ? " ON  " : " OFF ");
}

}  // namespace

bool SettingOn(std::string_view field) { return NumericValue(field) == 1.0; }

void ShowHelpIndicator(Console& console, bool helpOn, bool colourOn) {
  // The sound and colour functions make no such call, so drawing those lines alone does not ask
  // for a hidden cursor.
  console.SetCursorVisible(false);
  ShowIndicator(console, 10, "  Help Menus ", helpOn, colourOn);
}

void ShowSoundIndicator(Console& console, bool soundOn, bool colourOn) {
  ShowIndicator(console, 12, "    Sound is ", soundOn, colourOn);
}

void ShowColourIndicator(Console& console, bool colourOn) {
  ShowIndicator(console, 14, "    Color is ", colourOn, colourOn);
}

}  // namespace numora
