#pragma once
// The state of one run of the main menu program and the small steps its procedures share.
#include <optional>
#include <string>
#include <string_view>

#include "common/console.h"
#include "common/drawfile.h"
#include "common/settings.h"
#include "menu/number_set_state.h"
#include "platform/context.h"

namespace numora {

inline constexpr std::string_view kSelectionChime = "MS O4 C8P18C18C18G1";
// Played by checking the player's draws on a big win.
inline constexpr std::string_view kWinFanfare =
    "MB T 180MN O3 G4 G8 G8 O4 C8 O3 G8 O4 C8 E8 C8 E8 G2MLG8G#32A32B32O5C2";

// The current lottery as the header of its draw history file describes it.
struct CurrentLottery {
  long recordCount = 1;
  long drawSize = 0;
  long highestNumber = 0;
  std::string name;                              // header field 11 trimmed; empty when it has none
  std::string latestDate{kNoDrawsDate};          // field 11 of the latest draw as stored
  std::string oddsText = "0";
  long DrawCount() const { return recordCount - 1; }
};

struct MenuRun {
  explicit MenuRun(Context& context) : ctx(context), console(context) {}

  Context& ctx;
  Console console;
  Settings settings;
  CurrentLottery lottery;
  OffScreenPage page;
  int revealDelay = 0;
  // How screens are drawn now; a toggled colour setting waits in pendingColour until the main
  // menu procedure next returns a choice or starts a program.
  bool colourOn = false;
  std::optional<std::string> pendingColour;
  bool mainMenuShown = false;  // the split-open reveal plays only the first time
  DrawFile drawFile;
  std::string featureTitle;
  NumberSetState numberSets;
};

// --- Keys ---
// Letters a to z turned to upper case; other keys as they are.
Key UpperKey(Key key);
bool IsKey(const Key& key, char c);
// Waits for one key (the screen is presented first).
Key ReadKey(MenuRun& run);

// --- Colours ---
// The attribute of a colour pair through the colour rule.
std::uint8_t PairAttribute(const MenuRun& run, int foreground, int background, int mode);
// Sets the console's colour for printing at the cursor, through the colour rule.
void SetPair(MenuRun& run, int foreground, int background, int mode);
// Screens keep their colours or are drawn in monochrome, as the colour setting says.
void ApplyColourSetting(MenuRun& run, std::string_view colourField);

// --- Settings ---
// Writes the settings as held; a failed write is reported on row 25.
void SaveSettings(MenuRun& run);
// Puts a toggled colour setting into field 6.
void CommitColour(MenuRun& run);
// Reads the settings file again; a file gone missing keeps the fields held.
void RereadSettings(MenuRun& run);

// --- The current lottery ---
// Opens the current draw history file and reads its header (repairing a zero count when
// asked); fields 3, 4 and 7 follow it. The file stays open.
DrawHeader ReadLotteryHeader(MenuRun& run, bool repairCount);
// The lottery's name as the screens show it: "No File" when the header has none.
std::string ShownName(const CurrentLottery& lottery);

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
// the library is open again, and the caller goes back to the menu.
void StartProgram(MenuRun& run, std::string_view programName);
// Whether NAME.EXE is in the current directory.
bool ProgramPresent(const MenuRun& run, std::string_view exeName);

// --- Procedures of the program ---
// Start-up steps 1 to 11; false when the program ends there (closed suite, no settings file).
bool StartUp(MenuRun& run, int& exitStatus);
// The main menu with its sub-menus and settings menu; the choice, or nullopt when the user quit.
std::optional<std::string> MainMenuProcedure(MenuRun& run);
// The drive selection; returns the key that ended it (Esc, Enter or a drive letter).
Key DriveSelection(MenuRun& run, bool noData);
// The lottery-file functions menu: the file manager's function (0, 1, 2), or nullopt when the
// user backed out or a started program failed to start.
std::optional<int> LotteryFilesMenu(MenuRun& run);
// The analysis menu; false when the program ends (its help screen failed).
bool AnalysisMenu(MenuRun& run, int& exitStatus);
void EditorMenu(MenuRun& run);
void ChooseDrawsMenu(MenuRun& run);
// The selection chime, unless the sound is off.
void PlaySelectionChime(MenuRun& run);

}  // namespace numora
