// The dialog that starts a new number-set file (drawing date, name, duplicate question, draw
// size) and the save of a number-set file.
#include <algorithm>

#include "common/draw_date.h"
#include "common/field_entry.h"
#include "common/number_text.h"
#include "menu/number_set_dialog.h"
#include "menu/number_set_picker.h"

namespace numora {

namespace {

constexpr int kFieldColumn = 41;
constexpr int kMonthRow = 9;
constexpr int kDayRow = 12;
constexpr int kYearRow = 15;
constexpr int kMessageRow = 24;

// Day and year stay text because they go into the file name and the date text as they stand; only
// the range checks turn them into numbers.
struct DateFields {
  std::string month, day, year;
};

// Row 24 cleared after each field, and the fields' colour again.
void ClearMessageRow(MenuRun& run) {
  PrintInPair(run, kMessageRow, 1, 14, 0, kColourNormal, std::string(kColumns - 1, ' '));
  run.SetTextColour(1, 7, kColourNormal);
}

// Two blanks match the two-character field. The colour is set again first, because a message
// printed just before may have left its own pair active.
void BlankField(MenuRun& run, int row) {
  run.SetTextColour(1, 7, kColourNormal);
  PrintAtCursor(run, row, kFieldColumn, "  ");
}

// One two-character numeric field; false on Esc.
bool ReadDateField(MenuRun& run, int row, std::string& text) {
  Key key;
  FieldEntry(run.console, row, kFieldColumn, 2, field_type::kNumeric, key, text);
  return !IsKey(key, kEsc);
}

bool ReadMonth(MenuRun& run, std::string& month) {
  while (true) {
    if (!ReadDateField(run, kMonthRow, month)) return false;
    // The old message goes before the new value is judged, so a good entry leaves row 24 blank and
    // a bad one gets its message drawn afresh.
    ClearMessageRow(run);
    const long value = WholeValue(month);
    if (value >= 1 && value <= 12) return true;
    PlayErrorTune(run.ctx);
    PrintInPair(run, kMessageRow, 1, 15, 1, kColourNormal, "Number must be between 1 and 12.  Please retype. ");
    BlankField(run, kMonthRow);
  }
}

// The limit comes from the caller rather than from the month table: ReadDayAndYear passes 28 for
// February, where the table says 29.
void ShowDayMessage(MenuRun& run, long month, int days) {
  PlayErrorTune(run.ctx);
  PrintInPair(run, kMessageRow, 1, 14, 0, kColourNormal,
              "Numbers for " + std::string(MonthOf(month).shownName) + " must be between 1 and " +
                  NumberItem(days) + "      Please retype. ");
  run.SetTextColour(1, 7, kColourNormal);
}

bool ReadDay(MenuRun& run, long month, std::string& day) {
  while (true) {
    if (!ReadDateField(run, kDayRow, day)) return false;
    ClearMessageRow(run);
    const long value = WholeValue(day);
    // The year is not known yet, so 29 passes for February here and ReadDayAndYear settles it
    // later. For April the limit is 30, so 31 is refused at once.
    if (value >= 1 && value <= MonthOf(month).days) return true;
    ShowDayMessage(run, month, MonthOf(month).days);
    BlankField(run, kDayRow);
  }
}

// Every two-digit year is taken; a text that cannot be part of a file name ("9." after "1.")
// is refused like the field refuses a wrong key.
bool ReadYear(MenuRun& run, const DateFields& date, std::string& year) {
  while (true) {
    const bool typed = ReadDateField(run, kYearRow, year);
    // The cursor is hidden before the Esc test, so both ways out of the last field leave it off.
    run.console.SetCursorVisible(false);
    if (!typed) return false;
    ClearMessageRow(run);
    // The name is built from the month and day already accepted plus this year, so those two must
    // be read first. Month 3, day 15 and year 98 give MR1598.
    if (IsPlainDosName(NumberSetFileName(WholeValue(date.month), date.day, year))) return true;
    BlankField(run, kYearRow);
    PlayErrorTune(run.ctx);
  }
}

// Day and year; 29 February of a year that is not a leap year asks for both again.
bool ReadDayAndYear(MenuRun& run, DateFields& date) {
  // The month stays fixed in this loop; a wrong combination asks again for the day and the year
  // only.
  const long month = WholeValue(date.month);
  while (true) {
    if (!ReadDay(run, month, date.day)) return false;
    if (!ReadYear(run, date, date.year)) return false;
    // 29 February with year 99 passes both field checks and fails here, since an odd year is no
    // leap year. Both fields are blanked because either one may be the mistake.
    if (DayExists(month, WholeValue(date.day), WholeValue(date.year))) return true;
    ShowDayMessage(run, month, 28);
    BlankField(run, kDayRow);
    BlankField(run, kYearRow);
  }
}

enum class DuplicateAnswer { kReplace, kStartOver, kEsc };

// Asks only; nothing on disk changes here. After D the dialog simply goes on with the name marked
// as listed, and the old file is replaced when the new set is saved.
DuplicateAnswer AskAboutDuplicate(MenuRun& run) {
  PrintInPair(run, 20, 15, 18, 0, kColourNormal, "Duplicates file name on disk.                ");
  PrintInPair(run, 22, 15, 14, 0, kColourNormal, " <D>elete existing file          (type <D>)   ");
  PrintAtCursor(run, 23, 15, " <S>tart over                    (type <S>)   ");
  run.SetTextColour(7, 1, kColourNormal);
  run.console.SetCursorVisible(false);
  PrintInPair(run, 25, 65, 2, 0, kColourNormal, " <Esc> = Menu  ");
  run.SetTextColour(7, 0, kColourNormal);
  while (true) {
    // Keys are raised to upper case, so d and s work as well. Any other key plays the error tune
    // and the question stays.
    const Key key = UpperKey(run.ctx.keyboard.WaitKey());
    if (IsKey(key, kEsc)) return DuplicateAnswer::kEsc;
    if (IsKey(key, 'D')) return DuplicateAnswer::kReplace;
    if (IsKey(key, 'S')) return DuplicateAnswer::kStartOver;
    PlayErrorTune(run.ctx);
  }
}

// The confirmation line with the full year; true for Y.
bool Confirmed(MenuRun& run, const DateFields& date) {
  // Shows the century that FullYear picks for the two typed digits, so the player can check it
  // before the file is made. N sends the dialog back to an empty date screen.
  const long month = WholeValue(date.month);
  const std::string line = "The date for the drawing will be " + std::string(MonthOf(month).shownName) + " " +
                           date.day + ", " + std::to_string(FullYear(static_cast<int>(WholeValue(date.year))));
  while (true) {
    PrintInPair(run, 20, 3, 14, 0, kColourNormal, line);
    PrintAtCursor(run, 21, 5, "Is this is correct? (Y/N) ");
    const Key key = UpperKey(run.ctx.keyboard.WaitKey());
    if (IsKey(key, 'Y')) return true;
    if (IsKey(key, 'N')) return false;
    PlayErrorTune(run.ctx);
  }
}

// "DRWSIZE" with the dark grey shadow; 0 on Esc.
int AskDrawSize(MenuRun& run) {
  // The shadow is switched on for this one screen and off right after it, so that it does not
  // carry over to what is drawn next.
  SetDarkShadow(run);
  run.console.ShowScreen(8, 23, "DRWSIZE");
  run.console.ShadowOff();
  while (true) {
    const Key key = run.ctx.keyboard.WaitKey();
    if (IsKey(key, kEsc)) return 0;
    if (IsKey(key, '5') || IsKey(key, '6') || IsKey(key, '7')) {
      PrintInPair(run, 13, 38, 1, 7, kColourNormal, key);
      // The digit's character code minus that of '0' gives the size: '6' becomes 6. As only 5, 6
      // and 7 get here, 0 stays free to mean Esc.
      return key[0] - '0';
    }
    PlayErrorTune(run.ctx);
  }
}

// Each return of the dialog passes through here, so the caller finds the cursor hidden and in the
// same place whether the dialog was finished or cancelled.
NewNumberSet Leave(MenuRun& run, NewNumberSet result) {
  run.console.Locate(18, 30);
  run.console.SetCursorVisible(false);
  return result;
}

}  // namespace

// Each round of the loop asks for a whole date and builds a fresh result, so nothing of a refused
// date survives. The result counts as cancelled until every question has been answered; the early
// exits hand back the untouched default.
NewNumberSet NewNumberSetDialog(MenuRun& run) {
  NewNumberSet cancelled;
  while (true) {
    run.console.ShowScreen(0, 0, "DATEIN");
    run.SetTextColour(1, 7, kColourNormal);
    DateFields date;
    if (!ReadMonth(run, date.month) || !ReadDayAndYear(run, date)) return Leave(run, cancelled);
    NewNumberSet chosen;
    chosen.fileName = NumberSetFileName(WholeValue(date.month), date.day, date.year);
    chosen.dateText = DrawingDateText(date.month, date.day, date.year);
    // Read from disk in each round and kept local; the index in the run's state is not touched by
    // the dialog.
    const NumberSetIndex index = ReadNumberSetIndex(run.ctx.files);
    chosen.listed = std::any_of(index.entries.begin(), index.entries.end(),
                                [&](const IndexEntry& entry) { return entry.fileName == chosen.fileName; });
    // A listed name adds no entry, so it may go on even with 50 files. A new name is refused here,
    // before the player spends time on filling the file; SaveNumberSet tests the limit again.
    if (!chosen.listed && index.Count() >= kIndexCapacity) {
      RefuseWithNotice(run, " NUMFILS.DAT lists 50 files, as many as it holds: delete one first. ");
      run.ctx.keyboard.WaitKey();
      return Leave(run, cancelled);
    }
    if (chosen.listed) {
      const DuplicateAnswer answer = AskAboutDuplicate(run);
      if (answer == DuplicateAnswer::kEsc) return Leave(run, cancelled);
      if (answer == DuplicateAnswer::kStartOver) {
        // The question has been printed over the feature screen, so that screen is rebuilt before
        // the date screen is drawn on it again.
        ClearFeatureScreen(run);
        DrawFeatureEmblem(run, 5, 65);
        continue;
      }
    }
    if (!Confirmed(run, date)) continue;
    chosen.drawSize = AskDrawSize(run);
    if (chosen.drawSize == 0) return Leave(run, cancelled);
    chosen.cancelled = false;
    return Leave(run, chosen);
  }
}

// Writes the current file through SaveNumberSet, which also brings the index in the run's state up
// to date when it succeeds.
void SaveCurrentNumberSet(MenuRun& run, bool listed, std::string_view fileName) {
  NumberSetState& sets = run.numberSets;
  run.drawFile.Close();
  int error = dos_error::kNone;
  const SaveOutcome outcome =
      SaveNumberSet(run.ctx.files, listed, fileName, sets.current, run.ctx.clock.DateText(), sets.index, error);
  // The draws are dropped whatever the outcome, so a failed save cannot be repeated from memory;
  // both notices tell the player that the draws are not saved.
  sets.current.draws.clear();
  if (outcome == SaveOutcome::kSaved) return;
  // A full index has its own message because no DOS call failed and the error code is still kNone.
  if (outcome == SaveOutcome::kIndexFull) {
    RefuseWithNotice(run, " NUMFILS.DAT lists 50 files, as many as it holds: the draws are not saved. ");
  } else {
    RefuseWithNotice(run, " Cannot write " + std::string(fileName) + " (DOS error " + std::to_string(error) +
                              "): the draws are not saved. ");
  }
  run.ctx.keyboard.WaitKey();
}

}  // namespace numora
