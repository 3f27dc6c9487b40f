#include "tools/history_csv.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string_view>
#include <tuple>

namespace numora::history_csv {
namespace {

constexpr const char* kCanadaHeader =
    "\"PRODUCT\",\"DRAW NUMBER\",\"SEQUENCE NUMBER\",\"DRAW DATE\",\"NUMBER DRAWN 1\",\"NUMBER DRAWN 2\","
    "\"NUMBER DRAWN 3\",\"NUMBER DRAWN 4\",\"NUMBER DRAWN 5\",\"NUMBER DRAWN 6\",\"BONUS NUMBER\"\r";
constexpr const char* kLottoHeader = "Draw Date,Winning Numbers,Bonus #,Extra #";
constexpr const char* kTake5Header =
    "Draw Date,Evening Winning Numbers,Evening Bonus #,Midday Winning Numbers,Midday Bonus #\r";

std::vector<std::vector<int>> NumbersOf(const std::vector<CsvDraw>& draws) {
  std::vector<std::vector<int>> numbers;
  for (const auto& draw : draws) numbers.push_back(draw.numbers);
  return numbers;
}

TEST(HistoryCsv, LayoutIsToldByTheWholeHeader) {
  const std::tuple<std::string, Layout> cases[] = {
      {kCanadaHeader, Layout::kCanadaLotto649},
      {kLottoHeader, Layout::kNewYorkLotto},
      {kTake5Header, Layout::kNewYorkTake5},
      {"Draw Date,Winning Numbers,Bonus #", Layout::kUnknown},
      {"Draw Date,Winning Numbers,Bonus #,Extra #,More", Layout::kUnknown},
      {"", Layout::kUnknown},
  };
  for (const auto& [header, layout] : cases) EXPECT_EQ(DetectLayout(header), layout) << header;
}

TEST(HistoryCsv, EachLayoutGivesItsDrawsWithoutTheBonus) {
  const auto canada = ParseHistory(std::string(kCanadaHeader) +
                                   "\n\"649\",1,0,\"1982-06-12\",3,11,12,14,41,43,13\r\n");
  ASSERT_TRUE(canada.errors.empty()) << canada.errors[0];
  EXPECT_EQ(NumbersOf(canada.draws), (std::vector<std::vector<int>>{{3, 11, 12, 14, 41, 43}}));
  EXPECT_EQ(DateField(canada.draws[0]), "06/12/82");

  const auto lotto = ParseHistory(std::string(kLottoHeader) + "\n09/26/2020,14 19 20 23 55 57,22,\n");
  ASSERT_TRUE(lotto.errors.empty()) << lotto.errors[0];
  EXPECT_EQ(NumbersOf(lotto.draws), (std::vector<std::vector<int>>{{14, 19, 20, 23, 55, 57}}));
  EXPECT_EQ(DateField(lotto.draws[0]), "09/26/20");
}

TEST(HistoryCsv, TakeFiveRowsGiveMiddayBeforeEveningAndKeepTheDrawnOrder) {
  const auto parsed = ParseHistory(std::string(kTake5Header) +
                                   "\n3/13/2025,10 16 21 29 38,,03 08 09 16 36,\r\n"
                                   "3/11/2021,12 35 24 25 19,,,\r\n"
                                   "7/26/2021,23 28 29 33 34,,05 07 09 20 31,\r\n");
  ASSERT_TRUE(parsed.errors.empty()) << parsed.errors[0];
  std::vector<std::string> errors;
  const auto draws = LatestInDateOrder(parsed.draws, kMostDraws, errors);
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(NumbersOf(draws), (std::vector<std::vector<int>>{{12, 35, 24, 25, 19},
                                                             {5, 7, 9, 20, 31},
                                                             {23, 28, 29, 33, 34},
                                                             {3, 8, 9, 16, 36},
                                                             {10, 16, 21, 29, 38}}));
  EXPECT_EQ(DateField(draws[0]), "03/11/21");
}

TEST(HistoryCsv, UnsoundRowsAreRefusedByLineAndTheOthersKept) {
  const std::string rows[] = {
      "09/26/2020,14 19 20 23 55,22,",        // five numbers
      "09/26/2020,14 19 20 23 55 60,22,",     // above 59
      "09/26/2020,0 19 20 23 55 57,22,",      // below 1
      "09/26/2020,14 14 20 23 55 57,22,",     // drawn twice
      "09/26/2020,14 19 20 23 55 5x,22,",     // not a number
      "13/26/2020,14 19 20 23 55 57,22,",     // month 13
      "09/26/20,14 19 20 23 55 57,22,",       // two-digit year
      "09/26/2020,14 19 20 23 55 57,22",      // a field missing
  };
  for (const auto& row : rows) {
    const auto parsed =
        ParseHistory(std::string(kLottoHeader) + "\n09/30/2020,08 13 25 38 41 48,42,\n" + row + "\n");
    ASSERT_EQ(parsed.errors.size(), 1u) << row;
    EXPECT_EQ(parsed.errors[0].rfind("line 3: ", 0), 0u) << parsed.errors[0];
    EXPECT_EQ(parsed.draws.size(), 1u) << row;
  }
  EXPECT_EQ(ParseHistory("PRODUCT,DATE\n1,2\n").errors.size(), 1u);
  EXPECT_EQ(ParseHistory("").errors.size(), 1u);
}

TEST(HistoryCsv, OnlyTheLatestDrawsAreKeptInDateOrder) {
  std::string text = std::string(kLottoHeader) + "\n";
  // Newest first, as parts of the New York export are.
  for (int year = 2025; year >= 2022; --year) {
    text += "01/02/" + std::to_string(year) + "," + std::to_string(year - 2000) + " 2 3 4 5 6,7,\n";
  }
  const auto parsed = ParseHistory(text);
  std::vector<std::string> errors;
  const auto draws = LatestInDateOrder(parsed.draws, 3, errors);
  ASSERT_EQ(draws.size(), 3u);
  EXPECT_EQ(draws.front().numbers[0], 23);
  EXPECT_EQ(draws.back().numbers[0], 25);

  const auto twice = ParseHistory(std::string(kLottoHeader) + "\n01/02/2025,1 2 3 4 5 6,7,\n" +
                                  "01/02/2025,1 2 3 4 5 7,8,\n");
  LatestInDateOrder(twice.draws, 3, errors);
  EXPECT_EQ(errors, std::vector<std::string>{"line 3: a second draw on the date of line 2"});
}

TEST(DrawHistoryRecords, HeaderAndDrawsHaveTheThirtyNineByteLayout) {
  CsvDraw draw;
  draw.year = 1990, draw.month = 1, draw.day = 5;
  draw.numbers = {7, 12, 3, 45, 49};
  const std::string file = DrawHistoryFile({draw}, {5, 49}, "NY 5/39");
  // Field by field: count, draw size, highest, seven unused, name; five numbers, five unused, date.
  EXPECT_EQ(file, std::string(" 2  " " 5 " " 49") + std::string(7 * 3, ' ') + "NY 5/39 " +
                      " 7  " " 12" " 3 " " 45" " 49" + std::string(5 * 3, ' ') + "01/05/90");
}

TEST(DrawHistoryRecords, AFullFileHoldsTheLast998Draws) {
  std::vector<CsvDraw> draws(1000);
  for (std::size_t i = 0; i < draws.size(); ++i) {
    draws[i].year = 2000 + static_cast<int>(i / 300), draws[i].month = 1, draws[i].day = 1;
    draws[i].numbers = {static_cast<int>(i % 40) + 1, 41, 42, 43, 44, 45};
  }
  const std::string file = DrawHistoryFile(draws, {6, 49}, "CAN 6/49");
  ASSERT_EQ(file.size(), 999u * kDrawRecordLength);
  EXPECT_EQ(file.substr(0, 4), " 999");
  EXPECT_EQ(file.substr(kDrawRecordLength, 4), " 3  ");  // draw 3 of the 1000 is the oldest kept
}

// --- The sample lotteries the suite ships -----------------------------------------------------

struct SampleFile {
  std::string name;
  std::string bytes;
};

std::vector<SampleFile> ShippedSamples() {
  std::vector<SampleFile> samples;
  for (const auto& entry : std::filesystem::directory_iterator(NUMORA_SOURCE_DIR "/shipped")) {
    if (entry.path().extension() != ".ZEV") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    samples.push_back({entry.path().filename().string(), bytes.str()});
  }
  return samples;
}

// "MM/DD/YY" of this century as a number that grows with the date.
int DateOrder(std::string_view date) {
  const auto two = [&](std::size_t at) { return (date[at] - '0') * 10 + (date[at + 1] - '0'); };
  return two(6) * 10000 + two(0) * 100 + two(3);
}

TEST(ShippedSamples, AreWholeFilesOfSoundDrawsOldestFirst) {
  constexpr auto kLength = static_cast<std::size_t>(kDrawRecordLength);
  const auto samples = ShippedSamples();
  ASSERT_EQ(samples.size(), 3u);
  for (const auto& [name, bytes] : samples) {
    SCOPED_TRACE(name);
    ASSERT_EQ(bytes.size() % kLength, 0u);
    const std::size_t count = bytes.size() / kLength;
    const DrawHeader header = HeaderOf(DrawRecord::FromBytes(bytes.substr(0, kLength)));
    EXPECT_EQ(static_cast<std::size_t>(header.recordCount), count);
    // The file manager's naming: code, draw size, "-", highest number.
    EXPECT_EQ(name.substr(2), std::to_string(header.drawSize) + "-" +
                                  std::to_string(header.highestNumber) + ".ZEV");
    EXPECT_NE(DisplayName(header.name), kNoFileName);
    int previousDate = 0;
    for (std::size_t record = 2; record <= count; ++record) {
      const auto draw = DrawRecord::FromBytes(bytes.substr((record - 1) * kLength, kLength));
      const auto numbers = DrawNumbers(draw, header.drawSize);
      const std::set<long> distinct(numbers.begin(), numbers.end());
      ASSERT_EQ(distinct.size(), numbers.size()) << "record " << record;
      ASSERT_TRUE(*distinct.begin() >= 1 && *distinct.rbegin() <= header.highestNumber)
          << "record " << record;
      const int date = DateOrder(draw.Field(kDateField));
      ASSERT_GE(date, previousDate) << "record " << record;
      previousDate = date;
    }
  }
}

}  // namespace
}  // namespace numora::history_csv
