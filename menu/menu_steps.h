#pragma once
// The small steps the main menu's procedures share: saving and rereading the settings, reading
// the current lottery's header, drawing library screens off screen, starting other programs.
#include <string>
#include <string_view>

#include "menu/menu_state.h"

namespace numora {

// --- Settings ---
// Writes the settings as held; false when the write failed, which is then reported on row 25.
bool SaveSettings(MenuRun& run);
// Puts a toggled colour setting into field 6.
void CommitColour(MenuRun& run);
// Reads the settings file again; a file gone missing keeps the fields held.
void RereadSettings(MenuRun& run);

// --- The current lottery ---
// Opens the current draw history file and reads its header (repairing a zero count when
// asked); fields 3, 4 and 7 follow it. The file stays open.
DrawHeader ReadLotteryHeader(MenuRun& run, bool repairCount);

// --- Library screens ---
// Draws a library screen (by number) on the off-screen page, leaving the draw target on the
// real screen again.
int DrawOnPage(MenuRun& run, int number);
int DrawOnPage(MenuRun& run, std::string_view name);
// A drop shadow in dark grey on black that keeps the characters under it.
void SetDarkShadow(MenuRun& run);

// --- Other programs ---
// Writes the settings, closes the draw file, shows the loading screen, closes the library and
// starts the program. Returns only when the start failed: then the error tune has played and
// the library is open again, and the caller goes back to the menu. Settings that cannot be
// written start nothing: the program would run on the old ones; the message waits for a key.
void StartFromMenu(MenuRun& run, std::string_view programName);
// Whether NAME.EXE is installed with the suite; files in the working folder do not count.
bool ProgramPresent(const MenuRun& run, std::string_view exeName);

// The selection chime, unless the sound is off.
void PlaySelectionChime(MenuRun& run);

}  // namespace numora
