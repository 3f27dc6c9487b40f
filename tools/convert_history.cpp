// Makes a sample lottery: reads a public draw-history export (CSV) and writes its latest 998
// draws, oldest first, as a draw history file.
//
//   convert_history INPUT.csv OUTPUT.ZEV "DISPLAY NAME"
//
// The shipped samples were made from the three exports the suite was tested with:
//   convert_history canada_lotto649_history.csv shipped/CA6-49.ZEV "CAN 6/49"
//   convert_history ny_lotto659_history.csv     shipped/NY6-59.ZEV "NY 6/59"
//   convert_history ny_take5_539_history.csv    shipped/NY5-39.ZEV "NY 5/39"
// A file with any refused row is not written at all, so a sample never silently lacks draws.
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "common/results_csv.h"
#include "platform/dos_files.h"

namespace {

namespace csv = numora::results_csv;

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  return numora::DosFiles(std::filesystem::absolute(path).parent_path()).ReadWhole(path.filename().string());
}

void ReportRefused(const std::string& input, const csv::ResultsRead& read) {
  if (!read.readable) std::cerr << input << ": " << read.problem << '\n';
  for (const auto& row : read.refused) std::cerr << input << ": line " << row.line << ": " << row.why << '\n';
  std::cerr << input << ": nothing written\n";
}

int Convert(const std::string& input, const std::string& output, const std::string& displayName) {
  const auto nameWidth = static_cast<std::size_t>(numora::FieldSpan(numora::kNameField).width);
  if (displayName.empty() || displayName.size() > nameWidth) {
    std::cerr << "convert_history: the display name must have 1 to " << nameWidth << " characters\n";
    return 2;
  }
  const auto text = ReadFile(input);
  if (!text) {
    std::cerr << input << ": cannot be read\n";
    return 1;
  }
  const auto read = csv::ReadResults(*text);
  if (!read.readable || !read.refused.empty()) {
    ReportRefused(input, read);
    return 1;
  }
  if (read.draws.empty()) {
    std::cerr << input << ": holds no draws; nothing written\n";
    return 1;
  }
  const std::size_t keep = std::min(read.draws.size(), csv::kMostDrawsKept);
  std::vector<numora::DrawRecord> records;
  for (std::size_t i = read.draws.size() - keep; i < read.draws.size(); ++i) {
    records.push_back(csv::DrawRecordOf(read.draws[i]));
  }
  const auto header = csv::HeaderRecordOf(keep + 1, read.drawSize, read.highestSeen, displayName);
  const std::filesystem::path out = std::filesystem::absolute(output);
  if (numora::WriteDrawHistory(numora::DosFiles(out.parent_path()), out.filename().string(), header, records) !=
      numora::dos_error::kNone) {
    std::cerr << output << ": cannot be written\n";
    return 1;
  }
  std::cout << output << ": " << keep << " draws of " << read.drawSize << " from 1 to " << read.highestSeen
            << ", " << numora::StoredDateText(read.draws[read.draws.size() - keep].date) << " to "
            << numora::StoredDateText(read.draws.back().date) << '\n';
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: convert_history INPUT.csv OUTPUT.ZEV \"DISPLAY NAME\"\n";
    return 2;
  }
  return Convert(argv[1], argv[2], argv[3]);
}
