#pragma once
// The lottery file manager: one function per run, as the main menu asks for it in settings
// field 10 (select the current lottery, create a new lottery file, delete one), then back to
// the main menu program.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/closing_line.h"
#include "common/console.h"
#include "common/settings.h"
#include "platform/context.h"

namespace numora {

inline constexpr std::string_view kMainMenuProgram = "ZEVMNU2";
inline constexpr std::string_view kClosedMessage = "                  Type ZEV to run Numora                    ";

// Settings field 10, by its numeric value; any other value shows the list only.
enum class FileFunction { kSelect, kCreate, kDelete, kListOnly };

FileFunction FileFunctionOf(std::string_view field);

// The program-wide state of one run.
struct FileManager {
  explicit FileManager(Context& context) : ctx(context), console(context) {}

  Context& ctx;
  Console console;
  Settings settings;  // as read at the start; field 1 is put in front of every draw file name
  bool colourOn = false;
  FileFunction function = FileFunction::kListOnly;
  std::vector<std::string> names;  // the lottery list, sorted
  int unlisted = 0;                // files found beyond the list's capacity
};

int RunFileManager(Context& ctx);

// --- Screen helpers both functions use ---

// The attribute of a pair in normal mode: light grey on black with the colour setting off.
std::uint8_t Colour(const FileManager& fm, int foreground, int background);
// The console's text colour for the field entry, under the same rule.
void SetTextColour(FileManager& fm, int foreground, int background);
// Light grey on black, every cell blank, the cursor at the top left.
void ClearScreen(FileManager& fm);
// Writes 80 blanks on the row.
void ClearRow(FileManager& fm, int row, std::uint8_t attribute);
// One key, upper-cased when it is a letter.
std::string UpperKey(FileManager& fm);
// The settings file read afresh; false (after a message and a key) when it is gone.
bool RereadSettings(FileManager& fm, Settings& settings);
// A one-line message at row 23, then a key.
void ShowProblem(FileManager& fm, std::string_view message);

}  // namespace numora
