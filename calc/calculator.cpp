// The calculation file on its screen: the opening with the test list and the summary, the test
// entry and the printed report.
#include <algorithm>
#include <optional>
#include <string>

#include "calc/calc_console.h"
#include "calc/calc_run.h"
#include "calc/report.h"
#include "common/number_text.h"

namespace numora {

namespace {

using namespace calc_colour;

constexpr int kListColumn = 35;
constexpr int kFirstListRow = 2;
constexpr int kShownAtOpening = 15;   // tests max(1, n - 14) to n
constexpr int kLastFreeListRow = 15;  // a test written beyond it scrolls the list
constexpr int kShownAfterScroll = 11; // tests n - 10 to n on rows 2 to 12
constexpr int kLastBlankedListRow = 20;
constexpr int kListWidth = 45;
constexpr int kPromptColumn = 18;
constexpr int kPromptWidth = 60;
constexpr int kWinsRow = 22, kHotSetRow = 23, kFieldColumn = 11;
constexpr int kNoticeRow = 24;
constexpr std::string_view kWinsPrompt = "<- How many winning numbers did you get? ( 0 -";
constexpr std::string_view kHotSetPrompt = "<- How many numbers did you have in your hot set? ";
constexpr std::string_view kPrinterProblem = " Printer Problem.  Check it, type any key when ready. ";
constexpr int kPrintToFileHintColumn = 60;

// What ended one of the two answers.
enum class Answer { kText, kStartQuestion, kPrint, kHelp, kChooser };

std::uint8_t Signed(const CalcRun& run, double value) { return run.Colour(value > 0 ? kGreen : kRed, kBlack); }

void ShowTestLine(CalcRun& run, long number, int row) {
  const TestTexts& test = run.tests[static_cast<std::size_t>(number - 1)];
  run.console.PrintAt(TestLine(number, test), 0, row, kListColumn, Signed(run, NumericValue(test.statistic)));
}

// Tests `first` to n from row 2 on; the next free row follows the last.
void ShowTestsFrom(CalcRun& run, long first) {
  int row = kFirstListRow;
  for (long number = std::max(first, 1L); number <= run.TestNumber(); ++number) ShowTestLine(run, number, row++);
  run.nextListRow = row;
}

void ShowNewTestInList(CalcRun& run) {
  if (run.nextListRow > kLastFreeListRow) {
    const std::string blanks(kListWidth, ' ');
    for (int row = kFirstListRow; row <= kLastBlankedListRow; ++row) {
      run.console.PrintAt(blanks, 0, row, kListColumn, run.Colour(kLightGrey, kBlack));
    }
    ShowTestsFrom(run, run.TestNumber() - (kShownAfterScroll - 1));
    return;
  }
  ShowTestLine(run, run.TestNumber(), run.nextListRow++);
}

void ShowRunningTotals(CalcRun& run, double averageTest, std::uint8_t averageColour) {
  const std::uint8_t yellow = run.Colour(kYellow, kBlack);
  Console& console = run.console;
  console.PrintAt(FormatPicture("###", static_cast<double>(run.TestNumber())), 0, 13, 14, yellow);
  console.PrintAt(FormatPicture("###", static_cast<double>(run.totals.actual)), 0, 14, 14, yellow);
  console.PrintAt(FormatPicture(" ###.##", run.totals.expected), 0, 15, 13, yellow);
  console.PrintAt(FormatPicture(" ###.##", averageTest), 0, 16, 13, averageColour);
}

void ShowSummary(CalcRun& run) {
  const std::uint8_t yellow = run.Colour(kYellow, kBlack);
  const double pastAverage = MeanStatistic(run.totals, run.pastCount);
  const double ratio = run.lottery.highest == 0 ? 0 : run.lottery.drawSize / run.lottery.highest;
  Console& console = run.console;
  console.PrintAt(FormatPicture("###", static_cast<double>(run.pastCount)), 0, 8, 14, yellow);
  console.PrintAt(FormatPicture("###.##", pastAverage), 0, 9, 14, Signed(run, pastAverage));
  console.PrintAt(RatioText(run) + FormatPicture("   #.##", ratio), 0, 11, 8, yellow);
  const double averageTest = run.totals.expected > 0 ? pastAverage : 0;
  ShowRunningTotals(run, averageTest, Signed(run, pastAverage));
}

void OpenCalcFile(CalcRun& run) {
  Console& console = run.console;
  console.ShowScreen(0, 0, kCalcMainScreen);
  console.PrintAt(run.currentName, 0, 3, 12, run.Colour(kYellow, kBlue));
  WriteCurrentName(run.ctx.files, run.currentName);
  const std::uint32_t length = FileSize(console, run.currentName);
  run.file = run.ctx.files.OpenRecords(run.currentName, kTestRecordLength);
  run.keepBackup = length % kTestRecordLength != 0;
  run.tests.clear();
  run.totals = {};
  const long count = TestCount(length);
  for (long number = 1; number <= count; ++number) {
    run.tests.push_back(ParseTestRecord(run.file.Read(static_cast<std::uint32_t>(number))));
    AddTest(run.totals, run.lottery, run.tests.back());
  }
  run.pastCount = count;
  ShowTestsFrom(run, count - (kShownAtOpening - 1));
  ShowSummary(run);
}

void CloseCalcFile(CalcRun& run) { run.file.Close(); }

void ShowNotice(CalcRun& run, std::string_view text) {
  run.console.PrintAt(std::string(kColumns - kPromptColumn + 1, ' '), 0, kNoticeRow, kPromptColumn,
                      run.Colour(kLightRed, kBlack));
  run.console.PrintAt(text, 0, kNoticeRow, kPromptColumn, run.Colour(kLightRed, kBlack));
}

void BlankPromptRows(CalcRun& run) {
  const std::string blanks(kPromptWidth, ' ');
  const std::uint8_t magenta = run.Colour(kLightMagenta, kBlack);
  run.console.PrintAt(blanks, 0, kWinsRow, kPromptColumn, magenta);
  run.console.PrintAt(blanks, 0, kHotSetRow, kPromptColumn, magenta);
}

// One answer field; an arrow or function key has no meaning here and the field is read again.
Answer ReadAnswer(CalcRun& run, int row, int width, std::string& text) {
  const std::uint8_t yellow = run.Colour(kYellow, kBlack);
  for (;;) {
    std::string field(static_cast<std::size_t>(width), ' ');
    const EditResult result = EditField(run.console, kFieldColumn, row, yellow, yellow, {}, field);
    if (result.key < 0) continue;
    if (result.key == ' ') return Answer::kStartQuestion;
    if (result.key == '?') return Answer::kHelp;
    if (result.key == kEsc) return Answer::kChooser;
    if (width == 1 && (result.key == 'p' || result.key == 'P')) return Answer::kPrint;
    field.resize(static_cast<std::size_t>(result.length));
    text = UpperKeyBytes(field);
    return Answer::kText;
  }
}

// The damaged original is kept once, before its first test is written.
void KeepBackupOnce(CalcRun& run) {
  if (!run.keepBackup) return;
  run.keepBackup = false;
  if (const auto original = run.ctx.files.ReadWhole(run.currentName)) {
    run.ctx.files.ReplaceWhole(BackupName(run.currentName), *original);
  }
}

// Writes the test as record n + 1 and counts it; false (after a notice) when it could not be
// written, with nothing counted.
bool RecordTest(CalcRun& run, const std::string& wins, const std::string& hotSet) {
  const double w = static_cast<double>(WholeValue(wins));
  const double h = static_cast<double>(WholeValue(hotSet));
  const TestTexts test{wins, hotSet, StatisticText(Statistic(run.lottery, w, h))};
  KeepBackupOnce(run);
  const auto record = static_cast<std::uint32_t>(run.TestNumber() + 1);
  const int error = run.file.Write(record, TestRecordBytes(test));
  if (error != dos_error::kNone) {
    PlayErrorTune(run.ctx);
    ShowNotice(run, " The test could not be written to " + run.currentName + " (DOS error" + NumberText(error) + ") ");
    return false;
  }
  ShowNotice(run, "");
  run.tests.push_back(test);
  AddTest(run.totals, run.lottery, test);
  const double averageTest = PooledAverage(run.totals);
  ShowRunningTotals(run, averageTest, Signed(run, averageTest));
  ShowNewTestInList(run);
  return true;
}

// A hot set must hold at least one number and no fewer than the wins.
bool HotSetTaken(const std::string& wins, const std::string& hotSet) {
  if (hotSet.empty()) return false;
  const long h = WholeValue(hotSet);
  return h >= 1 && h >= WholeValue(wins);
}

void ShowWinsQuestion(CalcRun& run) {
  BlankPromptRows(run);
  const std::string question = std::string(kWinsPrompt) + NumberItem(static_cast<float>(run.lottery.drawSize)) + ")";
  run.console.PrintAt(question, 0, kWinsRow, kPromptColumn, run.Colour(kLightMagenta, kBlack));
  const std::uint8_t yellow = run.Colour(kYellow, kBlack);
  run.console.PrintAt("    ", 0, kHotSetRow, kFieldColumn, yellow);
  run.console.PrintAt("    ", 0, kNoticeRow, kFieldColumn, yellow);
}

void ShowHotSetQuestion(CalcRun& run) {
  BlankPromptRows(run);
  run.console.PrintAt(kHotSetPrompt, 0, kHotSetRow, kPromptColumn, run.Colour(kLightMagenta, kBlack));
}

// What a key that ends either answer does: leave the file for a step, or (help) open it again.
std::optional<CalcStep> FollowAnswerKey(CalcRun& run, Answer answer) {
  switch (answer) {
    case Answer::kStartQuestion: CloseCalcFile(run); return CalcStep::kStartQuestion;
    case Answer::kChooser: CloseCalcFile(run); return CalcStep::kChooser;
    case Answer::kHelp:
      ShowHelpScreens(run);
      CloseCalcFile(run);
      OpenCalcFile(run);
      return std::nullopt;
    case Answer::kPrint: PrintReport(run); return std::nullopt;
    case Answer::kText: return std::nullopt;
  }
  return std::nullopt;
}

// One round of the entry: a test taken, an answer refused, or a key that ends it. Gives the step
// to leave the file for, or nullopt to go on with the next round.
std::optional<CalcStep> EnterOneTest(CalcRun& run) {
  ShowWinsQuestion(run);
  std::string wins;
  if (const Answer answer = ReadAnswer(run, kWinsRow, 1, wins); answer != Answer::kText) {
    return FollowAnswerKey(run, answer);
  }
  if (wins.empty()) {
    PlayErrorTune(run.ctx);
    return std::nullopt;
  }
  std::string hotSet;
  for (;;) {
    ShowHotSetQuestion(run);
    if (const Answer answer = ReadAnswer(run, kHotSetRow, 2, hotSet); answer != Answer::kText) {
      return FollowAnswerKey(run, answer);
    }
    if (HotSetTaken(wins, hotSet)) break;
    PlayErrorTune(run.ctx);
  }
  RecordTest(run, wins, hotSet);
  return std::nullopt;
}

}  // namespace

std::string RatioText(const CalcRun& run) {
  const std::string& highest = run.settings.highestNumber;
  const std::size_t first = highest.find_first_not_of(' ');
  return run.drawSizeText + "/" + (first == std::string::npos ? std::string() : highest.substr(first));
}

CalcStep OpenAndEnterTests(CalcRun& run) {
  OpenCalcFile(run);
  for (;;) {
    if (const std::optional<CalcStep> step = EnterOneTest(run)) return *step;
  }
}

void PrintReport(CalcRun& run) {
  Printer& printer = run.ctx.printer;
  for (int status = printer.Status(); status != kPrinterReady; status = printer.Status()) {
    const std::uint8_t colour = run.Colour(kLightGrey, kBlack);
    run.console.PrintAt(NumberItem(status) + std::string(kPrinterProblem), 0, 24, 1, colour);
    // Any other key only asks again: without a printer the user must learn that Esc goes on.
    run.console.PrintAt(kPrintToFileHint, 0, 24, kPrintToFileHintColumn, run.Colour(kLightBlue, kBlack));
    const Key key = run.ctx.keyboard.WaitKey();
    run.console.PrintAt(std::string(kColumns, ' '), 0, 24, 1, colour);
    // Without a printer the report would never go out: Esc sends it on, and the suite's printer
    // keeps a report no printer takes in its report file.
    if (IsKey(key, kEsc)) break;
  }
  const ReportData data{run.currentName, run.tests, run.totals, RatioText(run), run.lottery};
  printer.Send(ReportText(data));
  printer.EndReport();
}

}  // namespace numora
