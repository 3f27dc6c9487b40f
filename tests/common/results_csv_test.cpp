/*
 * Checks the reader that turns published lottery CSV files into dated draws without being told
 * their layout. ReadResults splits the text into rows, finds the date and number columns, settles
 * the order of day and month and returns the sound draws sorted by date, next to a list of refused
 * rows with line and reason. RefuseAbove then narrows such a result in place, and the record
 * functions turn draws into fixed-width file records. The small helpers flatten a result so that
 * one comparison covers all its draws or refusals.
 */
#include "common/results_csv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace numora::results_csv {
namespace {

using Numbers = std::vector<std::vector<int>>;

Numbers NumbersOf(const ResultsRead& read) {
  Numbers numbers;
  for (const auto& draw : read.draws) numbers.push_back(draw.numbers);
  return numbers;
}

std::vector<std::string> DatesOf(const ResultsRead& read) {
  std::vector<std::string> dates;
  for (const auto& draw : read.draws) dates.push_back(IsoDateText(draw.date));
  return dates;
}

// Joins line numbers and reasons into one text, so an unexpected extra refusal fails a comparison
// just as a missing one does.
std::string Refusals(const ResultsRead& read) {
  std::string text;
  for (const auto& row : read.refused) text += std::to_string(row.line) + ": " + row.why + "\n";
  return text;
}

// One file text with the layout description expected for it and the header names of the columns
// that are not read, in file order.
struct LayoutCase {
  const char* name;
  std::string text;
  std::string layout;
  std::vector<std::string> leftOut;
};

// Every text holds the same two draws, so one set of expectations serves all layouts.
// ShortNamesInAnyOrder puts N2 before N1, and the numbers must follow the column names, not the
// column positions. NoHeaderColumns lists the later day first and ends one row in empty fields.
TEST(ResultsCsv, LayoutsAreFoundWithoutConfiguration) {
  const Numbers expected = {{3, 11, 12, 14, 41, 43}, {8, 13, 25, 38, 41, 48}};
  const LayoutCase cases[] = {
      {"OneColumnWithBonusAndExtra",
       "Draw Date,Winning Numbers,Bonus #,Extra #\n09/26/2020,03 11 12 14 41 43,22,\n"
       "09/30/2020,08 13 25 38 41 48,42,7\n",
       "header row, date in \"Draw Date\", numbers in one column", {"Bonus #", "Extra #"}},
      {"ColumnPerNumber",
       "\"PRODUCT\",\"DRAW NUMBER\",\"DRAW DATE\",\"NUMBER DRAWN 1\",\"NUMBER DRAWN 2\",\"NUMBER DRAWN 3\","
       "\"NUMBER DRAWN 4\",\"NUMBER DRAWN 5\",\"NUMBER DRAWN 6\",\"BONUS NUMBER\"\n"
       "\"649\",1,\"2020-09-26\",3,11,12,14,41,43,13\n\"649\",2,\"2020-09-30\",8,13,25,38,41,48,9\n",
       "header row, date in \"DRAW DATE\", numbers in 6 columns", {"PRODUCT", "DRAW NUMBER", "BONUS NUMBER"}},
      {"ShortNamesInAnyOrder",
       "Draw,N2,N1,N3,N4,N5,N6,Date,Powerball,Mega Ball,Multiplier,Supplementary\n"
       "1,11,3,12,14,41,43,26 Sep 2020,1,2,3,4\n2,13,8,25,38,41,48,30-Sep-2020,1,2,3,4\n",
       "header row, date in \"Date\", numbers in 6 columns",
       {"Draw", "Powerball", "Mega Ball", "Multiplier", "Supplementary"}},
      {"BallColumnsSemicolons",
       "Date;Ball 1;Ball 2;Ball 3;Ball 4;Ball 5;Ball 6;Bonus Ball\n2020-09-26;3;11;12;14;41;43;5\n"
       "2020-09-30;8;13;25;38;41;48;1\n",
       "header row, date in \"Date\", numbers in 6 columns", {"Bonus Ball"}},
      {"NoHeaderDashes", "2020-09-26,03-11-12-14-41-43\n2020-09-30,08-13-25-38-41-48\n",
       "no header, a date then the numbers", {}},
      {"NoHeaderColumns", "09/30/2020,8,13,25,38,41,48\n9/26/2020,3,11,12,14,41,43,,\n",
       "no header, a date then the numbers", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto read = ReadResults(c.text);
    ASSERT_TRUE(read.readable) << read.problem;
    EXPECT_EQ(Refusals(read), "");
    EXPECT_EQ(read.layout, c.layout);
    EXPECT_EQ(read.leftOut, c.leftOut);
    EXPECT_EQ(NumbersOf(read), expected);
    EXPECT_EQ(DatesOf(read), (std::vector<std::string>{"2020-09-26", "2020-09-30"}));
    EXPECT_EQ(read.drawSize, 6);
    // Columns that are left out do not count here: one layout carries 649 in its PRODUCT column
    // and the highest number is still 48.
    EXPECT_EQ(read.highestSeen, 48);
  }
}

// A row can yield two draws. Midday comes before evening within a day although its column stands
// behind it in the file, and an empty midday field just gives no draw instead of a refusal.
// Numbers keep their printed order, as 12 35 24 25 19 shows.
TEST(ResultsCsv, TwoSittingsGiveMiddayFirstAndRowsAreSortedByDate) {
  const auto read = ReadResults(
      "Draw Date,Evening Winning Numbers,Evening Bonus #,Midday Winning Numbers,Midday Bonus #\r\n"
      "3/13/2025,10 16 21 29 38,,03 08 09 16 36,\r\n"
      "3/11/2021,12 35 24 25 19,,,\r\n"
      "7/26/2021,23 28 29 33 34,,05 07 09 20 31,\r\n");
  EXPECT_TRUE(read.twoSittings);
  EXPECT_EQ(Refusals(read), "");
  EXPECT_EQ(NumbersOf(read), (Numbers{{12, 35, 24, 25, 19},
                                      {5, 7, 9, 20, 31},
                                      {23, 28, 29, 33, 34},
                                      {3, 8, 9, 16, 36},
                                      {10, 16, 21, 29, 38}}));
  // Counts rows of the file, not draws: three rows gave five draws.
  EXPECT_EQ(read.rows, 3u);
}

TEST(ResultsCsv, UnsoundRowsAreRefusedWithTheirLines) {
  const auto read = ReadResults(
      "Draw Date,Winning Numbers,Bonus #\n"
      "09/26/2020,14 19 20 23 55 57,22\n"
      "09/27/2020,14 19 20 23 55 61,22\n"     // line 3
      "09/28/2020,0 19 20 23 55 57,22\n"      // line 4
      "09/29/2020,14 14 20 23 55 57,22\n"     // line 5
      "09/30/2020,14 19 20 23 55 5x,22\n"     // line 6
      "02/30/2020,14 19 20 23 55 57,22\n"     // line 7
      "10/01/2020,14 19 20 23 55,22\n"        // line 8
      "10/02/2020,,22\n"                      // line 9
      "\n"
      "09/26/2020,19 14 20 23 55 57,7\n"      // line 11
      "10/03/2020,1 2 3 4 5 6,7\n"            // two draws of one day keep the file's order
      "10/03/2020,1 2 3 4 5 7,7\n");
  EXPECT_EQ(Refusals(read),
            "3: number 61 is outside 1 to 60\n"
            "4: number 0 is outside 1 to 60\n"
            "5: number 14 is drawn twice\n"
            "6: \"5x\" is not a number\n"
            "7: \"02/30/2020\" is not a date\n"
            "8: 6 numbers expected, 5 found\n"
            "9: no winning numbers\n"
            "11: the draw of line 2 again\n");
  EXPECT_EQ(DatesOf(read), (std::vector<std::string>{"2020-09-26", "2020-10-03", "2020-10-03"}));
  EXPECT_EQ(read.draws.back().numbers.back(), 7);
  EXPECT_EQ(read.rows, 11u);
}

// Each variant rewrites the same two draws with other line ends, quoting, blanks around quotes, a
// leading byte order mark or a closing 1Ah byte. All must give the layout, numbers and dates of
// the plain text.
TEST(ResultsCsv, LineEndsQuotesAndByteOrderMarkReadAlike) {
  const std::string plain = "Draw Date,Winning Numbers,Bonus #\n09/26/2020,03 11 12 14 41 43,22\n"
                            "09/30/2020,08 13 25 38 41 48,42\n";
  const auto baseline = ReadResults(plain);
  // Without this check two empty results would compare equal and the variants would pass for
  // nothing.
  ASSERT_EQ(baseline.draws.size(), 2u);
  const struct {
    const char* name;
    std::string text;
  } variants[] = {
      {"CrLf", "Draw Date,Winning Numbers,Bonus #\r\n09/26/2020,03 11 12 14 41 43,22\r\n"
               "09/30/2020,08 13 25 38 41 48,42\r\n"},
      {"CrOnly", "Draw Date,Winning Numbers,Bonus #\r09/26/2020,03 11 12 14 41 43,22\r"
                 "09/30/2020,08 13 25 38 41 48,42"},
      {"Quoted", "\"Draw Date\",\"Winning Numbers\",\"Bonus #\"\n\"09/26/2020\", \"03 11 12 14 41 43\" ,\"22\"\n"
                 "\"09/30/2020\",\"08 13 25 38 41 48\",\"42\"\n"},
      {"ByteOrderMark", "\xEF\xBB\xBF" + plain},
      {"BomCrLfQuotesCtrlZ", "\xEF\xBB\xBF\"Draw Date\",\"Winning Numbers\",\"Bonus #\"\r\n"
                             "\"09/26/2020\",\"03 11 12 14 41 43\",\"22\"\r\n"
                             "\"09/30/2020\",\"08 13 25 38 41 48\",\"42\"\r\n\x1A"},
  };
  for (const auto& v : variants) {
    SCOPED_TRACE(v.name);
    const auto read = ReadResults(v.text);
    EXPECT_EQ(Refusals(read), "");
    EXPECT_EQ(read.layout, baseline.layout);
    EXPECT_EQ(NumbersOf(read), NumbersOf(baseline));
    EXPECT_EQ(DatesOf(read), DatesOf(baseline));
  }
}

TEST(ResultsCsv, QuotedFieldsKeepSeparatorsAndLineEndsAndLinesStayCounted) {
  const auto rows = SplitRows("a,\"b, \"\"c\"\"\",d\n\"two\nlines\",e\r\n\r\nf\n", ',');
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].fields, (std::vector<std::string>{"a", "b, \"c\"", "d"}));
  EXPECT_EQ(rows[1].fields, (std::vector<std::string>{"two\nlines", "e"}));
  EXPECT_EQ(rows[1].line, 2);
  EXPECT_EQ(rows[2].line, 5);
  // Writing mirrors reading: a field with separators or quotes is quoted with its quotes doubled,
  // a plain one is left as it is.
  EXPECT_EQ(CsvField("b, \"c\""), "\"b, \"\"c\"\"\"");
  EXPECT_EQ(CsvField("2024-05-25"), "2024-05-25");
}

