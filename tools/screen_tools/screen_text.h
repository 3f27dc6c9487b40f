#pragma once
// What the viewer shows of a library: the screens as text (optionally in terminal colours) and
// the plane codings each record is stored in.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/screen_image.h"

namespace numora {

// The attribute a cell is drawn with: with a palette, the values 1 to 20 are replaced.
std::uint8_t ShownAttribute(const ScreenImage& image, std::uint8_t attribute);

// The window as UTF-8 lines, one per row. With `colour`, each cell carries its attribute as
// ANSI SGR colours (24-bit when `trueColour`), reset at the end of every line.
std::string ScreenText(const ScreenImage& image, bool colour, bool trueColour = false);

// The methods of the character and the attribute plane of one stored record.
struct StoredCodings {
  int characters;
  int attributes;
};

// For each directory entry of a library file in order, the codings of its record; nullopt for
// a record that cannot be read. The walk stops at the first damaged entry.
std::vector<std::optional<StoredCodings>> LibraryCodings(std::span<const std::uint8_t> library);

// "plain", "run-flag" or "run-escape" for a method number.
const char* MethodName(int method);

}  // namespace numora
