/*
 * Checks the code page table in both directions, including the pictures that the control codes
 * stand for on the screen.
 */
#include "platform/cp437.h"

#include <gtest/gtest.h>

namespace numora {
namespace {

TEST(Cp437, GraphicFormsOfControlCodesAndBoxCharacters) {
  struct Case {
    unsigned char code;
    const char* utf8;
  } cases[] = {
      {0, " "},   {1, "☺"},   {8, "◘"},   {16, "►"},  {17, "◄"},  {127, "⌂"},  {'A', "A"},
      {176, "░"}, {196, "─"}, {201, "╔"}, {219, "█"}, {223, "▀"}, {225, "ß"},  {255, "\xC2\xA0"},
  };
  for (const auto& c : cases) EXPECT_EQ(kCp437ToUtf8[c.code], c.utf8) << "code " << int(c.code);
}

TEST(Cp437, UnicodeMapsBackToTheCodePage) {
  EXPECT_EQ(UnicodeToCp437(U'é'), 130);
  EXPECT_EQ(UnicodeToCp437(U'║'), 186);
  EXPECT_EQ(UnicodeToCp437(U'a'), 'a');
  // The euro sign is not in the code page, so the lookup gives no value instead of a substitute.
  EXPECT_EQ(UnicodeToCp437(U'€'), std::nullopt);
  EXPECT_EQ(Cp437ToUtf8("\xC9\xCD\xBB"), "╔═╗");
}

}  // namespace
}  // namespace numora
