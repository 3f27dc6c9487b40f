/*
 * Decodes the first character of a text from its lead byte and the bytes after it. The lead gives
 * the length and the first code bits, and each later byte must pass Fits before it adds six more.
 */
#include "platform/utf8.h"

namespace numora {

namespace {

std::size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  // C0 and C1 could only start overlong forms, and leads above F4 would pass U+10FFFF.
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// Whether `c` may stand at `index` after `lead`: the second byte's range rules out overlong
// forms, surrogates and code points past U+10FFFF.
bool Fits(unsigned char lead, std::size_t index, unsigned char c) {
  unsigned char low = 0x80, high = 0xBF;
  if (index == 1) {
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  }
  return c >= low && c <= high;
}

}  // namespace

Utf8Front DecodeUtf8Front(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  const std::size_t length = SequenceLength(lead);
  if (length == 0) return {Utf8Status::kMalformed, 0, 0};
  char32_t code = length == 1 ? lead : length == 2 ? (lead & 0x1Fu) : length == 3 ? (lead & 0x0Fu) : (lead & 0x07u);
  for (std::size_t i = 1; i < length; ++i) {
    // The end is tested before the byte is read: E2 82 alone gives kIncomplete with length 2.
    if (i == text.size()) return {Utf8Status::kIncomplete, 0, i};
    if (!Fits(lead, i, byte(i))) return {Utf8Status::kMalformed, 0, i};
    // For C3 A9, 3 shifted left by six is 192, and 0x29 (41) makes it 233, U+00E9.
    code = (code << 6) | (byte(i) & 0x3Fu);
  }
  return {Utf8Status::kWhole, code, length};
}

}  // namespace numora
