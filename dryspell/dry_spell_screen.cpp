/*
 * Draws the screen parts that the dry-spell views share, all through the run's console and
 * colours. DrawProgressScreen puts most of them together and adds the box shown during the scan.
 * Order matters because later text overwrites earlier text: clear first, then the key line, then
 * the print and help hint.
 */
#include "dryspell/dry_spell_screen.h"

#include <string>

#include "common/program_frame.h"
#include "common/screen_elements.h"
#include "common/keys.h"

namespace numora {

void ClearInColour(DrySpellRun& run, int foreground, int background) {
  run.SetTextColour(foreground, background);
  ClearScreen(run.console, run.Colour(foreground, background));
}

void PrintInRow(DrySpellRun& run, std::string_view text, int row, int column, std::uint8_t attribute) {
  // Past column 80 the length below would reach zero or go negative, and a negative one turns into
  // a huge unsigned count that cuts nothing. Column 77 leaves room for four characters.
  if (column < 1 || column > kColumns) return;
  run.console.PrintAt(text.substr(0, static_cast<std::size_t>(kColumns - column + 1)), 0, row, column, attribute);
}

void DrawNameBox(DrySpellRun& run) {
  // The box sets the console colour for its own use; this program's colour stays as it was.
  const std::uint8_t consoleColour = run.console.textAttribute;
  std::string shown = run.name;
  DrawCurrentFileBox(run.console, shown, run.ColourOn());
  run.console.textAttribute = consoleColour;
}

void DrawDrySpellTitle(DrySpellRun& run, std::string_view title) { DrawTitleBox(run.console, title, run.ColourOn(), 1); }

void DrawKeyLine(DrySpellRun& run) {
  const std::uint8_t attribute = run.Colour(9, 0);
  // Blanks columns 1 to 79, and with them a hint already in columns 24 to 48, so DrawPrintHelpHint
  // has to come after this.
  run.console.PrintAt(std::string(79, ' '), 0, 25, 1, attribute);
  run.console.PrintAt(" <Esc> = Menu", 0, 25, 2, attribute);
  run.console.PrintAt(" <Enter> = Continue ", 0, 25, 59, attribute);
}

void DrawPrintHelpHint(DrySpellRun& run) {
  run.console.PrintAt(" <P>rint     <?> = HELP! ", 0, 25, 24, run.Colour(9, 0));
}

void DrawDrySpellEmblem(DrySpellRun& run, int row, int column) {
  DrawReverseEmblem(run.console, row, column, run.ColourOn());
}

void DrawProgressScreen(DrySpellRun& run) {
  ClearInColour(run, 7, 0);
  DrawDrySpellTitle(run, " ALL DRY SPELLS ");
  DrawNameBox(run);
  DrawKeyLine(run);
  run.console.PrintAt(" <Enter> = Continue ", 0, 25, 59, run.Colour(9, 0));
  DrawDrySpellEmblem(run, 17, 5);
  const std::uint8_t frame = run.Colour(7, 1);
  run.console.DrawBox(frame, 1, frame, 0, 8, 20, 14, 60);
  const std::uint8_t inside = run.Colour(14, 1);
  // The frame runs from column 20 to 60, so 39 blanks from column 21 fill exactly its inside. The
  // texts below must follow this loop or be wiped.
  for (int row = 9; row <= 13; ++row) run.console.PrintAt(std::string(39, ' '), 0, row, 21, inside);
  // Colour 30 is 14 plus 16, the 16 asking for blinking.
  run.console.PrintAt("\x01", 0, 12, 40, run.Colour(30, 1));
  run.console.PrintAt(" Creating Dryspell Histories ", 0, 10, 23, inside);
}


}  // namespace numora
