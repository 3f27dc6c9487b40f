#pragma once
// The state of one run of the draw editor ZEV-EDT2: the current lottery's history held whole, the
// page of the list with its selected draw, and the one change that can be undone.
#include <string>
#include <string_view>

#include "common/draw_history_moves.h"
#include "common/drawfile.h"
#include "common/program_frame.h"

namespace numora {

inline constexpr std::string_view kDrawEditorProgramName = "ZEV-EDT2";

// Screen rows: the list of draws, then the entry line, the message line and the key line.
inline constexpr int kHeadingRow = 5;
inline constexpr int kListTop = 6;
inline constexpr int kListLines = 17;
inline constexpr int kEntryRow = 23;
inline constexpr int kMessageRow = 24;
inline constexpr int kKeyRow = 25;

// The last change, as it can be taken back.
struct LastChange {
  enum class Kind { kNone, kAdded, kChanged, kDeleted };
  Kind kind = Kind::kNone;
  long index = 0;      // the draw's place in the history, from 0
  DrawRecord before;   // the draw's bytes before a change or deletion
};

struct DrawEditorRun : ProgramFrame {
  explicit DrawEditorRun(Context& c) : ProgramFrame(c) {}

  DrawFilePlace place;
  bool lotterySelected = false;  // settings field 2 names a draw file that can be opened
  LotteryHistory history;        // as the file holds it, read again after every change
  int drawSize = 0;              // numbers per draw
  long highest = 0;              // numbers run from 1 to highest
  std::string shownName;         // the current-file box's text
  long first = 0;                // the draw on the first list row, from 0
  long selected = 0;             // the selected draw, from 0
  LastChange undo;

  long DrawCount() const { return static_cast<long>(history.draws.size()); }
};

}  // namespace numora
