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
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>

#include "tools/history_csv.h"

namespace {

namespace csv = numora::history_csv;

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return bytes.str();
}

// Written beside the target and renamed into place, so a failed run leaves the old file whole.
bool WriteFileWhole(const std::filesystem::path& path, const std::string& bytes) {
  std::filesystem::path temporary = path;
  temporary += ".partial";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
      std::error_code ignored;
      std::filesystem::remove(temporary, ignored);
      return false;
    }
  }
  std::error_code error;
  std::filesystem::rename(temporary, path, error);
  if (error) std::filesystem::remove(temporary, error);
  return !error;
}

void ReportErrors(const std::string& input, const std::vector<std::string>& errors) {
  for (const auto& error : errors) std::cerr << input << ": " << error << '\n';
  std::cerr << input << ": nothing written\n";
}

int Convert(const std::string& input, const std::string& output, const std::string& displayName) {
  if (displayName.empty() || displayName.size() > csv::DisplayNameWidth()) {
    std::cerr << "convert_history: the display name must have 1 to " << csv::DisplayNameWidth()
              << " characters\n";
    return 2;
  }
  const auto text = ReadFile(input);
  if (!text) {
    std::cerr << input << ": cannot be read\n";
    return 1;
  }
  auto parsed = csv::ParseHistory(*text);
  const auto latest = csv::LatestInDateOrder(std::move(parsed.draws), csv::kMostDraws, parsed.errors);
  if (!parsed.errors.empty()) {
    ReportErrors(input, parsed.errors);
    return 1;
  }
  if (latest.empty()) {
    std::cerr << input << ": holds no draws; nothing written\n";
    return 1;
  }
  const auto game = csv::GameOf(parsed.layout);
  if (!WriteFileWhole(output, csv::DrawHistoryFile(latest, game, displayName))) {
    std::cerr << output << ": cannot be written\n";
    return 1;
  }
  std::cout << output << ": " << latest.size() << " draws of " << game.drawSize << " from 1 to "
            << game.highest << ", " << csv::DateField(latest.front()) << " to "
            << csv::DateField(latest.back()) << '\n';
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
