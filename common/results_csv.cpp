/*
 * Reads a results file into checked draws, tells why rows were refused, and turns draws into
 * records. ReadResults drives the reading: it guesses the separator, splits the text into rows,
 * takes the first row as header when no field in it is a date, and settles the date order over the
 * whole file before reading a row. Each row gives its draws or a fault; the draws are then held to
 * one common size, sorted by date and rid of repeats. RefuseAbove works on such a result
 * afterwards. Draws and refusals carry their file line, which ties them to their place.
 */
#include "common/results_csv.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <tuple>
#include <utility>

#include "platform/text_case.h"

namespace numora::results_csv {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr char kEndOfText = '\x1A';  // Ctrl-Z, which DOS editors leave at the end
constexpr std::size_t kMostNumbersInDraw = static_cast<std::size_t>(kMostNumberFields);

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsAlnum(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

// --- Column names ---------------------------------------------------------------------------

// "NUMBER DRAWN 1" -> NUMBER, DRAWN, 1; "N1" -> N, 1; "Ball#2" -> BALL, 2.
std::vector<std::string> Words(std::string_view name) {
  std::vector<std::string> words;
  std::string word;
  const auto flush = [&] {
    if (!word.empty()) words.push_back(std::move(word));
    word.clear();
  };
  for (const char c : name) {
    if (!IsAlnum(c)) {
      flush();
      continue;
    }
    if (!word.empty() && IsDigit(word.back()) != IsDigit(c)) flush();
    word += UpperAscii(c);
  }
  flush();
  return words;
}

bool HasWord(const std::vector<std::string>& words, std::initializer_list<std::string_view> set) {
  return std::any_of(words.begin(), words.end(), [&](const std::string& word) {
    return std::find(set.begin(), set.end(), word) != set.end();
  });
}

bool HasWordStarting(const std::vector<std::string>& words, std::initializer_list<std::string_view> starts) {
  return std::any_of(words.begin(), words.end(), [&](const std::string& word) {
    return std::any_of(starts.begin(), starts.end(),
                       [&](std::string_view start) { return word.rfind(start, 0) == 0; });
  });
}

// Bonus, extra, supplementary, multiplier, power and mega balls are not winning numbers.
bool ExtraBallColumn(const std::vector<std::string>& words) {
  return HasWordStarting(words, {"BONUS", "EXTRA", "SUPP", "MULTIPL", "POWER", "MEGA", "STAR", "LUCKY"});
}

bool DateColumn(const std::vector<std::string>& words) { return HasWordStarting(words, {"DATE"}); }

// The values give the order within a day, as SortByDate compares them directly.
enum Sitting { kMidday = 0, kSingle = 1, kEvening = 2 };

// A column that names no time of day counts as the single sitting; midday words win when both
// kinds appear.
Sitting SittingOf(const std::vector<std::string>& words) {
  if (HasWord(words, {"MIDDAY", "MID", "NOON", "DAY", "AFTERNOON", "DAYTIME"})) return kMidday;
  if (HasWord(words, {"EVENING", "EVE", "NIGHT", "NIGHTLY"})) return kEvening;
  return kSingle;
}

// "Number 1", "Ball 1", "N1", "NUMBER DRAWN 1", a bare "1": the column of number k.
int NumberColumnIndex(const std::vector<std::string>& words) {
  // Zero means no number column. The index must be the last word and have one or two digits, so
  // "Ball 2" gives 2 and "Ball 2024" gives 0. Testing the first character is enough, because Words
  // never mixes digits and letters in one word.
  if (words.empty() || !IsDigit(words.back()[0]) || words.back().size() > 2) return 0;
  const int index = std::stoi(words.back());
  if (index < 1 || index > static_cast<int>(kMostNumbersInDraw)) return 0;
  if (words.size() == 1) return index;
  // Other words may stand beside the known ones: "Midday Ball 3" gives 3, while "Draw 3" gives 0
  // as DRAW is not in the list.
  const std::vector<std::string> rest(words.begin(), words.end() - 1);
  return HasWord(rest, {"NUMBER", "NUM", "NO", "NR", "N", "BALL", "B", "DRAWN", "WINNING", "WN", "PICK"})
             ? index
             : 0;
}

// "Winning Numbers", "Numbers", "Results", "Balls": every number in one field.
bool AllNumbersColumn(const std::vector<std::string>& words) {
  return HasWord(words, {"NUMBERS", "WINNING", "RESULT", "RESULTS", "BALLS", "DRAWN"});
}

// The columns of one sitting's numbers.
struct NumberGroup {
  Sitting sitting = kSingle;
  std::vector<std::size_t> columns;  // number 1, 2, ... in order; one column when `oneColumn`
  bool oneColumn = false;
};

struct Columns {
  std::size_t date = 0;
  std::vector<NumberGroup> groups;  // midday, single, evening
  std::vector<std::string> leftOut;
  std::string problem;
};

Columns ColumnsOfHeader(const std::vector<std::string>& names) {
  Columns columns;
  bool dateFound = false;
  // Ordered maps, so a sitting's columns come out by number even when the header has Ball 2 before
  // Ball 1.
  std::map<Sitting, std::map<int, std::size_t>> perNumber;
  std::map<Sitting, std::size_t> oneColumn;
  std::vector<bool> used(names.size(), false);
  for (std::size_t i = 0; i < names.size(); ++i) {
    const auto words = Words(names[i]);
    // Comes before the number test, since "Bonus Ball 1" would pass as number 1; the column stays
    // unused and ends in leftOut.
    if (ExtraBallColumn(words)) continue;
    if (!dateFound && DateColumn(words)) {
      columns.date = i, dateFound = true, used[i] = true;
      continue;
    }
    const Sitting sitting = SittingOf(words);
    if (const int index = NumberColumnIndex(words); index > 0) {
      // A second column with the same sitting and index is not taken: emplace keeps the first and
      // reports false, so this one lands in leftOut.
      used[i] = perNumber[sitting].emplace(index, i).second;
    } else if (AllNumbersColumn(words) && !oneColumn.contains(sitting)) {
      oneColumn.emplace(sitting, i);
      used[i] = true;
    }
  }
  for (const Sitting sitting : {kMidday, kSingle, kEvening}) {
    NumberGroup group{sitting, {}, false};
    if (const auto found = perNumber.find(sitting); found != perNumber.end()) {
      for (const auto& [index, column] : found->second) group.columns.push_back(column);
      // Separate number columns win over a combined one, which is then given back as left out, so
      // the same numbers are not read twice.
      if (const auto one = oneColumn.find(sitting); one != oneColumn.end()) used[one->second] = false;
    } else if (const auto one = oneColumn.find(sitting); one != oneColumn.end()) {
      group.columns.push_back(one->second);
      group.oneColumn = true;
    } else {
      continue;
    }
    columns.groups.push_back(std::move(group));
  }
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (!used[i] && !names[i].empty()) columns.leftOut.push_back(names[i]);
  }
  if (!dateFound) columns.problem = "the header names no date column";
  else if (columns.groups.empty()) columns.problem = "the header names no column of winning numbers";
  return columns;
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// Needs at least one group, which an empty `problem` from ColumnsOfHeader guarantees. The column
// count is that of the first group, even with two sittings.
std::string LayoutOf(const Columns& columns, const std::vector<std::string>& names) {
  std::string layout = "header row, date in " + Quoted(names[columns.date]);
  const NumberGroup& first = columns.groups.front();
  if (first.oneColumn) {
    layout += ", numbers in one column";
  } else {
    layout += ", numbers in " + std::to_string(first.columns.size()) + " columns";
  }
  return layout;
}

// --- Numbers --------------------------------------------------------------------------------

// Empty when `text` is a whole number of up to three digits, else why not.
std::string NumberOf(std::string_view text, int& value) {
  // The length limit keeps the value at 999 or less; on a fault `value` is left untouched.
  if (text.empty() || text.size() > 3 ||
      !std::all_of(text.begin(), text.end(), [](char c) { return IsDigit(c); })) {
    return Quoted(text) + " is not a number";
  }
  value = 0;
  for (const char c : text) value = value * 10 + (c - '0');
  return {};
}

// "14 19 20 23 55 57", "14-19-20-23-55-57".
std::string SplitNumbers(std::string_view text, std::vector<int>& numbers) {
  constexpr std::string_view kBetween = " -,;|/\t";
  std::size_t i = 0;
  while (i < text.size()) {
    if (kBetween.find(text[i]) != std::string_view::npos) {
      ++i;
      continue;
    }
    const auto end = std::min(text.find_first_of(kBetween, i), text.size());
    int value = 0;
    // Numbers before the faulty one stay in `numbers`; RowDraws gives up the whole row then.
    if (auto fault = NumberOf(text.substr(i, end - i), value); !fault.empty()) return fault;
    numbers.push_back(value);
    i = end;
  }
  return {};
}

std::string DrawFault(const std::vector<int>& numbers) {
  if (numbers.size() > kMostNumbersInDraw) {
    return std::to_string(numbers.size()) + " numbers, more than a draw holds";
  }
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    if (numbers[i] < 1 || numbers[i] > kHighestNumberKept) {
      return "number " + std::to_string(numbers[i]) + " is outside 1 to " +
             std::to_string(kHighestNumberKept);
    }
    // Searches only the numbers before i, so the second of a pair is the one reported: in 7, 12, 7
    // the check at i = 2 finds the 7 at 0.
    if (std::find(numbers.begin(), numbers.begin() + static_cast<long>(i), numbers[i]) !=
        numbers.begin() + static_cast<long>(i)) {
      return "number " + std::to_string(numbers[i]) + " is drawn twice";
    }
  }
  return {};
}

// A row shorter than the header reads as empty in the columns it lacks. The view points into the
// row, which must outlive it.
std::string_view FieldAt(const CsvRow& row, std::size_t column) {
  return column < row.fields.size() ? std::string_view(row.fields[column]) : std::string_view{};
}

// One row's draws, one a sitting with numbers; `fault` says why the row is refused.
std::vector<ResultDraw> RowDraws(const CsvRow& row, const Columns* columns, DateOrder order,
                                 std::string& fault) {
  const std::string_view dateText = FieldAt(row, columns ? columns->date : 0);
  const auto date = ParsePublishedDate(dateText, order);
  if (!date) {
    fault = dateText.empty() ? "no date" : Quoted(dateText) + " is not a date";
    return {};
  }
  std::vector<ResultDraw> draws;
  // A sitting without numbers gives no draw, so each draw made here holds at least one number; the
  // max_element calls later rely on that.
  const auto add = [&](Sitting sitting, std::vector<int> numbers) {
    if (numbers.empty()) return;
    if (fault.empty()) fault = DrawFault(numbers);
    draws.push_back({*date, sitting, std::move(numbers), row.line});
  };
  if (columns) {
    for (const NumberGroup& group : columns->groups) {
      std::vector<int> numbers;
      for (const std::size_t column : group.columns) {
        const std::string_view text = FieldAt(row, column);
        if (group.oneColumn) {
          if (auto why = SplitNumbers(text, numbers); !why.empty()) fault = why;
        } else if (!text.empty()) {
          int value = 0;
          if (auto why = NumberOf(text, value); !why.empty()) fault = why;
          numbers.push_back(value);
        }
      }
      if (!fault.empty()) return {};
      add(group.sitting, std::move(numbers));
    }
  } else {
    std::vector<int> numbers;
    // Without a header each field after the date may hold one number or several, so "2024-05-25,14
    // 19,20" gives 14, 19 and 20.
    for (std::size_t column = 1; column < row.fields.size() && fault.empty(); ++column) {
      fault = SplitNumbers(row.fields[column], numbers);
    }
    if (!fault.empty()) return {};
    add(kSingle, std::move(numbers));
  }
  if (draws.empty() && fault.empty()) fault = "no winning numbers";
  if (!fault.empty()) return {};
  return draws;
}

// Counts the dates that can be read one way only and lets the larger count win; a tie, or no such
// date, gives month first. With 05/06/2024 and 25/05/2024 there is one day-first vote, so the
// first is read as 5 June. `open` tells that dates fitting both orders were seen and none that
// settles it.
DateOrder DecideDateOrder(const std::vector<CsvRow>& rows, std::size_t first, std::size_t column,
                          bool& open) {
  std::size_t monthFirst = 0, dayFirst = 0, either = 0;
  for (std::size_t i = first; i < rows.size(); ++i) {
    switch (OrderHint(FieldAt(rows[i], column))) {
      case DateOrderHint::kMonthFirst: ++monthFirst; break;
      case DateOrderHint::kDayFirst: ++dayFirst; break;
      case DateOrderHint::kEither: ++either; break;
      case DateOrderHint::kNone: break;
    }
  }
  open = monthFirst == 0 && dayFirst == 0 && either > 0;
  return dayFirst > monthFirst ? DateOrder::kDayFirst : DateOrder::kMonthFirst;
}

bool LooksLikeHeader(const CsvRow& row) {
  // Both orders are tried, since 25/05/2024 is no date when read month first.
  return std::none_of(row.fields.begin(), row.fields.end(), [](const std::string& field) {
    return ParsePublishedDate(field, DateOrder::kMonthFirst) || ParsePublishedDate(field, DateOrder::kDayFirst);
  });
}

// Sizes come in rising order and only a higher count replaces the best, so a tie goes to the
// smaller size: two draws of 5 and two of 6 give 5. No draws give 0.
int MostCommonSize(const std::vector<ResultDraw>& draws) {
  std::map<std::size_t, std::size_t> sizes;
  for (const auto& draw : draws) ++sizes[draw.numbers.size()];
  std::size_t best = 0, bestCount = 0;
  for (const auto& [size, count] : sizes) {
    if (count > bestCount) best = size, bestCount = count;
  }
  return static_cast<int>(best);
}

// Keeps the draws whose row passes `keep`; the others' rows are refused once, with `why`.
template <typename Keep, typename Why>
void RefuseRows(ResultsRead& read, Keep keep, Why why) {
  std::vector<int> refusedLines;
  // This pass only notes lines and the erasing comes after it, so a row with two sittings loses
  // both draws when one fails.
  for (const auto& draw : read.draws) {
    if (!keep(draw) && (refusedLines.empty() || refusedLines.back() != draw.line)) {
      refusedLines.push_back(draw.line);
      read.refused.push_back({draw.line, why(draw)});
    }
  }
  if (refusedLines.empty()) return;
  // The draws may already be in date order, so their lines need sorting before binary_search can
  // be used.
  std::sort(refusedLines.begin(), refusedLines.end());
  std::erase_if(read.draws, [&](const ResultDraw& draw) {
    return std::binary_search(refusedLines.begin(), refusedLines.end(), draw.line);
  });
}

// Date order, midday first; draws of one day and sitting keep the file's order. A draw that
// repeats another of its day is refused: the file then holds it twice.
void SortByDate(ResultsRead& read) {
  const auto key = [](const ResultDraw& d) { return std::tie(d.date, d.sitting); };
  std::stable_sort(read.draws.begin(), read.draws.end(),
                   [&](const ResultDraw& a, const ResultDraw& b) { return key(a) < key(b); });
  const auto sorted = [](std::vector<int> numbers) {
    std::sort(numbers.begin(), numbers.end());
    return numbers;
  };
  std::vector<ResultDraw> kept;
  kept.reserve(read.draws.size());
  std::size_t dayStart = 0;
  for (auto& draw : read.draws) {
    // `dayStart` is the index in `kept` of the day's first draw; it moves on when the date
    // changes.
    if (!kept.empty() && kept.back().date != draw.date) dayStart = kept.size();
    const auto numbers = sorted(draw.numbers);
    // Looks within the same day and sitting only and compares sorted copies, so 5 3 9 repeats 3 5
    // 9. After the stable sort the draw met first in the file is the one kept.
    const auto same = std::find_if(kept.begin() + static_cast<long>(dayStart), kept.end(),
                                   [&](const ResultDraw& other) { return other.sitting == draw.sitting && sorted(other.numbers) == numbers; });
    if (same != kept.end()) {
      read.refused.push_back({draw.line, "the draw of line " + std::to_string(same->line) + " again"});
      // Only this draw goes; the other sitting of its row may stay, unlike in RefuseRows.
      continue;
    }
    kept.push_back(std::move(draw));
  }
  read.draws = std::move(kept);
}

void SortRefused(ResultsRead& read) {
  std::stable_sort(read.refused.begin(), read.refused.end(),
                   [](const RefusedRow& a, const RefusedRow& b) { return a.line < b.line; });
}

}  // namespace

