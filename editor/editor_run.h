#pragma once
// The state of one run of the winning-draw editor and the steps its procedures share: the
// colours, the page of draws with its cursor, and the writes to the draw history file.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/console.h"
#include "common/drawfile.h"
#include "common/settings.h"
#include "platform/context.h"

namespace numora {

inline constexpr std::string_view kEditorProgramName = "ZEV-EDIT";
inline constexpr std::string_view kMenuProgramName = "ZEVMNU2";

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

struct EditorRun {
  explicit EditorRun(Context& context) : ctx(context), console(context) {}

  Context& ctx;
  Console console;
  Settings settings;
  bool colourOn = false;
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
bool IsExtendedScan(const Key& key, unsigned char scanCode);
void ErrorTune(EditorRun& run);

// --- Screen (screen.cpp) ---
// The name box text: "No File" for a blank name or eight zero bytes, else the name in capitals.
std::string ShownLotteryName(std::string_view nameField);
void DrawFixedScreen(EditorRun& run);
// The list area rows 5 to 21, columns 13 to 60 wiped.
void ClearListArea(EditorRun& run);
// Whether the checking box still covers any of the cells from `left` to `right` of `row`.
bool UnderCheckingBox(const EditorRun& run, int row, int left, int right);
// Reopens the draw file so that everything written is on disk, shows the page from T and the
// cursor markers with nothing to erase.
void FullRedraw(EditorRun& run, bool clearFirst);
// Label and numbers of one list row, as a finished edit redraws them (no blanking of an all-zero
// draw, no closing blank).
void RedrawEditedLine(EditorRun& run, long record, const DrawRecord& bytes);
void DrawMarkers(EditorRun& run, bool erasePrevious);
void RememberCursor(EditorRun& run);
// The numbers text of a list line: two blanks before each number, each padded to two places.
std::string NumbersText(const DrawRecord& record, int drawSize);
// A one-line notice on row 24, wiped at the next key of the list.
void ShowNotice(EditorRun& run, std::string_view text);
void WipeNotice(EditorRun& run);

// --- The draw file (draw_writes.cpp) ---
// Opens settings field 1 followed by field 2 (a missing file is created empty); returns a
// dos_error code.
int OpenDrawFile(EditorRun& run);
// Writes the records of one change, all or none (DrawFile::WriteTogether); returns a dos_error
// code.
int WriteRecords(EditorRun& run, const std::vector<RecordWrite>& writes);
// The header with field 1 set to the count. A file without a header record gets a fresh one
// that carries the draw size and the highest number of the settings.
DrawRecord HeaderWithCount(const EditorRun& run, long count);
// The row 24 notice of a write that failed; nothing was changed.
void ReportWriteFailure(EditorRun& run, int error);

// --- Changes (changes.cpp) ---
void EditFieldOrAppend(EditorRun& run);
void InsertDraw(EditorRun& run);
void DeleteDraw(EditorRun& run);
// True when every draw has all its numbers; otherwise says so and keeps the user in the list.
bool CompletenessCheck(EditorRun& run);

// --- Printing and help (printing.cpp) ---
// "hh:mm:ss" as the printout gives the time: 14:35:07 is "2:35 p.m.", 09:05:00 "09:05 a.m".
std::string PrintoutTime(std::string_view timeText);
void PrintAllDraws(EditorRun& run);
void ShowHelpPages(EditorRun& run);
// The key line the editor shows after help and after a refused leave.
void ShowAlternativeKeyLine(EditorRun& run);

}  // namespace numora
