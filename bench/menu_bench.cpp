// From the start of the main menu program to a drawn main menu, on a lottery of 998 draws.
// Pauses cost nothing here, so this is the program's own work: settings, header, library
// screens, reveal steps and the lottery's values.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "common/drawfile.h"
#include "common/settings.h"
#include "menu/main_menu.h"
#include "platform/context.h"
#include "tests/harness/fixtures.h"
#include "tests/harness/harness.h"

namespace numora {
namespace {

void MainMenuStart(benchmark::State& state) {
  testing::Harness h;
  h.InstallScreenLibrary();
  h.dir.Write("CA6-49.ZEV", testing::DrawHistoryBytes(998, 6, 49, "CAN 6/49"));
  h.dir.Write("AN-4.DAT", SettingsLine(testing::OpenSuiteSettings("CA6-49.ZEV")));
  // With no keys scripted the run ends at the first key wait: the main menu is drawn by then.
  for (auto _ : state) {
    h.Run(RunMainMenu);
    benchmark::DoNotOptimize(h.display.Video().pages[0][0]);
  }
}
BENCHMARK(MainMenuStart)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace numora