// Counts in the first line only. "Date;Numbers" has one semicolon and no comma, so ';' wins; a tie
// with commas goes to the comma, and a tie of semicolons and tabs above the commas goes to the
// semicolon.
char DetectSeparator(std::string_view text) {
  const auto line = text.substr(0, text.find_first_of("\r\n"));
  const auto count = [&](char c) { return std::count(line.begin(), line.end(), c); };
  const auto commas = count(',');
  if (count(';') > commas && count(';') >= count('\t')) return ';';
  if (count('\t') > commas) return '\t';
  return ',';
}

std::vector<CsvRow> SplitRows(std::string_view text, char separator) {
  // Left in, the mark would become part of the first field and spoil a date or column name there.
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  if (const auto end = text.find(kEndOfText); end != std::string_view::npos) text = text.substr(0, end);
  std::vector<CsvRow> rows;
  CsvRow row;
  std::string field;
  bool inQuotes = false, fieldStarted = false;
  // Blanks are added to `field` as they come but not counted here, so endField can cut the
  // trailing ones while those between words or in quotes stay.
  std::size_t keptLength = 0;  // of `field` up to its last character that is not a blank
  int line = 1;
  row.line = 1;
  const auto endField = [&] {
    field.resize(keptLength);
    row.fields.push_back(std::move(field));
    field.clear();
    inQuotes = fieldStarted = false;
    keptLength = 0;
  };
  const auto endRow = [&] {
    endField();
    const bool blank = std::all_of(row.fields.begin(), row.fields.end(),
                                   [](const std::string& f) { return f.empty(); });
    // A blank line gives no row, yet it has been counted in `line`, so later rows keep their true
    // numbers.
    if (!blank) rows.push_back(std::move(row));
    row = CsvRow{};
    row.line = line;
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inQuotes) {
      if (c == '"') {
        if (i + 1 < text.size() && text[i + 1] == '"') {
          field += '"';
          ++i;
        } else {
          inQuotes = false;
        }
      } else {
        // A break inside quotes belongs to the field but still counts as a line; of a CR LF pair
        // only the LF counts.
        if (c == '\n' || (c == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n'))) ++line;
        field += c;
      }
      keptLength = field.size();
      continue;
    }
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      ++line;
      endRow();
      continue;
    }
    if (c == separator) {
      endField();
      continue;
    }
    if (c == ' ' || (c == '\t' && separator != '\t')) {
      if (fieldStarted) field += c;
      continue;
    }
    if (c == '"' && !fieldStarted) {
      inQuotes = fieldStarted = true;
      continue;
    }
    fieldStarted = true;
    field += c;
    keptLength = field.size();
  }
  // The last row may lack a line break; after a final break nothing is pending and no row is
  // added.
  if (fieldStarted || !row.fields.empty()) endRow();
  return rows;
}

