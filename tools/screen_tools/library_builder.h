#pragma once
// Builds the screen library file from its screens, and from a manifest that lists the screen
// sources in directory order.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/screen_tools/plane_coding.h"
#include "tools/screen_tools/screen_source.h"

namespace numora {

// The image data of a record: position, size, palette, then both planes in their smallest
// coding; nullopt (and the reason in `why`) when the planes do not match the size or the data
// passes the 8000 bytes a record may hold.
std::optional<std::vector<std::uint8_t>> EncodeImage(const ScreenImage& image, std::string& why);

// The codings EncodeImage chooses for the character and the attribute plane.
struct PlaneMethods {
  int characters;
  int attributes;
};
PlaneMethods ChosenMethods(const ScreenImage& image);

// The whole library file: header, one record per screen, then the directory in the given order
// with the names in upper case.
struct BuiltLibrary {
  std::vector<std::uint8_t> bytes;
  std::string error;  // empty when built
};
BuiltLibrary BuildLibrary(const std::vector<ScreenSource>& screens);

// One line of the manifest: a screen source, and the directory number the line asserts.
struct ManifestEntry {
  std::string source;  // relative to the manifest's folder
  int line = 0;
  std::optional<int> number;
};

struct ParsedManifest {
  std::vector<ManifestEntry> entries;
  std::string error;  // "file:line: message", empty when parsed
};
ParsedManifest ParseManifest(std::string_view text, std::string_view fileName);

// Reads the manifest and every source it lists, and builds the library.
BuiltLibrary CompileManifest(const std::filesystem::path& manifest);

}  // namespace numora
