// Random draws and user draws: a number-set file filled with draws the program makes at random
// or the user types, a new file or one continued, at most 17 draws to a file.
#include <algorithm>
#include <array>

#include "common/number_text.h"
#include "menu/choose_draws.h"
#include "menu/number_set_dialog.h"
#include "menu/number_set_picker.h"

namespace numora {

namespace {

// Cursor columns of the numbers in a user draw, six apart. ReadUserDraw and PrintLabel index this
// table by position without a check, so the draw size must stay between 1 and 7.
constexpr std::array<int, 7> kUserColumns = {10, 16, 22, 28, 34, 40, 46};

// The file being filled.
struct Filling {
  bool listed = false;  // already in the index: the save leaves the index alone
  bool isNew = true;
  std::string fileName;
  // Numbers per draw, taken from the dialog for a new file, or from the picked file or the lottery
  // for a continued one.
  int size = 0;
};

// kFill means the Filling is complete and draws can be added. Giving up in the picker or the
// dialog leads to the menu loop, and Esc on the first screen to the choose-draws menu.
enum class StartEnd { kFill, kMenuLoop, kChooseDrawsMenu };

// The start both features share: "MNUCHS", then a new file through the dialog or a file picked
// to continue.
StartEnd StartFilling(MenuRun& run, std::string_view title, bool emblem, Filling& filling) {
  NumberSetState& sets = run.numberSets;
  run.featureTitle = std::string(title);
  run.console.ShowScreen(0, 0, "MNUCHS");
  const Key key = run.ctx.keyboard.WaitKey();
  run.SetTextColour(7, 0, kColourNormal);
  if (IsKey(key, kEsc)) return StartEnd::kChooseDrawsMenu;
  // Only 1 and Enter start a new file. Any other key except Esc, not just one particular digit,
  // goes on to picking an existing file.
  if (!IsKey(key, '1') && !IsKey(key, kEnter)) {
    filling.isNew = false;
    filling.listed = true;
    ClearFeatureScreen(run);
    if (emblem) DrawFeatureEmblem(run, 2, 17);
    if (PickNumberSetFile(run, PickMode::kListAndPrompt) != PickOutcome::kDone) return StartEnd::kMenuLoop;
    ShowNumberSetFile(run);
    filling.fileName = sets.chosenName;
    // A file without draws takes the lottery's size.
    filling.size = sets.drawSize > 0 ? sets.drawSize : static_cast<int>(std::clamp(run.lottery.drawSize, 0L, 7L));
    return StartEnd::kFill;
  }
  // The outcome is not looked at, because a new file does not depend on an existing one being
  // picked.
  PickNumberSetFile(run, PickMode::kCountOnly);
  ClearFeatureScreen(run);
  const NewNumberSet chosen = NewNumberSetDialog(run);
  if (chosen.cancelled) return StartEnd::kMenuLoop;
  filling.listed = chosen.listed;
  filling.fileName = chosen.fileName;
  filling.size = chosen.drawSize;
  // Replaces the whole current file with the new date and no draws, so draws of a file viewed
  // earlier cannot be saved under the new name.
  sets.current = NumberSetFile{chosen.dateText, {}};
  sets.drawSize = chosen.drawSize;
  return StartEnd::kFill;
}

// Everything but the choose-draws menu maps to the menu loop, kFill included, so callers must deal
// with kFill first.
FeatureEnd ToFeatureEnd(StartEnd end) {
  return end == StartEnd::kChooseDrawsMenu ? FeatureEnd::kChooseDrawsMenu : FeatureEnd::kMenuLoop;
}

// No lottery selected, or one whose numbers cannot fill a draw.
bool LotteryCannotFill(const MenuRun& run, int size) { return run.lottery.highestNumber < std::max(size, 1); }

// --- Random draws ---

void ShowRandomDraw(MenuRun& run, long number, const std::string& draw) {
  run.console.SetCursorVisible(false);
  std::string line;
  // Decodes the stored draw one character at a time, so the screen shows what will be saved. Six
  // columns go to each number.
  for (const char code : draw) line += FormatPicture("##    ", static_cast<double>(DecodeNumber(code)));
  PrintAtCursor(run, static_cast<int>(number) + 4, 9, line + "draw number" + FormatPicture(" ##", static_cast<double>(number)));
}

enum class RandomEnd { kAnotherFile, kMenuLoop, kChooseDrawsMenu };

// Adds draws until Esc or a full file. Draws collect in the shared current file and are written
// only on those two ways out.
RandomEnd FillAtRandom(MenuRun& run, const Filling& filling) {
  NumberSetState& sets = run.numberSets;
  ShowContinueHints(run);
  run.SetTextColour(7, 0, kColourNormal);
  // The engine is seeded once and kept in the shared state. A second file therefore continues the
  // random sequence instead of seeding it again.
  if (!sets.engineSeeded) {
    sets.engine = SeededDrawEngine(run.ctx.clock);
    sets.engineSeeded = true;
  }
  if (filling.isNew) {
    sets.current.draws.clear();
    ClearFeatureScreen(run);
    run.SetTextColour(7, 0, kColourNormal);
  }
  while (true) {
    // The number comes from the draws already held, so a continued file with five draws goes on at
    // draw 6.
    const long number = static_cast<long>(sets.current.draws.size()) + 1;
    // Reached with 17 draws held, when the next would be number 18. A picked file that is already
    // full comes here at once, without a new draw.
    if (number > kDrawsPerFile) {
      PrintInPair(run, 24, 1, 15, 0, kColourNormal, std::string(78, ' '));
      PrintAtCursor(run, 24, 1, " Each file may hold 17 draws. Press <ENTER> to start another file.");
      run.SetTextColour(7, 0, kColourNormal);
      run.ctx.keyboard.WaitKey();
      SaveCurrentNumberSet(run, filling.listed, filling.fileName);
      return RandomEnd::kAnotherFile;
    }
    run.console.SetCursorVisible(false);
    PrintAtCursor(run, 25, 1, std::string(78, ' '));
    PrintAtCursor(run, 24, 40, std::string(39, ' '));
    // Tested before drawing, because a draw of six cannot be filled from numbers 1 to 5. Nothing
    // is saved on this way out.
    if (LotteryCannotFill(run, filling.size)) {
      ShowNoLotteryNotice(run);
      return RandomEnd::kChooseDrawsMenu;
    }
    // The finished, encoded form is stored, and the display below decodes that same entry.
    sets.current.draws.push_back(FinishDraw(RandomDraw(sets.engine, filling.size, run.lottery.highestNumber)));
    ShowRandomDraw(run, number, sets.current.draws.back());
    PrintAtCursor(run, 25, 1, std::string(78, ' '));
    ShowContinueHints(run);
    // Other keys stay in this inner loop, so a mistyped key never makes an extra draw. Esc saves
    // the draw on the screen along with the earlier ones.
    while (true) {
      const Key key = run.ctx.keyboard.WaitKey();
      if (IsKey(key, kEnter)) break;
      if (IsKey(key, kEsc)) {
        SaveCurrentNumberSet(run, filling.listed, filling.fileName);
        return RandomEnd::kMenuLoop;
      }
      PlayErrorTune(run.ctx);
      ShowContinueHints(run);
    }
    run.SetTextColour(7, 0, kColourNormal);
  }
}

// --- User draws ---

void PrintLabel(MenuRun& run, int row, int j, int foreground) {
  // A foreground of 16 or more selects the reverse rule: 30 marks the number being typed, 2 one
  // that is done.
  PrintInPair(run, row, kUserColumns[static_cast<std::size_t>(j - 1)] - 1, foreground, 0,
              foreground >= 16 ? kColourReverse : kColourNormal, NumberText(j));
}

// One user draw at row n + 5, its labels below; false when Esc dropped it.
bool ReadUserDraw(MenuRun& run, long number, int size, std::vector<long>& draw) {
  // Draw 1 uses row 6 with its labels on row 7, and draw 17 uses rows 22 and 23, which leaves row
  // 24 for messages.
  const int row = static_cast<int>(number) + 5;
  const long highest = run.lottery.highestNumber;
  run.console.SetCursorVisible(false);
  // This also wipes the labels of the draw before, since they stand on the row that this draw now
  // takes.
  PrintInPair(run, row, 1, 14, 0, kColourNormal, std::string(50, ' '));
  PrintAtCursor(run, row, 3, FormatPicture("##", static_cast<double>(number)) + ": ");
  for (int j = 1; j <= size; ++j) PrintAtCursor(run, row + 1, kUserColumns[static_cast<std::size_t>(j - 1)] - 1, NumberText(j));
  bool messageShown = false;
  draw.clear();
  for (int j = 1; j <= size;) {
    // The label just finished is dimmed before the next is lit, so one label at a time is
    // highlighted. After a refused entry the same two are simply drawn again.
    if (j > 1) PrintLabel(run, row + 1, j - 1, 2);
    PrintLabel(run, row + 1, j, 30);
    run.SetTextColour(7, 0, kColourNormal);
    run.console.Locate(row, kUserColumns[static_cast<std::size_t>(j - 1)]);
    run.console.SetCursorVisible(true);
    std::string text;
    if (ReadLotteryNumber(run, text) == NumberEnd::kEscape) return false;
    const long value = WholeValue(text);
    // Taken right after the entry, before any message is printed, so that the typed digits can be
    // erased from the place where typing stopped.
    const CursorState cursor = run.ctx.video().cursor;
    if (messageShown) {
      messageShown = false;
      PrintAtCursor(run, 24, 1, std::string(kColumns - 1, ' '));
    }
    // The highest number itself is accepted: with a highest of 49, 49 passes and 50 is refused.
    const bool outOfRange = value < 1 || value > highest;
    const bool repeated = std::find(draw.begin(), draw.end(), value) != draw.end();
    if (outOfRange || repeated) {
      PlayErrorTune(run.ctx);
      PrintAtCursor(run, 24, 1, std::string(kColumns - 1, ' '));
      if (outOfRange) {
        PrintAtCursor(run, 24, 1,
                      "Numbers must be larger than" + NumberItem(0) + "   and smaller than" + NumberItem(highest));
      } else {
        PrintAtCursor(run, 24, 1, "Repeated Number.  Please select another number.");
        messageShown = true;
      }
      run.ctx.video().cursor = cursor;
      EraseTyped(run, static_cast<int>(text.size()));
      // Neither j nor the draw has changed, so the same position is asked for again.
      continue;
    }
    draw.push_back(value);
    ++j;
  }
  // The loop dims a label only when the next number starts, so the last one is dimmed here.
  PrintLabel(run, row + 1, size, 2);
  run.SetTextColour(7, 0, kColourNormal);
  return true;
}

void ShowSequencedDraw(MenuRun& run, long number, const std::string& draw) {
  run.console.SetCursorVisible(false);
  PrintAtCursor(run, 5, 54, "Sequenced list");
  std::string line;
  for (const char code : draw) line += FormatPicture(" ##", static_cast<double>(DecodeNumber(code)));
  // The same row as the typed draw, further right, so both forms of a draw can be compared side by
  // side.
  PrintAtCursor(run, static_cast<int>(number) + 5, 54, line);
}

// Only complete draws enter the file. Esc drops the draw being typed but saves those finished
// before it, and a full file is saved after a keypress.
FeatureEnd FillByHand(MenuRun& run, const Filling& filling) {
  NumberSetState& sets = run.numberSets;
  if (filling.isNew) {
    run.SetTextColour(0, 0, kColourNormal);
    if (LotteryCannotFill(run, filling.size)) {
      ClearFeatureScreen(run);
      ShowNoLotteryNotice(run);
      return FeatureEnd::kChooseDrawsMenu;
    }
    ClearFeatureScreen(run);
    DrawFeatureEmblem(run, 1, 17);
  }
  while (true) {
    const long number = static_cast<long>(sets.current.draws.size()) + 1;
    if (number > kDrawsPerFile) {
      PrintInPair(run, 25, 20, 14, 4, kColourNormal, "Sorry, that is all I can hold in one file!");
      ShowEscHint(run);
      run.ctx.keyboard.WaitKey();
      SaveCurrentNumberSet(run, filling.listed, filling.fileName);
      return FeatureEnd::kMenuLoop;
    }
    std::vector<long> draw;
    if (!ReadUserDraw(run, number, filling.size, draw)) {
      SaveCurrentNumberSet(run, filling.listed, filling.fileName);
      return FeatureEnd::kChooseDrawsMenu;
    }
    sets.current.draws.push_back(FinishDraw(draw));
    ShowSequencedDraw(run, number, sets.current.draws.back());
    PrintAtCursor(run, 24, 1, std::string(kColumns - 1, ' '));
    ShowContinueHints(run);
  }
}

}  // namespace

FeatureEnd RandomDraws(MenuRun& run) {
  while (true) {
    // A fresh Filling for each round keeps the name and flags of the last file out of the next.
    Filling filling;
    const StartEnd start = StartFilling(run, " RANDOM DRAWS ", false, filling);
    if (start != StartEnd::kFill) return ToFeatureEnd(start);
    switch (FillAtRandom(run, filling)) {
      // Continues the outer loop, so a full file leads back to the new-or-continue screen.
      case RandomEnd::kAnotherFile: continue;
      case RandomEnd::kMenuLoop: return FeatureEnd::kMenuLoop;
      case RandomEnd::kChooseDrawsMenu: return FeatureEnd::kChooseDrawsMenu;
    }
  }
}

// Unlike the random draws, this fills one file per call and does not start another when it is
// full.
FeatureEnd UserDraws(MenuRun& run) {
  Filling filling;
  const StartEnd start = StartFilling(run, " USER DRAWS ", true, filling);
  if (start != StartEnd::kFill) return ToFeatureEnd(start);
  return FillByHand(run, filling);
}

}  // namespace numora
