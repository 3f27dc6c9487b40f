// The wheel list: generation by unranking to the closed file (C(80, 7) combinations, 1000 sets),
// the same against the plain enumeration of every combination, every combination of 40 by 5
// as a set (alone and on the working screen), and viewing a 1000-set list page by page.
//
// The enumeration comparison runs 40 by 7 (18,643,560 combinations, tens of milliseconds); with
// NUMORA_WHEEL_BENCH_FULL=1 in the environment it also runs 80 by 7 (3,176,716,400
// combinations, several seconds for the enumeration).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/binomial.h"
#include "common/console.h"
#include "common/wheel_list.h"
#include "tests/harness/harness.h"
#include "tests/wheel/wheel_enumeration.h"
#include "wheel/wheel_generation.h"
#include "wheel/wheel_session.h"

namespace numora {
namespace {

WheelPlan PoolPlan(int poolCount, int chosen, double amount) {
  WheelPlan plan;
  plan.setSize = chosen;
  for (int n = 1; n <= poolCount; ++n) plan.pool.push_back(n);
  plan.amount = amount;
  return plan;
}

void GenerateEightyBySevenToTheFile(benchmark::State& state) {
  testing::TempDir dir;
  DosFiles files(dir.path());
  const WheelPlan plan = PoolPlan(80, 7, 1000);
  for (auto _ : state) {
    if (WriteWheelList(plan, files) != dos_error::kNone) state.SkipWithError("the list was not written");
  }
  state.counters["combinations"] = static_cast<double>(plan.Combinations());
  state.counters["sets"] = 1000;
}
BENCHMARK(GenerateEightyBySevenToTheFile)->Unit(benchmark::kMillisecond);

double MillisecondsOf(auto&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Both ways make the same list of 1000 sets in memory; the counters give each one's time.
void UnrankingAgainstEnumeration(benchmark::State& state) {
  const WheelPlan plan = PoolPlan(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), 1000);
  const testing::EnumeratedWheel wheel{plan.setSize, plan.pool, 0, {}, plan.amount};
  double unranking = 0, enumeration = 0;
  for (auto _ : state) {
    std::string fast, slow;
    unranking += MillisecondsOf([&] { fast = WheelListBytes(plan); });
    enumeration += MillisecondsOf([&] { slow = testing::EnumeratedWheelList(wheel); });
    if (fast != slow) state.SkipWithError("the lists differ");
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["combinations"] = static_cast<double>(plan.Combinations());
  state.counters["unranking_ms"] = unranking / runs;
  state.counters["enumeration_ms"] = enumeration / runs;
  state.counters["ratio"] = unranking > 0 ? enumeration / unranking : 0;
}

void RegisterComparison() {
  auto* comparison = benchmark::RegisterBenchmark("UnrankingAgainstEnumeration", UnrankingAgainstEnumeration);
  comparison->Args({40, 7})->Unit(benchmark::kMillisecond)->Iterations(1);
  const char* full = std::getenv("NUMORA_WHEEL_BENCH_FULL");
  if (full && std::string(full) == "1") comparison->Args({80, 7});
}
const bool registered = (RegisterComparison(), true);

void EveryCombinationOfFortyByFive(benchmark::State& state) {
  testing::TempDir dir;
  DosFiles files(dir.path());
  const WheelPlan plan = PoolPlan(40, 5, static_cast<double>(Binomial(40, 5)));
  for (auto _ : state) {
    if (WriteWheelList(plan, files) != dos_error::kNone) state.SkipWithError("the list was not written");
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(plan.Combinations()));
  state.counters["sets_per_second"] =
      benchmark::Counter(static_cast<double>(plan.Combinations()), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(EveryCombinationOfFortyByFive)->Unit(benchmark::kMillisecond);

// The same through the program: the working screen's progress at each selection and a look at
// the keyboard between two selections.
void EveryCombinationOnTheWorkingScreen(benchmark::State& state) {
  testing::Harness h;
  h.InstallScreenLibrary();
  WheelSession session(h.context);
  session.console.OpenScreenLibrary(kScreenLibraryName);
  session.UseColour(true);
  session.settings.drawSize = " 5";
  for (int n = 1; n <= 40; ++n) session.choice.pool.push_back(n);
  session.choice.amount = static_cast<double>(Binomial(40, 5));
  for (auto _ : state) RunGeneration(session);
  state.counters["sets_per_second"] =
      benchmark::Counter(session.choice.amount, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(EveryCombinationOnTheWorkingScreen)->Unit(benchmark::kMillisecond);

// Enter at every prompt; each wait presents the screen, as the terminal keyboard does.
class EnterAtEveryWait : public Keyboard {
 public:
  explicit EnterAtEveryWait(Display& display) : display_(display) {}
  void Flush() override {}
  bool KeyWaiting() override { return false; }
  Key TakeKey() override { return {}; }
  Key WaitKey() override {
    display_.Present();
    ++waits;
    return Key(1, kEnter);
  }
  Key WaitKeyFor(std::chrono::milliseconds) override { return WaitKey(); }
  int waits = 0;

 private:
  Display& display_;
};

void ViewThousandSetsPageByPage(benchmark::State& state) {
  testing::Harness h;
  h.dir.Write("DRW-SIX.DAT", WheelListBytes(PoolPlan(30, 6, 1000)));
  EnterAtEveryWait keyboard(h.display);
  Context context{h.display, keyboard, h.clock, h.speaker, h.printer, h.files, h.launcher};
  WheelSession session(context);
  session.UseColour(true);
  for (auto _ : state) ViewWheelList(session);
  const double runs = static_cast<double>(state.iterations());
  state.counters["pages"] = keyboard.waits / runs;
  state.counters["presents_per_page"] = static_cast<double>(h.display.presents) / keyboard.waits;
}
BENCHMARK(ViewThousandSetsPageByPage)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace numora
