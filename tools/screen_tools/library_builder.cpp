/*
 * Turns a manifest and the screen sources it lists into the bytes of one library file; nothing is
 * written to disk here. CompileManifest reads the manifest, lets ParseManifest check its lines,
 * parses each source with ParseScreenSource and hands the screens to BuildLibrary, which codes
 * every image through EncodeImage. The first failure ends the work and comes back as text in the
 * result's error, with no bytes. Manifest order becomes the order of the records and of the
 * directory.
 */
#include "tools/screen_tools/library_builder.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

#include "common/screen_library.h"

namespace numora {

namespace {

// Low byte first: 0x1234 is stored as 34 12.
void AppendWord(std::uint16_t value, std::vector<std::uint8_t>& out) {
  out.push_back(static_cast<std::uint8_t>(value & 0xFF));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void AppendDword(std::uint32_t value, std::vector<std::uint8_t>& out) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void PutDword(std::uint32_t value, std::vector<std::uint8_t>& out, std::size_t at) {
  for (int k = 0; k < 4; ++k) out[at + k] = static_cast<std::uint8_t>(value >> (8 * k));
}

// Takes '\r' as a blank too, because ParseManifest splits at '\n' alone and would keep it on lines
// that end in CR LF.
std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

std::optional<std::string> ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

std::optional<std::vector<std::uint8_t>> EncodeImage(const ScreenImage& image, std::string& why) {
  const std::size_t cells = static_cast<std::size_t>(image.width) * image.height;
  // The stored count is in coded bytes, not cells, so a plane of the wrong length would not show
  // in the data and has to be refused here.
  if (image.characters.size() != cells || image.attributes.size() != cells) {
    why = "the planes do not hold width x height cells";
    return std::nullopt;
  }
  std::vector<std::uint8_t> data;
  data.reserve(kMaxImageBytes);
  for (std::uint8_t byte : {image.top, image.left, image.width, image.height}) data.push_back(byte);
  data.push_back(image.hasPalette ? 1 : 0);
  if (image.hasPalette) data.insert(data.end(), image.palette.begin(), image.palette.end());
  AppendPlane(CodeSmallest(image.characters), data);
  AppendPlane(CodeSmallest(image.attributes), data);
  // CodeSmallest never returns more bytes than the plane has cells, so an 80 x 25 screen with a
  // 20-byte palette takes at most 4 + 1 + 20 + 2 * (3 + 2000) = 4031 bytes.
  if (data.size() > static_cast<std::size_t>(kMaxImageBytes)) {
    why = "the image data takes " + std::to_string(data.size()) + " bytes, more than " +
          std::to_string(kMaxImageBytes);
    return std::nullopt;
  }
  return data;
}

PlaneMethods ChosenMethods(const ScreenImage& image) {
  return {CodeSmallest(image.characters).method, CodeSmallest(image.attributes).method};
}

BuiltLibrary BuildLibrary(const std::vector<ScreenSource>& screens) {
  std::vector<std::uint8_t> file(kLibrarySignature, kLibrarySignature + std::strlen(kLibrarySignature));
  file.push_back(26);
  AppendDword(0, file);  // the directory position, set once the records are written

  std::vector<std::uint8_t> directory;
  for (const ScreenSource& screen : screens) {
    const std::string name = ScreenNameKey(screen.name);
    if (name.empty() || name.size() > 255) return {{}, "screen \"" + screen.name + "\": a name is 1 to 255 characters"};
    std::string why;
    const auto data = EncodeImage(screen.image, why);
    if (!data) return {{}, "screen " + name + ": " + why};

    // Taken before the record is appended, so the directory entry points at the record's length
    // word.
    const auto offset = static_cast<std::uint32_t>(file.size());
    // The 3 matches the mark word and the type byte: 100 bytes of image data give a length of 103.
    AppendWord(static_cast<std::uint16_t>(data->size() + 3), file);
    AppendWord(0, file);  // not used by the reader
    AppendWord(kRecordMark, file);
    file.push_back(0);  // record type: a screen
    file.insert(file.end(), data->begin(), data->end());

    AppendWord(kEntryMark, directory);
    directory.push_back(static_cast<std::uint8_t>(name.size()));
    directory.insert(directory.end(), name.begin(), name.end());
    AppendDword(offset, directory);
  }
  // With all records in place, the file size is where the directory will begin, so this must run
  // before the directory is appended. The placeholder is hit only while kLibraryHeaderSize equals
  // the signature length + 1 + 4.
  PutDword(static_cast<std::uint32_t>(file.size()), file, kLibraryHeaderSize - 4);
  file.insert(file.end(), directory.begin(), directory.end());
  return {std::move(file), {}};
}

ParsedManifest ParseManifest(std::string_view text, std::string_view fileName) {
  ParsedManifest manifest;
  const auto fail = [&](int line, const std::string& message) {
    manifest.entries.clear();
    manifest.error = std::string(fileName) + ":" + std::to_string(line) + ": " + message;
    return manifest;
  };
  std::map<std::string, int> listed;  // source -> line
  int lineNumber = 0;
  for (std::size_t start = 0; start < text.size();) {
    const auto end = std::min(text.find('\n', start), text.size());
    const std::string_view line = Trim(text.substr(start, end - start));
    start = end + 1;
    ++lineNumber;
    if (line.empty() || line.front() == '#') continue;

    ManifestEntry entry{std::string(line), lineNumber, std::nullopt};
    const auto blank = line.find_first_of(" \t");
    // A blank inside the line makes its first word a number: "3 menu.txt" asserts entry 3, while
    // "my menu.txt" is refused. A source can therefore hold no blanks, and a lone "3" is a source
    // of that name.
    if (blank != std::string_view::npos) {
      const std::string_view number = line.substr(0, blank);
      entry.source = std::string(Trim(line.substr(blank)));
      int value = 0;
      const auto [stop, error] = std::from_chars(number.data(), number.data() + number.size(), value);
      if (error != std::errc{} || stop != number.data() + number.size() ||
          entry.source.find_first_of(" \t") != std::string::npos) {
        return fail(lineNumber, "expected \"source\" or \"number source\", found \"" + std::string(line) + "\"");
      }
      entry.number = value;
    }
    // After two entries, "3 menu.txt" passes and "4 menu.txt" fails.
    const int position = static_cast<int>(manifest.entries.size()) + 1;
    if (entry.number && *entry.number != position) {
      return fail(lineNumber, entry.source + " is entry " + std::to_string(position) + ", the line says " +
                                  std::to_string(*entry.number));
    }
    // Compares the text as written, so "a.txt" and "./a.txt" both pass; CompileManifest then stops
    // them by their equal screen name.
    if (auto [where, added] = listed.emplace(entry.source, lineNumber); !added) {
      return fail(lineNumber, entry.source + " is listed already on line " + std::to_string(where->second));
    }
    manifest.entries.push_back(std::move(entry));
  }
  return manifest;
}

BuiltLibrary CompileManifest(const std::filesystem::path& manifestPath) {
  const std::string manifestName = manifestPath.string();
  const auto manifestText = ReadText(manifestPath);
  if (!manifestText) return {{}, manifestName + ": cannot be read"};
  const ParsedManifest manifest = ParseManifest(*manifestText, manifestName);
  if (!manifest.error.empty()) return {{}, manifest.error};

  std::vector<ScreenSource> screens;
  std::map<std::string, std::string> names;  // directory name -> where it was defined
  for (const ManifestEntry& entry : manifest.entries) {
    const std::filesystem::path sourcePath = manifestPath.parent_path() / entry.source;
    const auto sourceText = ReadText(sourcePath);
    if (!sourceText) return {{}, manifestName + ":" + std::to_string(entry.line) + ": " + entry.source + " cannot be read"};
    ParsedScreen parsed = ParseScreenSource(*sourceText, sourcePath.string());
    if (!parsed.screen) return {{}, parsed.error};
    const std::string name = ScreenNameKey(parsed.screen->name);
    if (auto [where, added] = names.emplace(name, entry.source); !added) {
      return {{}, manifestName + ":" + std::to_string(entry.line) + ": " + entry.source + " names the screen " + name +
                      ", as " + where->second + " does already"};
    }
    screens.push_back(std::move(*parsed.screen));
  }
  // A manifest without entries still builds: the header, followed by an empty directory.
  return BuildLibrary(screens);
}

}  // namespace numora
