#include "calc/report.h"

#include "common/number_text.h"

namespace numora {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
// The line counter starts here for the first test and breaks the page when it reaches the end.
constexpr int kFirstTestLine = 15;
constexpr int kPageEndLine = 55;
constexpr int kLinesAfterBreak = 5;

constexpr std::string_view kHeading[] = {
    "",
    "",
    "",
    "   ZEV-CALC  from Veltro Software ",
    "",
    "   This program calculates how successful your number selection ",
    "   technique is.  See the documentation for how to interpret these ",
    "   results",
    "",
};

constexpr std::string_view kColumnHeadings[] = {
    "",
    "                   Num in      ",
    " Test          No.   Hot       ",
    " Number        Wins  Set      Statistic",
};

void Line(std::string& text, std::string_view line) {
  text += line;
  text += kLineEnd;
}

}  // namespace

std::string TestLine(long number, const TestTexts& test) {
  return FormatPicture(kTestLinePicture, static_cast<double>(number), NumericValue(test.wins),
                       NumericValue(test.hotSet), NumericValue(test.statistic));
}

std::string ReportText(const ReportData& data) {
  std::string text;
  for (std::string_view line : kHeading) Line(text, line);
  Line(text, "  These results are from the file called " + std::string(data.fileName));
  for (std::string_view line : kColumnHeadings) Line(text, line);
  int line = kFirstTestLine;
  long number = 0;
  for (const TestTexts& test : data.tests) {
    Line(text, TestLine(++number, test));
    if (++line == kPageEndLine) {
      Line(text, "\f");
      for (int i = 0; i < kLinesAfterBreak; ++i) Line(text, "");
      line = kLinesAfterBreak;
    }
  }
  const TestTotals& totals = data.totals;
  const auto count = static_cast<double>(data.tests.size());
  const double ratio = data.lottery.highest == 0 ? 0 : data.lottery.drawSize / data.lottery.highest;
  // With nothing expected there is no ratio to print; the screen shows 0 then as well.
  const double averageTest = totals.expected > 0 ? static_cast<double>(totals.actual) / totals.expected : 0;
  Line(text, "");
  Line(text, "");
  Line(text, FormatPicture(" Past Number    ###", count));
  Line(text, FormatPicture(" Past Avgerage  ###.##", MeanStatistic(totals, static_cast<long>(data.tests.size()))));
  Line(text, data.ratioText);
  Line(text, FormatPicture("   #.##", ratio));
  Line(text, FormatPicture(" Test Number    ###", count));
  Line(text, FormatPicture(" Total Actual   ###", static_cast<double>(totals.actual)));
  Line(text, FormatPicture(" Total Expected ###.##", totals.expected));
  Line(text, FormatPicture(" Average Test   ###.##", averageTest));
  return text;
}

}  // namespace numora
