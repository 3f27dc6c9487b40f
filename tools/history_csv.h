#pragma once
// Public draw-history exports (CSV) read into draws, and the latest draws written as a draw
// history file: the sample lotteries shipped with the suite are made this way.
#include <algorithm>
#include <charconv>
#include <cstddef>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "common/drawfile.h"

namespace numora::history_csv {

// The export layouts we know, told apart by their header line.
enum class Layout { kUnknown, kCanadaLotto649, kNewYorkLotto, kNewYorkTake5 };

struct Game {
  int drawSize = 0;
  int highest = 0;
};

inline Game GameOf(Layout layout) {
  switch (layout) {
    case Layout::kCanadaLotto649: return {6, 49};
    case Layout::kNewYorkLotto: return {6, 59};
    case Layout::kNewYorkTake5: return {5, 39};
    case Layout::kUnknown: break;
  }
  return {};
}

struct CsvDraw {
  int year = 0, month = 0, day = 0;
  int sitting = 0;  // orders two draws of one day: 0 midday, 1 evening
  std::vector<int> numbers;
  int line = 0;  // file line, for messages
};

struct ParsedHistory {
  Layout layout = Layout::kUnknown;
  std::vector<CsvDraw> draws;
  std::vector<std::string> errors;  // "line N: why", one per refused row
};

namespace detail {

inline std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\r')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

// The fields of one line; no field of these exports holds a comma, so quotes are just dropped.
inline std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  for (;;) {
    const auto comma = line.find(',');
    auto field = Trimmed(line.substr(0, comma));
    if (field.size() >= 2 && field.front() == '"' && field.back() == '"') {
      field = field.substr(1, field.size() - 2);
    }
    fields.push_back(field);
    if (comma == std::string_view::npos) return fields;
    line.remove_prefix(comma + 1);
  }
}

// Digits only, nothing else; false for an empty or signed text.
inline bool WholeNumber(std::string_view text, int& value) {
  if (text.empty() || text.size() > 9) return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() && text.front() != '-';
}

inline bool ValidDate(int year, int month, int day) {
  return year >= 1900 && year <= 2099 && month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

// "YYYY-MM-DD".
inline bool IsoDate(std::string_view text, CsvDraw& draw) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
  return WholeNumber(text.substr(0, 4), draw.year) && WholeNumber(text.substr(5, 2), draw.month) &&
         WholeNumber(text.substr(8, 2), draw.day) && ValidDate(draw.year, draw.month, draw.day);
}

// "M/D/YYYY", with or without zero padding.
inline bool UsDate(std::string_view text, CsvDraw& draw) {
  const auto first = text.find('/');
  if (first == std::string_view::npos) return false;
  const auto second = text.find('/', first + 1);
  if (second == std::string_view::npos) return false;
  return WholeNumber(text.substr(0, first), draw.month) &&
         WholeNumber(text.substr(first + 1, second - first - 1), draw.day) &&
         text.size() - second - 1 == 4 && WholeNumber(text.substr(second + 1), draw.year) &&
         ValidDate(draw.year, draw.month, draw.day);
}

// "14 19 20 23 55 57": the winning numbers of a draw in one field.
inline bool SpacedNumbers(std::string_view text, std::vector<int>& numbers) {
  while (!(text = Trimmed(text)).empty()) {
    const auto blank = text.find(' ');
    int number = 0;
    if (!WholeNumber(text.substr(0, blank), number)) return false;
    numbers.push_back(number);
    if (blank == std::string_view::npos) break;
    text.remove_prefix(blank);
  }
  return true;
}

// Empty when the draw is sound for the game, else why not.
inline std::string DrawFault(const CsvDraw& draw, Game game) {
  if (static_cast<int>(draw.numbers.size()) != game.drawSize) {
    return "expected " + std::to_string(game.drawSize) + " numbers, found " +
           std::to_string(draw.numbers.size());
  }
  for (std::size_t i = 0; i < draw.numbers.size(); ++i) {
    const int number = draw.numbers[i];
    if (number < 1 || number > game.highest) {
      return "number " + std::to_string(number) + " is outside 1 to " + std::to_string(game.highest);
    }
    if (std::find(draw.numbers.begin(), draw.numbers.begin() + static_cast<long>(i), number) !=
        draw.numbers.begin() + static_cast<long>(i)) {
      return "number " + std::to_string(number) + " is drawn twice";
    }
  }
  return {};
}

inline const std::vector<std::string_view>& ColumnsOf(Layout layout) {
  static const std::vector<std::string_view> canada = {
      "PRODUCT",        "DRAW NUMBER",    "SEQUENCE NUMBER", "DRAW DATE",
      "NUMBER DRAWN 1", "NUMBER DRAWN 2", "NUMBER DRAWN 3",  "NUMBER DRAWN 4",
      "NUMBER DRAWN 5", "NUMBER DRAWN 6", "BONUS NUMBER"};
  static const std::vector<std::string_view> lotto = {"Draw Date", "Winning Numbers", "Bonus #",
                                                      "Extra #"};
  static const std::vector<std::string_view> take5 = {
      "Draw Date", "Evening Winning Numbers", "Evening Bonus #", "Midday Winning Numbers",
      "Midday Bonus #"};
  static const std::vector<std::string_view> none;
  switch (layout) {
    case Layout::kCanadaLotto649: return canada;
    case Layout::kNewYorkLotto: return lotto;
    case Layout::kNewYorkTake5: return take5;
    case Layout::kUnknown: break;
  }
  return none;
}

// The draws of one data row (Take 5 rows hold a midday and an evening draw from mid-2021 on);
// empty with `fault` set when the row is refused.
inline std::vector<CsvDraw> RowDraws(Layout layout, const std::vector<std::string_view>& fields,
                                     std::string& fault) {
  const std::size_t columns = ColumnsOf(layout).size();
  if (fields.size() != columns) {
    fault = "expected " + std::to_string(columns) + " fields, found " + std::to_string(fields.size());
    return {};
  }
  CsvDraw date;
  const bool dated = layout == Layout::kCanadaLotto649 ? IsoDate(fields[3], date) : UsDate(fields[0], date);
  if (!dated) {
    fault = "the date is not a valid date";
    return {};
  }
  std::vector<CsvDraw> draws;
  const auto spaced = [&](std::string_view text, int sitting) {
    CsvDraw draw = date;
    draw.sitting = sitting;
    if (!SpacedNumbers(text, draw.numbers)) draw.numbers.clear();
    draws.push_back(std::move(draw));
  };
  switch (layout) {
    case Layout::kCanadaLotto649: {
      CsvDraw draw = date;
      for (std::size_t column = 4; column < 10; ++column) {
        int number = 0;
        if (WholeNumber(fields[column], number)) draw.numbers.push_back(number);
      }
      draws.push_back(std::move(draw));
      break;
    }
    case Layout::kNewYorkLotto: spaced(fields[1], 0); break;
    case Layout::kNewYorkTake5:
      if (!fields[3].empty()) spaced(fields[3], 0);
      spaced(fields[1], 1);
      break;
    case Layout::kUnknown: break;
  }
  for (const auto& draw : draws) {
    fault = DrawFault(draw, GameOf(layout));
    if (!fault.empty()) return {};
  }
  return draws;
}

}  // namespace detail

