/*
 * Turns results into lottery file records, and lotteries and wheel lists into CSV text, without a
 * screen or question of its own. An import starts at ReadResultsFile, goes through PlanNewLottery,
 * or ReadLotteryFile and PlanAddition, and ends in WriteLotteryFile. Plans are built in memory and
 * keep their draws oldest first; the limit is applied only when KeptDraws hands them over for
 * writing. Callers must check a plan's refusal themselves, since WriteLotteryFile does not look at
 * it. The CSV functions return text and row counts and leave the writing to the caller.
 */
#include "xlat/translate.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <sstream>

#include "common/draw_date.h"
#include "common/number_text.h"
#include "common/wheel_list.h"
#include "platform/text_case.h"

namespace numora::xlat {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

// Sorted so that two draws compare equal whatever order their numbers are stored in; both
// overloads give longs for that comparison.
std::vector<long> SortedNumbers(const DrawRecord& record, long drawSize) {
  auto numbers = DrawNumbers(record, drawSize);
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

std::vector<long> SortedNumbers(const results_csv::ResultDraw& draw) {
  std::vector<long> numbers(draw.numbers.begin(), draw.numbers.end());
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

std::string StoredDate(const DrawRecord& record) {
  return std::string(TrimBlanks(record.Field(kDateField)));
}

}  // namespace

// A plain DOS name is read from the working folder; anything else is taken as a path, a relative
// one starting at that folder. An empty name gives nullopt.
std::optional<std::string> ReadResultsFile(const DosFiles& files, std::string_view nameOrPath) {
  if (nameOrPath.empty()) return std::nullopt;
  if (IsPlainDosName(nameOrPath)) return files.ReadWhole(nameOrPath);
  std::filesystem::path path{std::string(nameOrPath)};
  if (path.is_relative()) path = files.CurrentDirectory() / path;
  // The file's own folder, only to read it from.
  return DosFiles(path.parent_path()).ReadWhole(path.filename().string());
}

// A missing file leaves present false, so callers test that first. headerRecord keeps the record
// as stored, for PlanAddition to carry over, beside the parsed header that ReadDraws needs.
LotteryFile ReadLotteryFile(const DosFiles& files, std::string_view prefix, std::string_view name) {
  LotteryFile lottery;
  const auto path = DrawFilePath(files, prefix, name);
  if (!path || !files.Exists(*path)) return lottery;
  lottery.present = true;
  const DrawFile file = DrawFile::Open(files, prefix, name);
  lottery.headerRecord = file.Read(1);
  lottery.header = file.ReadHeader();
  lottery.draws = file.ReadDraws(lottery.header);
  return lottery;
}

std::string LotteryFileName(std::string_view code, int drawSize, int highest) {
  // The qualifier is needed: inside this namespace the bare name finds only this function, not the
  // common one that takes text.
  return numora::LotteryFileName(code, std::to_string(drawSize), std::to_string(highest));
}

std::optional<std::string> LotteryCode(std::string_view typed) {
  const auto code = TrimBlanks(typed);
  if (code.empty() || code.size() > 2) return std::nullopt;
  std::string upper;
  for (const char c : code) {
    if (!std::isalpha(static_cast<unsigned char>(c))) return std::nullopt;
    upper += UpperAscii(c);
  }
  return upper;
}

std::string DefaultDisplayName(std::string_view code, int drawSize, int highest) {
  return std::string(code) + " " + std::to_string(drawSize) + "/" + std::to_string(highest);
}

// The excess is taken from the front, where the oldest draws are: of 1010 draws 12 are left out,
// and KeptDraws returns the other 998.
std::size_t ImportPlan::LeftOut() const {
  const auto most = static_cast<std::size_t>(kMostDraws);
  return draws.size() > most ? draws.size() - most : 0;
}

std::string ImportPlan::FirstDate() const {
  return draws.size() > LeftOut() ? StoredDate(draws[LeftOut()]) : std::string();
}

std::string ImportPlan::LastDate() const { return draws.empty() ? std::string() : StoredDate(draws.back()); }

ImportPlan PlanNewLottery(const results_csv::ResultsRead& read, int drawSize, int highest,
                          std::string_view displayName) {
  ImportPlan plan;
  plan.header = results_csv::HeaderRecordOf(1, drawSize, highest, displayName);
  if (read.draws.empty()) {
    plan.refusal = "The file holds no draws to import.";
    return plan;
  }
  if (read.drawSize != drawSize) {
    plan.refusal = "Its draws have " + std::to_string(read.drawSize) + " numbers, not " +
                   std::to_string(drawSize) + ".";
    return plan;
  }
  for (const auto& draw : read.draws) plan.draws.push_back(results_csv::DrawRecordOf(draw));
  plan.added = plan.draws.size();
  return plan;
}

ImportPlan PlanAddition(const results_csv::ResultsRead& read, const LotteryFile& lottery) {
  ImportPlan plan;
  const DrawHeader& header = lottery.header;
  if (read.draws.empty()) {
    plan.refusal = "The file holds no draws to import.";
    return plan;
  }
  if (read.drawSize != header.drawSize) {
    plan.refusal = "Its draws have " + std::to_string(read.drawSize) + " numbers; this lottery draws " +
                   std::to_string(header.drawSize) + ".";
    return plan;
  }
  // One number too high refuses the whole file here, whereas CreateLottery runs RefuseAbove first.
  if (read.highestSeen > header.highestNumber) {
    plan.refusal = "Its numbers go up to " + std::to_string(read.highestSeen) +
                   "; this lottery's highest number is " + std::to_string(header.highestNumber) + ".";
    return plan;
  }
  // Stays empty for a lottery without draws, and then each result counts as new.
  std::optional<DrawDate> latest;
  if (!lottery.draws.empty()) {
    latest = ParseDrawDate(lottery.draws.back().Field(kDateField));
    if (!latest) {
      plan.refusal = "The latest draw's date \"" + StoredDate(lottery.draws.back()) + "\" is not a date.";
      return plan;
    }
  }
  // The draws of the latest day the lottery holds, to skip those of them the results repeat.
  std::vector<std::vector<long>> latestDay;
  // Relies on the lottery running from oldest to newest: walking back from the end, it stops at
  // the first record of another date.
  for (auto it = lottery.draws.rbegin(); latest && it != lottery.draws.rend(); ++it) {
    if (ParseDrawDate(it->Field(kDateField)) != latest) break;
    latestDay.push_back(SortedNumbers(*it, header.drawSize));
  }
  // Only the count changes; the rest of the header stays as the lottery has it.
  plan.header = lottery.headerRecord;
  plan.draws = lottery.draws;
  // With a latest draw of 10/31, a result of 10/30 is skipped, and so is one of 10/31 whose
  // numbers are already there; a different draw of 10/31 is added at the end.
  for (const auto& draw : read.draws) {
    const bool older = latest && draw.date < *latest;
    const bool present = latest && draw.date == *latest &&
                         std::find(latestDay.begin(), latestDay.end(), SortedNumbers(draw)) != latestDay.end();
    if (older || present) {
      ++plan.skipped;
      continue;
    }
    plan.draws.push_back(results_csv::DrawRecordOf(draw));
    ++plan.added;
  }
  return plan;
}

std::vector<DrawRecord> ImportPlan::KeptDraws() const {
  return std::vector<DrawRecord>(draws.begin() + static_cast<long>(LeftOut()), draws.end());
}

// NAME.ZEV becomes NAME.BAK; without a dot the whole name is kept, as substr takes npos to mean up
// to the end.
std::string BackupName(std::string_view name) {
  const auto dot = name.rfind('.');
  return std::string(name.substr(0, dot)) + ".BAK";
}

int WriteLotteryFile(const DosFiles& files, std::string_view prefix, std::string_view name,
                     const ImportPlan& plan, bool* backup) {
  if (backup) *backup = false;
  const auto path = DrawFilePath(files, prefix, name);
  const auto backupPath = DrawFilePath(files, prefix, BackupName(name));
  if (!path || !backupPath) return dos_error::kAccessDenied;
  if (files.Exists(*path)) {
    const auto old = files.ReadWhole(*path);
    if (!old) return dos_error::kAccessDenied;
    // The old contents go to the .BAK before the lottery file is touched, and a failure here
    // returns with that file unchanged.
    if (const int error = files.ReplaceWhole(*backupPath, *old); error != dos_error::kNone) return error;
    if (backup) *backup = true;
  }
  return WriteDrawHistory(files, *path, plan.header, plan.KeptDraws());
}

std::string CsvNameFor(std::string_view source) {
  return UpperCase(source.substr(0, source.rfind('.'))) + ".CSV";
}

CsvExport HistoryCsv(const LotteryFile& lottery) {
  CsvExport out;
  const int size = NumberFieldCount(lottery.header.drawSize);
  out.text = "Draw Date";
  for (int i = 1; i <= size; ++i) out.text += ",N" + std::to_string(i);
  out.text += kLineEnd;
  for (const auto& record : lottery.draws) {
    const auto date = ParseDrawDate(record.Field(kDateField));
    if (date) {
      out.text += IsoDateText(*date);
    } else {
      // A date that does not parse is written as stored, and the count lets WriteCsv tell the
      // user.
      out.text += results_csv::CsvField(StoredDate(record));
      ++out.datesAsStored;
    }
    for (const long number : DrawNumbers(record, lottery.header.drawSize)) out.text += "," + std::to_string(number);
    out.text += kLineEnd;
    ++out.rows;
  }
  return out;
}

std::optional<CsvExport> WheelListCsv(std::string_view wheelList) {
  CsvExport out;
  const std::vector<std::string> lines = WheelListLines(wheelList);
  for (std::size_t i = kWheelListHeadLines; i < lines.size(); ++i) {
    std::string row;
    std::istringstream numbers(lines[i]);
    std::string number;
    while (numbers >> number) {
      // One entry that is not one or two digits rejects the whole list, not just its line. The
      // limit also keeps stoi in range, and stoi drops leading zeros: "07 12" becomes "7,12".
      if (!std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; }) ||
          number.size() > 2) {
        return std::nullopt;
      }
      row += (row.empty() ? "" : ",") + std::to_string(std::stoi(number));
    }
    if (row.empty()) continue;
    out.text += row;
    out.text += kLineEnd;
    ++out.rows;
  }
  return out;
}

}  // namespace numora::xlat
