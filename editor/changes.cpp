// Every change the editor makes to the draw history file: numbers, dates, appending, inserting
// and deleting draws, and the check that no draw is left incomplete.
#include <algorithm>
#include <string>

#include "common/keys.h"
#include "common/number_text.h"
#include "editor/changes.h"
#include "editor/draw_writes.h"
#include "editor/printing.h"
#include "editor/screen.h"

namespace numora {

namespace {

constexpr std::string_view kNumberPrompt = "+/-  to change     <Enter> to record";
constexpr std::string_view kDatePrompt = "Type new date            <Enter> to record";
constexpr std::string_view kDuplicate = "DUPLICATE";
constexpr std::string_view kDateCharacters = "0123456789-/";
constexpr std::string_view kInsertQuestion = " Insert new draw above draw with cursor? (y/n)";
constexpr std::string_view kCheckingFile = " Checking  File ";
constexpr std::string_view kIncompleteMessage =
    " Some draws have blanks or zeros and must be corrected before using in ZEV  ";
constexpr std::string_view kCompleteThemPrompt =
    " Type <Enter> to complete these entries                                      ";
constexpr std::string_view kFileFullNotice = " The file holds 998 draws, the most it can: no draw was added ";
// The two blank counts must cover their prompts in full; a longer prompt needs a larger count, or
// its end stays on the screen.
constexpr std::size_t kNumberPromptBlanks = 37;
constexpr std::size_t kDatePromptBlanks = 42;
constexpr int kPromptRow = 23;
constexpr int kPromptColumn = 21;
constexpr int kDuplicateRow = 9;
constexpr int kDuplicateColumn = 2;
constexpr ColourPair kPromptColour{13, 0};
constexpr ColourPair kYellowOnBlack{14, 0};

std::string Blanks(std::size_t count) { return std::string(count, ' '); }

// The left and right arrows finish a number edit just as Enter does. The key is used up by that,
// so the cursor stays on the same field.
bool IsRecordKey(const Key& key) {
  return IsKey(key, kEnter) || IsExtendedScan(key, scan::kRight) || IsExtendedScan(key, scan::kLeft);
}

// The value right-aligned in two places, as the numbers column shows it.
std::string TwoPlaces(long value) {
  std::string text = std::to_string(value);
  if (text.size() < 2) text.insert(0, 2 - text.size(), ' ');
  return text;
}

// Pads on the left only: 7 in a width of 2 becomes a blank and 7. Text that is already wider comes
// back uncut.
std::string RightAligned(std::string_view text, int width) {
  std::string aligned(text);
  if (aligned.size() < static_cast<std::size_t>(width)) aligned.insert(0, static_cast<std::size_t>(width) - aligned.size(), ' ');
  return aligned;
}

void RefuseFullFile(EditorRun& run) {
  ErrorTune(run);
  ShowNotice(run, kFileFullNotice);
}

// Writes one record and reads it back, so the buffer holds what the file holds even when the
// write failed.
void WriteAndReadBack(EditorRun& run, long record, DrawRecord& bytes) {
  const int error = WriteRecords(run, {{record, bytes}});
  if (error != dos_error::kNone) ReportWriteFailure(run, error);
  bytes = run.file.Read(record);
}

// The prompt line wiped, the cursor markers back, and on to the next key of the list.
void EndEdit(EditorRun& run, std::size_t promptBlanks) {
  run.console.PrintAt(Blanks(promptBlanks), 0, kPromptRow, kPromptColumn, 0);
  DrawMarkers(run, false);
}

// Another number of the draw with the same value; zero counts like any value.
bool HasDuplicate(const std::vector<long>& values, int position, long value) {
  // Positions count from 1 and the vector from 0. For 5, 12, 5 with position 3 and value 5, the
  // match is found at position 1; the edited position is skipped, since it would match itself.
  for (int i = 1; i <= static_cast<int>(values.size()); ++i) {
    if (i != position && values[static_cast<std::size_t>(i - 1)] == value) return true;
  }
  return false;
}

// Puts the new number into the buffer, then either refuses it as a duplicate or writes the draw.
// Both ways end with the line redrawn from the buffer and the prompt wiped.
void RecordNumber(EditorRun& run, long record, DrawRecord& bytes, const std::string& shown) {
  const int position = run.column;
  // The field is set before the numbers are read, so the values below already include the new one.
  bytes.SetField(position, RightAligned(shown, FieldSpan(position).width));
  const std::vector<long> values = DrawNumbers(bytes, run.drawSize);
  // Wipes the warning of an earlier refusal, so it does not outlast a number that is now accepted.
  run.console.PrintAt(Blanks(kDuplicate.size()), 0, kDuplicateRow, kDuplicateColumn, 0);
  if (HasDuplicate(values, position, WholeValue(shown))) {
    // Nothing is written; the line shows the refused value until the next full redraw.
    ErrorTune(run);
    run.console.PrintAt(kDuplicate, 0, kDuplicateRow, kDuplicateColumn, Paint(run, kYellowOnBlack, kMonoReverse));
  } else {
    // The unedited numbers are stored again from their parsed values too, not just the changed
    // one.
    for (int field = 1; field <= run.drawSize; ++field) bytes.SetNumber(field, values[static_cast<std::size_t>(field - 1)]);
    WriteAndReadBack(run, record, bytes);
  }
  RedrawEditedLine(run, record, bytes);
  EndEdit(run, kNumberPromptBlanks);
}

// Takes the starting value from the screen, lets plus and minus change a local copy, and leaves
// the storing to RecordNumber. Until a record key is pressed the file is untouched. Esc is not a
// record key: it sounds the error tune and the edit goes on.
void EditNumber(EditorRun& run) {
  Console& console = run.console;
  const long record = run.RecordUnderCursor();
  DrawRecord bytes = run.file.Read(record);
  console.PrintAt(kNumberPrompt, 0, kPromptRow, kPromptColumn, Paint(run, kPromptColour, kMonoNormal));
  // Number columns are 4 apart: field 1 starts at screen column 22 and field 8 at column 50.
  const int valueColumn = 4 * run.column + 18;
  std::string shown(2, ' ');
  if (UnderCheckingBox(run, run.row, valueColumn, valueColumn + 1)) {
    // The box's letters and lines read as 0: recording them would wipe the stored number.
    shown = TwoPlaces(bytes.Number(run.column));
  } else {
    console.ReadScreenText(shown, 0, run.row, valueColumn, 2);
  }
  long value = WholeValue(shown);
  // A blank field starts from 0, so the first plus gives 1 and the first minus gives the highest
  // number.
  if (value < 1) {
    value = 0;
    shown = TwoPlaces(0);
  }
  const std::uint8_t editing = Paint(run, {15, 1}, kMonoReverse);
  console.PrintAt(" " + shown + " ", 0, run.row, valueColumn - 1, editing);
  for (;;) {
    const Key key = ReadEditorKey(run);
    if (IsRecordKey(key)) break;
    if (IsKey(key, '+')) {
      // Wraps at the top: with a highest number of 49, plus on 49 gives 1.
      value = value + 1 > run.highest ? 1 : value + 1;
    } else if (IsKey(key, '-')) {
      // Wraps at the bottom: with a highest number of 49, minus on 1 gives 49.
      value = value - 1 < 1 ? run.highest : value - 1;
    } else {
      ErrorTune(run);
      continue;
    }
    shown = TwoPlaces(value);
    console.PrintAt(shown, 0, run.row, valueColumn, editing);
  }
  RecordNumber(run, record, bytes, shown);
}

// Typing overwrites the shown date from the left; Enter keeps the rest of it.
std::string TypeDate(EditorRun& run, const std::string& shown) {
  Console& console = run.console;
  const std::uint8_t shownColour = Paint(run, {14, 1}, kMonoReverse);
  const std::uint8_t typedColour = Paint(run, {15, 4}, kMonoNormal);
  std::string typed;
  for (;;) {
    // The old date is drawn first on each pass and the typed part over it, so a Backspace brings
    // the old character back into view.
    console.PrintAt(shown, 0, run.row, kDateScreenColumn, shownColour);
    console.PrintAt(typed, 0, run.row, kDateScreenColumn, typedColour);
    const Key key = ReadEditorKey(run);
    // Typing 03 over 01-15-90 returns 03-15-90. The typed text never grows longer than the shown
    // date, so the substr start stays in range.
    if (IsKey(key, kEnter)) return typed + shown.substr(typed.size());
    // With nothing typed, Backspace falls through to the error tune, as it is not a date character
    // either.
    if (IsKey(key, kBackspace) && !typed.empty()) {
      typed.pop_back();
    } else if (key.size() == 1 && kDateCharacters.find(key[0]) != std::string_view::npos &&
               typed.size() < static_cast<std::size_t>(kDateLength)) {
      typed += key[0];
    } else {
      ErrorTune(run);
    }
  }
}

// Edits the date as it stands on the screen, while the stored date is kept aside as a fallback.
// After the write the line is redrawn from what was read back.
void EditDate(EditorRun& run) {
  Console& console = run.console;
  const long record = run.RecordUnderCursor();
  DrawRecord bytes = run.file.Read(record);
  console.PrintAt(kDatePrompt, 0, kPromptRow, kPromptColumn, Paint(run, kPromptColour, kMonoNormal));
  const std::string old(TrimBlanks(bytes.Field(kDateField)));
  // The buffer has the full date length, which TypeDate relies on when it takes the rest of the
  // shown date.
  std::string shown(kDateLength, ' ');
  console.ReadScreenText(shown, 0, run.row, kDateScreenColumn, kDateLength);
  // Zero bytes show as blanks; what is kept of the shown date is what the user saw.
  std::replace(shown.begin(), shown.end(), '\0', ' ');
  std::string date = TypeDate(run, shown);
  // Blanks cannot be typed, so this happens when the screen showed no date and Enter came without
  // any typing. The stored date then stays.
  if (TrimBlanks(date).empty()) date = old;
  bytes.SetField(kDateField, date);
  WriteAndReadBack(run, record, bytes);
  RedrawEditedLine(run, record, bytes);
  console.PrintAt(bytes.Field(kDateField), 0, run.row, kDateScreenColumn, Paint(run, kYellowOnBlack, kMonoNormal));
  EndEdit(run, kDatePromptBlanks);
}

void EditField(EditorRun& run) {
  if (run.column <= run.drawSize) {
    EditNumber(run);
  } else {
    EditDate(run);
  }
}

// A blank draw after LAST; false when it could not be added.
bool AppendDraw(EditorRun& run) {
  // The count includes the header record, so a count of 1 means no draws, and the new draw goes to
  // count + 1.
  if (!RoomForAnotherDraw(run.count)) {
    RefuseFullFile(run);
    return false;
  }
  const long added = run.count + 1;
  // The blank draw and the new count go out as one change, so the header cannot count a draw that
  // was not written.
  const int error = WriteRecords(run, {{added, DrawRecord()}, {1, HeaderWithCount(run, added)}});
  if (error != dos_error::kNone) {
    ReportWriteFailure(run, error);
    return false;
  }
  // The count in memory moves only after the write succeeded, which keeps it equal to the one in
  // the header.
  run.count = added;
  FullRedraw(run, true);
  return true;
}

}  // namespace

void EditFieldOrAppend(EditorRun& run) {
  const long record = run.RecordUnderCursor();
  // On the line after the last draw, a successful append raises the count, so the next test passes
  // and the new draw opens for editing at once. After a failed append nothing is edited.
  if (record == run.count + 1 && !AppendDraw(run)) return;
  if (record <= run.count) EditField(run);
}

// Moves the draws from the cursor on down by one record and leaves a blank one in the gap. On the
// line after the last draw there is nothing to move, so the request becomes an append.
void InsertDraw(EditorRun& run) {
  const long at = run.RecordUnderCursor();
  if (at > run.count) {
    EditFieldOrAppend(run);
    return;
  }
  Console& console = run.console;
  console.Locate(24, 3);
  console.PrintAt(kInsertQuestion, 0, 24, 2, Paint(run, kYellowOnBlack, kMonoNormal));
  const Key answer = ReadEditorKey(run);
  console.PrintAt(Blanks(kInsertQuestion.size()), 0, 24, 2, 0);
  // ReadEditorKey turns letters into capitals, so y and Y both agree. Any other key cancels with
  // the file unchanged.
  if (!IsKey(answer, 'Y')) return;
  if (!RoomForAnotherDraw(run.count)) {
    RefuseFullFile(run);
    return;
  }
  std::vector<RecordWrite> writes;
  // With a count of 5 and the cursor on record 3, records 5, 4 and 3 go to 6, 5 and 4; record 3
  // becomes blank and the header says 6. The reads finish before the first write, so no draw is
  // copied from an already overwritten record.
  for (long record = run.count; record >= at; --record) writes.push_back({record + 1, run.file.Read(record)});
  writes.push_back({at, DrawRecord()});
  writes.push_back({1, HeaderWithCount(run, run.count + 1)});
  if (const int error = WriteRecords(run, writes); error != dos_error::kNone) {
    ReportWriteFailure(run, error);
    return;
  }
  ++run.count;
  FullRedraw(run, true);
}

// Closes the gap by moving each later draw up one record. It asks no question first, and on the
// line after the last draw it only sounds the tune and redraws.
void DeleteDraw(EditorRun& run) {
  const long at = run.RecordUnderCursor();
  if (at > run.count) {
    ErrorTune(run);
    FullRedraw(run, false);
    return;
  }
  // The old last record becomes blank; the file keeps its length.
  std::vector<RecordWrite> writes;
  // With a count of 5 and the cursor on record 3, record 4 goes to 3 and 5 to 4; record 5 becomes
  // blank and the header says 4. For the last draw the loop does not run and that record is just
  // blanked.
  for (long record = at; record < run.count; ++record) writes.push_back({record, run.file.Read(record + 1)});
  writes.push_back({run.count, DrawRecord()});
  writes.push_back({1, HeaderWithCount(run, run.count - 1)});
  if (const int error = WriteRecords(run, writes); error != dos_error::kNone) {
    ReportWriteFailure(run, error);
    return;
  }
  --run.count;
  run.console.PrintAt(Blanks(40), 0, 24, 2, 0);
  FullRedraw(run, true);
}

// Leave calls this while the draw file is still open, and a false result keeps the editor running.
// The search stops at the first incomplete draw, and a file without draws passes.
bool CompletenessCheck(EditorRun& run) {
  Console& console = run.console;
  const std::uint8_t box = Paint(run, {15, 1}, kMonoNormal);
  console.DrawBox(box, 2, box, 0, kCheckingBoxTop, kCheckingBoxLeft, kCheckingBoxBottom, kCheckingBoxRight);
  console.PrintAt(kCheckingFile, 0, 11, 33, box);
  // The box stays on the screen after the check. This flag lets a later number edit know that the
  // text in that area may not be a number.
  run.checkingBoxShown = true;
  bool incomplete = false;
  for (long record = 2; record <= run.count && !incomplete; ++record) {
    incomplete = DrawIncomplete(run.file.Read(record), run.drawSize);
  }
  if (!incomplete) return true;
  const std::uint8_t alarm = Paint(run, {0, 4}, kMonoReverse);
  console.PrintAt(kIncompleteMessage, 0, 23, 2, alarm);
  console.PrintAt(kCompleteThemPrompt, 0, 25, 2, alarm);
  // Any key goes on from here, not just the Enter that the prompt names.
  ReadEditorKey(run);
  for (int row = 23; row <= 25; ++row) console.PrintAt(Blanks(77), 0, row, 2, 0);
  ShowAlternativeKeyLine(run);
  return false;
}

}  // namespace numora
