// Importing a results file: the file chosen, its dates' order asked when the file cannot tell,
// the summary, then a new lottery or the current one, the 998-draw limit, and the write.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "common/field_entry.h"
#include "common/number_text.h"
#include "common/keys.h"
#include "xlat/translate.h"
#include "xlat/xlat.h"

namespace numora::xlat {

namespace {

namespace csv = results_csv;

constexpr std::string_view kImportTitle = " Import Results ";
constexpr std::string_view kNewTitle = " New Lottery ";
// Names run down 13 rows and then into the next of 3 columns, so kListed is 39. The list takes
// rows 8 to 20, clear of the path prompt in row 22.
constexpr int kListTop = 8, kListRows = 13, kListColumns = 3, kListWidth = 25;
constexpr std::size_t kListed = static_cast<std::size_t>(kListRows * kListColumns);
constexpr std::size_t kRefusalsShown = 5;
constexpr int kLabelColour = 11, kValueColour = 15;

// Sorting comes before the cut to 39, so a fuller folder loses the last names in byte order; those
// can still be typed as a path. The list may be empty.
std::vector<std::string> ResultsFiles(const Xlat& x) {
  std::vector<std::string> names;
  auto search = x.ctx.files.Search(kCsvPattern);
  while (auto found = search.Next()) names.push_back(found->name);
  std::sort(names.begin(), names.end());
  if (names.size() > kListed) names.resize(kListed);
  return names;
}

// Index 14 lands in row 8 + 14 % 13 = 9 and column 4 + 14 / 13 * 25 = 29. The chosen name is
// marked by its colours alone.
void ShowList(Xlat& x, const std::vector<std::string>& names, std::size_t chosen) {
  for (std::size_t i = 0; i < names.size(); ++i) {
    const int row = kListTop + static_cast<int>(i) % kListRows;
    const int column = 4 + static_cast<int>(i) / kListRows * kListWidth;
    // Up to 22 characters of the name between two blanks, padded to 24 so that the highlight has
    // one width. Only the shown text is cut; names[i] stays whole.
    std::string shown = " " + names[i].substr(0, kListWidth - 3) + " ";
    shown.resize(kListWidth - 1, ' ');
    PrintText(x, row, column, shown, i == chosen ? 0 : 15, i == chosen ? 7 : 0);
  }
}

// A typed path, read only: nothing is ever written beside it.
std::optional<std::string> TypedPath(Xlat& x) {
  // Clears what an earlier try left in the row. Esc gives nullopt, a field of blanks an empty
  // string, which the caller turns away.
  ClearRow(x, 22);
  PrintText(x, 22, 2, "File or path:", kLabelColour);
  std::string path;
  if (!EnterField(x, 22, 16, 60, field_type::kText, path, true)) return std::nullopt;
  return std::string(TrimBlanks(path));
}

// The results file the user picks from the list or types; nullopt on Esc.
std::optional<std::string> PickResultsFile(Xlat& x) {
  const auto names = ResultsFiles(x);
  // The outer loop redraws the screen with the first name chosen, which is where a typed path
  // given up or left blank leads back to; the inner loop handles keys.
  for (;;) {
    DrawFrame(x, kImportTitle);
    PrintText(x, 6, 2, "Results files (*.CSV) in the working folder:", kLabelColour);
    if (names.empty()) PrintText(x, kListTop, 4, "There are none here.", kValueColour);
    PrintText(x, 23, 2, names.empty() ? "<P> type a path" : "Arrows choose, <Enter> takes it, <P> types a path",
              kLabelColour);
    ShowHints(x, false);
    std::size_t chosen = 0;
    for (;;) {
      ShowList(x, names, chosen);
      x.console.SetCursorVisible(false);
      const Key key = ReadUpperKey(x.ctx.keyboard);
      if (key == Key(1, kEsc)) return std::nullopt;
      if (key == "P") {
        if (auto path = TypedPath(x); path && !path->empty()) return path;
        break;
      }
      if (key == Key(1, kEnter) && !names.empty()) return names[chosen];
      const std::size_t count = names.size();
      // An arrow key comes as two characters, a NUL and a scan code. Testing the count as well
      // keeps the remainders below from dividing by zero.
      if (key.size() == 2 && key[0] == '\0' && count > 0) {
        const auto code = static_cast<unsigned char>(key[1]);
        const std::size_t rows = kListRows;
        // Down and Up wrap round; adding count first keeps the unsigned index from going below
        // zero, so with 20 names Up on 0 gives 19. Right and Left move by 13 without wrapping:
        // Right on 3 gives 16, but on 8 it plays the tune.
        if (code == scan::kDown) chosen = (chosen + 1) % count;
        else if (code == scan::kUp) chosen = (chosen + count - 1) % count;
        else if (code == scan::kRight && chosen + rows < count) chosen += rows;
        else if (code == scan::kLeft && chosen >= rows) chosen -= rows;
        else PlayErrorTune(x.ctx);
        continue;
      }
      PlayErrorTune(x.ctx);
    }
  }
}

// Month first or day first, when every date of the file reads both ways; nullopt on Esc.
std::optional<csv::DateReading> AskDateOrder(Xlat& x) {
  DrawFrame(x, kImportTitle);
  PrintText(x, 8, 4, "Every date of this file reads two ways: 05/06/2024 could be", kValueColour);
  PrintText(x, 9, 4, "the 6th of May or the 5th of June.", kValueColour);
  PrintText(x, 11, 4, "<M>  month first (May 6)", kLabelColour);
  PrintText(x, 12, 4, "<D>  day first (5 June)", kLabelColour);
  ShowHints(x, false);
  for (;;) {
    const Key key = ReadUpperKey(x.ctx.keyboard);
    if (key == Key(1, kEsc)) return std::nullopt;
    if (key == "M") return csv::DateReading::kMonthFirst;
    if (key == "D") return csv::DateReading::kDayFirst;
    PlayErrorTune(x.ctx);
  }
}

constexpr int kValueColumn = 14;
constexpr int kLastRefusalRow = 17;  // the hints follow from row 19

// The label, then the value; a value too long for the row goes on below it, broken after a
// comma where it has one. Returns the row after the last one used.
int Line(Xlat& x, int row, std::string_view label, std::string_view value) {
  constexpr auto kRoom = static_cast<std::size_t>(kColumns - kValueColumn + 1);
  PrintText(x, row, 2, label, kLabelColour);
  while (value.size() > kRoom) {
    // The search starts at kRoom - 1 because the cut goes after the comma, so a comma in the last
    // cell still fits. With no comma to use, the value is broken at kRoom, so the loop always
    // moves on.
    std::size_t cut = value.rfind(", ", kRoom - 1);
    cut = cut == std::string_view::npos || cut == 0 ? kRoom : cut + 1;
    PrintText(x, row++, kValueColumn, value.substr(0, cut), kValueColour);
    value.remove_prefix(cut);
    while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
  }
  PrintText(x, row, kValueColumn, value, kValueColour);
  return row + 1;
}

std::string Joined(const std::vector<std::string>& names) {
  std::string text;
  for (const auto& name : names) text += (text.empty() ? "" : ", ") + name;
  return text.empty() ? "nothing" : text;
}

// With top 14, rows 14 to 17 are free and room is 3: four refusals are all shown, while five give
// the first three and "and 2 more" in row 17. From row 11, 20 refusals reach the limit of five
// instead, with "and 15 more" in row 16.
void ShowRefusals(Xlat& x, int top, const std::vector<csv::RefusedRow>& refused) {
  // The summary above may have taken more rows: fewer refusals are shown, never over the hints.
  const auto room = static_cast<std::size_t>(std::max(kLastRefusalRow - top, 0));
  const std::size_t shown = std::min(kRefusalsShown, refused.size() > room + 1 ? room : refused.size());
  for (std::size_t i = 0; i < shown; ++i) {
    PrintText(x, top + static_cast<int>(i), 4, "line " + std::to_string(refused[i].line) + ": " + refused[i].why, 12);
  }
  if (refused.size() > shown && top + static_cast<int>(shown) <= kLastRefusalRow) {
    PrintText(x, top + static_cast<int>(shown), 4, "and " + std::to_string(refused.size() - shown) + " more", 12);
  }
}

// Line hands back the next free row, so a value that wraps pushes the later lines down and leaves
// ShowRefusals fewer rows.
void ShowSummary(Xlat& x, std::string_view file, const csv::ResultsRead& read) {
  DrawFrame(x, kImportTitle);
  int row = Line(x, 6, "File", file);
  row = Line(x, row, "Layout", read.layout);
  row = Line(x, row, "Left out", Joined(read.leftOut));
  if (!read.draws.empty()) {
    // The first and last draws give the range, which holds only while read.draws runs from oldest
    // to newest.
    row = Line(x, row, "Dates", IsoDateText(read.draws.front().date) + " to " + IsoDateText(read.draws.back().date) +
                                    (read.dateOrder == DateOrder::kDayFirst ? ", day first" : ""));
    row = Line(x, row, "Draws", std::to_string(read.draws.size()) + " of " + std::to_string(read.drawSize) +
                                    " numbers, highest number " + std::to_string(read.highestSeen));
  } else {
    // The row passed over is where Dates would stand, so Draws and Rows keep their usual places.
    row = Line(x, row + 1, "Draws", "none");
  }
  row = Line(x, row, "Rows", std::to_string(read.rows) + " read, " + std::to_string(read.refused.size()) + " refused");
  ShowRefusals(x, row, read.refused);
  ShowHints(x, false);
}

std::string DataPrefix(const Xlat& x) { return x.settings.dataPrefix; }

// "998 draws, 10/31/23 to 03/13/25", and the .BAK kept.
std::string WrittenText(const ImportPlan& plan, std::string_view name, bool backup) {
  // Counts and dates what is kept, not what was planned: for 1010 draws it says 998, and FirstDate
  // starts after the 12 left out.
  std::string text = std::to_string(plan.draws.size() - plan.LeftOut()) + " draws in " + std::string(name) + ", " +
                     plan.FirstDate() + " to " + plan.LastDate();
  if (backup) text += "; the old file is " + BackupName(name);
  return text;
}

// The 998-draw limit: true to go on (nothing is over, or the user said yes).
bool AcceptLimit(Xlat& x, const ImportPlan& plan) {
  if (plan.LeftOut() == 0) return true;
  ClearRow(x, 21);
  PrintText(x, 21, 2,
            std::to_string(plan.draws.size()) + " draws: a lottery file holds " + std::to_string(kMostDraws) +
                ", so the oldest " + std::to_string(plan.LeftOut()) + " would be left out.",
            14);
  return AskYesNo(x, " Keep the latest " + std::to_string(kMostDraws) + " draws? (y/n) ");
}

// Writes the plan; false (after a message) when the file could not be written.
bool WritePlan(Xlat& x, const ImportPlan& plan, std::string_view name, bool& backup) {
  if (WriteLotteryFile(x.ctx.files, DataPrefix(x), name, plan, &backup) != dos_error::kNone) {
    ShowProblem(x, "The file " + std::string(name) + " could not be written; it is as it was.");
    return false;
  }
  return true;
}

// --- A new lottery ---

struct NewAnswers {
  int highest = 0;
  int drawSize = 0;
  std::string code;
  std::string name;
};

// A number field asked until its value lies in [low, high]; false on Esc.
bool AskNumber(Xlat& x, int row, std::string_view question, int maxLength, int low, int high, int offered,
               int& value) {
  PrintText(x, row, 4, question, kLabelColour);
  // The offered value can be kept or edited, but after a number out of range the field starts
  // empty. On Esc, value may hold a number that was turned down, so use it only on true.
  std::string text = std::to_string(offered);
  for (;;) {
    if (!EnterField(x, row, 62, maxLength, field_type::kNumeric, text)) return false;
    value = static_cast<int>(WholeValue(text));
    if (value >= low && value <= high) return true;
    x.ctx.speaker.Beep();
    text.clear();
  }
}

// The file manager's four answers, the values the file showed offered; false on Esc.
bool AskNewLottery(Xlat& x, const csv::ResultsRead& read, NewAnswers& answers) {
  DrawFrame(x, kNewTitle);
  ShowHints(x, false);
  // The file may not show the lottery's real highest number, so this is only an offer, and it has
  // to start inside the range: 49 stays 49, 25 becomes 30.
  const int offeredHighest = std::clamp(read.highestSeen, kLowestHighNumber, kHighestHighNumber);
  if (!AskNumber(x, 7, "Highest number that can be drawn (30 to 60):", 2, kLowestHighNumber, kHighestHighNumber,
                 offeredHighest, answers.highest)) {
    return false;
  }
  // The answer must equal the count in the file's draws, or PlanNewLottery would refuse. Typing 5
  // for a file of 6 brings the message and the question again.
  for (;;) {
    if (!AskNumber(x, 9, "How many numbers are drawn (5 to 7):", 1, kFewestDrawn, kMostDrawn, read.drawSize,
                   answers.drawSize)) {
      return false;
    }
    if (answers.drawSize == read.drawSize) break;
    PlayErrorTune(x.ctx);
    PrintText(x, 23, 2, "The file's draws have " + std::to_string(read.drawSize) + " numbers.", 14);
  }
  ClearRow(x, 23);
  PrintText(x, 11, 4, "Code of one or two letters for the file name:", kLabelColour);
  std::string code;
  for (;;) {
    if (!EnterField(x, 11, 62, 2, field_type::kLetters, code)) return false;
    // LotteryCode gives the code in capitals, or nothing for a blank field, which is asked again
    // because the file name is built from it.
    if (const auto plain = LotteryCode(code)) {
      answers.code = *plain;
      break;
    }
    x.ctx.speaker.Beep();
    code.clear();
  }
  PrintText(x, 13, 4, "Screen name (up to 8 characters):", kLabelColour);
  answers.name = DefaultDisplayName(answers.code, answers.drawSize, answers.highest);
  answers.name.resize(std::min<std::size_t>(answers.name.size(), 8));
  return EnterField(x, 13, 62, 8, field_type::kText, answers.name);
}

// The file name confirmed: Enter, or Y to replace a file of the same name. False to ask again.
bool ConfirmName(Xlat& x, std::string_view fileName, const NewAnswers& answers) {
  PrintText(x, 16, 2, "  File name is " + DataPrefix(x) + std::string(fileName) + "  ", 14, 1);
  PrintText(x, 17, 2, "  Screen name will be " + answers.name + "  ", 14, 1);
  // When the file exists, the replace question takes the place of the plain confirmation, so one
  // answer settles both.
  if (x.ctx.files.Exists(DataPrefix(x) + std::string(fileName))) {
    PlayErrorTune(x.ctx);
    return AskYesNo(x, kReplaceQuestion);
  }
  PrintText(x, 19, 2, kConfirmation, 13, 1);
  return x.ctx.keyboard.WaitKey() == Key(1, kEnter);
}

void CreateLottery(Xlat& x, const csv::ResultsRead& read) {
  NewAnswers answers;
  std::string fileName;
  for (;;) {
    if (!AskNewLottery(x, read, answers)) return;
    fileName = LotteryFileName(answers.code, answers.drawSize, answers.highest);
    if (ConfirmName(x, fileName, answers)) break;
  }
  // RefuseAbove fits the results to the highest number the user gave, so it works on a copy, and
  // before the plan, which takes over each draw it is given.
  csv::ResultsRead fitted = read;
  csv::RefuseAbove(fitted, answers.highest);
  const ImportPlan plan = PlanNewLottery(fitted, answers.drawSize, answers.highest, answers.name);
  if (!plan.refusal.empty()) return ShowProblem(x, plan.refusal);
  if (!AcceptLimit(x, plan)) return;
  bool backup = false;
  if (!WritePlan(x, plan, fileName, backup)) return;
  // The new lottery becomes the current one, as the file manager makes it.
  x.settings.drawFileName = fileName;
  x.settings.highestNumber = std::to_string(answers.highest);
  x.settings.drawSize = std::to_string(answers.drawSize);
  x.settings.displayName = answers.name;
  // Saved after the lottery file, so a failed write leaves the settings on the old lottery. If
  // only this step fails, the new file stays and the message says so.
  const int settingsError = WriteSettings(x.ctx.files, x.settings);
  DrawFrame(x, kNewTitle);
  PrintText(x, 6, 2, "Rows refused: " + std::to_string(fitted.refused.size()), kLabelColour);
  ShowRefusals(x, 8, fitted.refused);
  if (settingsError != dos_error::kNone) {
    return ShowProblem(x, WrittenText(plan, fileName, backup) + "; the settings could not be written.");
  }
  ShowDone(x, WrittenText(plan, fileName, backup) + ".");
}

// --- Adding to the current lottery ---

void AddToCurrent(Xlat& x, const csv::ResultsRead& read) {
  const std::string name = x.settings.drawFileName;
  const LotteryFile lottery = ReadLotteryFile(x.ctx.files, DataPrefix(x), name);
  if (!lottery.present) return ShowProblem(x, "There is no current lottery file to add to.");
  const ImportPlan plan = PlanAddition(read, lottery);
  if (!plan.refusal.empty()) return ShowProblem(x, plan.refusal);
  // Nothing was appended, so plan.draws is still the lottery's own and LastDate is its latest
  // draw.
  if (plan.added == 0) {
    return ShowProblem(x, "No draw is newer than the lottery's latest draw of " + plan.LastDate() + ".");
  }
  ClearRow(x, 19);
  ClearRow(x, 20);
  PrintText(x, 20, 2,
            std::to_string(plan.added) + " new draws for " + name + "; " + std::to_string(plan.skipped) +
                " older or already there.",
            kValueColour);
  // Over the limit, the question about leaving out the oldest draws stands in for the plain one,
  // so the user answers once.
  if (plan.LeftOut() > 0) {
    if (!AcceptLimit(x, plan)) return;
  } else if (!AskYesNo(x, " Add them? (y/n) ")) {
    return;
  }
  bool backup = false;
  if (!WritePlan(x, plan, name, backup)) return;
  ShowDone(x, WrittenText(plan, name, backup) + ".");
}

}  // namespace

// Esc or a message can end the import at each step, and nothing is written before the user has
// chosen N or A.
void ImportResults(Xlat& x) {
  const auto file = PickResultsFile(x);
  if (!file) return;
  const auto text = ReadResultsFile(x.ctx.files, *file);
  if (!text) return ShowProblem(x, "The file " + *file + " cannot be read.");
  auto read = csv::ReadResults(*text);
  if (!read.readable) return ShowProblem(x, "The file " + *file + " cannot be imported: " + read.problem + ".");
  if (read.dateOrderOpen) {
    const auto order = AskDateOrder(x);
    if (!order) return;
    // The order decides how the dates are read, so the whole text is read again with it and the
    // first reading is dropped.
    read = csv::ReadResults(*text, *order);
  }
  // Shown before the test for draws, so that a file with none still tells which rows were refused
  // and why.
  ShowSummary(x, *file, read);
  if (read.draws.empty()) return ShowProblem(x, "There are no draws to import.");
  PrintText(x, 19, 2, "<N>  create a new lottery file", kLabelColour);
  PrintText(x, 20, 2, "<A>  add to the current lottery, " + std::string(TrimBlanks(x.settings.displayName)),
            kLabelColour);
  for (;;) {
    const Key key = ReadUpperKey(x.ctx.keyboard);
    if (key == Key(1, kEsc)) return;
    if (key == "N") return CreateLottery(x, read);
    if (key == "A") return AddToCurrent(x, read);
    PlayErrorTune(x.ctx);
  }
}

}  // namespace numora::xlat
