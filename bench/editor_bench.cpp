// The editor's hot path: a full redraw of a page of a full draw history, which closes and
// reopens the draw file and reads the 17 records of the page, after every page move.
#include <benchmark/benchmark.h>

#include <string>

#include "common/drawfile.h"
#include "common/number_text.h"
#include "editor/draw_writes.h"
#include "editor/screen.h"
#include "tests/harness/fixtures.h"
#include "tests/harness/harness.h"

namespace numora {
namespace {

constexpr long kDraws = 998;

// The settings and a draw history of 998 draws in the harness's working folder.
void WriteHistory(const testing::TempDir& dir) {
  dir.Write("AN-4.DAT", SettingsLine(testing::OpenSuiteSettings("LOTTO.ZEV")));
  dir.Write("LOTTO.ZEV", testing::DrawHistoryBytes(kDraws, 6, 49, "LOTTO"));
}

// Arg: the page top (2 the first page, 991 the page End shows).
void BM_FullRedrawOfAPage(benchmark::State& state) {
  testing::Harness h;
  WriteHistory(h.dir);
  EditorRun run(h.context);
  run.settings = ReadSettings(h.files).settings;
  run.UseColour(true);
  run.highest = 49;
  run.drawSize = 6;
  OpenDrawFile(run);
  run.count = run.file.ReadHeader().recordCount;
  run.top = state.range(0);
  if (run.count != kDraws + 1) {
    state.SkipWithError("the history did not read back");
    return;
  }
  for (auto _ : state) {
    FullRedraw(run, true);
    benchmark::DoNotOptimize(h.display.Video().Page(0));
  }
}
BENCHMARK(BM_FullRedrawOfAPage)->Arg(2)->Arg(991);

}  // namespace
}  // namespace numora
