// The editor's hot path: a full redraw of a page of a full draw history, which closes and
// reopens the draw file and reads the 17 records of the page, after every page move.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "common/drawfile.h"
#include "common/number_text.h"
#include "editor/editor_run.h"

namespace numora {
namespace {

constexpr long kDraws = 998;

class BenchDisplay : public Display {
 public:
  BenchDisplay() { video_.Clear(); }
  VideoMemory& Video() override { return video_; }
  void Present() override {}

 private:
  VideoMemory video_;
};

class NoKeys : public Keyboard {
 public:
  void Flush() override {}
  bool KeyWaiting() override { return false; }
  Key TakeKey() override { return {}; }
  Key WaitKey() override { return Key(1, kEsc); }
  Key WaitKeyFor(std::chrono::milliseconds) override { return {}; }
};

class StillClock : public Clock {
 public:
  double SecondsSinceMidnight() override { return 0; }
  std::string TimeText() override { return "12:00:00"; }
  std::string DateText() override { return "01-01-2026"; }
  void Pause(double) override {}
};

class Silent : public Speaker {
 public:
  void Play(std::string_view) override {}
  void Beep() override {}
};

class NoPrinter : public Printer {
 public:
  int Status() override { return kNoPrinter; }
  void Send(std::string_view) override {}
  void EndReport() override {}
};

class NoLauncher : public Launcher {
 public:
  int Start(std::string_view) override { return 2; }
};

// A working folder with the settings and a draw history of 998 draws.
class HistoryFolder {
 public:
  HistoryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "editor_bench_XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    std::ofstream(path_ / "AN-4.DAT", std::ios::binary)
        << "\"C:\",\"LOTTO.ZEV\",\" 49\",\" 6\",\"\\\",\" 1\",\"LOTTO\",\" 1\",\" 1\",\" 0\",\"\",\"OPEN\"\r\n";
    std::string bytes = NewHeaderRecord(" 6", " 49", "LOTTO").Bytes();
    DrawRecord draw;
    for (int field = 1; field <= 6; ++field) draw.SetNumber(field, field * 7);
    draw.SetField(kDateField, "01/05/90");
    for (long d = 1; d <= kDraws; ++d) bytes += draw.Bytes();
    bytes.replace(0, 4, " 999");
    std::ofstream(path_ / "LOTTO.ZEV", std::ios::binary) << bytes;
  }
  ~HistoryFolder() { std::filesystem::remove_all(path_); }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Arg: the page top (2 the first page, 991 the page End shows).
void BM_FullRedrawOfAPage(benchmark::State& state) {
  const HistoryFolder folder;
  BenchDisplay display;
  NoKeys keys;
  StillClock clock;
  Silent speaker;
  NoPrinter printer;
  DosFiles files(folder.path());
  NoLauncher launcher;
  Context ctx{display, keys, clock, speaker, printer, files, launcher};
  EditorRun run(ctx);
  run.settings = ReadSettings(files).settings;
  run.colourOn = true;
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
    benchmark::DoNotOptimize(display.Video().Page(0));
  }
}
BENCHMARK(BM_FullRedrawOfAPage)->Arg(2)->Arg(991);

}  // namespace
}  // namespace numora
