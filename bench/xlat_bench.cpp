// The translation program's import: 11,506 rows of a published results file read, sorted and
// written as a lottery file (the old one kept as .BAK), as large as the biggest history the
// suite was tested with (New York Take 5, 1992 to 2025).
#include <benchmark/benchmark.h>

#include <string>

#include "common/results_csv.h"
#include "tests/harness/harness.h"
#include "xlat/translate.h"

namespace numora {
namespace {

constexpr int kRows = 11506;

// The rows newest first, as parts of the published files are: date, the numbers in one field,
// a bonus column that is left out.
std::string ResultsText() {
  std::string text = "Draw Date,Winning Numbers,Bonus #\r\n";
  for (int i = kRows - 1; i >= 0; --i) {
    const int day = i % 28 + 1, month = i / 28 % 12 + 1, year = 1992 + i / (28 * 12);
    text += std::to_string(month) + "/" + std::to_string(day) + "/" + std::to_string(year) + ",";
    for (int k = 0; k < 5; ++k) {
      const int number = (i * 7 + k * 8) % 39 + 1;
      text += (number < 10 ? "0" : "") + std::to_string(number) + (k < 4 ? " " : "");
    }
    text += ",\r\n";
  }
  return text;
}

void ImportAndWrite(benchmark::State& state) {
  const std::string text = ResultsText();
  testing::TempDir dir;
  const DosFiles files(dir.path());
  std::size_t draws = 0;
  for (auto _ : state) {
    const auto read = results_csv::ReadResults(text);
    const auto plan = xlat::PlanNewLottery(read, read.drawSize, 39, "NY 5/39");
    if (xlat::WriteLotteryFile(files, "C:", "NY5-39.ZEV", plan) != dos_error::kNone) {
      state.SkipWithError("the lottery file could not be written");
      break;
    }
    draws = read.draws.size();
  }
  state.counters["draws"] = static_cast<double>(draws);
  state.counters["rows"] = benchmark::Counter(kRows, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(ImportAndWrite)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace numora