// With no number above 12 the file does not decide, so the result is marked open and read month
// first until the caller names an order.
TEST(ResultsCsv, DayAndMonthAreDecidedByTheFileOrLeftOpen) {
  const std::string either = "Date,Numbers\n05/06/2024,1 2 3 4 5\n07/06/2024,1 2 3 4 6\n";
  const auto open = ReadResults(either);
  EXPECT_TRUE(open.dateOrderOpen);
  EXPECT_EQ(DatesOf(open), (std::vector<std::string>{"2024-05-06", "2024-07-06"}));
  const auto dayFirst = ReadResults(either, DateReading::kDayFirst);
  EXPECT_FALSE(dayFirst.dateOrderOpen);
  EXPECT_EQ(DatesOf(dayFirst), (std::vector<std::string>{"2024-06-05", "2024-06-07"}));

  // The 25 can only be a day. That single last row settles the order for the whole file, including
  // the rows above it.
  const auto decided = ReadResults(either + "25/06/2024,1 2 3 4 7\n");
  EXPECT_FALSE(decided.dateOrderOpen);
  EXPECT_EQ(decided.dateOrder, DateOrder::kDayFirst);
  EXPECT_EQ(DatesOf(decided), (std::vector<std::string>{"2024-06-05", "2024-06-07", "2024-06-25"}));
}

