// Writes to the draw history file that either happen whole or not at all.
#include <string>

#include "common/number_text.h"
#include "editor/draw_writes.h"
#include "editor/screen.h"

namespace numora {

namespace {

bool AllZeroBytes(const DrawRecord& record) {
  return record.Bytes().find_first_not_of('\0') == std::string::npos;
}

std::string_view WriteFailureText(int error) {
  switch (error) {
    case dos_error::kAccessDenied: return " The draw file is read-only: the change was not saved ";
    case dos_error::kDiskFull: return " The disk is full: the change was not saved ";
    default: return " The draw file cannot be written: the change was not saved ";
  }
}

}  // namespace

int OpenDrawFile(EditorRun& run) {
  int error = dos_error::kNone;
  run.file = DrawFile::OpenCurrent(run.ctx.files, run.settings, &error);
  return error;
}

int WriteRecords(EditorRun& run, const std::vector<RecordWrite>& writes) {
  std::vector<DrawRecord> before;
  before.reserve(writes.size());
  for (const RecordWrite& write : writes) before.push_back(run.file.Read(write.record));
  for (std::size_t done = 0; done < writes.size(); ++done) {
    const int error = run.file.Write(writes[done].record, writes[done].bytes);
    if (error == dos_error::kNone) continue;
    // The failed write may have left part of its record: put that one back too.
    for (std::size_t undo = done + 1; undo-- > 0;) run.file.Write(writes[undo].record, before[undo]);
    return error;
  }
  return dos_error::kNone;
}

DrawRecord HeaderWithCount(const EditorRun& run, long count) {
  DrawRecord header = run.file.Read(1);
  if (AllZeroBytes(header)) {
    header = NewHeaderRecord(NumberText(static_cast<long>(run.drawSize)), NumberText(run.highest), "");
  }
  header.SetNumber(kCountField, count);
  return header;
}

void ReportWriteFailure(EditorRun& run, int error) {
  ErrorTune(run);
  ShowNotice(run, WriteFailureText(error));
}

}  // namespace numora
