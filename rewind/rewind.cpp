/*
 * Shows a menu for the current lottery file and moves draws out of it or back into it. RunRewind
 * reads the file anew before each menu, so the commands work on what the last move left on disk.
 * Each command checks its input, shows the draws concerned, asks for a Y and only then calls the
 * function that changes the files; a failed move ends in ReportFailure. Beside("OLD") names the
 * file for draws dropped to make room, Beside("RWD") the one for rewound draws.
 */
#include "rewind/rewind.h"

#include <string>

#include "common/field_entry.h"
#include "common/keys.h"
#include "common/number_text.h"
#include "common/program_frame.h"
#include "common/screen_elements.h"
#include "common/draw_history_moves.h"

namespace numora {

namespace {

constexpr std::string_view kClosedLine = "          Type ZEV to run Numora";
constexpr std::string_view kMenuScreen = "RWND-MENU";
constexpr std::string_view kTitle = " REWIND ";
constexpr int kStatusRow = 19;
constexpr int kQuestionRow = 21;
constexpr int kAnswerRow = 23;
// Status, question and answer lines share rows 19 to 24, which ClearMessages blanks together
// before a command shows its plan.
constexpr int kFirstMessageRow = kStatusRow;
constexpr int kLastMessageRow = 24;

struct RewindRun : ProgramFrame {
  explicit RewindRun(Context& c) : ProgramFrame(c) {}
  DrawFilePlace place;
  std::string shownName;
};

std::string Blanks(std::size_t count) { return std::string(count, ' '); }

void ClearMessages(RewindRun& run) {
  for (int row = kFirstMessageRow; row <= kLastMessageRow; ++row) run.console.PrintAt(Blanks(80), 0, row, 1, run.Colour(7, 0));
}

void Say(RewindRun& run, int row, std::string_view text, int foreground = 15) {
  // Text starts in column 2 and is cut at 78 characters, so it reaches column 79 at most and stays
  // on its row.
  run.console.PrintAt(text.substr(0, 78), 0, row, 2, run.Colour(foreground, 0));
}

std::string DateShown(const DrawRecord& draw) { return std::string(TrimBlanks(draw.Field(kDateField))); }

// "998 draws, 01/02/90 to 12/20/26" of a run of draws.
std::string DrawSpan(const std::vector<DrawRecord>& draws, std::size_t first, std::size_t count) {
  // An empty span must return before the draws are indexed, since first + count - 1 would then
  // name a draw outside it or wrap around.
  if (count == 0) return "no draws";
  return NumberText(static_cast<long>(count)).substr(1) + (count == 1 ? " draw, " : " draws, ") +
         DateShown(draws[first]) + " to " + DateShown(draws[first + count - 1]);
}

void ShowStatus(RewindRun& run, const LotteryHistory& lottery) {
  Say(run, kStatusRow, "The lottery holds " + DrawSpan(lottery.draws, 0, lottery.draws.size()) + ".", 11);
  if (run.ctx.files.Exists(run.place.Beside("RWD").DosName())) {
    Say(run, kStatusRow + 1, "Rewound draws wait in " + run.place.Beside("RWD").name + ".", 11);
  }
}

void DrawMenu(RewindRun& run, const LotteryHistory& lottery) {
  ClearScreen(run.console, run.Colour(7, 0));
  run.console.ShowScreen(0, 0, kMenuScreen);
  DrawTitleBox(run.console, kTitle, run.ColourOn());
  DrawCurrentFileBox(run.console, run.shownName, run.ColourOn());
  ShowStatus(run, lottery);
}

bool AskYes(RewindRun& run, std::string_view question) {
  Say(run, kQuestionRow, question, 14);
  // One cell stays free after the question: 17 characters from column 2 end in column 18, and the
  // cursor goes to column 20.
  run.console.Locate(kQuestionRow, 3 + static_cast<int>(question.size()));
  // Every key but Y, Esc included, counts as no, and the callers then return with the files
  // untouched.
  return ReadUpperKey(run.ctx.keyboard) == Key("Y");
}

// A line of what happened, and a key to go on.
void Report(RewindRun& run, std::string_view text, bool failed) {
  if (failed) PlayErrorTune(run.ctx);
  Say(run, kAnswerRow, text, failed ? 12 : 10);
  Say(run, kLastMessageRow, "Press any key", 7);
  // The wait keeps the message readable, since the menu loop redraws the screen once a command
  // returns.
  run.ctx.keyboard.WaitKey();
}

std::string Typed(RewindRun& run, std::string_view prompt, int length, int type) {
  Say(run, kQuestionRow, prompt, 14);
  run.SetTextColour(15, 1);
  Key key;
  std::string answer;
  FieldEntry(run.console, kQuestionRow, 3 + static_cast<int>(prompt.size()), length, type, key, answer);
  // Esc comes back as a text of the single character 1B, which callers test before they read the
  // answer, so it stays distinct from an empty entry.
  return IsKey(key, kEsc) ? std::string("\x1B") : answer;
}

void ReportFailure(RewindRun& run, const Moved& moved) {
  if (moved.error == kNoRoom) {
    Report(run, "The draws would not fit: a lottery file holds 998 draws at most. Make room first.", true);
  } else {
    Report(run, "The files could not be written (" + NumberText(moved.error) + "): nothing was changed.", true);
  }
}

void MakeRoomAsked(RewindRun& run, const LotteryHistory& lottery) {
  const long draws = static_cast<long>(lottery.draws.size());
  const long byDefault = DefaultDrawsKept(draws);
  const std::string answer =
      Typed(run, "Keep how many of the latest draws? (Enter = " + NumberText(byDefault).substr(1) + ") ", 3, field_type::kDigitsOrLast);
  if (answer == "\x1B") return;
  const long keep = answer == kLastEntry ? byDefault : WholeValue(answer);
  // At least one draw must stay and at least one must go, so a lottery with fewer than two draws
  // always ends here.
  if (keep < 1 || keep >= draws) {
    Report(run, "Keep 1 to " + NumberText(draws - 1).substr(1) + " draws: nothing was changed.", true);
    return;
  }
  // The oldest draws stand first in the list: with 900 draws and 600 kept, entries 0 to 299 go and
  // 300 to 899 stay.
  const std::size_t dropped = static_cast<std::size_t>(draws - keep);
  ClearMessages(run);
  Say(run, kStatusRow, "The oldest " + DrawSpan(lottery.draws, 0, dropped) + ", go to " + run.place.Beside("OLD").name + ";");
  Say(run, kStatusRow + 1, "the latest " + DrawSpan(lottery.draws, dropped, static_cast<std::size_t>(keep)) + ", stay.");
  if (!AskYes(run, "Make room? (y/n) ")) return;
  const Moved moved = MakeRoom(run.ctx.files, run.place, keep);
  if (moved.error != dos_error::kNone) return ReportFailure(run, moved);
  Report(run, NumberText(moved.draws).substr(1) + " draws kept in " + run.place.Beside("OLD").name + ": room for " +
                  NumberText(kMostDraws - keep).substr(1) + " new draws.", false);
}

void RewindAsked(RewindRun& run, const LotteryHistory& lottery) {
  const std::string answer = Typed(run, "Rewind to which date (m/d/yy)? ", 10, field_type::kText);
  if (answer == "\x1B") return;
  const auto date = ParseDrawDate(answer);
  if (!date) {
    Report(run, "\"" + answer + "\" is not a date: type it as m/d/yy, for example 3/20/16.", true);
    return;
  }
  const long later = DrawsAfter(lottery.draws, *date);
  if (later == 0) {
    Report(run, "No draw is later than " + StoredDateText(*date) + ": nothing to rewind.", true);
    return;
  }
  // The later draws are taken as the tail of the list, which is right only while the draws stand
  // in date order. With 20 later draws out of 500, first is 480 and entries 480 to 499 are shown.
  const std::size_t first = lottery.draws.size() - static_cast<std::size_t>(later);
  ClearMessages(run);
  Say(run, kStatusRow, "The " + DrawSpan(lottery.draws, first, static_cast<std::size_t>(later)) + ", wait in " +
                           run.place.Beside("RWD").name + " until they are brought back.");
  if (!AskYes(run, "Rewind? (y/n) ")) return;
  // RewindTo gets the date rather than first, so its own choice of draws has to agree with the
  // span shown above.
  const Moved moved = RewindTo(run.ctx.files, run.place, *date);
  if (moved.error != dos_error::kNone) return ReportFailure(run, moved);
  Report(run, "The lottery now ends with the draw of " + DateShown(lottery.draws[first - 1]) + ".", false);
}

void BringBackAsked(RewindRun& run) {
  const auto later = ReadHistory(run.ctx.files, run.place.Beside("RWD"));
  // An absent, unreadable or empty file ends in the same message. Exists is asked as well, so that
  // a missing file is refused whatever ReadHistory returns for it.
  if (!run.ctx.files.Exists(run.place.Beside("RWD").DosName()) || !later || later->draws.empty()) {
    Report(run, "No rewound draws to bring back.", true);
    return;
  }
  ClearMessages(run);
  Say(run, kStatusRow, "The " + DrawSpan(later->draws, 0, later->draws.size()) + ", come back from " +
                           run.place.Beside("RWD").name + ".");
  if (!AskYes(run, "Bring them back? (y/n) ")) return;
  // BringBack is given only the place; the draws read above serve the check and the preview.
  const Moved moved = BringBack(run.ctx.files, run.place);
  if (moved.error != dos_error::kNone) return ReportFailure(run, moved);
  Report(run, NumberText(moved.draws).substr(1) + " draws are back in the lottery.", false);
}

}  // namespace

int RunRewind(Context& ctx) {
  RewindRun run(ctx);
  if (const ExitStatus stop = OpenProgram(run, {ClosingText{kClosedLine, 1}})) return *stop;
  run.console.SetCursorVisible(false);
  const auto path = CurrentDrawFilePath(run.ctx.files, run.settings);
  run.place = {run.settings.dataPrefix, run.settings.drawFileName};
  for (;;) {
    const auto lottery = path ? ReadHistory(run.ctx.files, run.place) : std::nullopt;
    run.shownName = lottery ? ShownLotteryName(lottery->header.Field(kNameField)) : std::string(kNoFileName);
    // The menu is drawn even without a lottery, from an empty history, so that the message below
    // appears on a complete screen.
    DrawMenu(run, lottery.value_or(LotteryHistory{}));
    if (!lottery) {
      Report(run, "No lottery file is selected: choose one with 1, 1, 1 in the main menu.", true);
      break;
    }
    const Key key = ReadUpperKey(run.ctx.keyboard);
    if (IsKey(key, kEsc)) break;
    if (IsKey(key, '1')) {
      MakeRoomAsked(run, *lottery);
    } else if (IsKey(key, '2')) {
      RewindAsked(run, *lottery);
    } else if (IsKey(key, '3')) {
      BringBackAsked(run);
    } else {
      PlayErrorTune(run.ctx);
    }
  }
  return ReturnToMenu(run);
}

}  // namespace numora
