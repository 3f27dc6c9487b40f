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

}  // namespace

int OpenDrawFile(EditorRun& run) {
  int error = dos_error::kNone;
  run.file = DrawFile::OpenCurrent(run.ctx.files, run.settings, &error, WhenMissing::kCreate);
  return error;
}

int WriteRecords(EditorRun& run, const std::vector<RecordWrite>& writes) { return run.file.WriteTogether(writes); }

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
  // With field 2 empty there is no file to write: saying "read-only" would send the user astray.
  ShowNotice(run, TrimBlanks(run.settings.drawFileName).empty() ? kNoLotterySelectedNotice : DrawFileWriteFailure(error));
}

}  // namespace numora
