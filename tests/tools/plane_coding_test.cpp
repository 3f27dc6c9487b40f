/*
 * Runs the three plane codings (plain, run flag and run escape) over sample planes and decodes the
 * results with DecodePlane, the reader's own decoder. Cases supplies the planes together with the
 * method CodeSmallest is expected to choose, and the first two tests walk that table. The last two
 * tests pin the limits: which byte values the run flag accepts, and how an escape is picked when
 * all byte values are in use.
 */
#include "tools/screen_tools/plane_coding.h"

#include <gtest/gtest.h>

#include <string>

#include "common/screen_image.h"
#include "common/screen_library.h"

namespace numora {
namespace {

using Plane = std::vector<std::uint8_t>;

Plane Repeat(std::uint8_t value, std::size_t count) { return Plane(count, value); }

Plane Join(std::initializer_list<Plane> parts) {
  Plane out;
  for (const Plane& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

Plane Text(std::string_view text) { return {text.begin(), text.end()}; }

// Every byte value once (7 is odd, so i x 7 runs through all of them).
Plane AllValues() {
  Plane out;
  // Neighbours differ by 7 modulo 256, so this plane contains no run at all; i = 37 gives 259,
  // stored as 3.
  for (int i = 0; i < 256; ++i) out.push_back(static_cast<std::uint8_t>(i * 7));
  return out;
}

// Decodes the plane as the reader does, so each coding is checked against the real decoder.
Plane DecodeWithReader(const CodedPlane& coded, std::size_t cells) {
  Plane stored;
  AppendPlane(coded, stored);
  Plane out;
  std::size_t used = 0;
  // EXPECT and not ASSERT, because ASSERT needs a function that returns void.
  EXPECT_EQ(DecodePlane(stored, cells, out, used), screen_result::kDone);
  // The decoder must use up exactly the stored bytes: in a record the attributes follow the
  // characters directly, so a wrong count would start the second plane at the wrong byte.
  EXPECT_EQ(used, stored.size());
  return out;
}

struct Case {
  const char* what;
  Plane cells;
  int method;
};

std::vector<Case> Cases() {
  return {
      {"varied text", Text("Select a lottery file"), kPlanePlain},
      {"a tie between plain and runs", Text("AABB"), kPlanePlain},
      {"blank rows below 128", Join({Text("Hi"), Repeat(' ', 300), Text("yo")}), kPlaneRunFlag},
      {"a run of exactly three", Join({Text("ab"), Repeat('c', 3), Text("de")}), kPlaneRunFlag},
      {"frame characters of 128 and more", Join({Repeat(0xCD, 40), Text("x"), Repeat(0xCD, 40)}), kPlaneRunEscape},
      {"attributes with the blink bit", Join({Repeat(0x9F, 20), Repeat(0x1E, 20)}), kPlaneRunEscape},
      {"every byte value, then runs", Join({AllValues(), Repeat(0xB0, 600), Repeat(0, 300)}), kPlaneRunEscape},
  };
}

TEST(PlaneCoding, ChoosesTheSmallestCodingAndDecodesBack) {
  for (const Case& c : Cases()) {
    const CodedPlane chosen = CodeSmallest(c.cells);
    EXPECT_EQ(chosen.method, c.method) << c.what;
    EXPECT_LE(chosen.bytes.size(), CodePlain(c.cells).size()) << c.what;
    // Planes holding a value of 128 or more have no run-flag coding, so there is then no size to
    // compare.
    if (const auto flag = CodeRunFlag(c.cells)) {
      EXPECT_LE(chosen.bytes.size(), flag->size()) << c.what;
    }
    if (const auto escape = CodeRunEscape(c.cells)) {
      EXPECT_LE(chosen.bytes.size(), escape->size()) << c.what;
    }
    EXPECT_EQ(DecodeWithReader(chosen, c.cells.size()), c.cells) << c.what;
  }
}

TEST(PlaneCoding, EveryCodingDecodesBackOnEveryPlane) {
  for (const Case& c : Cases()) {
    EXPECT_EQ(DecodeWithReader({kPlanePlain, CodePlain(c.cells)}, c.cells.size()), c.cells) << c.what;
    if (const auto flag = CodeRunFlag(c.cells)) {
      EXPECT_EQ(DecodeWithReader({kPlaneRunFlag, *flag}, c.cells.size()), c.cells) << c.what;
    }
    const auto escape = CodeRunEscape(c.cells);
    // Unlike the run flag, the escape coding must exist for each of these planes, even the one
    // that uses all 256 values. The check also guards the dereference below.
    ASSERT_TRUE(escape) << c.what;
    EXPECT_EQ(DecodeWithReader({kPlaneRunEscape, *escape}, c.cells.size()), c.cells) << c.what;
  }
}

TEST(PlaneCoding, RunFlagRefusesValuesOf128AndMore) {
  // The two texts differ only in their last byte, 128 against 127, and so fix the limit from both
  // sides.
  EXPECT_FALSE(CodeRunFlag(Text("abc\x80")));
  EXPECT_TRUE(CodeRunFlag(Text("abc\x7F")));
}

TEST(PlaneCoding, EscapeIsAnAbsentByteElseAPairNoNeighboursForm) {
  // The lowest byte value that does not occur is taken: 0 when the plane holds 1 and 2, and 2 when
  // it holds 0, 1 and 3.
  EXPECT_EQ(ChooseEscape(Text("\x01\x02")), 0);
  EXPECT_EQ(ChooseEscape(Join({Plane{0, 1}, Repeat(3, 5)})), 2);

  // Every value occurs, and the value 0 is followed by 1 so the pair 0, 1 (escape 100h) is taken.
  const Plane all = Join({Plane{0, 1}, AllValues()});
  const auto escape = ChooseEscape(all);
  ASSERT_TRUE(escape);
  // Results from 0x100 up stand for a pair of bytes, low byte first, so 0x100 means 0 followed by
  // 1.
  EXPECT_GE(*escape, 0x100);
  EXPECT_NE(*escape, 0x100);
  const auto low = static_cast<std::uint8_t>(*escape & 0xFF), high = static_cast<std::uint8_t>(*escape >> 8);
  // With equal halves, a literal low byte in front of the pair would make the reader see the pair
  // one byte too early.
  EXPECT_NE(low, high);
  for (std::size_t i = 1; i < all.size(); ++i) EXPECT_FALSE(all[i - 1] == low && all[i] == high) << i;

  // A literal of the escape's low byte just before a run must not be read as the pair.
  const Plane tricky = Join({all, Plane{low}, Repeat(high == 0x55 ? 0x56 : 0x55, 40)});
  // The run's value is chosen to differ from the escape's high byte, so the added cells do not
  // form the pair and the choice must stay the same.
  EXPECT_EQ(ChooseEscape(tricky), escape);
  const auto coded = CodeRunEscape(tricky);
  ASSERT_TRUE(coded);
  EXPECT_EQ(DecodeWithReader({kPlaneRunEscape, *coded}, tricky.size()), tricky);
}

}  // namespace
}  // namespace numora
