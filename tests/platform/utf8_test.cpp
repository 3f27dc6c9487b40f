#include "platform/utf8.h"

#include <gtest/gtest.h>

namespace numora {
namespace {

TEST(Utf8, FrontCharacterIsWholeIncompleteOrMalformed) {
  struct Case {
    const char* text;
    Utf8Status status;
    char32_t codePoint;
    std::size_t length;
  } cases[] = {
      {"A", Utf8Status::kWhole, U'A', 1},
      {"\xC3\xA9x", Utf8Status::kWhole, U'é', 2},
      {"\xE2\x95\x94", Utf8Status::kWhole, U'╔', 3},
      {"\xF0\x9F\x98\x80", Utf8Status::kWhole, 0x1F600, 4},
      {"\xE2\x95", Utf8Status::kIncomplete, 0, 2},
      {"\xC3", Utf8Status::kIncomplete, 0, 1},
      {"\xC0\x80", Utf8Status::kMalformed, 0, 0},      // overlong lead
      {"\xE0\x80\x80", Utf8Status::kMalformed, 0, 1},  // overlong three-byte form
      {"\xED\xA0\x80", Utf8Status::kMalformed, 0, 1},  // surrogate
      {"\xF4\x90\x80\x80", Utf8Status::kMalformed, 0, 1},  // past U+10FFFF
      {"\xE2\x95x", Utf8Status::kMalformed, 0, 2},
      {"\x80", Utf8Status::kMalformed, 0, 0},
  };
  for (const auto& c : cases) {
    const Utf8Front front = DecodeUtf8Front(c.text);
    EXPECT_EQ(front.status, c.status) << ::testing::PrintToString(c.text);
    EXPECT_EQ(front.length, c.length) << ::testing::PrintToString(c.text);
    if (c.status == Utf8Status::kWhole) {
      EXPECT_EQ(front.codePoint, c.codePoint) << ::testing::PrintToString(c.text);
    }
  }
}

}  // namespace
}  // namespace numora
