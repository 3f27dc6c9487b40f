#pragma once
// The printed report of a calculation file: every test with its statistic, then the summary.
#include <string>
#include <string_view>
#include <vector>

#include "calc/calc_file.h"

namespace numora {

// The picture of one test, on the screen's list and on paper: number, w, h, s.
inline constexpr std::string_view kTestLinePicture = " ###            #    ##       ###.###";

// The line of test `number`.
std::string TestLine(long number, const TestTexts& test);

struct ReportData {
  std::string_view fileName;
  const std::vector<TestTexts>& tests;
  const TestTotals& totals;
  std::string ratioText;  // "6/49": the draw size as used, "/", the highest number
  Lottery lottery;
};

// The report as the printer gets it: lines ended by CR LF, page breaks by form feed.
std::string ReportText(const ReportData& data);

}  // namespace numora
