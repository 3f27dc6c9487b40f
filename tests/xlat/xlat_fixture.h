#pragma once
// Fixtures for the translation program's tests: the published histories read by the test's own
// simple reading of their known layouts, lottery files of given draws, and a program run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "common/drawfile.h"
#include "common/settings.h"
#include "tests/harness/fixtures.h"
#include "tests/harness/harness.h"

namespace numora::testing {

inline std::string HistoryPath(const std::string& file) { return std::string(NUMORA_HISTORY_DIR) + "/" + file; }
inline bool HistoriesPresent() { return !std::string(NUMORA_HISTORY_DIR).empty(); }

inline std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// One draw as the test reads it from a published history.
struct KnownDraw {
  int year = 0, month = 0, day = 0;
  int sitting = 0;
  std::vector<long> numbers;
  // "MM/DD/YY", as the lottery file keeps the date.
  std::string DateField() const {
    char text[16];
    std::snprintf(text, sizeof text, "%02d/%02d/%02d", month, day, year % 100);
    return text;
  }
};

enum class KnownLayout { kCanada, kNewYorkLotto, kTakeFive };

// The three exports, read field by field as their layouts are documented: no field holds a
// comma, the dates are ISO (Canada) or month/day/year, and Take 5 rows hold the evening draw and,
// from mid-2021, a midday draw before it. Sorted by date, midday first.
inline std::vector<KnownDraw> KnownDraws(const std::string& text, KnownLayout layout) {
  std::vector<KnownDraw> draws;
  std::istringstream lines(text);
  std::string line;
  std::getline(lines, line);  // the header
  while (std::getline(lines, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    std::vector<std::string> fields;
    std::istringstream row(line);
    for (std::string field; std::getline(row, field, ',');) {
      field.erase(std::remove(field.begin(), field.end(), '"'), field.end());
      fields.push_back(field);
    }
    if (line.back() == ',') fields.emplace_back();
    KnownDraw date;
    const auto spaced = [](const std::string& numbers) {
      std::vector<long> out;
      std::istringstream in(numbers);
      for (long n; in >> n;) out.push_back(n);
      return out;
    };
    if (layout == KnownLayout::kCanada) {
      std::sscanf(fields[3].c_str(), "%d-%d-%d", &date.year, &date.month, &date.day);
      for (int i = 4; i <= 9; ++i) date.numbers.push_back(std::stol(fields[i]));
      draws.push_back(date);
      continue;
    }
    std::sscanf(fields[0].c_str(), "%d/%d/%d", &date.month, &date.day, &date.year);
    if (layout == KnownLayout::kTakeFive && !fields[3].empty()) {
      KnownDraw midday = date;
      midday.numbers = spaced(fields[3]);
      draws.push_back(midday);
    }
    date.sitting = 1;
    date.numbers = spaced(fields[1]);
    draws.push_back(date);
  }
  std::stable_sort(draws.begin(), draws.end(), [](const KnownDraw& a, const KnownDraw& b) {
    return std::tie(a.year, a.month, a.day, a.sitting) < std::tie(b.year, b.month, b.day, b.sitting);
  });
  return draws;
}

inline std::vector<FixtureDraw> AsFixture(std::vector<KnownDraw>::const_iterator first,
                                          std::vector<KnownDraw>::const_iterator last) {
  std::vector<FixtureDraw> draws;
  for (auto it = first; it != last; ++it) draws.push_back({it->numbers, it->DateField()});
  return draws;
}

// The draws of a lottery file's bytes: numbers and the date field trimmed.
inline std::vector<FixtureDraw> DrawsOfFile(const std::string& bytes) {
  const auto length = static_cast<std::size_t>(kDrawRecordLength);
  const DrawHeader header = HeaderOf(DrawRecord::FromBytes(bytes.substr(0, length)));
  std::vector<FixtureDraw> draws;
  for (long record = 2; record <= header.recordCount; ++record) {
    const auto draw = DrawRecord::FromBytes(bytes.substr(static_cast<std::size_t>(record - 1) * length, length));
    std::string date(draw.Field(kDateField));
    date.erase(date.find_last_not_of(' ') + 1);
    draws.push_back({DrawNumbers(draw, header.drawSize), date});
  }
  return draws;
}

inline bool operator==(const FixtureDraw& a, const FixtureDraw& b) { return a.numbers == b.numbers && a.date == b.date; }

}  // namespace numora::testing
