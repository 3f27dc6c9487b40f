// Any bytes as an official results file: the reader never crashes, and what it keeps are
// sound draws of one size in date order.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <tuple>

#include "common/results_csv.h"

namespace csv = numora::results_csv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const auto reading : {csv::DateReading::kFromFile, csv::DateReading::kDayFirst}) {
    auto read = csv::ReadResults(text, reading);
    for (std::size_t i = 0; i < read.draws.size(); ++i) {
      const auto& draw = read.draws[i];
      if (static_cast<int>(draw.numbers.size()) != read.drawSize) std::abort();
      for (const int number : draw.numbers) {
        if (number < 1 || number > read.highestSeen) std::abort();
      }
      if (!numora::IsCalendarDate(draw.date)) std::abort();
      // Several draws of one day and sitting keep the file's order.
      if (i > 0 && std::tie(read.draws[i - 1].date, read.draws[i - 1].sitting) >
                       std::tie(draw.date, draw.sitting)) {
        std::abort();
      }
      (void)csv::DrawRecordOf(draw);
    }
    csv::RefuseAbove(read, 30);
  }
  return 0;
}
