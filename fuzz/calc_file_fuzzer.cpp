// Calculation files come from disk, where the user may have damaged them: any bytes read as test
// records must sum, list and print without a crash, and a record written back holds 13 bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "calc/calc_file.h"
#include "calc/report.h"

using namespace numora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const Lottery lottery{6, 49};
  std::vector<TestTexts> tests;
  TestTotals totals;
  const long count = TestCount(bytes.size());
  for (long number = 0; number < count; ++number) {
    const std::size_t start = static_cast<std::size_t>(number) * kTestRecordLength;
    const std::string_view record = start < bytes.size() ? bytes.substr(start, kTestRecordLength) : std::string_view();
    tests.push_back(ParseTestRecord(record));
    if (TestRecordBytes(tests.back()).size() != static_cast<std::size_t>(kTestRecordLength)) std::abort();
    AddTest(totals, lottery, tests.back());
    (void)TestLine(number + 1, tests.back());
  }
  (void)PooledAverage(totals);
  (void)MeanStatistic(totals, count);
  (void)ReportText({"FUZZ.CLC", tests, totals, " 6/49", lottery});
  return 0;
}
