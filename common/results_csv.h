#pragma once
// Official results as lotteries publish them, a CSV file of one row per drawing day, read into
// draws without any configuration: the header names the date column and the numbers columns
// (one column of all numbers, or one per number; bonus and other extra balls left out), a file
// without a header is a date followed by the numbers, and rows of a midday and an evening
// sitting give two draws. Also the draw history file built from such draws.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/draw_date.h"
#include "common/published_date.h"
#include "common/drawfile.h"
#include "common/new_lottery.h"

namespace numora::results_csv {

// The numbers a lottery file can take: 1 to the highest a new lottery may have.
inline constexpr int kHighestNumberKept = kHighestHighNumber;

// --- CSV rows -------------------------------------------------------------------------------

struct CsvRow {
  int line = 0;  // of the row's first character, from 1
  std::vector<std::string> fields;
};

// The separator of a file: a comma, or a semicolon or tab when the first line has more of
// those than commas.
char DetectSeparator(std::string_view text);
// Rows of a CSV text: a byte-order mark dropped; CR LF, LF or CR ends a line; a field in
// double quotes may hold the separator, line ends and doubled quotes; blanks around a field
// left out; rows without any text skipped.
std::vector<CsvRow> SplitRows(std::string_view text, char separator);
// A field as a CSV file carries it: quoted when it holds a comma, a quote or a line end.
std::string CsvField(std::string_view text);

// --- Results --------------------------------------------------------------------------------

struct ResultDraw {
  DrawDate date;
  int sitting = 0;  // orders draws of one day: midday, a single sitting, evening
  std::vector<int> numbers;  // as published
  int line = 0;
};

struct RefusedRow {
  int line = 0;
  std::string why;
};

// How to read "05/06/2024": decided by the file's own dates, or as the user said.
enum class DateReading { kFromFile, kMonthFirst, kDayFirst };

struct ResultsRead {
  bool readable = false;  // false: nothing in the file could be read (`problem` says why)
  std::string problem;
  bool header = false;
  std::string layout;                   // for the summary: how the columns were read
  std::vector<std::string> leftOut;     // header names of the columns not read
  bool twoSittings = false;
  DateOrder dateOrder = DateOrder::kMonthFirst;
  bool dateOrderOpen = false;           // every date reads either way: ask the user
  std::vector<ResultDraw> draws;        // in date order, midday first
  std::vector<RefusedRow> refused;      // in line order
  int drawSize = 0;                     // numbers in most rows
  int highestSeen = 0;
  std::size_t rows = 0;                 // data rows read
};

ResultsRead ReadResults(std::string_view text, DateReading reading = DateReading::kFromFile);

// Moves the draws holding a number above `highest` to the refused rows (by line).
void RefuseAbove(ResultsRead& read, int highest);

// --- The draw history file of such draws ------------------------------------------------------

// A draw record: the numbers from field 1, the date as "MM/DD/YY".
DrawRecord DrawRecordOf(const ResultDraw& draw);
// The header as the format writes it: number texts for count, draw size and highest number,
// the name in field 11.
DrawRecord HeaderRecordOf(std::size_t recordCount, int drawSize, int highest, std::string_view name);

}  // namespace numora::results_csv
