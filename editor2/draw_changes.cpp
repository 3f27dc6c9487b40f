/*
 * Carries out the draw editor's changes to the history and remembers the last one for undo. Adding
 * and deleting work on a copy of the draws and write the whole history, while a changed draw goes
 * through DrawFile as one record. After a successful write the history is loaded again from the
 * file, and only then is the undo entry set; a failed write leaves the history in memory as it
 * was. LoadHistory has to run first, as the changes start from run.history.
 */
#include "editor2/draw_changes.h"

#include <algorithm>

#include "common/number_text.h"
#include "common/screen_elements.h"

namespace numora {

namespace {

bool AllZeroBytes(const DrawRecord& record) { return record.Bytes().find_first_not_of('\0') == std::string::npos; }

// The header a file is written with; a file without one gets the settings' draw size and
// highest number.
DrawRecord HeaderToWrite(const DrawEditorRun& run) {
  if (!AllZeroBytes(run.history.header)) return run.history.header;
  return NewHeaderRecord(NumberText(static_cast<long>(run.drawSize)), NumberText(run.highest), "");
}

int WriteDraws(DrawEditorRun& run, const std::vector<DrawRecord>& draws) {
  const int error = WriteDrawHistory(run.ctx.files, run.place.DosName(), HeaderToWrite(run), draws);
  if (error == dos_error::kNone) LoadHistory(run);
  return error;
}

}  // namespace

void LoadHistory(DrawEditorRun& run) {
  const auto history = run.lotterySelected ? ReadHistory(run.ctx.files, run.place) : std::nullopt;
  // Without a selected lottery, or when no history comes back, the run goes on with no draws.
  // Sizes that the header does not give are taken from the settings.
  run.history = history.value_or(LotteryHistory{DrawRecord::FromBytes({}), {}});
  const DrawHeader header = HeaderOf(run.history.header);
  run.drawSize = NumberFieldCount(header.drawSize > 0 ? header.drawSize : DrawSize(run.settings));
  run.highest = std::clamp(header.highestNumber > 0 ? header.highestNumber : HighestNumber(run.settings), 0L,
                           kMostHighestNumber);
  run.shownName = ShownLotteryName(run.history.header.Field(kNameField));
}

// Does not sort: the numbers must come in order. If there are fewer than the draw size, the
// remaining fields keep the values of base.
DrawRecord DrawWith(DrawRecord base, const std::vector<long>& sortedNumbers, const DrawDate& date, int drawSize) {
  for (int field = 1; field <= drawSize && field <= static_cast<int>(sortedNumbers.size()); ++field) {
    base.SetNumber(field, sortedNumbers[static_cast<std::size_t>(field - 1)]);
  }
  base.SetField(kDateField, StoredDateText(date));
  return base;
}

int AddDraw(DrawEditorRun& run, const DrawRecord& draw) {
  std::vector<DrawRecord> draws = run.history.draws;
  draws.push_back(draw);
  const long index = static_cast<long>(draws.size()) - 1;
  const int error = WriteDraws(run, draws);
  if (error == dos_error::kNone) run.undo = {LastChange::Kind::kAdded, index, draw};
  return error;
}

// The index counts draws from 0 and must be in range, as it is not checked here.
int ChangeDraw(DrawEditorRun& run, long index, const DrawRecord& draw) {
  const DrawRecord before = run.history.draws[static_cast<std::size_t>(index)];
  DrawFile file = DrawFile::Open(run.ctx.files, run.place.prefix, run.place.name);
  // Draw d is record d + 1: one record in place, or the whole file when it is cut short there.
  const int error = file.WriteTogether({{index + 2, draw}});
  file.Close();
  if (error != dos_error::kNone) return error;
  LoadHistory(run);
  run.undo = {LastChange::Kind::kChanged, index, before};
  return error;
}

int DeleteDraw(DrawEditorRun& run, long index) {
  std::vector<DrawRecord> draws = run.history.draws;
  const DrawRecord before = draws[static_cast<std::size_t>(index)];
  draws.erase(draws.begin() + index);
  const int error = WriteDraws(run, draws);
  if (error == dos_error::kNone) run.undo = {LastChange::Kind::kDeleted, index, before};
  return error;
}

int UndoLastChange(DrawEditorRun& run) {
  // A copy is needed because ChangeDraw overwrites run.undo with a change of its own.
  const LastChange last = run.undo;
  std::vector<DrawRecord> draws = run.history.draws;
  const long held = static_cast<long>(draws.size());
  // A deleted draw may go back at the very end: with the last of 5 draws deleted, index 4 equals
  // the 4 still held. The other kinds need a draw at the index.
  if (last.index < 0 || last.index > held || (last.kind != LastChange::Kind::kDeleted && last.index == held)) {
    run.undo = {};
    return dos_error::kNone;
  }
  const auto at = draws.begin() + last.index;
  int error = dos_error::kNone;
  switch (last.kind) {
    case LastChange::Kind::kNone: return dos_error::kNone;
    case LastChange::Kind::kAdded:
      draws.erase(at);
      error = WriteDraws(run, draws);
      break;
    case LastChange::Kind::kChanged:
      error = ChangeDraw(run, last.index, last.before);
      break;
    case LastChange::Kind::kDeleted:
      draws.insert(at, last.before);
      error = WriteDraws(run, draws);
      break;
  }
  // Success also clears the entry ChangeDraw has just set, so an undo cannot itself be undone;
  // failure keeps the entry for another try.
  run.undo = error == dos_error::kNone ? LastChange{} : last;
  return error;
}

}  // namespace numora
