// The dry-spell analysis: the scan and the ranking of a 998-draw history without any drawing
// (from records in memory and from the draw file), and the whole run up to a drawn chart.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/drawfile.h"
#include "common/settings.h"
#include "common/draw_history.h"
#include "dryspell/dry_spells.h"
#include "dryspell/dryspell.h"
#include "platform/context.h"
#include "tests/harness/fixtures.h"
#include "tests/harness/harness.h"

namespace numora {
namespace {

// 998 draws of 6 from 49. With `neverDrawn` set, number 49 never comes up, so the scan reads
// every record back to the oldest: the longest a scan can take.
std::vector<DrawRecord> HistoryOf998Draws(bool neverDrawn) {
  return testing::DrawHistoryRecords(998, 6, 49, "CAN 6/49", neverDrawn ? 48 : 49);
}

void ScanAndRank(const DrawHistory& history, long recordCount, DrySpellTables& tables) {
  ResetSpells(tables, 49);
  const ScanEnd end = ScanDrySpells(
      tables, recordCount, history.RecordsHeld(), [] { return false; },
      [&](long record, std::vector<long>& numbers) { history.ReadNumbers(record, 6, numbers); });
  SettleLongest(tables, end, recordCount);
  ComputePercentages(tables);
  RankDrySpells(tables);
}

void ScanAndRankInMemory(benchmark::State& state) {
  std::string bytes;
  for (const DrawRecord& record : HistoryOf998Draws(state.range(0) != 0)) bytes += record.Bytes();
  const DrawHistory history(bytes);
  DrySpellTables tables;
  for (auto _ : state) {
    ScanAndRank(history, 999, tables);
    benchmark::DoNotOptimize(tables.order.data());
  }
}
// 0: every number met within the latest draws; 1: the whole history read.
BENCHMARK(ScanAndRankInMemory)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void ScanAndRankFromTheDrawFile(benchmark::State& state) {
  testing::TempDir dir;
  std::string bytes;
  for (const DrawRecord& record : HistoryOf998Draws(true)) bytes += record.Bytes();
  dir.Write("LOTTO.ZEV", bytes);
  DosFiles files(dir.path());
  Settings settings;
  settings.dataPrefix = "C:";
  settings.drawFileName = "LOTTO.ZEV";
  DrySpellTables tables;
  for (auto _ : state) {
    const DrawHistory history = DrawHistory::Load(files, settings);
    ResetSpells(tables, 49);
    const ScanEnd end = ScanDrySpells(
        tables, 999, history.RecordsHeld(), [] { return false; },
        [&](long record, std::vector<long>& numbers) { history.ReadNumbers(record, 6, numbers); });
    SettleLongest(tables, end, 999);
    ComputePercentages(tables);
    RankDrySpells(tables);
    benchmark::DoNotOptimize(tables.order.data());
  }
}
BENCHMARK(ScanAndRankFromTheDrawFile)->Unit(benchmark::kMicrosecond);

// Start-up, progress screen, scan and the whole chart with its 980 polled cells; the run ends
// at the chart's key wait. The real keyboard presents at most 60 times a second while polling,
// so the chart goes out in about one present.
void RunToTheChart(benchmark::State& state) {
  testing::Harness h;
  h.InstallScreenLibrary();
  std::string bytes;
  for (const DrawRecord& record : HistoryOf998Draws(true)) bytes += record.Bytes();
  h.dir.Write("LOTTO.ZEV", bytes);
  h.dir.Write("AN-4.DAT", SettingsLine(testing::OpenSuiteSettings("LOTTO.ZEV")));
  for (auto _ : state) {
    h.Run(RunDrySpells);
    benchmark::DoNotOptimize(h.display.Video().pages[0][0]);
  }
}
BENCHMARK(RunToTheChart)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace numora
