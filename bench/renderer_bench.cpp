// Output cost of presenting the screen: bytes sent and time taken for an unchanged screen, one
// changed cell, and a full screen of colours.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/renderer.h"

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

}  // namespace