TEST(ResultsCsv, FilesWithoutDrawsSayWhy) {
  EXPECT_EQ(ReadResults("").problem, "the file holds no rows");
  EXPECT_EQ(ReadResults("Draw Number,Winning Numbers\n1,1 2 3 4 5 6\n").problem,
            "the header names no date column");
  EXPECT_EQ(ReadResults("Draw Date,Jackpot\n2024-01-01,100\n").problem,
            "the header names no column of winning numbers");
}

// RefuseAbove works on a finished result: it moves draws over the limit to the refusals and brings
// highestSeen down from 50 to 49. A number equal to the limit stays.
TEST(ResultsCsv, NumbersAboveTheChosenHighestRefuseTheirRows) {
  auto read = ReadResults("2020-09-26,1 2 3 4 5 50\n2020-09-27,1 2 3 4 5 49\n");
  RefuseAbove(read, 49);
  EXPECT_EQ(Refusals(read), "1: number 50 is above 49\n");
  EXPECT_EQ(read.highestSeen, 49);
  EXPECT_EQ(read.draws.size(), 1u);
}

// Both records are 39 bytes: a first field of four, nine fields of three, then eight for the name
// or the date. The header fills three number fields and leaves seven blank, a draw of five leaves
// five blank. "NY 5/39" is padded by one blank.
TEST(ResultsCsv, DrawsBecomeRecordsOfTheFileFormat) {
  const ResultDraw draw{{1990, 1, 5}, 1, {7, 12, 3, 45, 49}, 2};
  EXPECT_EQ(HeaderRecordOf(2, 5, 49, "NY 5/39").Bytes(),
            std::string(" 2  " " 5 " " 49") + std::string(7 * 3, ' ') + "NY 5/39 ");
  EXPECT_EQ(DrawRecordOf(draw).Bytes(), std::string(" 7  " " 12" " 3 " " 45" " 49") + std::string(5 * 3, ' ') + "01/05/90");
}

}  // namespace
}  // namespace numora::results_csv
