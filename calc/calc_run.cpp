// The start-up of the calculator, the start question, the file chooser, creating a new
// calculation file, the help screens and the way out.
#include <algorithm>
#include <string>

#include "calc/calc.h"
#include "calc/calc_console.h"
#include "calc/calc_run.h"
#include "common/number_text.h"

namespace numora {

namespace {

using namespace calc_colour;

constexpr std::string_view kRunAgainLine = "        Type ZEV-CALC to run this program the next time    ";
constexpr std::size_t kMostListedFiles = 50;
// Columns are 12 + 4 = 16 apart, so the fifth starts at 5 + 64 = 69 and ends at 80. The grid shows
// 45 names at once; a list of 46 to 50 scrolls by one column.
constexpr PickGrid kChooserGrid{9, 5, 4, 7, 5};
// Eight characters plus the four of ".CLC" make 12, the length of a config.dat record and of a
// name in the pick list.
constexpr int kNameLength = 8;

std::uint8_t ShadowAttribute() { return static_cast<std::uint8_t>(MakeAttribute(kDarkGrey, kBlack)); }

// DOS names are the same whatever the case of their letters.
bool EqualNames(std::string_view a, std::string_view b) {
  return UpperKeyBytes(std::string(a)) == UpperKeyBytes(std::string(b));
}

// A name kept in config.dat is current only when it can be opened here and is there.
bool CurrentFileUsable(const CalcRun& run) {
  return UsableCalcName(run.currentName) && run.ctx.files.Exists(run.currentName);
}

// The six-or-seven question, for a lottery of seven numbers a draw.
void AskSixOrSeven(CalcRun& run) {
  Console& console = run.console;
  const std::uint8_t white = run.Colour(kBrightWhite, kBlack);
  ClearScreen(console, white);
  console.PrintAt("The currently selected winning number file... ", 0, 10, 10, white);
  console.PrintAt("says there are seven numbers drawn.  When you buy your numbers,", 0, 11, 10, white);
  console.PrintAt("do you purchase 6 or 7 numbers in each draw?   (Type 6 or 7)", 0, 12, 10, white);
  console.PrintAt(run.settings.drawFileName, 0, 10, 55, run.Colour(kYellow, kBlack));
  const std::uint8_t cyan = run.Colour(kLightCyan, kBlack);
  console.PrintAt("(However you answer this question now, you MUST answer", 0, 14, 10, cyan);
  console.PrintAt("it the same way each time you use the currently selected", 0, 15, 10, cyan);
  console.PrintAt("criteria analysis file).  ", 0, 16, 10, cyan);
  for (;;) {
    const Key key = run.ctx.keyboard.WaitKey();
    if (IsKey(key, '6') || IsKey(key, '7')) {
      // Text and number must change together: the ratio is printed from the text, while the
      // expected wins use the number.
      run.drawSizeText = key;
      run.lottery.drawSize = NumericValue(key);
      return;
    }
    PlayErrorTune(run.ctx);
  }
}

// The calculator runs with the suite closed as well; only its way out differs.
ExitStatus StartUp(CalcRun& run) {
  if (const ExitStatus stop = OpenProgram(run, {})) return stop;
  run.console.SetCursorVisible(false);
  run.drawSizeText = run.settings.drawSize;
  // Set before the six-or-seven question, which depends on drawSize and replaces only that half of
  // the lottery.
  run.lottery = {NumericValue(run.settings.drawSize), NumericValue(run.settings.highestNumber)};
  if (CalcHelpOn(run.settings)) ShowHelpScreens(run);
  if (run.lottery.drawSize == 7) AskSixOrSeven(run);
  return std::nullopt;
}

// The outer loop draws the screen and reads config.dat again after each visit to the help; the
// inner loop waits for a key that has a meaning here. Only '?' leaves the inner loop without
// leaving the function.
CalcStep StartQuestion(CalcRun& run) {
  for (;;) {
    run.SetTextColour(kBlack, kBlack);
    run.console.ShowScreen(0, 0, kCalcMainScreen);
    run.currentName = ReadCurrentName(run.ctx.files);
    // Without a usable current file there is nothing to keep: the chooser comes first.
    if (!CurrentFileUsable(run)) return CalcStep::kChooser;
    run.console.PrintAt(std::string(20, ' '), 0, 25, 20, run.Colour(kBlack, kBlack));
    run.console.PrintAt("Currently selected file is " + run.currentName + ".  Use it (y/n)?", 0, 24, 10,
                        run.Colour(kYellow, kBlack));
    for (;;) {
      const Key key = ReadUpperKey(run.ctx.keyboard);
      if (IsKey(key, 'Y')) return CalcStep::kOpen;
      if (IsKey(key, 'N')) return CalcStep::kChooser;
      if (IsKey(key, kEsc)) return CalcStep::kLeave;
      if (IsKey(key, '?')) break;
      PlayErrorTune(run.ctx);
    }
    ShowHelpScreens(run);
  }
}

void ShowChooserTexts(CalcRun& run, int count, int unlisted) {
  Console& console = run.console;
  console.PrintAt(FormatPicture(" ## files found ", static_cast<double>(count)), 0, 18, 35,
                  run.Colour(kLightRed, kBlack));
  if (unlisted > 0) {
    console.PrintAt(" The first" + NumberText(static_cast<long>(kMostListedFiles)) + " are listed;" +
                        NumberText(static_cast<long>(unlisted)) + " more are not. ",
                    0, 19, 35, run.Colour(kLightRed, kBlack));
  }
  const std::uint8_t blue = run.Colour(kLightBlue, kBlack);
  console.PrintAt(" <Esc> = Main Menu  ", 0, 24, 3, blue);
  console.PrintAt("Move Highlight", 0, 3, 20, blue);
  // Continues the "<D>" printed below, which ends in column 11, so that the row reads "<D>elete
  // Highlighted file" in two colours.
  console.PrintAt("elete Highlighted file ", 0, 5, 12, blue);
  console.PrintAt(" Select Highlighted file", 0, 5, 50, blue);
  console.PrintAt(" to create a new file ", 0, 3, 53, blue);
  const std::uint8_t cyan = run.Colour(kLightCyan, kBlack);
  console.PrintAt("      Arrow Keys ", 0, 3, 3, cyan);
  console.PrintAt("<Spacebar> ", 0, 3, 43, cyan);
  console.PrintAt("      <D>", 0, 5, 3, cyan);
  console.PrintAt("<Enter>", 0, 5, 43, cyan);
}

// The calculation files, sorted; the first 50 are kept.
std::vector<std::string> SortedCalcFiles(CalcRun& run, int count) {
  std::vector<std::string> table(static_cast<std::size_t>(count) + 1);
  table[0] = kCalcPattern;
  const int filled = ReadFileNames(run.console, table);
  // Fewer names may be filled than were counted; the unused elements go, so that they are neither
  // sorted nor listed.
  table.resize(static_cast<std::size_t>(filled) + 1);
  // Sorting comes before the cut to 50, so the names kept are the first in byte order, not the
  // first the directory gave.
  SortStrings(table, filled, 0);
  table.erase(table.begin());
  if (table.size() > kMostListedFiles) table.resize(kMostListedFiles);
  return table;
}

// A name of the list up to its first zero byte, without blanks.
std::string ListedName(const std::string& item) {
  // A name of the full 12 characters has no zero byte; find then gives npos and substr takes the
  // whole item.
  return std::string(TrimBlanks(std::string_view(item).substr(0, item.find('\0'))));
}

void DeleteListedFile(CalcRun& run, const std::string& name) {
  Console& console = run.console;
  const std::uint8_t white = run.Colour(kBrightWhite, kBlack);
  // The current file is refused before any question is asked. The comparison ignores case, so a
  // current "abc.clc" also protects "ABC.CLC".
  if (EqualNames(name, run.currentName)) {
    PlayErrorTune(run.ctx);
    console.PrintAt("CANNOT delete currently selected file.", 0, 20, 22, white);
    run.ctx.keyboard.WaitKey();
    return;
  }
  console.PrintAt(name + " <- Delete this file (y/n)? ", 0, 20, 20, white);
  for (;;) {
    const Key key = ReadUpperKey(run.ctx.keyboard);
    if (IsKey(key, 'Y')) {
      run.ctx.files.Delete(name);
      return;
    }
    if (IsKey(key, 'N')) return;
    PlayErrorTune(run.ctx);
  }
}

// Each turn counts and lists the files anew, and only the D key leads to another turn, so the list
// drawn after a deletion matches the directory. Space goes on to creating a file and Enter to
// opening the highlighted one; with no files at all the step to create one follows without a pick
// list.
CalcStep Chooser(CalcRun& run) {
  for (;;) {
    run.totals = {};
    ClearScreen(run.console, run.Colour(kLightGrey, kBlack));
    run.console.SetCursorVisible(false);
    const int count = CountFiles(run.console, kCalcPattern);
    if (count == 0) {
      run.console.PrintAt("No CALC files", 0, 2, 10, run.Colour(kLightGrey, kBlack));
      // The texts are needed here too, because CreateFile does not clear the screen but adds its
      // prompt to what is shown.
      ShowChooserTexts(run, count, 0);
      return CalcStep::kCreate;
    }
    const std::vector<std::string> names = SortedCalcFiles(run, count);
    ShowChooserTexts(run, count, count - static_cast<int>(names.size()));
    run.ctx.keyboard.Flush();
    const PickResult pick =
        PickList(run.console, names, 1, run.Colour(kYellow, kBlack), run.Reverse(kBlack, kLightGrey), kChooserGrid);
    const std::string chosen = pick.chosen > 0 ? ListedName(names[static_cast<std::size_t>(pick.chosen - 1)]) : "";
    if (pick.key == 'D' || pick.key == 'd') {
      DeleteListedFile(run, chosen);
      continue;
    }
    if (pick.key == kEsc) return CalcStep::kLeave;
    if (pick.key == ' ') return CalcStep::kCreate;
    if (pick.key == kEnter) {
      run.currentName = chosen;
      return CalcStep::kOpen;
    }
    if (CalcHelpOn(run.settings)) ShowHelpScreens(run);
    return CalcStep::kLeave;
  }
}

enum class YesNo { kYes, kNo };

YesNo AskYesNo(CalcRun& run) {
  for (;;) {
    const Key key = ReadUpperKey(run.ctx.keyboard);
    if (IsKey(key, 'Y')) return YesNo::kYes;
    if (IsKey(key, 'N')) return YesNo::kNo;
    PlayErrorTune(run.ctx);
  }
}

// Esc at the name goes back to the start question. Without a current file that question sends
// the user on to the chooser, and with no file to choose on to the name again: leave instead.
CalcStep StepBackFromCreating(CalcRun& run) {
  // Read again from config.dat, since the start question will go by that name and the test below
  // must judge the same one.
  run.currentName = ReadCurrentName(run.ctx.files);
  if (CurrentFileUsable(run) || CountFiles(run.console, kCalcPattern) > 0) return CalcStep::kStartQuestion;
  return CalcStep::kLeave;
}

// A name that fails the check, or a No to either question, starts the loop again with a blank
// field; no file is touched before that. A name not yet in use gets no file here: currentName is
// set, and kOpen leads to the step that opens it.
CalcStep CreateFile(CalcRun& run) {
  Console& console = run.console;
  const std::uint8_t blue = run.Colour(kBlue, kBlack);
  console.PrintAt(std::string(40, ' '), 0, 25, 20, blue);
  console.PrintAt(std::string(kColumns, ' '), 0, 23, 1, blue);
  console.PrintAt(" Name the file ", 0, 22, 32, run.Colour(kBrightWhite, kBlack));
  const std::uint8_t yellow = run.Colour(kYellow, kBlack);
  const std::uint8_t field = run.Reverse(kBlack, kLightGrey);
  for (;;) {
    std::string typed(kNameLength, ' ');
    const EditResult edit = EditField(console, 35, 23, field, field, {.dosNameOnly = true}, typed);
    // Only Esc drops the text. Enter, an arrow key or a character typed in the eighth position
    // ends the edit and takes the field as it stands.
    if (edit.key == kEsc) return StepBackFromCreating(run);
    // The length leaves out trailing blanks: "abc" in the field of eight gives "ABC.CLC". An empty
    // field gives ".CLC", which is left to the check below.
    const std::string name = UpperKeyBytes(typed.substr(0, static_cast<std::size_t>(edit.length))) + std::string(kCalcExtension);
    if (!UsableCalcName(name)) {
      PlayErrorTune(run.ctx);
      continue;
    }
    const bool exists = run.ctx.files.Exists(name);
    if (exists) {
      console.PrintAt(" WARNING:  File name already exists!  Overwrite it (y/n)? ", 0, 23, 1, yellow);
      if (AskYesNo(run) == YesNo::kNo) continue;
    }
    // The warning starts in column 1 and the next question in column 20, so without blanking the
    // row the start of the warning would remain.
    console.PrintAt(std::string(kColumns, ' '), 0, 23, 1, yellow);
    console.PrintAt("Full name of file is " + name + " Okay (y/n)?", 0, 23, 20, yellow);
    if (AskYesNo(run) == YesNo::kNo) {
      console.PrintAt(std::string(kColumns, ' '), 0, 23, 1, yellow);
      continue;
    }
    // The old tests go only once both answers are given.
    if (exists) run.ctx.files.ReplaceWhole(name, "");
    run.currentName = name;
    WriteCurrentName(run.ctx.files, name);
    return CalcStep::kOpen;
  }
}

// With the menu open, control goes back to it and ReturnToMenu gives the exit code. Otherwise the
// calculator shows its own last screen, and the shadow and the screen library are ended only after
// that screen has been drawn.
int LeaveProgram(CalcRun& run) {
  Console& console = run.console;
  console.SetShadow(0, ShadowAttribute());
  if (MenuOpen(run.settings)) return ReturnToMenu(run);
  console.ShowScreen(0, 0, kReloadMenuScreen);
  console.ShadowOff();
  console.CloseScreenLibrary();
  return EndWithLine(run, {kRunAgainLine}, 0);
}

}  // namespace

bool CalcHelpOn(const Settings& settings) { return NumericValue(settings.help) == 1; }

void ShowHelpScreens(CalcRun& run) {
  Console& console = run.console;
  console.SetShadow(0, ShadowAttribute());
  console.ShowScreen(0, 0, "CALCHLP1");
  // Both paths from here reach ShadowOff, so the shadow does not carry over to later screens. The
  // help replaces what was shown, so a caller that goes on must draw its own screen again.
  if (!IsKey(run.ctx.keyboard.WaitKey(), kEsc)) {
    console.ShowScreen(0, 0, "CALCHLP2");
    run.ctx.keyboard.WaitKey();
  }
  console.ShadowOff();
}

// One CalcRun lives through all the steps, and they pass data on through it: the chooser or
// CreateFile sets currentName, and OpenAndEnterTests opens the file of that name. Each step
// returns the next one, so steps never call each other and the user can go round any number of
// times. Once start-up has succeeded, kLeave is the only way out of the loop.
int RunCalculator(Context& ctx) {
  CalcRun run(ctx);
  if (const ExitStatus stop = StartUp(run)) return *stop;
  CalcStep step = CalcStep::kStartQuestion;
  for (;;) {
    switch (step) {
      case CalcStep::kStartQuestion: step = StartQuestion(run); break;
      case CalcStep::kChooser: step = Chooser(run); break;
      case CalcStep::kCreate: step = CreateFile(run); break;
      case CalcStep::kOpen: step = OpenAndEnterTests(run); break;
      case CalcStep::kLeave: return LeaveProgram(run);
    }
  }
}

}  // namespace numora
