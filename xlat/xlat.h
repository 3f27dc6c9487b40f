#pragma once
// ZEV-XLAT, the translation program: brings a lottery's official results (a CSV file) into a
// lottery file, and takes the current lottery's draws and the wheel list out as CSV. Started by
// the lottery-file menu, it returns to the main menu program; given arguments it runs without
// its screens (command_line.h).
#include <cstdint>
#include <string>
#include <string_view>

#include "common/console.h"
#include "common/program_frame.h"
#include "platform/context.h"
#include "xlat/command_line.h"

namespace numora::xlat {

inline constexpr std::string_view kMenuScreen = "XLAT-MENU";
inline constexpr std::string_view kHelpScreen = "XLAT-HELP";
inline constexpr std::string_view kClosedMessage = "                  Type ZEV to run Numora                    ";

// The state of one run: the frame's, its settings rewritten when a new lottery becomes current.
struct Xlat : ProgramFrame {
  explicit Xlat(Context& context) : ProgramFrame(context) {}
};

int RunXlat(Context& ctx);

// --- Screen parts every function uses ---

// A cleared screen with the current-file box and the title box.
void DrawFrame(Xlat& x, std::string_view title);
void PrintText(Xlat& x, int row, int column, std::string_view text, int foreground, int background = 0);
void ClearRow(Xlat& x, int row);
// The row 25 hints: " <Esc> = menu " always, " <Enter> = continue " when asked.
void ShowHints(Xlat& x, bool enterContinues);
// The error tune and a one-line message at row 23, then a key.
void ShowProblem(Xlat& x, std::string_view message);
// A message at row 23 (no tune), then a key.
void ShowDone(Xlat& x, std::string_view message);
// A question at row 24: true for Y, false for N or Esc; other keys play the error tune.
bool AskYesNo(Xlat& x, std::string_view question);
// A field of up to `maxLength` characters at (row, column), starting with `text` (the value
// offered) and taking what the field type takes, keys upper-cased (a path, `asTyped`, keeps
// them as typed), the plain beep for every refusal. False on Esc; true on Enter with something
// in the field.
bool EnterField(Xlat& x, int row, int column, int maxLength, int type, std::string& text, bool asTyped = false);

// --- The functions ---
void ImportResults(Xlat& x);
void ExportCurrentHistory(Xlat& x);
void ExportWheelList(Xlat& x);

}  // namespace numora::xlat