inline Layout DetectLayout(std::string_view headerLine) {
  const auto fields = detail::Fields(headerLine);
  for (const Layout layout : {Layout::kCanadaLotto649, Layout::kNewYorkLotto, Layout::kNewYorkTake5}) {
    if (fields == detail::ColumnsOf(layout)) return layout;
  }
  return Layout::kUnknown;
}

// Every draw of an export, in file order. Rows that are not sound draws of the game are
// refused one by one in `errors`; blank lines are skipped.
inline ParsedHistory ParseHistory(std::string_view text) {
  ParsedHistory parsed;
  int line = 0;
  while (!text.empty()) {
    const auto end = text.find('\n');
    const auto row = detail::Trimmed(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    ++line;
    if (line == 1) {
      parsed.layout = DetectLayout(row);
      if (parsed.layout == Layout::kUnknown) {
        parsed.errors.push_back("line 1: not a header of a known draw-history export");
        return parsed;
      }
      continue;
    }
    if (row.empty()) continue;
    std::string fault;
    auto draws = detail::RowDraws(parsed.layout, detail::Fields(row), fault);
    if (!fault.empty()) parsed.errors.push_back("line " + std::to_string(line) + ": " + fault);
    for (auto& draw : draws) {
      draw.line = line;
      parsed.draws.push_back(std::move(draw));
    }
  }
  if (line == 0) parsed.errors.push_back("the file is empty");
  return parsed;
}

// The draws in date order (midday before evening), the last `keep` of them. Two draws of the
// same date and sitting are refused in `errors`: the export would then hold a draw twice.
inline std::vector<CsvDraw> LatestInDateOrder(std::vector<CsvDraw> draws, std::size_t keep,
                                              std::vector<std::string>& errors) {
  const auto key = [](const CsvDraw& d) { return std::tie(d.year, d.month, d.day, d.sitting); };
  std::stable_sort(draws.begin(), draws.end(),
                   [&](const CsvDraw& a, const CsvDraw& b) { return key(a) < key(b); });
  for (std::size_t i = 1; i < draws.size(); ++i) {
    if (key(draws[i - 1]) == key(draws[i])) {
      errors.push_back("line " + std::to_string(draws[i].line) + ": a second draw on the date of line " +
                       std::to_string(draws[i - 1].line));
    }
  }
  if (draws.size() > keep) draws.erase(draws.begin(), draws.end() - static_cast<long>(keep));
  return draws;
}

// --- Draw history records -------------------------------------------------------------------

// The header's count field holds " 999" at most: the header and 998 draws.
inline constexpr std::size_t kMostDraws = static_cast<std::size_t>(kMaxRecordCount) - 1;

inline std::size_t DisplayNameWidth() { return static_cast<std::size_t>(FieldSpan(kNameField).width); }

// The date as a user types it in the editor: "MM/DD/YY".
inline std::string DateField(const CsvDraw& draw) {
  const auto two = [](int value) {
    return std::string{static_cast<char>('0' + value / 10 % 10), static_cast<char>('0' + value % 10)};
  };
  return two(draw.month) + "/" + two(draw.day) + "/" + two(draw.year % 100);
}

inline DrawRecord HeaderRecordOf(std::size_t recordCount, Game game, std::string_view displayName) {
  DrawRecord record;
  record.SetNumber(kCountField, static_cast<long>(recordCount));
  record.SetNumber(kDrawSizeField, game.drawSize);
  record.SetNumber(kHighestField, game.highest);
  record.SetField(kNameField, displayName);
  return record;
}

inline DrawRecord DrawRecordOf(const CsvDraw& draw) {
  DrawRecord record;
  for (std::size_t i = 0; i < draw.numbers.size() && i < kMostNumberFields; ++i) {
    record.SetNumber(static_cast<int>(i) + 1, draw.numbers[i]);
  }
  record.SetField(kDateField, DateField(draw));
  return record;
}

// The whole draw history file: the header, then the draws oldest first (the latest 998 at most).
inline std::string DrawHistoryFile(const std::vector<CsvDraw>& draws, Game game,
                                   std::string_view displayName) {
  const std::size_t count = std::min(draws.size(), kMostDraws);
  std::string file = HeaderRecordOf(count + 1, game, displayName).Bytes();
  for (std::size_t i = draws.size() - count; i < draws.size(); ++i) file += DrawRecordOf(draws[i]).Bytes();
  return file;
}

}  // namespace numora::history_csv
