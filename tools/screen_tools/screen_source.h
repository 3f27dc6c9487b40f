#pragma once
// The plain-text source of one library screen: a few header lines (name, position, size,
// optional transparent marker and palette), a colour legend, and the character and colour grids
// fenced by bars. screens/README.md describes the form for the people who draw the screens.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/screen_image.h"

namespace numora {

struct ScreenSource {
  std::string name;  // as written; the library stores it in upper case
  ScreenImage image;
};

// A parsed screen, or the first fault found as "file:line: message".
struct ParsedScreen {
  std::optional<ScreenSource> screen;
  std::string error;
};

ParsedScreen ParseScreenSource(std::string_view text, std::string_view fileName);

// One attribute as the legend and the palette write it: "yellow on blue", "15 on 1 blink",
// or a bare attribute byte ("0x1F", "31"). On a fault, nullopt and the reason in `why`.
std::optional<std::uint8_t> ParseAttribute(std::string_view text, std::string& why);

}  // namespace numora
