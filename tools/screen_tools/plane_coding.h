#pragma once
// The three codings of a screen plane (plain, run-length with flag bit, run-length with escape)
// and the choice of the smallest one.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace numora {

// A plane as it is stored after its method byte and 16-bit count: the count is always the
// number of coded bytes (for the plain method that is also the number of cells).
struct CodedPlane {
  int method = 0;
  std::vector<std::uint8_t> bytes;
};

std::vector<std::uint8_t> CodePlain(std::span<const std::uint8_t> cells);

// Run-length with flag bit; nullopt when a cell value is 128 or more, which this method cannot
// store.
std::optional<std::vector<std::uint8_t>> CodeRunFlag(std::span<const std::uint8_t> cells);

// The escape for the run-length-with-escape method: the lowest byte value absent from the plane,
// else a two-byte pair (value 100h or more) that never occurs as two neighbouring cells;
// nullopt when no pair is free (only on planes far beyond screen size).
std::optional<std::uint16_t> ChooseEscape(std::span<const std::uint8_t> cells);

// Run-length with escape, the escape value in front; nullopt when no escape can be chosen.
std::optional<std::vector<std::uint8_t>> CodeRunEscape(std::span<const std::uint8_t> cells);

// The smallest of the three codings; on a tie the lower method, which is quicker to decode.
CodedPlane CodeSmallest(std::span<const std::uint8_t> cells);

// Method byte, count and coded bytes, as they follow one another in the image data.
void AppendPlane(const CodedPlane& plane, std::vector<std::uint8_t>& out);

}  // namespace numora
