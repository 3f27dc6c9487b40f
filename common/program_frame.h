#pragma once
// The frame every program of the suite is written on: the state each one opens with (context,
// console, settings), the colour rule's attributes, the start-up checks with their one-line
// messages, and the way back to the main menu program.
//
// A program derives its run state from ProgramFrame, calls OpenProgram first and, when it is
// done, ReturnToMenu (or StartProgram for another program), and returns the exit status these
// give it.
#include <cstdint>
#include <optional>
#include <string_view>

#include "common/console.h"
#include "common/settings.h"
#include "platform/context.h"

namespace numora {

// The hub every program returns to.
inline constexpr std::string_view kMenuProgramName = "ZEVMNU2";
// The library screen shown while the main menu program loads.
inline constexpr std::string_view kReloadMenuScreen = "RELOAD-MENU";

// The lines a program stops with when it cannot go on.
inline constexpr std::string_view kLibraryMissingMessage = " The screen library ANFIL.SLB is missing ";
inline constexpr std::string_view kMenuStartFailedMessage = " The main menu program ZEVMNU2 could not be started ";

// A program's exit status when it ends here; nullopt when it goes on.
using ExitStatus = std::optional<int>;

// A line left on row 1 when the program stops: its text and the column it starts in.
struct ClosingText {
  std::string_view text;
  int column = 1;
};

struct ProgramFrame {
  explicit ProgramFrame(Context& context) : ctx(context), console(context) {}

  Context& ctx;
  Console console;
  Settings settings;  // as read at the start

  // Whether screens keep their colours; the console's monochrome flag is the one place it is held.
  bool ColourOn() const { return !console.monochrome; }
  // Screens keep their colours or are drawn in monochrome from now on.
  void UseColour(bool on);

  // Attributes through the colour rule: Colour gives light grey on black in monochrome, Reverse
  // black on light grey.
  std::uint8_t Colour(int foreground, int background) const;
  std::uint8_t Reverse(int foreground, int background) const;
  std::uint8_t RuleColour(int foreground, int background, int mode) const;
  // The console's colour for printing at the cursor, through the colour rule.
  void SetTextColour(int foreground, int background, int mode = kColourNormal);
};

// What a program checks before it starts.
struct StartChecks {
  // The line for a suite that was closed; nullopt when the program runs closed as well.
  std::optional<ClosingText> closed;
  // Whether a missing screen library stops the program.
  bool libraryNeeded = true;
  // Whether a missing settings file stops the program; when not, the settings stay empty.
  bool settingsNeeded = true;
};

// Removes the temporary files that killed programs left in the working folder and, once the
// settings are read, in the data folder they name.
void RemoveLeftovers(ProgramFrame& frame);

// Opens the screen library, removes the temporary files that killed programs left in the working
// folder and the data folder, reads the settings and sets colour or monochrome from them. A
// missing settings file, a closed suite or a missing library (as `checks` asks) stops the
// program with its line on row 1; the exit status is then returned.
ExitStatus OpenProgram(ProgramFrame& frame, const StartChecks& checks);

// The way on that a printer-problem message offers: the report goes to PRINTOUT.TXT instead.
inline constexpr std::string_view kPrintToFileHint = "<Esc> = print to file";

// After a report: where it went ("Report sent to printer NAME", "Report saved to PRINTOUT.TXT in
// the Numora folder") on row 25 for a moment, then the row as it was.
void TellWhereTheReportWent(ProgramFrame& frame);

// A program's last words, left where the DOS prompt comes back: the screen cleared in light grey
// on black, row 1 in black on light grey over the full width with the text on it from `column`,
// the cursor shown at row 2, column 1.
void ShowClosingLine(Console& console, std::string_view text, int column);
// The closing line, then `status` to return.
int EndWithLine(ProgramFrame& frame, ClosingText line, int status);

// How long row 25 says that a program to be started is not installed.
inline constexpr double kNotInstalledSeconds = 1.5;

// Closes the screen library and starts the program. Returns only when the start failed: the
// error tune has then played, row 25 has said for a moment when the program is not installed,
// and the library is still closed.
void StartProgram(ProgramFrame& frame, std::string_view programName);

// Shows the reload screen and starts the main menu program; when that fails the program ends
// with the line that says so. Returns the exit status.
int ReturnToMenu(ProgramFrame& frame);

}  // namespace numora
