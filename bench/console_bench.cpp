// The hot paths of the console layer: finding and drawing a full-screen library picture (the
// directory is read afresh on every call) and each reveal effect without its pauses.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/console.h"
#include "common/reveal.h"
#include "common/screen_library.h"

namespace numora {
namespace {

constexpr int kScreensInLibrary = 60;

void PutWord(std::string& out, unsigned value) {
  out += static_cast<char>(value & 0xFF);
  out += static_cast<char>((value >> 8) & 0xFF);
}

void PutDoubleWord(std::string& out, std::uint32_t value) {
  PutWord(out, value & 0xFFFF);
  PutWord(out, value >> 16);
}

// One full 80 x 25 screen: characters stored plainly, attributes as escape runs of one row each.
std::string FullScreenImage(int seed) {
  std::string data{1, 1, static_cast<char>(kColumns), static_cast<char>(kRows), 0};
  data += static_cast<char>(kPlanePlain);
  PutWord(data, kColumns * kRows);
  for (int i = 0; i < kColumns * kRows; ++i) data += static_cast<char>('A' + (i + seed) % 26);
  data += static_cast<char>(kPlaneRunEscape);
  PutWord(data, 2 + 3 * kRows);
  PutWord(data, 0xFF);
  for (int row = 0; row < kRows; ++row) {
    data += '\xFF';
    data += static_cast<char>(kColumns);
    data += static_cast<char>(0x10 + row % 7);
  }
  return data;
}

// A library of kScreensInLibrary full screens named SCREEN1 to SCREEN60.
std::string BenchLibrary() {
  std::string out = std::string(kLibrarySignature) + '\x1A';
  PutDoubleWord(out, 0);
  std::string directory;
  for (int i = 1; i <= kScreensInLibrary; ++i) {
    const auto offset = static_cast<std::uint32_t>(out.size());
    const std::string image = FullScreenImage(i);
    PutWord(out, static_cast<unsigned>(image.size() + 3));
    PutWord(out, 0);
    PutWord(out, kRecordMark);
    out += '\0';
    out += image;
    const std::string name = "SCREEN" + std::to_string(i);
    PutWord(directory, kEntryMark);
    directory += static_cast<char>(name.size());
    directory += name;
    PutDoubleWord(directory, offset);
  }
  const auto position = static_cast<std::uint32_t>(out.size());
  for (int i = 0; i < 4; ++i) out[18 + i] = static_cast<char>((position >> (8 * i)) & 0xFF);
  return out + directory;
}

class LibraryFolder {
 public:
  LibraryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "slb_bench_XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    std::ofstream(path_ / "ANFIL.SLB", std::ios::binary) << BenchLibrary();
  }
  ~LibraryFolder() { std::filesystem::remove_all(path_); }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Find and draw, as ShowScreen does, the first, a middle and the last screen of the directory.
void BM_ShowFullScreen(benchmark::State& state) {
  const LibraryFolder folder;
  const DosFiles files(folder.path());
  ScreenLibrary library;
  if (library.Open(files, kScreenLibraryName) != screen_result::kDone) {
    state.SkipWithError("library did not open");
    return;
  }
  const std::string name = "SCREEN" + std::to_string(state.range(0));
  std::array<std::uint8_t, kScreenBytes> screen{};
  const ShadowState noShadow;
  for (auto _ : state) {
    ScreenImage image;
    if (library.Load(name, image) != screen_result::kDone) {
      state.SkipWithError("screen not found");
      break;
    }
    DrawScreenImage(image, 0, 0, false, noShadow, ScreenCells(screen));
    benchmark::DoNotOptimize(screen.data());
  }
}
BENCHMARK(BM_ShowFullScreen)->Arg(1)->Arg(30)->Arg(kScreensInLibrary);

void BM_Reveal(benchmark::State& state) {
  const auto effect = static_cast<RevealEffect>(state.range(0));
  OffScreenPage page;
  for (std::size_t i = 0; i < page.cells.size(); ++i) page.cells[i] = static_cast<std::uint8_t>(i % 251 + 1);
  std::array<std::uint8_t, kScreenBytes> screen{};
  for (auto _ : state) {
    RevealAll(effect, page, ScreenCells(screen));
    benchmark::DoNotOptimize(screen.data());
  }
}
BENCHMARK(BM_Reveal)
    ->ArgName("effect")
    ->DenseRange(static_cast<int>(RevealEffect::kSplitOpen), static_cast<int>(RevealEffect::kDissolve));

}  // namespace
}  // namespace numora