// A text such as a "b" c becomes "a ""b"" c", the doubling that SplitRows undoes.
std::string CsvField(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string field = "\"";
  for (const char c : text) {
    if (c == '"') field += '"';
    field += c;
  }
  return field + "\"";
}

ResultsRead ReadResults(std::string_view text, DateReading reading) {
  ResultsRead read;
  const auto rows = SplitRows(text, DetectSeparator(text));
  if (rows.empty()) {
    read.problem = "the file holds no rows";
    return read;
  }
  std::optional<Columns> columns;
  std::size_t first = 0;
  if (LooksLikeHeader(rows[0])) {
    columns = ColumnsOfHeader(rows[0].fields);
    if (!columns->problem.empty()) {
      read.problem = columns->problem;
      return read;
    }
    read.header = true;
    read.layout = LayoutOf(*columns, rows[0].fields);
    read.leftOut = columns->leftOut;
    read.twoSittings = columns->groups.size() > 1;
    if (read.twoSittings) read.layout += ", two sittings a day";
    first = 1;
  } else {
    read.layout = "no header, a date then the numbers";
  }
  const std::size_t dateColumn = columns ? columns->date : 0;
  bool open = false;
  // Settled before the loop, because one clear date can decide how the ambiguous dates of the
  // other rows are read.
  read.dateOrder = DecideDateOrder(rows, first, dateColumn, open);
  if (reading == DateReading::kFromFile) {
    read.dateOrderOpen = open;
  } else {
    read.dateOrder = reading == DateReading::kDayFirst ? DateOrder::kDayFirst : DateOrder::kMonthFirst;
  }
  for (std::size_t i = first; i < rows.size(); ++i) {
    ++read.rows;
    std::string fault;
    auto draws = RowDraws(rows[i], columns ? &*columns : nullptr, read.dateOrder, fault);
    if (!fault.empty()) {
      read.refused.push_back({rows[i].line, std::move(fault)});
      continue;
    }
    for (auto& draw : draws) read.draws.push_back(std::move(draw));
  }
  read.drawSize = MostCommonSize(read.draws);
  const auto size = static_cast<std::size_t>(read.drawSize);
  RefuseRows(
      read, [&](const ResultDraw& draw) { return draw.numbers.size() == size; },
      [&](const ResultDraw& draw) {
        return std::to_string(size) + " numbers expected, " + std::to_string(draw.numbers.size()) +
               " found";
      });
  SortByDate(read);
  // Refusals were added by the row loop, the size check and the search for repeats, so they are
  // put back into line order.
  SortRefused(read);
  for (const auto& draw : read.draws) {
    read.highestSeen = std::max(read.highestSeen, *std::max_element(draw.numbers.begin(), draw.numbers.end()));
  }
  // Set even when every row was refused; the returns with a `problem` come before it.
  read.readable = true;
  return read;
}

