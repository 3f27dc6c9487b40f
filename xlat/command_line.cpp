/*
 * Carries out the import and export commands, from the argument list to the exit status.
 * RunCommandLine ties file access to the working folder and calls CommandLine, which sorts the
 * arguments into Options and picks Import or Export. Both make their checks before they write, and
 * stop at the first one that fails with a message through the Reporter. Success gives one summary
 * line on the output stream and status 0; a refusal gives 1, or 2 when the command line itself is
 * wrong.
 */
#include "xlat/command_line.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <system_error>

#include "common/settings.h"
#include "platform/text_case.h"
#include "xlat/translate.h"

namespace numora::xlat {

namespace {

namespace csv = results_csv;

constexpr std::string_view kUsage =
    "usage: ZEV-XLAT import FILE.CSV [INTO.ZEV | --new CODE] [--month-first | --day-first] [--drop-oldest]\n"
    "       ZEV-XLAT export NAME.ZEV|DRW-SIX.DAT [OUT.CSV] [--replace]\n";

struct Options {
  std::vector<std::string> words;  // the arguments that are not options
  std::string newCode;
  bool newLottery = false;
  csv::DateReading reading = csv::DateReading::kFromFile;
  bool dropOldest = false;
  bool replace = false;
  std::string unknown;  // the first option not understood
};

// Options may stand anywhere among the words, whose order is kept: words[0] is the command and
// words[1] the source file. If both date options are given, the later one wins.
Options OptionsOf(const std::vector<std::string>& args) {
  Options options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // --new takes the next argument as its code, whatever it looks like. As the last argument it
    // has none, fails this test and ends up below as an option not understood.
    if (arg == "--new" && i + 1 < args.size()) {
      options.newLottery = true;
      options.newCode = args[++i];
    } else if (arg == "--month-first") {
      options.reading = csv::DateReading::kMonthFirst;
    } else if (arg == "--day-first") {
      options.reading = csv::DateReading::kDayFirst;
    } else if (arg == "--drop-oldest") {
      options.dropOldest = true;
    } else if (arg == "--replace") {
      options.replace = true;
    } else if (arg.starts_with("--")) {
      if (options.unknown.empty()) options.unknown = arg;
    } else {
      options.words.push_back(arg);
    }
  }
  return options;
}

// The folder of the lottery files: settings field 1 when there are settings.
struct Suite {
  bool hasSettings = false;
  Settings settings;
};

Suite SuiteOf(const DosFiles& files) {
  const SettingsRead read = ReadSettings(files);
  // Any state other than kMissing counts as having settings.
  return {read.state != SettingsState::kMissing, read.settings};
}

// Keeps references to the two streams, so they must outlive it.
class Reporter {
 public:
  Reporter(std::ostream& out, std::ostream& err) : out_(out), err_(err) {}
  // Hands the status back so that a caller can report and return in one statement.
  int Refuse(std::string_view why, int status = 1) {
    err_ << "ZEV-XLAT: " << why << '\n';
    return status;
  }
  // Lists ten rows at most, then the number left: 13 refused rows give ten lines and "and 3 rows
  // more".
  void RefusedRows(std::string_view file, const csv::ResultsRead& read) {
    constexpr std::size_t kListed = 10;
    for (std::size_t i = 0; i < read.refused.size() && i < kListed; ++i) {
      err_ << file << ": line " << read.refused[i].line << ": " << read.refused[i].why << '\n';
    }
    if (read.refused.size() > kListed) err_ << file << ": and " << read.refused.size() - kListed << " rows more\n";
  }
  std::ostream& Out() { return out_; }

