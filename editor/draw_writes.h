#pragma once
// Opening the draw file and writing records so that a failed write leaves it as it was.
#include <string>
#include <string_view>
#include <vector>

#include "editor/editor_state.h"

namespace numora {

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

}  // namespace numora
