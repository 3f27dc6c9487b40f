#include "tools/screen_tools/plane_coding.h"

#include <array>
#include <bitset>
#include <cstddef>

#include "common/screen_image.h"

namespace numora {

namespace {

constexpr std::size_t kMaxRun = 255;  // a count is one byte

// Calls emit(value, length) for each run of equal cells, no run longer than kMaxRun.
template <typename Emit>
void ForEachRun(std::span<const std::uint8_t> cells, Emit emit) {
  std::size_t i = 0;
  while (i < cells.size()) {
    std::size_t length = 1;
    while (i + length < cells.size() && length < kMaxRun && cells[i + length] == cells[i]) ++length;
    emit(cells[i], length);
    i += length;
  }
}

void AppendLiterals(std::uint8_t value, std::size_t length, std::vector<std::uint8_t>& out) {
  out.insert(out.end(), length, value);
}

}  // namespace

std::vector<std::uint8_t> CodePlain(std::span<const std::uint8_t> cells) {
  return {cells.begin(), cells.end()};
}

std::optional<std::vector<std::uint8_t>> CodeRunFlag(std::span<const std::uint8_t> cells) {
  for (std::uint8_t value : cells) {
    if (value >= 0x80) return std::nullopt;
  }
  std::vector<std::uint8_t> out;
  ForEachRun(cells, [&](std::uint8_t value, std::size_t length) {
    // A run costs two bytes, so it pays from three cells on.
    if (length <= 2) return AppendLiterals(value, length, out);
    out.push_back(static_cast<std::uint8_t>(value | 0x80));
    out.push_back(static_cast<std::uint8_t>(length));
  });
  return out;
}

std::optional<std::uint16_t> ChooseEscape(std::span<const std::uint8_t> cells) {
  std::array<bool, 256> present{};
  for (std::uint8_t value : cells) present[value] = true;
  for (int value = 0; value < 256; ++value) {
    if (!present[value]) return static_cast<std::uint16_t>(value);
  }
  // Every byte occurs, so the escape is a pair. A literal low byte followed by a literal high
  // byte would read as the pair, so take one that no two neighbouring cells form (a plane of
  // screen size has at most 1999 neighbours among 65,025 candidates).
  std::bitset<65536> neighbours;
  for (std::size_t i = 1; i < cells.size(); ++i) neighbours[cells[i - 1] * 256u + cells[i]] = true;
  for (unsigned escape = 0x100; escape <= 0xFFFF; ++escape) {
    const unsigned low = escape & 0xFF, high = escape >> 8;
    // A pair of equal bytes could start one byte early after a literal of that byte.
    if (low != high && !neighbours[low * 256 + high]) return static_cast<std::uint16_t>(escape);
  }
  return std::nullopt;
}

std::optional<std::vector<std::uint8_t>> CodeRunEscape(std::span<const std::uint8_t> cells) {
  const auto chosen = ChooseEscape(cells);
  if (!chosen) return std::nullopt;
  const std::uint16_t escape = *chosen;
  const bool pair = escape >= 0x100;
  const std::size_t runCost = pair ? 4 : 3;
  std::vector<std::uint8_t> out{static_cast<std::uint8_t>(escape & 0xFF), static_cast<std::uint8_t>(escape >> 8)};
  ForEachRun(cells, [&](std::uint8_t value, std::size_t length) {
    if (length <= runCost) return AppendLiterals(value, length, out);
    out.push_back(static_cast<std::uint8_t>(escape & 0xFF));
    if (pair) out.push_back(static_cast<std::uint8_t>(escape >> 8));
    out.push_back(static_cast<std::uint8_t>(length));
    out.push_back(value);
  });
  return out;
}

CodedPlane CodeSmallest(std::span<const std::uint8_t> cells) {
  CodedPlane best{kPlanePlain, CodePlain(cells)};
  if (auto flag = CodeRunFlag(cells); flag && flag->size() < best.bytes.size()) {
    best = {kPlaneRunFlag, std::move(*flag)};
  }
  if (auto escape = CodeRunEscape(cells); escape && escape->size() < best.bytes.size()) {
    best = {kPlaneRunEscape, std::move(*escape)};
  }
  return best;
}

void AppendPlane(const CodedPlane& plane, std::vector<std::uint8_t>& out) {
  out.push_back(static_cast<std::uint8_t>(plane.method));
  out.push_back(static_cast<std::uint8_t>(plane.bytes.size() & 0xFF));
  out.push_back(static_cast<std::uint8_t>(plane.bytes.size() >> 8));
  out.insert(out.end(), plane.bytes.begin(), plane.bytes.end());
}

}  // namespace numora
