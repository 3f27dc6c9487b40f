#include "files/new_lottery.h"

#include <optional>
#include <string>
#include <vector>

#include "common/drawfile.h"
#include "common/keys.h"
#include "common/number_text.h"
#include "common/reveal.h"
#include "files/lottery_list.h"
#include "platform/text_case.h"

namespace numora {

namespace {

constexpr int kQuestionRow = 18;
constexpr int kNameColumn = 54, kAnswerColumn = 63;
constexpr int kMostNameCharacters = 8;
constexpr int kAnswersRow = 22;

enum class Replace { kNoDecision, kReplace, kStartOver };

// MN3 revealed by the split-open; false (after a message) when the library lacks it.
bool ShowFirstQuestion(FileManager& fm) {
  fm.SetTextColour(15, 0);
  OffScreenPage page;
  fm.console.ShadowOff();
  fm.console.SetDrawTarget(&page);
  const int shown = fm.console.ShowScreen(0, 0, "MN3");
  fm.console.SetDrawTarget(nullptr);
  if (shown != screen_result::kDone) {
    ShowProblem(fm, " The screen library ANFIL.SLB lacks the screen MN3. Press a key. ");
    return false;
  }
  RevealSplitOpen(fm.ctx, page, 0);
  return true;
}

// One field; false on Esc, which ends the whole function.
bool Ask(FileManager& fm, int column, int maxLength, int type, std::string& answer,
         const FieldEntryRules& rules = kFileManagerFieldEntry) {
  Key key;
  FieldEntry(fm.console, kQuestionRow, column, maxLength, type, key, answer, rules);
  return key != Key(1, kEsc);
}

// A number field asked again, after the plain beep and a blanked field, until it is in range.
bool AskInRange(FileManager& fm, int maxLength, int lowest, int highest, std::string& answer) {
  for (;;) {
    if (!Ask(fm, kAnswerColumn, maxLength, field_type::kNumeric, answer)) return false;
    const double value = NumericValue(answer);
    if (value >= lowest && value <= highest) return true;
    fm.ctx.speaker.Beep();
    // The whole field is blanked, however much of it was typed.
    fm.console.Locate(kQuestionRow, kAnswerColumn);
    fm.console.Print(std::string(static_cast<std::size_t>(maxLength), ' '));
    fm.console.Locate(kQuestionRow, kAnswerColumn);
  }
}

void ShowAnswer(FileManager& fm, std::string_view text, int column) {
  fm.console.PrintAt(text, 0, kAnswersRow, column, fm.Colour(15, 1));
}

bool AskQuestions(FileManager& fm, NewLotteryAnswers& answers) {
  if (!Ask(fm, kNameColumn, kMostNameCharacters, field_type::kLetters, answers.displayName, kDisplayNameEntry)) {
    return false;
  }
  ShowAnswer(fm, answers.displayName, 2);
  fm.SetTextColour(15, 0);

  fm.console.SetShadow(0, static_cast<std::uint8_t>(MakeAttribute(8, 0)));
  fm.console.ShowScreen(0, 0, "MN4");
  if (!AskInRange(fm, 2, kLowestHighNumber, kHighestHighNumber, answers.highestNumber)) return false;
  ShowAnswer(fm, "High = " + answers.highestNumber + " ", 20);
  fm.SetTextColour(14, 0);

  fm.console.ShowScreen(0, 0, "MN5");
  if (!AskInRange(fm, 1, kFewestDrawn, kMostDrawn, answers.numbersDrawn)) return false;
  ShowAnswer(fm, answers.numbersDrawn + " drawn", 38);
  fm.SetTextColour(13, 0);

  fm.console.ShowScreen(0, 0, "MN6");
  return Ask(fm, kAnswerColumn, 2, field_type::kLetters, answers.code, kCodeFieldEntry);
}

void ShowFileName(FileManager& fm, const std::string& name, const NewLotteryAnswers& answers) {
  const std::uint8_t attribute = fm.Colour(14, 1);
  fm.console.PrintAt("  File name is " + fm.settings.dataPrefix + name + "  ", 0, 16, 2, attribute);
  fm.console.PrintAt("  Screen name will be " + answers.displayName, 0, 17, 2, attribute);
}

Replace AskReplace(FileManager& fm, const std::string& name, const std::vector<std::string>& existing) {
  Replace decision = Replace::kNoDecision;
  for (const std::string& found : existing) {
    if (!EqualsIgnoringCase(found, name)) continue;
    fm.SetTextColour(14, 0);
    PlayErrorTune(fm.ctx);
    fm.console.PrintAt(kReplaceQuestion, 0, 24, 5, fm.Colour(14, 0));
    const std::string key = ReadUpperKey(fm.ctx.keyboard);
    if (key == "N") return Replace::kStartOver;
    decision = key == "Y" ? Replace::kReplace : Replace::kNoDecision;
  }
  return decision;
}

bool Confirmed(FileManager& fm) {
  fm.console.Locate(17, 35);
  fm.console.SetCursorVisible(false);
  fm.console.PrintAt(kConfirmation, 0, 17, 35, fm.Colour(13, 1));
  if (fm.ctx.keyboard.WaitKey() == Key(1, kEnter)) return true;
  fm.console.Locate(19, kAnswerColumn);
  return false;
}

// Puts the file back as it was before this function touched it.
void UndoDrawFile(FileManager& fm, const std::string& path, const std::optional<std::string>& previous) {
  if (previous) {
    fm.ctx.files.ReplaceWhole(path, *previous);
  } else {
    fm.ctx.files.Delete(path);
  }
}

// The header, then the settings; when either cannot be written the other is not left behind.
// The new file is written whole and renamed into place: a kill leaves no empty lottery file.
void WriteNewLottery(FileManager& fm, Settings& settings, const std::string& name, const NewLotteryAnswers& answers) {
  const std::string path = fm.settings.dataPrefix + name;
  const std::optional<std::string> previous =
      fm.ctx.files.Exists(path) ? fm.ctx.files.ReadWhole(path) : std::nullopt;
  // A file replaced gets the new header; what it held beyond the header stays, behind the count.
  std::string bytes = NewHeaderRecord(answers.numbersDrawn, answers.highestNumber, answers.displayName).Bytes();
  if (previous && previous->size() > bytes.size()) bytes += previous->substr(bytes.size());
  const std::optional<std::string> checked = DrawFilePath(fm.ctx.files, fm.settings.dataPrefix, name);
  if (!checked || fm.ctx.files.ReplaceWhole(*checked, bytes) != dos_error::kNone) {
    ShowProblem(fm, " " + path + " could not be written (disk full or read-only). Press a key. ");
    return;
  }
  settings.drawFileName = name;
  settings.highestNumber = answers.highestNumber;
  settings.drawSize = answers.numbersDrawn;
  settings.displayName = answers.displayName;
  if (WriteSettings(fm.ctx.files, settings) != dos_error::kNone) {
    UndoDrawFile(fm, path, previous);
    ShowProblem(fm, " AN-4.DAT could not be written, so no new lottery was made. Press a key. ");
  }
}

}  // namespace

std::string NewLotteryFileName(const NewLotteryAnswers& answers) {
  return LotteryFileName(answers.code, answers.numbersDrawn, answers.highestNumber);
}

void CreateLottery(FileManager& fm) {
  // Every name on the drive, not only the 60 a list holds: a file left out of the comparison
  // would be replaced without the question.
  const std::vector<std::string> existing = FindLotteryNames(fm.console, fm.settings.dataPrefix).names;
  for (;;) {
    if (!ShowFirstQuestion(fm)) return;
    Settings settings;
    if (!RereadSettings(fm, settings)) return;
    NewLotteryAnswers answers;
    if (!AskQuestions(fm, answers)) return;
    const std::string name = NewLotteryFileName(answers);
    ShowFileName(fm, name, answers);
    const Replace decision = AskReplace(fm, name, existing);
    if (decision == Replace::kStartOver) continue;
    if (decision == Replace::kNoDecision && !Confirmed(fm)) continue;
    WriteNewLottery(fm, settings, name, answers);
    return;
  }
}

}  // namespace numora
