// Output cost of presenting the screen: bytes sent and time taken for an unchanged screen, one
// changed cell, a full screen of colours, and full repaints of the programs' real screens set
// against what a renderer that sends every cell would send.
#include <benchmark/benchmark.h>

#include <string>

#include "common/settings.h"
#include "dryspell/dryspell.h"
#include "editor/editor.h"
#include "files/file_manager.h"
#include "menu/main_menu.h"
#include "platform/cp437.h"
#include "platform/renderer.h"
#include "tests/harness/fixtures.h"
#include "tests/harness/harness.h"

namespace {

using numora::kColumns;
using numora::kRows;

void FillColourful(numora::VideoMemory& video, int seed) {
  for (int row = 1; row <= kRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      // Colours change every 8 cells, as on a typical menu screen with boxes and labels.
      const auto attribute = static_cast<std::uint8_t>((((row + seed) % 8) << 4) | (((column / 8) + seed) % 16));
      // Frames in box-drawing characters (three bytes of UTF-8 each), text inside.
      const bool frame = row == 1 || row == kRows || column == 1 || column == kColumns || column == 40;
      const auto character = frame ? static_cast<std::uint8_t>(0xB3 + (row + seed) % 10)
                                   : static_cast<std::uint8_t>('A' + (row * column + seed) % 26);
      video.Put(row, column, character, attribute);
    }
  }
}

void BM_PresentUnchanged(benchmark::State& state) {
  numora::VideoMemory video;
  video.Clear();
  FillColourful(video, 0);
  numora::ShownScreen shown;
  std::string out;
  numora::RenderDifference(video, shown, {}, out);
  for (auto _ : state) {
    out.clear();
    numora::RenderDifference(video, shown, {}, out);
    benchmark::DoNotOptimize(out);
  }
  state.counters["bytes"] = static_cast<double>(out.size());
}
BENCHMARK(BM_PresentUnchanged);

void BM_PresentOneCell(benchmark::State& state) {
  numora::VideoMemory video;
  video.Clear();
  video.cursor.visible = false;
  numora::ShownScreen shown;
  std::string out;
  numora::RenderDifference(video, shown, {}, out);
  int flip = 0;
  for (auto _ : state) {
    video.Put(12, 40, static_cast<std::uint8_t>('A' + (flip++ & 1)), 0x1E);
    out.clear();
    numora::RenderDifference(video, shown, {}, out);
    benchmark::DoNotOptimize(out);
  }
  state.counters["bytes"] = static_cast<double>(out.size());
}
BENCHMARK(BM_PresentOneCell);

void BM_PresentFullScreen(benchmark::State& state) {
  numora::VideoMemory video;
  video.Clear();
  video.cursor.visible = false;
  numora::ShownScreen shown;
  std::string out;
  int seed = 0;
  for (auto _ : state) {
    FillColourful(video, ++seed);
    out.clear();
    numora::RenderDifference(video, shown, {}, out);
    benchmark::DoNotOptimize(out);
  }
  state.counters["bytes_per_cell"] = static_cast<double>(out.size()) / (kRows * kColumns);
}
BENCHMARK(BM_PresentFullScreen);

// --- Full repaints of real screens ---

// A repaint that sends every cell: a clear, then each row from its first column, the colours
// wherever they change. What the renderer sent before it erased runs of blanks.
std::string EveryCellRepaint(const numora::VideoMemory& video) {
  std::string out = "\x1B[0m\x1B[H\x1B[2J";
  int attribute = -1;
  for (int row = 1; row <= kRows; ++row) {
    out += "\x1B[" + std::to_string(row) + ";1H";
    for (int column = 1; column <= kColumns; ++column) {
      if (video.Attr(row, column) != attribute) {
        const std::string change = numora::SgrChange(attribute, video.Attr(row, column), video.blinkEnabled, {});
        if (!change.empty()) out += "\x1B[" + change + "m";
        attribute = video.Attr(row, column);
      }
      out += numora::kCp437ToUtf8[video.Char(row, column)];
    }
  }
  return out + "\x1B[?25l";
}

// The screen a program shows at its first key wait, run in the test harness.
template <typename Prepare>
numora::VideoMemory ScreenOf(numora::ProgramMain program, Prepare prepare) {
  numora::testing::Harness h;
  h.InstallScreenLibrary();
  prepare(h);
  h.Run(program);
  return h.display.Video();
}

numora::Settings LotterySettings(std::string_view file) {
  numora::Settings settings = numora::testing::OpenSuiteSettings(file);
  settings.highestNumber = " 49";
  settings.drawSize = " 6";
  settings.pathText = "\\";
  settings.displayName = "CAN 6/49";
  return settings;
}

void WriteLottery(numora::testing::Harness& h) {
  h.dir.Write("CA6-49.ZEV", numora::testing::DrawHistoryBytes(998, 6, 49, "CAN 6/49"));
  h.dir.Write("AN-4.DAT", numora::SettingsLine(LotterySettings("CA6-49.ZEV")));
}

numora::VideoMemory RealScreen(int which) {
  switch (which) {
    case 0: return ScreenOf(numora::RunMainMenu, WriteLottery);
    case 1:
      return ScreenOf(numora::RunFileManager, [](numora::testing::Harness& h) {
        WriteLottery(h);
        h.dir.Write("NY6-59.ZEV", numora::testing::DrawHistoryBytes(400, 6, 59, "NY LOTTO"));
        h.dir.Write("NY5-39.ZEV", numora::testing::DrawHistoryBytes(300, 5, 39, "TAKE 5"));
        h.keys.TypeText("2");
        h.keys.Type(numora::Key(1, numora::kEnter));
      });
    case 2: return ScreenOf(numora::RunEditor, WriteLottery);
    case 3: return ScreenOf(numora::RunDrySpells, WriteLottery);
    default: {
      numora::VideoMemory blank;
      blank.Clear();
      return blank;
    }
  }
}

// Arg: 0 main menu, 1 file list, 2 editor, 3 dry-spell chart, 4 blank. A repaint of a terminal
// whose content is unknown (the first present, a resize), in a window of the screen's size.
void BM_RepaintRealScreen(benchmark::State& state) {
  const numora::VideoMemory video = RealScreen(static_cast<int>(state.range(0)));
  numora::RenderOptions repeat;
  repeat.repeat = true;
  const auto repaint = [&](const numora::RenderOptions& options) {
    numora::ShownScreen shown;
    shown.windowColumns = kColumns;
    shown.windowRows = kRows;
    std::string out;
    numora::RenderDifference(video, shown, options, out);
    return out;
  };
  std::string out;
  for (auto _ : state) {
    out = repaint(repeat);
    benchmark::DoNotOptimize(out);
  }
  const std::size_t withoutRepeat = repaint({}).size();
  static constexpr const char* kNames[] = {"main menu", "file list", "editor", "dry-spell chart", "blank"};
  state.SetLabel(kNames[state.range(0)]);
  state.counters["bytes"] = static_cast<double>(out.size());
  state.counters["bytes_no_repeat"] = static_cast<double>(withoutRepeat);
  state.counters["bytes_every_cell"] = static_cast<double>(EveryCellRepaint(video).size());
}
BENCHMARK(BM_RepaintRealScreen)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

}  // namespace
