#pragma once
// Every change the draw editor makes to the draw file, each written at once with the header's
// count: one draw changed in place, anything that moves draws as a whole file through a
// temporary file renamed into place. After each write the history is read again, so the screen
// shows what the file holds.
#include <vector>

#include "common/draw_date.h"
#include "editor2/draw_editor_state.h"

namespace numora {

// Reads the current lottery's history; the draw size and highest number come from its header
// (the settings' fields 4 and 3 for a file without them).
void LoadHistory(DrawEditorRun& run);

// A draw's record: `base` with its numbers (sorted) in fields 1 to the draw size and the date in
// the stored mm/dd/yy form; the fields beyond the draw size as they were.
DrawRecord DrawWith(DrawRecord base, const std::vector<long>& sortedNumbers, const DrawDate& date, int drawSize);

// Each returns a dos_error code; on failure the file is as it was.
int AddDraw(DrawEditorRun& run, const DrawRecord& draw);
int ChangeDraw(DrawEditorRun& run, long index, const DrawRecord& draw);
int DeleteDraw(DrawEditorRun& run, long index);
// Takes back the last change; its record is then forgotten.
int UndoLastChange(DrawEditorRun& run);

}  // namespace numora
