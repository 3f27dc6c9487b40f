#include "editor/editor.h"

#include <algorithm>
#include <optional>
#include <string>

#include "common/screen_elements.h"
#include "common/keys.h"
#include "common/program_frame.h"
#include "editor/changes.h"
#include "editor/draw_writes.h"
#include "editor/printing.h"
#include "editor/screen.h"

namespace numora {

namespace {

constexpr std::string_view kRunAgainLine =
    "                To run this program again type < ZEV-EDIT >                ";
constexpr std::string_view kOpenFailureNotice = " The draw file cannot be opened: no change can be saved ";
// The list line has room for 8 numbers before the date column: a ninth would be drawn over the
// date, and a date edit takes the date from the screen.
constexpr int kMostShownNumbers = 8;
constexpr long kPageStep = 15;
constexpr long kEndTopBack = 8;     // End shows the last draws from C - 8 on
constexpr long kFewestForPaging = 16;

// The editor runs on a closed suite too: it then ends with the line that says how to run it again.
ExitStatus StartUp(EditorRun& run) {
  if (const ExitStatus stop = OpenProgram(run, {std::nullopt, false})) return stop;
  run.highest = std::clamp(HighestNumber(run.settings), 1L, kMostHighestNumber);
  run.drawSize = std::min(NumberFieldCount(DrawSize(run.settings)), kMostShownNumbers);
  const int error = OpenDrawFile(run);
  // A file without a header (count 0) is a file without draws; its header comes with the first.
  const DrawHeader header = run.file.ReadHeader();
  run.count = std::max(header.recordCount, 1L);
  run.shownName = ShownLotteryName(header.name);
  DrawFixedScreen(run);
  FullRedraw(run, false);
  if (error != dos_error::kNone) ShowNotice(run, kOpenFailureNotice);
  return std::nullopt;
}

// --- Cursor and page moves ---

void MoveDown(EditorRun& run) {
  ++run.row;
  if (run.RecordUnderCursor() > run.count + 1) {
    --run.row;
    FullRedraw(run, false);
    return;
  }
  if (run.row > kLastListRow) run.row = kFirstListRow;
  DrawMarkers(run, true);
}

void MoveUp(EditorRun& run) {
  --run.row;
  if (run.row < kFirstListRow) {
    run.row = kFirstListRow;
    DrawMarkers(run, false);
    return;
  }
  DrawMarkers(run, true);
}

void MoveRight(EditorRun& run) {
  ++run.column;
  if (run.column > kDateColumn) run.column = 1;
  if (run.column > run.drawSize) run.column = kDateColumn;
  DrawMarkers(run, true);
}

void MoveLeft(EditorRun& run) {
  --run.column;
  if (run.column == kDateColumn - 1) run.column = run.drawSize;
  if (run.column < 1) run.column = kDateColumn;
  DrawMarkers(run, true);
}

// After a page move the cursor row must still point into the list or at the line after LAST.
void KeepCursorInList(EditorRun& run) {
  if (run.RecordUnderCursor() > run.count + 1) run.row = kFirstListRow;
}

void PageDown(EditorRun& run) {
  ClearListArea(run);
  if (run.DrawCount() < kFewestForPaging) {
    ErrorTune(run);
    FullRedraw(run, false);
    return;
  }
  run.top += kPageStep;
  if (run.top > run.DrawCount()) run.top = run.count - (kPageStep - 1);
  KeepCursorInList(run);
  FullRedraw(run, false);
}

void PageUp(EditorRun& run) {
  ClearListArea(run);
  run.top = std::max(run.top - kPageStep, 2L);
  FullRedraw(run, false);
}

void PageHome(EditorRun& run) {
  ClearListArea(run);
  run.top = 2;
  FullRedraw(run, false);
}

void PageEnd(EditorRun& run) {
  ClearListArea(run);
  run.top = std::max(run.count - kEndTopBack, 2L);
  KeepCursorInList(run);
  FullRedraw(run, false);
}

void HandleExtendedKey(EditorRun& run, unsigned char scanCode) {
  // Alt+D keeps the cursor where it was, so the markers to erase stay those of the last move.
  if (scanCode == AltLetterScan('D')) {
    DeleteDraw(run);
    return;
  }
  RememberCursor(run);
  if (scanCode == AltLetterScan('I')) {
    InsertDraw(run);
    return;
  }
  switch (scanCode) {
    case scan::kIns: EditFieldOrAppend(run); break;
    case scan::kDown: MoveDown(run); break;
    case scan::kUp: MoveUp(run); break;
    case scan::kRight: MoveRight(run); break;
    case scan::kLeft: MoveLeft(run); break;
    case scan::kPgDn: PageDown(run); break;
    case scan::kPgUp: PageUp(run); break;
    case scan::kHome: PageHome(run); break;
    case scan::kEnd: PageEnd(run); break;
    default: ErrorTune(run); break;
  }
}

void HandleListKey(EditorRun& run, const Key& key) {
  if (IsExtended(key)) {
    HandleExtendedKey(run, static_cast<unsigned char>(key[1]));
  } else if (IsKey(key, '=')) {
    EditFieldOrAppend(run);
  } else if (IsKey(key, 'P')) {
    PrintAllDraws(run);
  } else if (IsKey(key, '?') || IsKey(key, '/')) {
    ShowHelpPages(run);
  } else {
    ErrorTune(run);
  }
}

// --- Leaving ---

// The menu did not start: the editor stays, with its screen and files as before.
void ResumeAfterFailedStart(EditorRun& run) {
  run.console.OpenScreenLibrary(kScreenLibraryName);
  OpenDrawFile(run);
  DrawFixedScreen(run);
  FullRedraw(run, false);
  ShowNotice(run, kMenuStartFailedMessage);
}

// The exit status when the program ends; nothing while the editor stays.
ExitStatus Leave(EditorRun& run) {
  if (!CompletenessCheck(run)) return std::nullopt;
  run.file.Close();
  Console& console = run.console;
  if (MenuOpen(run.settings)) {
    console.ShowScreen(0, 0, kReloadMenuScreen);
    StartProgram(run, kMenuProgramName);
    ResumeAfterFailedStart(run);
    return std::nullopt;
  }
  console.SetTextColour(0, 7);
  console.Locate(1, 1);
  console.PrintLine(kRunAgainLine);
  console.SetTextColour(7, 0);
  console.CloseScreenLibrary();
  return 0;
}

}  // namespace

Key ReadEditorKey(EditorRun& run) { return UpperKeyBytes(run.ctx.keyboard.WaitKey()); }

void ErrorTune(EditorRun& run) { PlayErrorTune(run.ctx); }

std::uint8_t Paint(const EditorRun& run, ColourPair colour, ColourPair mono) {
  const ColourPair used = run.ColourOn() ? colour : mono;
  return static_cast<std::uint8_t>(MakeAttribute(used.foreground, used.background));
}

int RunEditor(Context& ctx) {
  EditorRun run(ctx);
  if (const ExitStatus stop = StartUp(run)) return *stop;
  for (;;) {
    const Key key = ReadEditorKey(run);
    WipeNotice(run);
    if (IsKey(key, kEsc)) {
      if (const ExitStatus status = Leave(run)) return *status;
      continue;
    }
    HandleListKey(run, key);
  }
}

}  // namespace numora
