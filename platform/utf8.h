#pragma once
// Reading UTF-8, the terminal's and the source files' encoding.
#include <cstddef>
#include <string_view>

namespace numora {

enum class Utf8Status {
  kWhole,       // a whole, well-formed character
  kIncomplete,  // the text ends inside a character that may still be well-formed
  kMalformed,   // a byte that cannot stand where it is
};

struct Utf8Front {
  Utf8Status status;
  char32_t codePoint;  // with kWhole
  // With kWhole the character's length; otherwise the bytes before the one that is missing or
  // does not fit (0 when the first byte can start no character).
  std::size_t length;
};

// The character at the front of a non-empty text. Overlong forms, surrogates and code points
// past U+10FFFF are malformed.
Utf8Front DecodeUtf8Front(std::string_view text);

}  // namespace numora
