// Guaranteed wheels: sizes the search reaches in a time budget, against the lower bound and the
// published records. The budgets are short unless NUMORA_COMBO_LONG is set (10 seconds a case,
// 60 for 3 if 6 on 49 numbers), so that the continuous build runs each case briefly.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <tuple>

#include "combo/coverage_check.h"
#include "combo/search_run.h"
#include "combo/wheel_search.h"

namespace {

using numora::combo::Guarantee;

bool LongForm() { return std::getenv("NUMORA_COMBO_LONG") != nullptr; }

// The best known size of each t if t wheel, by (v, k, t), read from the records list.
const std::map<std::tuple<int, int, int>, double>& CoveringRecords() {
  static const auto records = [] {
    std::map<std::tuple<int, int, int>, double> read;
    std::ifstream in(NUMORA_COVERING_RECORDS);
    std::string line;
    while (std::getline(in, line)) {
      if (line.empty() || line[0] == '#' || line[0] == 'v') continue;
      std::istringstream fields(line);
      int v = 0, k = 0, t = 0;
      double size = 0;
      char comma = 0;
      if (fields >> v >> comma >> k >> comma >> t >> comma >> size) read[{v, k, t}] = size;
    }
    return read;
  }();
  return records;
}

double CoveringRecord(int v, int k, int t) {
  const auto found = CoveringRecords().find({v, k, t});
  return found == CoveringRecords().end() ? 0 : found->second;
}

void SearchCase(benchmark::State& state, const Guarantee& g, double longSeconds,
                double shortSeconds, double record) {
  const double seconds = LongForm() ? longSeconds : shortSeconds;
  for (auto _ : state) {
    numora::combo::WheelSearch search(g, 1);
    const auto start = std::chrono::steady_clock::now();
    const auto elapsed = [&] {
      return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    // The longest stretch between two looks at the clock: how long Esc may wait.
    double lastLook = 0, longestTurn = 0;
    numora::combo::RunSearch(search, {seconds, 0}, elapsed, {}, [&](const numora::combo::SearchProgress&) {
      const double at = elapsed();
      longestTurn = std::max(longestTurn, at - lastLook);
      lastLook = at;
    });
    const double took = elapsed();
    const bool verified = numora::combo::CheckCoverage(g.v, search.Best(), g.p, g.t, true).Guaranteed();
    state.counters["v"] = g.v;
    state.counters["k"] = g.k;
    state.counters["t"] = g.t;
    state.counters["p"] = g.p;
    state.counters["size"] = static_cast<double>(search.BestSize());
    state.counters["bound"] = static_cast<double>(search.LowerBound());
    state.counters["seconds"] = took;
    state.counters["longest_turn_s"] = longestTurn;
    state.counters["verified"] = verified ? 1 : 0;
    if (record > 0) state.counters["size_per_record"] = static_cast<double>(search.BestSize()) / record;
  }
}

// t if t for v = 10..32 numbers in sets of six (and of five and seven with the long form), each
// against its record.
void BM_CoveringTable(benchmark::State& state) {
  const Guarantee g{static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                    static_cast<int>(state.range(2)), static_cast<int>(state.range(2))};
  SearchCase(state, g, 10, 0.05, CoveringRecord(g.v, g.k, g.t));
}
BENCHMARK(BM_CoveringTable)
    ->ArgsProduct({benchmark::CreateDenseRange(10, 32, 1), {6}, {3, 4}})
    ->ArgNames({"v", "k", "t"})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

// Sets of five and seven: the long form only.
const bool kOtherSizes = [] {
  if (!LongForm()) return false;
  for (int k : {5, 7})
    for (int t : {3, 4})
      for (int v = 10; v <= 32; ++v) {
        const std::string name = "BM_CoveringOtherSizes/v:" + std::to_string(v) + "/k:" +
                                 std::to_string(k) + "/t:" + std::to_string(t);
        benchmark::RegisterBenchmark(name.c_str(), [=](benchmark::State& state) {
          SearchCase(state, {v, k, t, t}, 10, 0.05, CoveringRecord(v, k, t));
        })->Iterations(1)->Unit(benchmark::kSecond);
      }
  return true;
}();

// Published records: C(22,6,3) = 77 and C(26,6,3) = 130 (both optimal), C(49,6,3) <= 1042, and
// 163 sets for 3 if 6 on 49 numbers.
void BM_Record(benchmark::State& state) {
  const auto which = state.range(0);
  if (which == 0) SearchCase(state, {22, 6, 3, 3}, 10, 0.5, 77);
  if (which == 1) SearchCase(state, {26, 6, 3, 3}, 10, 0.5, 130);
  if (which == 2) SearchCase(state, {49, 6, 3, 3}, 60, 1, 1042);
  if (which == 3) SearchCase(state, {49, 6, 6, 3}, 60, 2, 163);
}
BENCHMARK(BM_Record)->DenseRange(0, 3)->Iterations(1)->Unit(benchmark::kSecond);

// Large wheels, where one turn of a search once held the screen for seconds: 4 if 5 on 32 numbers
// in sets of six, and 4 if 4 in sets of five.
void BM_LargeWheel(benchmark::State& state) {
  if (state.range(0) == 0) SearchCase(state, {32, 6, 5, 4}, 10, 1, 0);
  if (state.range(0) == 1) SearchCase(state, {32, 5, 4, 4}, 10, 1, 0);
}
BENCHMARK(BM_LargeWheel)->DenseRange(0, 1)->Iterations(1)->Unit(benchmark::kSecond);

// The portfolio for a fixed amount of work, whose wheels are the same on every machine: the
// faster, the more of it the ten seconds hold. 4 if 4 on 22 numbers in sets of six and on 27 in
// sets of five, 3 if 3 on 25 and on 29 in sets of seven (there most of a short run is building
// the searches of whole orbits: 1.6 million sets listed for each of some seventy).
void BM_FixedWork(benchmark::State& state) {
  const Guarantee cases[] = {{22, 6, 4, 4}, {27, 5, 4, 4}, {25, 7, 3, 3}, {29, 7, 3, 3}};
  const Guarantee& g = cases[state.range(0)];
  const std::uint64_t moves = LongForm() ? 1'500'000 : 100'000;
  for (auto _ : state) {
    numora::combo::WheelSearch search(g, 1);
    search.Step(moves);
    state.counters["v"] = g.v;
    state.counters["k"] = g.k;
    state.counters["t"] = g.t;
    state.counters["size"] = static_cast<double>(search.BestSize());
  }
}
BENCHMARK(BM_FixedWork)->DenseRange(0, 3)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
