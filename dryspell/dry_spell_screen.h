#pragma once
// What every dry-spell screen draws: the cleared screen, the title box, the lottery's name box,
// the key line, the emblem, and the progress screen shown while the history is scanned.
#include <cstdint>
#include <string_view>

#include "dryspell/dryspell.h"

namespace numora {

// Sets the console colour and fills the screen with blanks in it.
void ClearInColour(DrySpellRun& run, int foreground, int background);
// PrintAt cut at column 80, so that nothing runs on into the next row.
void PrintInRow(DrySpellRun& run, std::string_view text, int row, int column, std::uint8_t attribute);
void DrawNameBox(DrySpellRun& run);
void DrawDrySpellTitle(DrySpellRun& run, std::string_view title);
void DrawKeyLine(DrySpellRun& run);
void DrawPrintHelpHint(DrySpellRun& run);
void DrawDrySpellEmblem(DrySpellRun& run, int row, int column);
void DrawProgressScreen(DrySpellRun& run);

}  // namespace numora
