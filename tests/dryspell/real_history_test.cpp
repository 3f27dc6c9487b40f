// A whole chart and a whole list of a real lottery history (the 800 shipped draws of Canada's 6/49),
// against a recount made here straight from the file's bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/dryspell/dryspell_fixture.h"

namespace numora::testing {
namespace {

// Checks the dry-spell chart and list against a full draw file. ShippedHistory reads the bytes,
// SetUp writes them into the test's directory and has CountAgain turn the same bytes into a
// Recount, and the two tests compare the screen with it. The recount uses plain offsets and
// integer arithmetic of its own, so a parsing or rounding slip in the program is not repeated in
// the expectation.
std::string ShippedHistory() {
  std::ifstream in(NUMORA_SOURCE_DIR "/shipped/CA6-49.ZEV", std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Records count from 1, so record 3 starts at byte 78. Blank text comes out of atol as 0, which
// CountAgain's range check drops.
long FieldValue(const std::string& bytes, long record, int offset, int width) {
  const std::string text = bytes.substr(static_cast<std::size_t>((record - 1) * 39 + offset), width);
  return std::atol(text.c_str());
}

// The dry spells counted the plain way: for every number, the latest record that holds it.
struct Recount {
  long count = 0, size = 0, high = 0, longest = 0;
  std::vector<long> spell;
  std::vector<long> ranked;  // numbers, highest percent first, ties in number order
  std::vector<long> percent;
  std::string date[1000];
};

Recount CountAgain(const std::string& bytes) {
  static const int offsets[] = {0, 4, 7, 10, 13, 16, 19, 22, 25, 28};
  Recount r;
  r.count = FieldValue(bytes, 1, 0, 4);
  r.size = FieldValue(bytes, 1, 4, 3);
  r.high = FieldValue(bytes, 1, 7, 3);
  r.spell.assign(static_cast<std::size_t>(r.high) + 1, 0);
  // Going from newest to oldest, the first hit fixes the spell: record 801 of 801 gives 1. Record
  // 2 is not read; a number missing from records 3 up gets count - 1 = 800 below, the value record
  // 2 would give.
  for (long record = r.count; record >= 3; --record) {
    for (int f = 0; f < r.size; ++f) {
      const long n = FieldValue(bytes, record, offsets[f], f == 0 ? 4 : 3);
      if (n >= 1 && n <= r.high && r.spell[static_cast<std::size_t>(n)] == 0) {
        r.spell[static_cast<std::size_t>(n)] = r.count + 1 - record;
      }
    }
  }
  const bool allMet = std::count(r.spell.begin() + 1, r.spell.end(), 0) == 0;
  r.longest = allMet ? *std::max_element(r.spell.begin(), r.spell.end()) : r.count - 1;
  for (long& s : r.spell) s = s == 0 ? r.longest : s;
  r.percent.assign(r.spell.size(), 0);
  for (long n = 1; n <= r.high; ++n) {
    // Rounds halves to the even percent in whole numbers: with a longest spell of 8, a spell of 1
    // (12.5) gives 12 and a spell of 3 (37.5) gives 38.
    const long whole = 100 * r.spell[static_cast<std::size_t>(n)] / r.longest;
    const long twiceRest = 2 * (100 * r.spell[static_cast<std::size_t>(n)] % r.longest);
    r.percent[static_cast<std::size_t>(n)] =
        whole + (twiceRest > r.longest || (twiceRest == r.longest && whole % 2 == 1) ? 1 : 0);
    r.ranked.push_back(n);
  }
  std::stable_sort(r.ranked.begin(), r.ranked.end(), [&](long a, long b) {
    return r.percent[static_cast<std::size_t>(a)] > r.percent[static_cast<std::size_t>(b)];
  });
  for (long record = 2; record <= r.count; ++record) {
    std::string d = bytes.substr(static_cast<std::size_t>((record - 1) * 39 + 31), 8);
    // On an all-blank date find_last_not_of gives npos, and npos + 1 is 0, so the whole text goes.
    // One leading zero is dropped too: 01/05/90 becomes 1/05/90.
    d.erase(d.find_last_not_of(' ') + 1);
    if (!d.empty() && d[0] == '0') d.erase(0, 1);
    r.date[record] = d;
  }
  return r;
}

class RealHistory : public DrySpellTest {
 protected:
  void SetUp() override {
    DrySpellTest::SetUp();
    bytes = ShippedHistory();
    ASSERT_EQ(bytes.size() % 39, 0u);
    h.dir.Write("LOTTO.ZEV", bytes);
    expect = CountAgain(bytes);
    ASSERT_EQ(expect.count, 801);
    ASSERT_EQ(expect.high, 49);
  }
  std::string bytes;
  Recount expect;
};

TEST_F(RealHistory, WholeChart) {
  ASSERT_TRUE(Run().keysExhausted);
  // Row 3 stands for 80 % and row 22 for 4 %. Multiplying out avoids fractions: a spell of 40 with
  // a longest of 50 gives 1000 >= 1000, a bar in row 3.
  for (int s = 1; s <= 20; ++s) {
    for (long n = 1; n <= 49; ++n) {
      // Above (21 - s) x 4 %, a ratio exactly on the step counting as above.
      const bool bar = 25 * expect.spell[static_cast<std::size_t>(n)] >= (21 - s) * expect.longest;
      EXPECT_EQ(h.Char(s + 2, 13 + static_cast<int>(n)), bar ? 0xDD : ' ')
          << "row " << s + 2 << " number " << n << ScreenDump(h);
    }
  }
  const long step = (expect.longest + 2) / 4;  // L / 4 rounded; L / 4 is no half here
  ASSERT_NE(expect.longest % 4, 2);
  // The record just before the one that holds the longest-missing number: count 801 and longest 41
  // give 760, while that number was last drawn in record 761.
  const long top = expect.count - expect.longest;
  EXPECT_EQ(h.Text(3, 3, 8), (expect.date[top] + "        ").substr(0, 8));
  EXPECT_EQ(h.Text(7, 3, 8), (expect.date[top + step] + "        ").substr(0, 8));
  EXPECT_EQ(h.Text(12, 3, 8), (expect.date[top + 2 * step] + "        ").substr(0, 8));
  EXPECT_EQ(h.Text(17, 3, 8), (expect.date[top + 3 * step] + "        ").substr(0, 8));
  EXPECT_EQ(h.Text(22, 3, 8), (expect.date[static_cast<std::size_t>(expect.count)] + "        ").substr(0, 8));
  // A spell counts the draw that holds the number, so the draws missed since are one fewer.
  EXPECT_EQ(h.TrimmedRow(3).substr(64), "- " + std::to_string(expect.longest - 1));
}

TEST_F(RealHistory, WholeList) {
  Keys({kEnterKey});
  ASSERT_TRUE(Run().keysExhausted);
  for (int k = 1; k <= 15; ++k) {
    const long n = expect.ranked[static_cast<std::size_t>(k - 1)];
    const int row = k + 7;
    EXPECT_EQ(std::atol(h.Text(row, 1, 3).c_str()), k) << ScreenDump(h);
    EXPECT_EQ(std::atol(h.Text(row, 7, 3).c_str()), n) << "rank " << k << ScreenDump(h);
    const long bar = expect.percent[static_cast<std::size_t>(n)] / 2;
    // The extra blank proves that the bar ends there. At 100 % the bar fills columns 13 to 62 and
    // the blank is column 63, the first place of the count.
    EXPECT_EQ(h.Text(row, 13, static_cast<int>(bar) + 1), std::string(static_cast<std::size_t>(bar), '\xDF') + " ")
        << "rank " << k;
    EXPECT_EQ(std::atol(h.Text(row, 63, 4).c_str()), expect.spell[static_cast<std::size_t>(n)] - 1) << "rank " << k;
  }
}

}  // namespace
}  // namespace numora::testing
