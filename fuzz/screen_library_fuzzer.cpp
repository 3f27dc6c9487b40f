// The screen library is a file on the user's disk and may be damaged: reading any bytes as a
// library, looking screens up by name and number and drawing what decodes must neither crash
// nor touch memory outside the file buffers and the 80 x 25 page.
#include <unistd.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>

#include "common/console.h"
#include "common/screen_library.h"

using namespace numora;

namespace {

// One working folder for the whole run; each input replaces the library file in it.
const std::filesystem::path& WorkFolder() {
  static const std::filesystem::path folder = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "slb_fuzz_XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    return std::filesystem::path(pattern);
  }();
  return folder;
}

void DrawChecked(const ScreenImage& image, int row, int column) {
  std::array<std::uint8_t, kScreenBytes + 2> cells{};
  cells[kScreenBytes] = 0xA5;
  cells[kScreenBytes + 1] = 0x5A;
  const ShadowState shadow{true, 0xB0, 0x08, 2};
  DrawScreenImage(image, row, column, true, shadow, ScreenCells(cells.data(), kScreenBytes));
  if (cells[kScreenBytes] != 0xA5 || cells[kScreenBytes + 1] != 0x5A) std::abort();
}

void LoadAndDraw(int result, const ScreenImage& image) {
  if (result != screen_result::kDone) return;
  if (image.characters.size() != static_cast<std::size_t>(image.width) * image.height) std::abort();
  if (image.attributes.size() != image.characters.size()) std::abort();
  DrawChecked(image, 0, 0);
  DrawChecked(image, 25, 80);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The image decoder alone, on the raw bytes.
  ScreenImage image;
  LoadAndDraw(DecodeImage(std::span<const std::uint8_t>(data, size), image), image);

  // The same bytes as a library file; an odd first byte puts a valid signature in front so the
  // directory and records are reached more often.
  std::string bytes(reinterpret_cast<const char*>(data), size);
  if (size > 0 && (data[0] & 1) && bytes.size() >= 18) {
    std::memcpy(bytes.data(), kLibrarySignature, 17);
    bytes[17] = '\x1A';
  }
  {
    std::ofstream out(WorkFolder() / "ANFIL.SLB", std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  const DosFiles files(WorkFolder());
  ScreenLibrary library;
  if (library.Open(files, "anfil.slb") != screen_result::kDone) return 0;
  const std::vector<std::string> names = library.Names();
  LoadAndDraw(library.Load("MAINMENU", image), image);
  if (!names.empty()) LoadAndDraw(library.Load(names.front(), image), image);
  if (names.size() > 1) LoadAndDraw(library.Load(names.back(), image), image);
  for (int number : {1, 2, 60}) LoadAndDraw(library.LoadByNumber(number, image), image);
  library.Close();
  return 0;
}
