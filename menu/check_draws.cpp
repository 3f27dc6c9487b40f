// Check my draws: the winning numbers typed in, every draw of a number-set file compared with
// them, wins marked and matched numbers highlighted, and a printed report.
#include <algorithm>

#include "common/number_text.h"
#include "menu/check_draws.h"
#include "menu/number_set_picker.h"

namespace numora {

namespace {

constexpr std::string_view kRepeatedNumber = "Repeated Number.  Please select another number.";
constexpr int kWinFrom = 4;  // matches that make a win short of the whole draw
// Row 23 takes the typed numbers; row 24 above the key hints carries the labels first and messages
// later.
constexpr int kEntryRow = 23;
constexpr int kBannerRow = 22;
constexpr std::string_view kLineEnd = "\r\n";

// matches runs parallel to draws: entry i counts the hits of draw i. CountMatches has to fill it
// before ShowResults or PrintReport, which index it without a size check.
struct Check {
  int size = 0;                     // s, the numbers of a draw
  std::vector<std::vector<long>> draws;
  std::vector<int> matches;         // C(i)
};

// Zero and negative numbers never count, so an empty slot holding 0 cannot match. With a highest
// number of 0 nothing counts at all.
bool Counts(long number, long highest) { return number >= 1 && number <= highest; }

// Only the first check.size slots are searched. The winning numbers live in the shared run state,
// so later slots may still hold numbers of a longer draw checked before.
bool IsWinning(const MenuRun& run, const Check& check, long number) {
  const auto& winning = run.numberSets.winning;
  const auto end = winning.begin() + check.size;
  return Counts(number, run.lottery.highestNumber) && std::find(winning.begin(), end, number) != end;
}

// Step 4.1 to 4.4: the labels, the hints and an empty entry row.
void PrepareEntry(MenuRun& run, const Check& check) {
  PrintAtCursor(run, 24, 1, std::string(50, ' '));
  run.console.Locate(24, 4);
  run.console.SetCursorVisible(true);
  run.SetTextColour(14, 4, kColourNormal);
  for (int j = 1; j <= check.size; ++j) run.console.Print(NumberItem(j) + "   ");
  PrintInPair(run, 25, 2, 9, 0, kColourReverse, " <Esc> = Save data and return to Main Menu ");
  PrintInPair(run, 22, 2, 14, 0, kColourNormal, "Type in each number of the winning draw followed by <ENTER> ");
  PrintInPair(run, kEntryRow, 5, 7, 0, kColourNormal, std::string(60, ' '));
  // The cursor must end on the entry row, because ReadWinningNumbers starts reading wherever it
  // stands.
  run.console.Locate(kEntryRow, 5);
}

// The winning numbers typed so far, sorted, from column 5; the cursor ends where the next is typed.
void EchoWinning(MenuRun& run, int typed) {
  auto& winning = run.numberSets.winning;
  // Sorting stops at the typed count, so older values in the slots behind it are not mixed in.
  // After 12 and then 5 are typed, the first two slots hold 5 and 12.
  std::sort(winning.begin(), winning.begin() + typed);
  run.console.SetCursorVisible(false);
  for (int j = 1; j <= typed; ++j) {
    // The columns run 5, 10, 16, 22: the first item has its own position and later ones follow six
    // apart.
    PrintAtCursor(run, kEntryRow, j == 1 ? 5 : 6 * j - 2, NumberItem(winning[static_cast<std::size_t>(j - 1)]));
  }
  // This is the column the next item will be printed at: after two numbers 6 * 2 + 4 gives 16, the
  // same as 6 * 3 - 2 for the third.
  run.console.Locate(kEntryRow, 6 * typed + 4);
  run.console.SetCursorVisible(true);
}

// Step 4.5; false when Esc starts the feature again.
bool ReadWinningNumbers(MenuRun& run, const Check& check) {
  // The numbers go straight into the shared state, one slot per accepted entry. The index i moves
  // on only after a number is stored, so a refused entry is asked for again.
  auto& winning = run.numberSets.winning;
  bool messageShown = false;
  for (int i = 1; i <= check.size;) {
    std::string text;
    const NumberEnd end = ReadLotteryNumber(run, text);
    // A question mark ends the entry early but still lets the check go on. The slots not reached
    // keep their previous contents, and IsWinning searches them too.
    if (end == NumberEnd::kQuestionMark) return true;
    if (end == NumberEnd::kEscape) return false;
    // The range is not tested here. A number above the lottery's highest is stored, and Counts
    // later keeps it from matching.
    const long value = WholeValue(text);
    if (messageShown) {
      messageShown = false;
      const CursorState cursor = run.ctx.video().cursor;
      PrintAtCursor(run, kEntryRow, 3, std::string(60, ' '));
      run.ctx.video().cursor = cursor;
    }
    // Only the i - 1 numbers accepted in this round are compared. For the third number that means
    // slots 0 and 1, so a leftover from an earlier check is not taken for a repeat.
    if (std::find(winning.begin(), winning.begin() + (i - 1), value) != winning.begin() + (i - 1)) {
      PlayErrorTune(run.ctx);
      const CursorState cursor = run.ctx.video().cursor;
      PrintAtCursor(run, 24, 1, std::string(kColumns - 1, ' '));
      PrintAtCursor(run, 24, 1, kRepeatedNumber);
      messageShown = true;
      // Printing the message moved the cursor. It goes back behind the typed digits before they
      // are erased, so the erasing happens in the entry row.
      run.ctx.video().cursor = cursor;
      EraseTyped(run, static_cast<int>(text.size()));
      continue;
    }
    // Storing before the echo is safe for the order: the echo sorts slots 0 to i - 1, and the next
    // number goes into slot i.
    winning[static_cast<std::size_t>(i - 1)] = value;
    EchoWinning(run, i);
    ++i;
  }
  return true;
}

// Counts one result per draw, in draw order. The old counts are cleared first, otherwise the
// indexes would no longer line up with the draws.
void CountMatches(const MenuRun& run, Check& check) {
  check.matches.clear();
  for (const auto& draw : check.draws) {
    check.matches.push_back(static_cast<int>(
        std::count_if(draw.begin(), draw.end(), [&](long number) { return IsWinning(run, check, number); })));
  }
}

// Step 7: the matches column, the highlight, and the banner for a draw equal to the winning one.
void ShowResults(MenuRun& run, const Check& check) {
  run.console.SetCursorVisible(false);
  PrintInPair(run, 4, 51, 14, 0, kColourNormal, "Matches");
  PrintAtCursor(run, kBannerRow, 1, std::string(kColumns, ' '));
  bool bigOne = false;
  for (std::size_t i = 0; i < check.draws.size(); ++i) {
    // The first draw is on row 5, and the highlighting pass below uses the same offset.
    const int row = static_cast<int>(i) + 5;
    const int matches = check.matches[i];
    run.console.Locate(row, 55);
    if (matches > 0) {
      run.SetTextColour(2, 0, kColourNormal);
      run.console.Print(NumberText(matches) + "  " + std::string(static_cast<std::size_t>(matches), '*'));
    }
    run.SetTextColour(7, 0, kColourNormal);
    // In a draw of six, four or five matches print Win and six print only the big one. In a draw
    // of four, a full match is the only win.
    if (matches >= kWinFrom && matches < check.size) run.console.Print(" Win");
    // The size test matters for an empty draw size: zero matches would otherwise equal zero
    // numbers and be announced as a full win.
    if (check.size > 0 && matches == check.size) {
      run.SetTextColour(14, 0, kColourNormal);
      run.console.Print(" The BIG one");
      run.SetTextColour(7, 0, kColourNormal);
      // The fanfare sounds once for each fully matched draw, while the banner is shown once after
      // the loop.
      run.ctx.speaker.Play(kWinFanfare);
      bigOne = true;
    }
  }
  bool highlighted = false;
  for (std::size_t i = 0; i < check.draws.size(); ++i) {
    for (std::size_t j = 0; j < check.draws[i].size(); ++j) {
      const long number = check.draws[i][j];
      if (!IsWinning(run, check, number)) continue;
      // The reverse-coloured picture is printed over the listed number: the first is at column 8,
      // the second at 14, the third at 20.
      PrintInPair(run, static_cast<int>(i) + 5, 6 * (static_cast<int>(j) + 1) + 2, 14, 0, kColourReverse,
                  FormatPicture(" ## ", static_cast<double>(number)));
      run.SetTextColour(7, 0, kColourNormal);
      highlighted = true;
    }
  }
  if (highlighted) PrintInPair(run, 2, 12, 14, 0, kColourNormal, " matched numbers ");
  // Row 22 is clear by now; the banner stays off the list when a long file reaches it.
  if (bigOne && static_cast<int>(check.draws.size()) + 4 < kBannerRow) {
    PrintInPair(run, kBannerRow, 20, 30, 1, kColourReverse, std::string("\x11") + "\xCD\xCD\xCD" + "  YOU  W I N !");
    run.SetTextColour(7, 1, kColourNormal);
  }
}

// Sends the report line by line, using the counts already made. It recalculates nothing, so
// CountMatches must have run for this same check.
void PrintReport(MenuRun& run, const Check& check) {
  Printer& printer = run.ctx.printer;
  const NumberSetState& sets = run.numberSets;
  const std::string rule(79, '\xC4');
  const std::string blocks(79, '\xFE');
  const auto line = [&](std::string_view text) {
    printer.Send(text);
    printer.Send(kLineEnd);
  };
  line("<" + std::string(5, '\n'));
  line(rule);
  line("Here are the draws for " + sets.current.dateText + " in file " + sets.chosenName +
       "                  Matches");
  line("");
  for (std::size_t i = 0; i < check.draws.size(); ++i) {
    std::string text;
    for (std::size_t j = 0; j < check.draws[i].size(); ++j) {
      text += NumberItem(check.draws[i][j]);
      // Pads the line to a width of 8 after the first number, 17 after the second and 26 after the
      // third. Taking the larger size keeps resize from cutting off text that is already longer.
      text.resize(std::max(text.size(), 9 * (j + 1) - 1), ' ');
    }
    const int matches = check.matches[i];
    line(text + "       \xB3" + NumberItem(matches) + "  " + std::string(static_cast<std::size_t>(matches), '*'));
    line("");
  }
  line(rule);
  line("");
  line("");
  line(blocks);
  line("");
  std::string winning;
  for (int j = 0; j < check.size; ++j) winning += NumberItem(sets.winning[static_cast<std::size_t>(j)]) + "\t";
  line(winning + "<\xCD\xCD\xCD Winning lottery draw");
  line("");
  line(blocks);
  // The form feed ejects the page, and only then is the report closed.
  printer.Send("\f");
  printer.Send(kLineEnd);
  printer.EndReport();
}

// Step 9: true when the report is wanted.
bool WantsPrintedCopy(MenuRun& run) {
  // A printer that is not ready changes the prompt but does not refuse the copy: Y still returns
  // true. Keys other than Y and N, Enter and Esc included, play the error tune and ask again.
  run.console.SetCursorVisible(true);
  if (run.ctx.printer.Status() != kPrinterReady) {
    PlayErrorTune(run.ctx);
    PrintAtCursor(run, 24, 1, "(Printer NOT READY)  Printed copy? (Y/N) ");
  } else {
    PrintAtCursor(run, 24, 1, "Printed copy?");
  }
  while (true) {
    const Key key = run.ctx.keyboard.WaitKey();
    if (IsKey(key, 'Y') || IsKey(key, 'y')) return true;
    if (IsKey(key, 'N') || IsKey(key, 'n')) return false;
    PlayErrorTune(run.ctx);
    PrintAtCursor(run, 24, 1, "Printed copy?");
  }
}

Check CurrentCheck(const MenuRun& run) {
  const NumberSetState& sets = run.numberSets;
  Check check;
  // A file without draws is checked at the lottery's size, so the winning draw can be typed.
  check.size = sets.drawSize > 0 ? sets.drawSize : static_cast<int>(std::clamp(run.lottery.drawSize, 0L, 10L));
  for (const std::string& draw : sets.current.draws) {
    // A stored draw has one character per number. Taking the smaller count cuts a draw longer than
    // the size and leaves a shorter one at its own length.
    const int shown = std::min(static_cast<int>(draw.size()), check.size);
    check.draws.push_back(DecodeDraw(draw, shown));
  }
  return check;
}

}  // namespace

// Esc during the entry goes back to picking a file, whereas leaving the picker ends the feature.
// One finished check also ends it, printed or not.
void CheckMyDraws(MenuRun& run) {
  while (true) {
    run.featureTitle = " CHECK MY DRAWS ";
    ClearFeatureScreen(run);
    DrawFeatureEmblem(run, 1, 35);
    if (PickNumberSetFile(run, PickMode::kListAndPrompt) != PickOutcome::kDone) return;
    ShowNumberSetFile(run);
    Check check = CurrentCheck(run);
    ShowContinueHints(run);
    PrepareEntry(run, check);
    if (!ReadWinningNumbers(run, check)) continue;
    run.console.Print(std::string(77, ' '));
    // The counts come before the display and the report, since both read them.
    CountMatches(run, check);
    ShowResults(run, check);
    run.console.SetCursorVisible(false);
    PrintAtCursor(run, 25, 1, std::string(kColumns - 1, ' '));
    if (WantsPrintedCopy(run)) PrintReport(run, check);
    return;
  }
}

}  // namespace numora