 private:
  std::ostream& out_;
  std::ostream& err_;
};

std::string DrawsText(std::size_t count) { return std::to_string(count) + (count == 1 ? " draw" : " draws"); }

int Import(const DosFiles& files, const Options& options, Reporter& report) {
  // The command itself is counted, so two words mean a source alone and three a source and a
  // target. With --new the target's name is worked out below, so a third word is refused.
  if (options.words.size() < 2 || options.words.size() > 3 || (options.newLottery && options.words.size() > 2)) {
    // The usage text ends with a line break and Refuse adds its own, so the last character is cut
    // off.
    return report.Refuse(std::string(kUsage).substr(0, kUsage.size() - 1), 2);
  }
  const std::string& source = options.words[1];
  const auto text = ReadResultsFile(files, source);
  if (!text) return report.Refuse(source + " cannot be read");
  auto read = csv::ReadResults(*text, options.reading);
  if (!read.readable) return report.Refuse(source + ": " + read.problem);
  // A date such as 03/04 fits both orders. The user has to choose, because a wrong guess would
  // store wrong dates.
  if (read.dateOrderOpen) {
    return report.Refuse(source + ": its dates read as month/day and as day/month; say --month-first or --day-first");
  }
  const Suite suite = SuiteOf(files);
  const std::string prefix = suite.hasSettings ? suite.settings.dataPrefix : std::string(kWorkingFolderPrefix);

  std::string target;
  ImportPlan plan;
  if (options.newLottery) {
    const auto code = LotteryCode(options.newCode);
    if (!code) return report.Refuse("the code must be one or two letters");
    // The draw size becomes part of the file name, so it is checked before the name is built.
    if (read.drawSize < kFewestDrawn || read.drawSize > kMostDrawn) {
      return report.Refuse(source + ": its draws have " + std::to_string(read.drawSize) +
                           " numbers; a lottery file takes 5 to 7");
    }
    // The results show only numbers that were drawn, so the highest one seen is raised to the
    // lowest limit allowed where it falls short.
    const int highest = std::max(read.highestSeen, kLowestHighNumber);
    target = LotteryFileName(*code, read.drawSize, highest);
    const auto path = DrawFilePath(files, prefix, target);
    if (!path) return report.Refuse("the data folder of the settings lies outside the working folder");
    // A new lottery does not overwrite an existing file; adding to one goes through the other
    // branch.
    if (files.Exists(*path)) return report.Refuse(target + " exists; import into it, or choose another code");
    plan = PlanNewLottery(read, read.drawSize, highest, DefaultDisplayName(*code, read.drawSize, highest));
  } else {
    // A named file comes first, then the current lottery of the settings. Without either the name
    // is empty and is refused.
    target = options.words.size() == 3 ? options.words[2]
                                       : (suite.hasSettings ? suite.settings.drawFileName : std::string());
    if (target.empty()) return report.Refuse("no current lottery; name the lottery file or use --new CODE");
    const LotteryFile lottery = ReadLotteryFile(files, prefix, target);
    if (!lottery.present) return report.Refuse(target + " is not a lottery file here; use --new CODE to make one");
    plan = PlanAddition(read, lottery);
  }
  // The rows are listed before the plan is judged, so the user sees them even when the import is
  // then refused.
  report.RefusedRows(source, read);
  if (!plan.refusal.empty()) return report.Refuse(source + ": " + plan.refusal);
  // Comes after the plan's own refusal, which gives a more exact reason for adding nothing.
  if (plan.added == 0) return report.Refuse(source + ": no draws newer than the lottery's latest draw");
  // Old draws are dropped only when the user has agreed to it. The plan's draws still include
  // those to be left out, which is why the summary subtracts LeftOut() from their number.
  if (plan.LeftOut() > 0 && !options.dropOldest) {
    return report.Refuse(target + " would hold " + std::to_string(plan.draws.size()) + " draws; a lottery file holds " +
                         std::to_string(kMostDraws) + ", so the oldest " + std::to_string(plan.LeftOut()) +
                         " would be left out: say --drop-oldest to go on");
  }
  // Set by WriteLotteryFile; the summary names the backup only when it is true.
  bool backup = false;
  if (WriteLotteryFile(files, prefix, target, plan, &backup) != dos_error::kNone) {
    return report.Refuse(target + " cannot be written; it is as it was");
  }
  auto& out = report.Out();
  // With 3 draws added, 2 skipped, 120 in the plan and one row refused, the line reads "3 draws
  // added, 2 already there, 120 draws from ... to ..., 1 row refused" after the file name. Refused
  // rows do not change the status 0.
  out << target << ": " << DrawsText(plan.added) << (options.newLottery ? " in a new lottery" : " added");
  if (plan.skipped > 0) out << ", " << plan.skipped << " already there";
  out << ", " << DrawsText(plan.draws.size() - plan.LeftOut()) << " from " << plan.FirstDate() << " to "
      << plan.LastDate();
  if (plan.LeftOut() > 0) out << ", the oldest " << plan.LeftOut() << " left out";
  out << ", " << read.refused.size() << (read.refused.size() == 1 ? " row" : " rows") << " refused";
  if (backup) out << "; the old file kept as " << BackupName(target);
  out << '\n';
  return 0;
}

int Export(const DosFiles& files, const Options& options, Reporter& report) {
  if (options.words.size() < 2 || options.words.size() > 3) {
    return report.Refuse(std::string(kUsage).substr(0, kUsage.size() - 1), 2);
  }
  const std::string& source = options.words[1];
  const std::string target = options.words.size() == 3 ? options.words[2] : CsvNameFor(source);
  // Both names are checked before the file system is asked about either of them.
  if (!IsPlainDosName(source)) return report.Refuse(source + " is not a plain file name");
  if (!IsPlainDosName(target)) return report.Refuse(target + " is not a plain file name");
  // Asked before the source is read, so an existing target is refused without any conversion work.
  if (files.Exists(target) && !options.replace) return report.Refuse(target + " exists; say --replace to replace it");

  CsvExport csvOut;
  std::string what;
  // The wheel list is recognised by its name in either case and read without the data folder's
  // prefix. Any other name is taken as a lottery file and looked up under that prefix.
  if (EqualsIgnoringCase(source, kWheelListFile)) {
    const auto list = files.ReadWhole(source);
    if (!list) return report.Refuse(source + " cannot be read");
    const auto sets = WheelListCsv(*list);
    if (!sets) return report.Refuse(source + " is not a wheel list");
    csvOut = *sets;
    what = csvOut.rows == 1 ? " set" : " sets";
  } else {
    const Suite suite = SuiteOf(files);
    const LotteryFile lottery = ReadLotteryFile(files, suite.hasSettings ? suite.settings.dataPrefix : std::string(kWorkingFolderPrefix), source);
    if (!lottery.present) return report.Refuse(source + " is not a lottery file here");
    csvOut = HistoryCsv(lottery);
    what = csvOut.rows == 1 ? " draw" : " draws";
  }
  // The whole text is ready by now, so a source that cannot be converted has already returned
  // without touching the target. The target gets no data folder prefix.
  if (files.ReplaceWhole(target, csvOut.text) != dos_error::kNone) return report.Refuse(target + " cannot be written");
  auto& out = report.Out();
  out << target << ": " << csvOut.rows << what << " of " << source;
  if (csvOut.datesAsStored > 0) out << ", " << csvOut.datesAsStored << " dates as stored";
  out << '\n';
  return 0;
}

}  // namespace

int CommandLine(const DosFiles& files, const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  Reporter report(out, err);
  const Options options = OptionsOf(args);
  // Checked before the command is chosen, so a mistyped option stops the run before a file is read
  // or written.
  if (!options.unknown.empty()) return report.Refuse(options.unknown + " is not an option\n" + std::string(kUsage), 2);
  if (!options.words.empty() && options.words[0] == "import") return Import(files, options, report);
  if (!options.words.empty() && options.words[0] == "export") return Export(files, options, report);
  // Reached without a command or with an unknown one.
  err << kUsage;
  return 2;
}

int RunCommandLine(int argc, char** argv) {
  std::error_code error;
  // The form with an error code does not throw when the folder cannot be determined, so the
  // failure ends in a message and status 1.
  const auto folder = std::filesystem::current_path(error);
  if (error) {
    std::cerr << "ZEV-XLAT: the working folder cannot be found\n";
    return 1;
  }
  const DosFiles files(folder);
  // Starts at argv + 1 to leave out the program's name, which makes the command the first
  // argument.
  return CommandLine(files, std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}

}  // namespace numora::xlat
