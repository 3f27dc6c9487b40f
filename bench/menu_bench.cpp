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
#include "tests/harness/harness.h"

namespace numora {
namespace {

std::string LotteryOf998Draws() {
  DrawRecord header;
  header.SetNumber(kCountField, 999);
  header.SetNumber(kDrawSizeField, 6);
  header.SetNumber(kHighestField, 49);
  header.SetField(kNameField, "CAN 6/49");
  std::string bytes = header.Bytes();
  for (long draw = 1; draw <= 998; ++draw) {
    DrawRecord record;
    for (int field = 1; field <= 6; ++field) record.SetNumber(field, (draw * 7 + field * 5) % 49 + 1);
    record.SetField(kDateField, "12/25/99");
    bytes += record.Bytes();
  }
  return bytes;
}

void MainMenuStart(benchmark::State& state) {
  testing::Harness h;
  h.InstallScreenLibrary();
  h.dir.Write("CA6-49.ZEV", LotteryOf998Draws());
  Settings settings;
  settings.dataPrefix = "C:";
  settings.drawFileName = "CA6-49.ZEV";
  settings.colour = "1";
  settings.sound = " 1";
  settings.help = " 0";
  settings.menuMarker = "OPEN";
  h.dir.Write("AN-4.DAT", SettingsLine(settings));
  // With no keys scripted the run ends at the first key wait: the main menu is drawn by then.
  for (auto _ : state) {
    h.Run(RunMainMenu);
    benchmark::DoNotOptimize(h.display.Video().pages[0][0]);
  }
}
BENCHMARK(MainMenuStart)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace numora
