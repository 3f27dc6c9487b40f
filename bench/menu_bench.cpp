// From the start of the main menu program to a drawn main menu, on a lottery of 998 draws.
// Pauses cost nothing here, so this is the program's own work: settings, header, library
// screens, reveal steps and the lottery's values.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "common/drawfile.h"
#include "common/settings.h"
#include "menu/main_menu.h"
#include "platform/context.h"

namespace numora {
namespace {

// The run ends at the first key wait: the main menu is on the screen by then.
struct MenuDrawn {};

class BenchDisplay : public Display {
 public:
  BenchDisplay() { video_.Clear(); }
  VideoMemory& Video() override { return video_; }
  void Present() override {}

 private:
  VideoMemory video_;
};

class BenchKeyboard : public Keyboard {
 public:
  void Flush() override {}
  bool KeyWaiting() override { return false; }
  Key TakeKey() override { return {}; }
  Key WaitKey() override { throw MenuDrawn{}; }
  Key WaitKeyFor(std::chrono::milliseconds) override { throw MenuDrawn{}; }
};

class FreeClock : public Clock {
 public:
  double SecondsSinceMidnight() override { return 43200; }
  std::string TimeText() override { return "12:00:00"; }
  std::string DateText() override { return "12-22-2026"; }
  void Pause(double) override {}
};

class SilentSpeaker : public Speaker {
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

// The build puts ANFIL.SLB one folder above the benchmarks.
std::filesystem::path BuiltLibrary() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "ANFIL.SLB";
}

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
  char pattern[] = "/tmp/numora-menu-bench-XXXXXX";
  const std::filesystem::path dir = mkdtemp(pattern);
  std::filesystem::copy_file(BuiltLibrary(), dir / "ANFIL.SLB");
  std::ofstream(dir / "CA6-49.ZEV", std::ios::binary) << LotteryOf998Draws();
  Settings settings;
  settings.dataPrefix = "C:";
  settings.drawFileName = "CA6-49.ZEV";
  settings.colour = "1";
  settings.sound = " 1";
  settings.help = " 0";
  settings.menuMarker = "OPEN";
  std::ofstream(dir / "AN-4.DAT", std::ios::binary) << SettingsLine(settings);

  BenchDisplay display;
  BenchKeyboard keyboard;
  FreeClock clock;
  SilentSpeaker speaker;
  NoPrinter printer;
  DosFiles files(dir);
  NoLauncher launcher;
  Context ctx{display, keyboard, clock, speaker, printer, files, launcher};
  for (auto _ : state) {
    try {
      RunMainMenu(ctx);
    } catch (const MenuDrawn&) {
    }
    benchmark::DoNotOptimize(display.Video().pages[0][0]);
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(MainMenuStart)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace numora
