#pragma once
// One picture of the screen library as it is stored: a window of w x h cells with its default
// place and an optional palette. The reader decodes records into it; the library compiler
// encodes it.
#include <array>
#include <cstdint>
#include <vector>

namespace numora {

struct ScreenImage {
  std::uint8_t top = 1;   // default top row, from 1
  std::uint8_t left = 1;  // default left column, from 1
  std::uint8_t width = 0;
  std::uint8_t height = 0;
  bool hasPalette = false;
  std::array<std::uint8_t, 20> palette{};  // replacement attributes for the values 1 to 20
  std::vector<std::uint8_t> characters;    // width x height, row by row
  std::vector<std::uint8_t> attributes;    // width x height, row by row
};

// Plane coding methods: 0 plain, 1 run-length with flag bit, 2 run-length with escape.
inline constexpr int kPlanePlain = 0;
inline constexpr int kPlaneRunFlag = 1;
inline constexpr int kPlaneRunEscape = 2;

// Library file layout.
inline constexpr char kLibrarySignature[] = "Numora Screen Lib";  // 17 characters, then byte 26
inline constexpr int kLibraryHeaderSize = 22;
inline constexpr std::uint16_t kEntryMark = 0x55BB;
inline constexpr std::uint16_t kRecordMark = 0x55AA;
inline constexpr int kMaxImageBytes = 8000;

}  // namespace numora
