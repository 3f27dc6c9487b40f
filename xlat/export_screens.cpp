// Writing the current lottery's draws and the wheel list out as CSV, each to a file named after
// its source in the working folder, never replacing one without asking.
#include <string>

#include "common/keys.h"
#include "xlat/translate.h"
#include "xlat/xlat.h"

namespace numora::xlat {

namespace {

constexpr std::string_view kExportTitle = " Export to CSV ";

// Writes `csv` as `target`, after asking when a file of that name is there.
// `one` and `many` name a row: "draw" and "draws".
void WriteCsv(Xlat& x, std::string_view target, const CsvExport& csv, std::string_view one, std::string_view many) {
  if (!IsPlainDosName(target)) return ShowProblem(x, std::string(target) + " is not a file name this program writes.");
  if (x.ctx.files.Exists(target) && !AskYesNo(x, " " + std::string(target) + " is there already. Replace it? (y/n) ")) {
    return;
  }
  if (x.ctx.files.ReplaceWhole(target, csv.text) != dos_error::kNone) {
    return ShowProblem(x, std::string(target) + " could not be written.");
  }
  std::string done =
      std::to_string(csv.rows) + " " + std::string(csv.rows == 1 ? one : many) + " written to " + std::string(target);
  if (csv.datesAsStored > 0) done += ", " + std::to_string(csv.datesAsStored) + " dates as typed";
  ClearRow(x, 24);
  ShowDone(x, done + ".");
}

}  // namespace

void ExportCurrentHistory(Xlat& x) {
  DrawFrame(x, kExportTitle);
  ShowHints(x, false);
  const std::string name = x.settings.drawFileName;
  const LotteryFile lottery = ReadLotteryFile(x.ctx.files, x.settings.dataPrefix, name);
  if (!lottery.present) return ShowProblem(x, "There is no current lottery file to export.");
  PrintText(x, 8, 4, "The draws of " + name + " as a CSV file in the working folder.", 15);
  WriteCsv(x, CsvNameFor(name), HistoryCsv(lottery), "draw", "draws");
}

void ExportWheelList(Xlat& x) {
  DrawFrame(x, kExportTitle);
  ShowHints(x, false);
  const auto list = x.ctx.files.ReadWhole(kWheelListFile);
  if (!list) return ShowProblem(x, "There is no wheel list " + std::string(kWheelListFile) + " here.");
  const auto sets = WheelListCsv(*list);
  if (!sets) return ShowProblem(x, std::string(kWheelListFile) + " is not a wheel list.");
  PrintText(x, 8, 4, "The sets of the wheel list " + std::string(kWheelListFile) + ", one a line.", 15);
  WriteCsv(x, CsvNameFor(kWheelListFile), *sets, "set", "sets");
}

}  // namespace numora::xlat
