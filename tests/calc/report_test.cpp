/*
 * Checks the text of the calculator's report by line and by page. Test texts go through Report,
 * which totals them for a 6 of 49 lottery and formats them, and Lines then cuts the result so that
 * each expected line has a fixed index. The heading takes indexes 0 to 13, so the first test
 * stands at 14 and the page break tests count on from there.
 */
#include "calc/report.h"

#include <gtest/gtest.h>

#include <sstream>

namespace numora::testing {
namespace {

constexpr Lottery k649{6, 49};

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // Once the loop ends, start is just past the last line end: "a\r\nb" gives one line, with start
  // 3 against a size of 4, which the check below reports.
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(text.substr(start, end - start));
  }
  EXPECT_EQ(start, text.size()) << "the report ends with a line end";
  return lines;
}

std::vector<TestTexts> Tests(int count) {
  std::vector<TestTexts> tests;
  for (int i = 0; i < count; ++i) tests.push_back({"1", "6", "  0.020"});
  return tests;
}

std::string Report(const std::vector<TestTexts>& tests) {
  TestTotals totals;
  for (const TestTexts& test : tests) AddTest(totals, k649, test);
  return ReportText({"ABC.CLC", tests, totals, " 6/49", k649});
}

TEST(CalcReport, PrintsHeadingTestsAndSummaryLineByLine) {
  // By hand: the total expected is (3 + 10) x 6 / 49 = 1.59, the average test 3 / 1.59 = 1.88 and
  // the past average (0.878 - 0.122) / 2 = 0.38.
  const std::vector<TestTexts> tests = {{"3", "3", "  0.878"}, {"0", "10", " -0.122"}};
  const std::vector<std::string> lines = Lines(Report(tests));
  const std::vector<std::string> expected = {
      "", "", "",
      "   ZEV-CALC  from Veltro Software ",
      "",
      "   This program calculates how successful your number selection ",
      "   technique is.  See the documentation for how to interpret these ",
      "   results",
      "",
      "  These results are from the file called ABC.CLC",
      "",
      "                   Num in      ",
      " Test          No.   Hot       ",
      " Number        Wins  Set      Statistic",
      "   1            3     3         0.878",
      "   2            0    10        -0.122",
      "", "",
      " Past Number      2",
      " Past Avgerage    0.38",
      " 6/49",
      "   0.12",
      " Test Number      2",
      " Total Actual     3",
      " Total Expected   1.59",
      " Average Test     1.88",  // TA / TE
  };
  EXPECT_EQ(lines, expected);
}

TEST(CalcReport, FortyFiveTestsBreakThePageAfterForty) {
  const std::vector<std::string> lines = Lines(Report(Tests(45)));
  // 14 heading lines, then 40 tests, the form feed and five empty lines, then 5 tests.
  EXPECT_EQ(lines[14], "   1            1     6         0.020");
  EXPECT_EQ(lines[53].substr(0, 4), "  40");
  EXPECT_EQ(lines[54], "\f");
  for (int i = 55; i < 60; ++i) EXPECT_EQ(lines[i], "") << i;
  EXPECT_EQ(lines[60].substr(0, 4), "  41");
  EXPECT_EQ(lines[64].substr(0, 4), "  45");
  EXPECT_EQ(lines[67], " Past Number     45");
  // 14 heading lines, 45 tests, 6 lines of page break, 2 empty lines and 8 of summary.
  EXPECT_EQ(lines.size(), 75u);
}

TEST(CalcReport, LaterPagesCarryFiftyTests) {
  const std::vector<std::string> lines = Lines(Report(Tests(91)));
  EXPECT_EQ(lines[54], "\f");
  EXPECT_EQ(lines[60].substr(0, 4), "  41");
  // Test 41 opens the second page at index 60, so its fiftieth, test 90, is at 60 + 49.
  EXPECT_EQ(lines[109].substr(0, 4), "  90");
  EXPECT_EQ(lines[110], "\f");
  EXPECT_EQ(lines[116].substr(0, 4), "  91");
}

TEST(CalcReport, EmptyFilePrintsZeroAverages) {
  const std::vector<std::string> lines = Lines(Report({}));
  // Fatal on a mismatch, because the fixed indexes below need all 24 lines: 14 of heading, 2
  // empty, 8 of summary.
  ASSERT_EQ(lines.size(), 24u);
  EXPECT_EQ(lines[16], " Past Number      0");
  EXPECT_EQ(lines[17], " Past Avgerage    0.00");
  // Total actual and total expected are both zero here, so the quotient has to print as 0.00.
  EXPECT_EQ(lines[23], " Average Test     0.00");
}

}  // namespace
}  // namespace numora::testing
