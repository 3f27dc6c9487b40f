/*
 * Converts between code page 437 bytes and Unicode, one table serving both directions for codes
 * 128 to 255.
 */
#include "platform/cp437.h"

#include <string>

#include "platform/utf8.h"

namespace numora {

std::optional<unsigned char> UnicodeToCp437(char32_t codePoint) {
  if (codePoint < 32 || codePoint == 127) return static_cast<unsigned char>(codePoint);
  if (codePoint < 127) return static_cast<unsigned char>(codePoint);
  // The table is searched backwards: U+00E9 stops at code 130, and a character it lacks gives
  // nullopt.
  for (int code = 128; code < 256; ++code) {
    if (DecodeUtf8Front(kCp437ToUtf8[code]).codePoint == codePoint) return static_cast<unsigned char>(code);
  }
  return std::nullopt;
}

std::string Cp437ToUtf8(std::string_view bytes) {
  std::string out;
  // Only a first guess: box-drawing characters take three bytes each, so the string may still
  // grow.
  out.reserve(bytes.size() * 2);
  for (unsigned char c : bytes) out.append(kCp437ToUtf8[c]);
  return out;
}

}  // namespace numora
