#pragma once
// The state of one run of the winning-draw editor: the settings' values it works with, the open
// draw file, the page of draws with its cursor; and the colour and key rules every part uses.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/drawfile.h"
#include "common/program_frame.h"

namespace numora {

inline constexpr std::string_view kEditorProgramName = "ZEV-EDIT";

// The list: 17 rows of draws from row 5; a page move steps 15 records.
inline constexpr int kFirstListRow = 5;
inline constexpr int kLastListRow = 21;
inline constexpr int kListLines = kLastListRow - kFirstListRow + 1;
inline constexpr int kDateColumn = 10;  // the cursor column K of the date
inline constexpr int kDateScreenColumn = 52;
inline constexpr int kDateLength = 8;
// The box of the completeness check, over the middle of the list.
inline constexpr int kCheckingBoxTop = 10;
inline constexpr int kCheckingBoxBottom = 12;
inline constexpr int kCheckingBoxLeft = 31;
inline constexpr int kCheckingBoxRight = 50;

struct EditorRun : ProgramFrame {
  explicit EditorRun(Context& context) : ProgramFrame(context) {}

  long highest = 0;   // High: numbers run 1 to High
  int drawSize = 0;   // N: numbers per draw
  DrawFile file;
  long count = 1;     // C: used records including the header, kept in memory
  std::string shownName;  // the name box text, also printed on reports
  long top = 2;       // T: the record on the first list row
  int row = kFirstListRow;  // R
  int column = 1;           // K: 1 to N a number, kDateColumn the date
  int previousRow = 0;
  int previousColumn = 0;   // 0: no markers to erase
  int noticeLength = 0;     // a one-line notice on row 24 waits to be wiped at the next key
  bool checkingBoxShown = false;  // a refused leave leaves its box over the list until it is cleared

  long RecordUnderCursor() const { return row - kFirstListRow + top; }
  long DrawCount() const { return count - 1; }
};

// --- Colours: each element has a pair for colour displays and another for monochrome ---
std::uint8_t Paint(const EditorRun& run, ColourPair colour, ColourPair mono);
inline constexpr ColourPair kMonoNormal{7, 0};
inline constexpr ColourPair kMonoReverse{0, 7};

// --- Keys ---
// The next key with its text in upper case as a whole: an extended key whose scan code is a
// lower-case letter counts as the one with the capital (Alt+F9, "p", is Down).
Key ReadEditorKey(EditorRun& run);
void ErrorTune(EditorRun& run);

}  // namespace numora
