#pragma once
// The state of one run of the lottery file manager and the screen steps its two functions share.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/program_frame.h"
#include "files/file_manager.h"

namespace numora {

// The program-wide state of one run.
// Settings field 1, as read at the start, is put in front of every draw file name.
struct FileManager : ProgramFrame {
  explicit FileManager(Context& context) : ProgramFrame(context) {}

  FileFunction function = FileFunction::kListOnly;
  std::vector<std::string> names;  // the lottery list, sorted
  int unlisted = 0;                // files found beyond the list's capacity
};

// --- Screen helpers both functions use ---

// Light grey on black, every cell blank, the cursor at the top left.
void ClearScreen(FileManager& fm);
// Writes 80 blanks on the row.
void ClearRow(FileManager& fm, int row, std::uint8_t attribute);
// The settings file read afresh; false (after a message and a key) when it is gone.
bool RereadSettings(FileManager& fm, Settings& settings);
// A one-line message at row 23, then a key.
void ShowProblem(FileManager& fm, std::string_view message);

}  // namespace numora
