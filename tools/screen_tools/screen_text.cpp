/*
 * Renders a decoded screen as UTF-8 lines and, separately, reads the plane codings straight from
 * the bytes of a library. ScreenText goes cell by cell through ShownAttribute. LibraryCodings
 * walks the directory and passes each offset to RecordCodings, which checks the record head and
 * hands the image data to ImageCodings. Each step checks the remaining size before it reads,
 * because ReadNumber does not.
 */
#include "tools/screen_tools/screen_text.h"

#include <algorithm>

#include "common/screen_library.h"
#include "platform/cp437.h"
#include "platform/renderer.h"

namespace numora {

namespace {

// Little-endian, built from the highest byte down: the bytes 34 12 (hex) give 0x1234. The caller
// must have checked that `size` bytes exist at `at`.
std::uint32_t ReadNumber(std::span<const std::uint8_t> bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int k = size - 1; k >= 0; --k) value = value << 8 | bytes[at + static_cast<std::size_t>(k)];
  return value;
}

// The plane methods of a record's image data, found by stepping over each plane's coded bytes.
std::optional<StoredCodings> ImageCodings(std::span<const std::uint8_t> data) {
  constexpr std::size_t kImageHead = 5, kPaletteSize = 20, kPlaneHead = 3;
  if (data.size() < kImageHead) return std::nullopt;
  const std::size_t characters = kImageHead + (data[4] != 0 ? kPaletteSize : 0);
  if (data.size() < characters + kPlaneHead) return std::nullopt;
  // The second plane head follows the coded bytes of the first. Without a palette the first head
  // is at 5, so 100 coded bytes put the second at 108.
  const std::size_t attributes = characters + kPlaneHead + ReadNumber(data, characters + 1, 2);
  if (data.size() < attributes + kPlaneHead) return std::nullopt;
  return StoredCodings{data[characters], data[attributes]};
}

std::optional<StoredCodings> RecordCodings(std::span<const std::uint8_t> library, std::uint32_t offset) {
  // The offset is tested first, so the unsigned subtraction cannot wrap.
  if (offset > library.size() || library.size() - offset < kRecordHeadSize) return std::nullopt;
  if (ReadNumber(library, offset + 4, 2) != kRecordMark) return std::nullopt;
  const std::size_t length = ReadNumber(library, offset, 2);
  const std::span<const std::uint8_t> rest = library.subspan(offset + kRecordHeadSize);
  // The stored length counts three bytes besides the image data. It is cut to what the file holds,
  // and a length below 3 gives empty data, which ImageCodings refuses.
  return ImageCodings(rest.first(std::min(rest.size(), length >= 3 ? length - 3 : 0)));
}

}  // namespace

std::uint8_t ShownAttribute(const ScreenImage& image, std::uint8_t attribute) {
  if (image.hasPalette && attribute >= 1 && attribute <= image.palette.size()) return image.palette[attribute - 1];
  return attribute;
}

std::string ScreenText(const ScreenImage& image, bool colour, bool trueColour) {
  const RenderOptions options{trueColour};
  std::string out;
  for (std::size_t row = 0; row < image.height; ++row) {
    // No attribute is -1, so every row sets its colours afresh after the reset that ended the row
    // before.
    int shown = -1;
    for (std::size_t column = 0; column < image.width; ++column) {
      const std::size_t cell = row * image.width + column;
      const int attribute = ShownAttribute(image, image.attributes[cell]);
      if (colour && attribute != shown) {
        if (const std::string change = SgrChange(shown, attribute, true, options); !change.empty()) {
          out += "\x1B[" + change + "m";
        }
        shown = attribute;
      }
      out += kCp437ToUtf8[image.characters[cell]];
    }
    if (colour) out += "\x1B[0m";
    out += '\n';
  }
  return out;
}

std::vector<std::optional<StoredCodings>> LibraryCodings(std::span<const std::uint8_t> library) {
  std::vector<std::optional<StoredCodings>> codings;
  if (library.size() < static_cast<std::size_t>(kLibraryHeaderSize)) return codings;
  std::size_t at = ReadNumber(library, kLibraryHeaderSize - 4, 4);
  while (at + 3 <= library.size() && ReadNumber(library, at, 2) == kEntryMark) {
    const std::size_t nameLength = library[at + 2];
    if (library.size() - at - 3 < nameLength + 4) break;
    const auto offset = ReadNumber(library, at + 3 + nameLength, 4);
    // An unreadable record still takes its place as nullopt, which keeps the indexes in step with
    // the directory.
    codings.push_back(RecordCodings(library, offset));
    at += 3 + nameLength + 4;
  }
  return codings;
}

const char* MethodName(int method) {
  if (method == kPlanePlain) return "plain";
  if (method == kPlaneRunFlag) return "run-flag";
  return "run-escape";
}

}  // namespace numora