void RefuseAbove(ResultsRead& read, int highest) {
  RefuseRows(
      read,
      [&](const ResultDraw& draw) {
        return *std::max_element(draw.numbers.begin(), draw.numbers.end()) <= highest;
      },
      [&](const ResultDraw& draw) {
        return "number " + std::to_string(*std::max_element(draw.numbers.begin(), draw.numbers.end())) +
               " is above " + std::to_string(highest);
      });
  SortRefused(read);
  // Found afresh, as the old highest may have belonged to a refused row; drawSize stays as it was.
  read.highestSeen = 0;
  for (const auto& draw : read.draws) {
    read.highestSeen = std::max(read.highestSeen, *std::max_element(draw.numbers.begin(), draw.numbers.end()));
  }
}

DrawRecord DrawRecordOf(const ResultDraw& draw) {
  DrawRecord record;
  // Number fields count from 1, so numbers[0] goes to field 1; numbers beyond the most a draw
  // holds are not written.
  for (std::size_t i = 0; i < draw.numbers.size() && i < kMostNumbersInDraw; ++i) {
    record.SetNumber(static_cast<int>(i) + 1, draw.numbers[i]);
  }
  record.SetField(kDateField, StoredDateText(draw.date));
  return record;
}

// The header record has the same type as a draw's record, with its fields used for the count, draw
// size, highest number and name.
DrawRecord HeaderRecordOf(std::size_t recordCount, int drawSize, int highest, std::string_view name) {
  DrawRecord record;
  record.SetNumber(kCountField, static_cast<long>(recordCount));
  record.SetNumber(kDrawSizeField, drawSize);
  record.SetNumber(kHighestField, highest);
  record.SetField(kNameField, name);
  return record;
}

}  // namespace numora::results_csv
