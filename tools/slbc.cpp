// The screen library compiler: slbc MANIFEST OUTPUT. Reads the screen sources the manifest lists
// (relative to the manifest's folder) and writes the library file.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <system_error>

#include "tools/screen_tools/library_builder.h"

namespace {

// Writes beside the target and renames, so a build that fails half-way never leaves a broken
// library for the programs to open.
bool WriteLibrary(const std::filesystem::path& output, const std::vector<std::uint8_t>& bytes) {
  const std::filesystem::path temporary = output.string() + ".tmp" + std::to_string(::getpid());
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) {
      std::error_code ignored;
      std::filesystem::remove(temporary, ignored);
      return false;
    }
  }
  std::error_code error;
  std::filesystem::rename(temporary, output, error);
  if (error) std::filesystem::remove(temporary, error);
  return !error;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: slbc MANIFEST OUTPUT\n";
    return 2;
  }
  const numora::BuiltLibrary library = numora::CompileManifest(argv[1]);
  if (!library.error.empty()) {
    std::cerr << library.error << '\n';
    return 1;
  }
  if (!WriteLibrary(argv[2], library.bytes)) {
    std::cerr << argv[2] << ": cannot be written\n";
    return 1;
  }
  return 0;
}
