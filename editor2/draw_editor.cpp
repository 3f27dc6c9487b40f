#include "editor2/draw_editor.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "common/keys.h"
#include "common/number_text.h"
#include "editor2/draw_changes.h"
#include "editor2/draw_editor_screen.h"
#include "editor2/next_draw_date.h"
#include "editor2/typed_draw.h"

namespace numora {

namespace {

constexpr std::string_view kClosedLine = "          Type ZEV to run Numora";
// The message row holds 78 characters: the suite's longer notice would be cut.
constexpr std::string_view kOutOfRangeNotice =
    "Draw size or highest number out of range in the file: read as far as it fits";

std::string Plain(long value) { return std::to_string(value); }

std::string DateOf(const DrawRecord& draw) { return std::string(TrimBlanks(draw.Field(kDateField))); }

// "draw 412 of 03/19/16:  3 12 19 27 38 45" as the questions and notes name a draw.
std::string DrawNamed(const DrawEditorRun& run, long index, const DrawRecord& draw) {
  std::string text = "draw " + Plain(index + 1) + " of " + DateOf(draw) + ":";
  for (const long n : DrawNumbers(draw, run.drawSize)) text += " " + Plain(n);
  return text;
}

void Refresh(DrawEditorRun& run) {
  KeepSelectedOnPage(run);
  DrawLotteryLine(run);
  DrawPage(run);
}

// Whether a change may be made at all; says why not.
bool CanChange(DrawEditorRun& run) {
  if (!run.lotterySelected) {
    SayRefusal(run, TrimBlanks(kNoLotterySelectedNotice));
    return false;
  }
  if (run.drawSize < 1 || run.highest < run.drawSize) {
    SayRefusal(run, "The lottery file does not say how many numbers are drawn, or from how many");
    return false;
  }
  return true;
}

bool Written(DrawEditorRun& run, int error) {
  if (error == dos_error::kNone) return true;
  SayRefusal(run, TrimBlanks(DrawFileWriteFailure(error)));
  return false;
}

// A date typed after the numbers may be refused for the draw it belongs to: the message, or "".
using DateCheck = std::function<std::string(const DrawDate&)>;

// The numbers and then the date, on the entry line; false when Esc gave up.
// `typedAhead` is a key the list took that belongs to the numbers.
bool TypeDraw(DrawEditorRun& run, std::string_view title, NumbersEntry& numbers, DateEntry& date,
              const DateCheck& check, Key typedAhead = {}) {
  bool onDate = false;
  for (;;) {
    DrawEntryLine(run, title, {"Numbers", numbers.Text(), numbers.Width(), !onDate, numbers.Offered()},
                  {"Date", date.Text(), DateEntry::kWidth, onDate, date.Offered()});
    const Key key = typedAhead.empty() ? ReadUpperKey(run.ctx.keyboard) : std::exchange(typedAhead, Key());
    // Backspace on an empty date goes back to the numbers.
    if (onDate && IsKey(key, kBackspace) && date.Text().empty()) {
      onDate = false;
      continue;
    }
    const EntryAnswer answer = onDate ? date.Take(key) : numbers.Take(key);
    switch (answer.step) {
      case EntryStep::kCancelled: ClearEntryLine(run); ClearMessage(run); return false;
      case EntryStep::kRefused: SayRefusal(run, answer.message); break;
      case EntryStep::kGoOn: ClearMessage(run); break;
      case EntryStep::kDone:
        ClearMessage(run);
        if (!onDate) {
          onDate = true;
        } else if (const std::string refused = check(*date.Date()); !refused.empty()) {
          SayRefusal(run, refused);
        } else {
          ClearEntryLine(run);
          return true;
        }
        break;
    }
  }
}

// The file holds 998 draws: the oldest go to NAME.OLD when the player agrees. True when there is
// room now.
bool OfferMakeRoom(DrawEditorRun& run) {
  const long keep = DefaultDrawsKept(run.DrawCount());
  const long dropped = run.DrawCount() - keep;
  const std::string oldFile = run.place.Beside("OLD").name;
  if (!AskYes(run, "The file holds " + Plain(run.DrawCount()) + " draws, the most it can: a new draw needs room.",
              "Keep the latest " + Plain(keep) + " draws and save the " + Plain(dropped) + " oldest in " + oldFile +
                  "? (y/n)")) {
    SayNote(run, "No draw was added: the file is full");
    return false;
  }
  const Moved moved = MakeRoom(run.ctx.files, run.place, keep);
  LoadHistory(run);
  run.undo = {};
  Refresh(run);
  if (!Written(run, moved.error)) return false;
  SayNote(run, "The " + Plain(moved.draws) + " oldest draws are saved in " + oldFile + ": room for " +
                   Plain(kMostDraws - run.DrawCount()) + " new draws");
  return true;
}

// The list keeps the draws in the order they were drawn: a draw's date may not come before the
// draw above it nor after the draw below it (draws whose dates cannot be read do not count). Why
// a date typed for draw `index` (the count for a new draw) breaks that order, or "".
std::string OutOfOrder(const DrawEditorRun& run, long index, const DrawDate& typed) {
  const auto dateOf = [&run](long i) { return ParseDrawDate(run.history.draws[static_cast<std::size_t>(i)].Field(kDateField)); };
  const auto before = index > 0 ? dateOf(index - 1) : std::nullopt;
  const auto after = index + 1 < run.DrawCount() ? dateOf(index + 1) : std::nullopt;
  if (before && typed < *before) {
    return "Draw " + Plain(index) + " is of " + StoredDateText(*before) + ": draw " + Plain(index + 1) + " cannot come before it";
  }
  if (after && typed > *after) {
    return "Draw " + Plain(index + 2) + " is of " + StoredDateText(*after) + ": draw " + Plain(index + 1) + " cannot come after it";
  }
  return {};
}

std::string OfferedNextDate(DrawEditorRun& run) {
  if (const auto next = NextDrawDate(run.history.draws)) return StoredDateText(*next);
  if (!run.history.draws.empty()) return {};
  const auto today = ParseDrawDate(run.ctx.clock.DateText());
  return today ? StoredDateText(*today) : std::string();
}

// A new draw; `firstDigit` is the digit that started it from the list, if any.
void AddTypedDraw(DrawEditorRun& run, Key firstDigit = {}) {
  if (!CanChange(run)) return;
  if (run.DrawCount() >= kMostDraws) {
    if (!OfferMakeRoom(run)) return;
    firstDigit.clear();  // the question came between: the digit was an answer to nothing
  }
  NumbersEntry numbers(run.drawSize, run.highest);
  DateEntry date;
  date.Offer(OfferedNextDate(run));
  const long count = run.DrawCount();
  const DateCheck inOrder = [&run, count](const DrawDate& typed) { return OutOfOrder(run, count, typed); };
  if (!TypeDraw(run, "New draw", numbers, date, inOrder, firstDigit)) return;
  const DrawRecord draw = DrawWith(DrawRecord(), numbers.Sorted(), *date.Date(), run.drawSize);
  if (!Written(run, AddDraw(run, draw))) return;
  run.selected = run.DrawCount() - 1;
  Refresh(run);
  SayNote(run, "Added " + DrawNamed(run, run.selected, draw));
}

void ChangeSelectedDraw(DrawEditorRun& run) {
  if (!CanChange(run)) return;
  if (run.history.draws.empty()) return SayRefusal(run, "No draw to change: press <Ins> to type one");
  const long index = run.selected;
  const DrawRecord old = run.history.draws[static_cast<std::size_t>(index)];
  NumbersEntry numbers(run.drawSize, run.highest);
  numbers.Offer(DrawNumbers(old, run.drawSize));
  DateEntry date;
  date.Offer(DateOf(old));
  const DateCheck inOrder = [&run, index](const DrawDate& typed) { return OutOfOrder(run, index, typed); };
  if (!TypeDraw(run, "Draw " + Plain(index + 1), numbers, date, inOrder)) return;
  const DrawRecord draw = DrawWith(old, numbers.Sorted(), *date.Date(), run.drawSize);
  if (draw == old) return SayNote(run, "The draw is as it was");
  if (!Written(run, ChangeDraw(run, index, draw))) return;
  Refresh(run);
  SayNote(run, "Changed " + DrawNamed(run, index, draw));
}

void DeleteSelectedDraw(DrawEditorRun& run) {
  if (!CanChange(run)) return;
  if (run.history.draws.empty()) return SayRefusal(run, "No draw to delete");
  const long index = run.selected;
  const DrawRecord draw = run.history.draws[static_cast<std::size_t>(index)];
  std::string question = "Delete " + DrawNamed(run, index, draw) + " ? (y/n)";
  question[0] = 'D';
  if (!AskYes(run, "", question)) return;
  if (!Written(run, DeleteDraw(run, index))) return;
  Refresh(run);
  SayNote(run, "Deleted " + DrawNamed(run, index, draw) + "  (<U> brings it back)");
}

void UndoChange(DrawEditorRun& run) {
  const LastChange last = run.undo;
  if (last.kind == LastChange::Kind::kNone) return SayRefusal(run, "Nothing to undo");
  if (!CanChange(run)) return;
  if (!Written(run, UndoLastChange(run))) return;
  run.selected = std::min(last.index, run.DrawCount() - 1);
  Refresh(run);
  const std::string what = last.kind == LastChange::Kind::kAdded     ? "The new draw is taken out again"
                           : last.kind == LastChange::Kind::kDeleted ? "Brought back " + DrawNamed(run, last.index, last.before)
                                                                     : "Put back " + DrawNamed(run, last.index, last.before);
  SayNote(run, what);
}

void JumpToDate(DrawEditorRun& run) {
  if (run.history.draws.empty()) return SayRefusal(run, "No draws to jump to");
  DateEntry date;
  for (;;) {
    DrawEntryLine(run, "Jump to the draw of", {}, {"Date", date.Text(), DateEntry::kWidth, true, false});
    const EntryAnswer answer = date.Take(ReadUpperKey(run.ctx.keyboard));
    if (answer.step == EntryStep::kCancelled) break;
    if (answer.step == EntryStep::kRefused) SayRefusal(run, answer.message);
    if (answer.step == EntryStep::kGoOn) ClearMessage(run);
    if (answer.step != EntryStep::kDone) continue;
    // The first draw on that date or later; the latest when all are earlier.
    const auto& draws = run.history.draws;
    const auto found = std::find_if(draws.begin(), draws.end(), [&](const DrawRecord& draw) {
      const auto drawn = ParseDrawDate(draw.Field(kDateField));
      return drawn && *drawn >= *date.Date();
    });
    run.selected = found == draws.end() ? run.DrawCount() - 1 : static_cast<long>(found - draws.begin());
    ClearEntryLine(run);
    Refresh(run);
    const bool exact = found != draws.end() && ParseDrawDate(found->Field(kDateField)) == date.Date();
    const std::string asked = StoredDateText(*date.Date());
    if (found == draws.end()) {
      SayNote(run, "No draw of " + asked + " or later: the latest is shown");
    } else if (!exact) {
      SayNote(run, "No draw of " + asked + ": the next one after it is shown");
    }
    return;
  }
  ClearEntryLine(run);
  ClearMessage(run);
}

void ShowHelp(DrawEditorRun& run) {
  run.console.ShowScreen(0, 0, kHelpScreen);
  ReadUpperKey(run.ctx.keyboard);
  DrawFixedScreen(run);
  Refresh(run);
}

void MoveSelection(DrawEditorRun& run, long to, long firstTo) {
  run.selected = to;
  run.first = firstTo;
  Refresh(run);
}

// The list keys; false for a key with no meaning here.
bool HandleMoveKey(DrawEditorRun& run, unsigned char scanCode) {
  const long last = std::max(run.DrawCount() - 1, 0L);
  switch (scanCode) {
    case scan::kUp: MoveSelection(run, std::max(run.selected - 1, 0L), run.first); return true;
    case scan::kDown: MoveSelection(run, std::min(run.selected + 1, last), run.first); return true;
    case scan::kPgUp: MoveSelection(run, std::max(run.selected - kListLines, 0L), run.first - kListLines); return true;
    case scan::kPgDn: MoveSelection(run, std::min(run.selected + kListLines, last), run.first + kListLines); return true;
    case scan::kHome: MoveSelection(run, 0, 0); return true;
    case scan::kEnd: MoveSelection(run, last, last); return true;
    default: return false;
  }
}

void HandleKey(DrawEditorRun& run, const Key& key) {
  if (IsExtended(key)) {
    const auto scanCode = static_cast<unsigned char>(key[1]);
    if (HandleMoveKey(run, scanCode)) return;
    if (scanCode == scan::kIns) return AddTypedDraw(run);
    if (scanCode == scan::kDel) return DeleteSelectedDraw(run);
    return SayRefusal(run, "");
  }
  ClearMessage(run);
  if (IsKey(key, 'A')) return AddTypedDraw(run);
  // The weekly task in the fewest keys: a digit in the list starts the new draw with it.
  if (key.size() == 1 && key[0] >= '0' && key[0] <= '9') return AddTypedDraw(run, key);
  if (IsKey(key, kEnter) || IsKey(key, 'C')) return ChangeSelectedDraw(run);
  if (IsKey(key, 'D')) return DeleteSelectedDraw(run);
  if (IsKey(key, 'U')) return UndoChange(run);
  if (IsKey(key, 'J')) return JumpToDate(run);
  if (IsKey(key, '?') || IsKey(key, '/')) return ShowHelp(run);
  SayRefusal(run, "");
}

}  // namespace

int RunDrawEditor(Context& ctx) {
  DrawEditorRun run(ctx);
  if (const ExitStatus stop = OpenProgram(run, {ClosingText{kClosedLine, 1}})) return *stop;
  run.place = {run.settings.dataPrefix, run.settings.drawFileName};
  run.lotterySelected = CurrentDrawFilePath(run.ctx.files, run.settings).has_value();
  LoadHistory(run);
  run.selected = run.DrawCount() - 1;
  DrawFixedScreen(run);
  Refresh(run);
  if (!run.lotterySelected) SayRefusal(run, TrimBlanks(kNoLotterySelectedNotice));
  if (HeaderOf(run.history.header).outOfRange) SayRefusal(run, kOutOfRangeNotice);
  for (;;) {
    const Key key = ReadUpperKey(run.ctx.keyboard);
    if (IsKey(key, kEsc)) break;
    HandleKey(run, key);
  }
  return ReturnToMenu(run);
}

}  // namespace numora
