#include "common/keys.h"
#include "common/number_text.h"
#include "dryspell/chart.h"
#include "dryspell/dryspell.h"
#include "dryspell/reports.h"
#include "dryspell/dry_spell_screen.h"
#include "dryspell/top_list.h"

namespace numora {

namespace {

enum class HelpAnswer { kEnter, kEsc, kOther };

// The keyboard buffer emptied, then one key, a letter in upper case.
Key ReadKeyUpper(DrySpellRun& run) {
  run.ctx.keyboard.Flush();
  return ReadUpperKey(run.ctx.keyboard);
}

// A help screen and its one key; any key but Enter and Esc plays the error tune.
HelpAnswer AskHelp(DrySpellRun& run, std::string_view screen) {
  run.console.ShowScreen(0, 0, screen);
  if (screen == kListHelpScreen) run.console.PrintAt("<Esc> = Main Menu", 0, 25, 2, run.Colour(9, 0));
  const Key key = run.ctx.keyboard.WaitKey();
  if (IsKey(key, kEsc)) return HelpAnswer::kEsc;
  if (IsKey(key, kEnter)) return HelpAnswer::kEnter;
  PlayErrorTune(run.ctx);
  return HelpAnswer::kOther;
}

// One message on row 12 of a cleared screen, the cursor after it, until a key.
void ShowMessageAndWait(DrySpellRun& run, std::string_view message) {
  ClearInColour(run, 7, 0);
  run.console.PrintAt(message, 0, 12, 1, run.Colour(14, 4));
  run.console.Locate(12, 1 + static_cast<int>(message.size()));
  run.console.SetCursorVisible(true);
  run.ctx.keyboard.WaitKey();
  run.console.SetCursorVisible(false);
}

void OpenLottery(DrySpellRun& run) {
  run.file = DrawFile::OpenCurrent(run.ctx.files, run.settings);
  const DrawHeader header = run.file.ReadHeaderRepairingCount();
  run.recordCount = header.recordCount;
  run.drawSize = header.drawSize;
  run.high = header.highestNumber;
  run.name = StoredName(header.name);
  run.history = DrawHistory::Load(run.ctx.files, run.settings);
  // The analysis goes on with the values held to what a record can hold.
  if (header.outOfRange) ShowMessageAndWait(run, kHeaderOutOfRangeNotice);
}

ScanEnd Scan(DrySpellRun& run) {
  return ScanDrySpells(
      run.tables, run.recordCount, run.history.RecordsHeld(), [&run] { return PolledKeyIs(run.ctx.keyboard, kEsc); },
      [&run](long record, std::vector<long>& numbers) { run.history.ReadNumbers(record, run.drawSize, numbers); });
}

void ShowTooFew(DrySpellRun& run) { ShowMessageAndWait(run, kTooFewMessage); }

// From the clearing of the tables to the percentages: the help screen when the help flag is
// set (unless the user has just come through it), the progress screen and the scan.
Flow Analyse(DrySpellRun& run, bool helpJustShown) {
  for (;;) {
    ResetSpells(run.tables, run.high);
    if (run.helpOn && !helpJustShown) {
      const HelpAnswer answer = AskHelp(run, kChartHelpScreen);
      if (answer == HelpAnswer::kEsc) return Flow::kLeave;
      if (answer == HelpAnswer::kOther) continue;
    }
    helpJustShown = false;
    DrawProgressScreen(run);
    const ScanEnd end = Scan(run);
    if (end == ScanEnd::kEscape) return Flow::kLeave;
    if (!SettleLongest(run.tables, end, run.recordCount)) {
      ShowTooFew(run);
      return Flow::kLeave;
    }
    ComputePercentages(run.tables);
    return Flow::kGoOn;
  }
}

// "?" on the chart: its help screen, then the analysis again as Enter or another key says.
Flow ChartHelp(DrySpellRun& run) {
  const HelpAnswer answer = AskHelp(run, kChartHelpScreen);
  if (answer == HelpAnswer::kEsc) return Flow::kLeave;
  return Analyse(run, answer == HelpAnswer::kEnter);
}

// The chart and its keys; kGoOn means on to the list.
Flow ChartScreen(DrySpellRun& run) {
  for (;;) {
    if (DrawChart(run) == Flow::kLeave) return Flow::kLeave;
    for (bool redraw = false; !redraw;) {
      const Key key = ReadKeyUpper(run);
      if (IsKey(key, '?')) {
        if (ChartHelp(run) == Flow::kLeave) return Flow::kLeave;
        redraw = true;
      } else if (IsKey(key, 'P')) {
        if (PrintChartReport(run) == Flow::kLeave) return Flow::kLeave;
        TellWhereTheReportWent(run);
      } else if (IsKey(key, kEnter)) {
        return Flow::kGoOn;
      } else if (IsKey(key, kEsc)) {
        return Flow::kLeave;
      } else {
        PlayErrorTune(run.ctx);
      }
    }
  }
}

// The list and its keys, through its help screen when the flag is set or "?" asked for it;
// every way out of the list leaves the program.
void ListScreen(DrySpellRun& run) {
  bool helpAsked = false;
  for (;;) {
    if (run.helpOn || helpAsked) {
      helpAsked = false;
      const HelpAnswer answer = AskHelp(run, kListHelpScreen);
      if (answer == HelpAnswer::kEsc) return;
      if (answer == HelpAnswer::kOther) continue;
    }
    DrawTopList(run);
    for (;;) {
      const Key key = ReadKeyUpper(run);
      if (IsKey(key, '?')) {
        helpAsked = true;
        break;
      }
      if (IsKey(key, 'P')) {
        PrintListReport(run);
        TellWhereTheReportWent(run);
      } else if (IsKey(key, kEnter) || IsKey(key, kEsc)) {
        return;
      } else {
        PlayErrorTune(run.ctx);
      }
    }
  }
}

}  // namespace

int RunDrySpells(Context& ctx) {
  DrySpellRun run(ctx);
  if (const ExitStatus stop = OpenProgram(run, {ClosingText{kDrySpellClosedMessage, 10}})) return *stop;
  run.helpOn = HelpScreensOn(run.settings);
  run.console.SetShadow(0, static_cast<std::uint8_t>(MakeAttribute(8, 0)));
  // Blinking is the adapter's own default; the progress screen's smiling face relies on it.
  run.console.EnableBlink();
  run.console.SetCursorVisible(false);
  OpenLottery(run);
  if (Analyse(run, false) == Flow::kGoOn && ChartScreen(run) == Flow::kGoOn) ListScreen(run);
  run.file.Close();
  return ReturnToMenu(run);
}

}  // namespace numora
