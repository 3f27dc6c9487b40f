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
#include "tools/screen_tools/library_builder.h"

namespace numora {
namespace {

constexpr int kScreensInLibrary = 60;

// One full 80 x 25 screen: letters, and a colour per row.
ScreenImage FullScreenImage(int seed) {
  ScreenImage image;
  image.width = kColumns;
  image.height = kRows;
  for (int i = 0; i < kColumns * kRows; ++i) {
    image.characters.push_back(static_cast<std::uint8_t>('A' + (i + seed) % 26));
    image.attributes.push_back(static_cast<std::uint8_t>(0x10 + (i / kColumns) % 7));
  }
  return image;
}

// A library of kScreensInLibrary full screens named SCREEN1 to SCREEN60, as the compiler writes it.
std::vector<std::uint8_t> BenchLibrary() {
  std::vector<ScreenSource> screens;
  for (int i = 1; i <= kScreensInLibrary; ++i) screens.push_back({"SCREEN" + std::to_string(i), FullScreenImage(i)});
  return BuildLibrary(screens).bytes;
}

class LibraryFolder {
 public:
  LibraryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "slb_bench_XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    const std::vector<std::uint8_t> library = BenchLibrary();
    std::ofstream(path_ / "ANFIL.SLB", std::ios::binary)
        .write(reinterpret_cast<const char*>(library.data()), static_cast<std::streamsize>(library.size()));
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
