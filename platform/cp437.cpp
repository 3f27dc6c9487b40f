#include "platform/cp437.h"

#include <string>

namespace numora {

namespace {

char32_t DecodeUtf8(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  if (text.size() == 1) return byte(0);
  if (text.size() == 2) return ((byte(0) & 0x1Fu) << 6) | (byte(1) & 0x3Fu);
  return ((byte(0) & 0x0Fu) << 12) | ((byte(1) & 0x3Fu) << 6) | (byte(2) & 0x3Fu);
}

}  // namespace

std::optional<unsigned char> UnicodeToCp437(char32_t codePoint) {
  if (codePoint < 32 || codePoint == 127) return static_cast<unsigned char>(codePoint);
  if (codePoint < 127) return static_cast<unsigned char>(codePoint);
  for (int code = 128; code < 256; ++code) {
    if (DecodeUtf8(kCp437ToUtf8[code]) == codePoint) return static_cast<unsigned char>(code);
  }
  return std::nullopt;
}

std::string Cp437ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() * 2);
  for (unsigned char c : bytes) out.append(kCp437ToUtf8[c]);
  return out;
}

}  // namespace numora
