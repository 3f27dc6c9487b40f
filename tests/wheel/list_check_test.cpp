/*
 * Tests the check of a wheel list against a winning draw, first MatchCount and SetField alone,
 * then CheckWheelList as a whole. The screen tests write a small list through ListFixture, queue
 * the keystrokes, run the function and read the result from the emulated screen, speaker and
 * printer. Keys are queued before Run, so their order is the order of the dialogue: the winning
 * numbers, then the print question, then the lowest match level to print. Run returns true where
 * the dialogue is answered to its end, and false where the keys stop during the entry.
 */
#include "wheel/list_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "common/console.h"
#include "tests/wheel/list_fixture.h"

namespace numora {
namespace {

using testing::ListFixture;
using testing::Numbers;

// Fields that are not given stay empty; more than seven texts would write past the array.
std::array<std::string, 7> Winning(std::vector<std::string> texts) {
  std::array<std::string, 7> all;
  for (std::size_t i = 0; i < texts.size(); ++i) all[i] = texts[i];
  return all;
}

TEST(MatchCount, ComparesTrimmedTextsOfTheFirstWFields) {
  // Set lines hold three columns a field, and marks has a "$" in the last column of a matching
  // one. Here 5, 12, 41 and 49 match, so fields 3 and 4 leave six blanks between the marks. The
  // "N" in the seventh place plays no part with W = 6.
  const auto six = Winning({"5", "12", "23", "34", "41", "49", "N"});
  std::string marks;
  EXPECT_EQ(MatchCount("  5 12 20 30 41 49", six, 6, &marks), 4);
  EXPECT_EQ(marks, "  $  $        $  $");
  // "05" is not "5".
  EXPECT_EQ(MatchCount("  5 12 20 30 41 49", Winning({"05", "12", "23", "34", "41", "49"}), 6), 3);
  // A five-number set against six winning numbers: the sixth field is empty and never matches.
  EXPECT_EQ(MatchCount("  5 12 23 34 41", Winning({"5", "12", "23", "34", "41", ""}), 6, &marks), 5);
  EXPECT_EQ(marks, "  $  $  $  $  $   ");
  // W = 5 leaves the sixth field of the set out.
  EXPECT_EQ(MatchCount("  1  2  3  4  7  5", Winning({"5", "1", "9", "8", "6", "7"}), 5), 1);
  // Fields count from 1 and lose their padding; field n begins at column 3 * (n - 1), and one past
  // the end of the line is empty.
  EXPECT_EQ(SetField("  5 12 23 34 41 49 77", 1), "5");
  EXPECT_EQ(SetField("  5 12 23 34 41 49 77", 7), "77");
  EXPECT_EQ(SetField("abc", 4), "");
}

// Types a field's text and Enter.
void Field(testing::Harness& h, const std::string& text) {
  h.keys.TypeText(text);
  h.keys.Type(Key(1, kEnter));
}

struct EntryCase {
  const char* name;
  // A single blank is the exception: the test sends it without Enter.
  std::vector<std::string> fields;  // each typed and followed by Enter ("" is Enter alone)
  std::string message;              // row 20 from column 25
};

class CheckEntry : public ::testing::TestWithParam<EntryCase> {};

TEST_P(CheckEntry, RefusedEntryShowsItsMessageAndAsksTheSameField) {
  ListFixture f;
  // The list goes only up to 10, so the 49 in the "OVER 49" message is not the list's own highest
  // number.
  f.WriteList(Numbers(1, 10), {{1, 2, 3, 4, 5, 6}});
  auto& h = f.h;
  for (const auto& text : GetParam().fields) {
    // The blank key acts at once, so an Enter after it would count as a second entry.
    if (text == " ") {
      h.keys.TypeText(" ");
    } else {
      Field(h, text);
    }
  }
  EXPECT_FALSE(f.Run(CheckWheelList));
  // An empty sixth field is accepted, so in the last case the empty seventh is refused as a repeat
  // of it and not for lack of a number.
  EXPECT_EQ(h.Text(20, 25, static_cast<int>(GetParam().message.size())), GetParam().message) << ScreenDump(h);
  EXPECT_EQ(h.Attr(20, 25), MakeAttribute(30, 4));
  EXPECT_EQ(h.Text(5, 32, 20), " Winning Draw Input ");
  EXPECT_EQ(h.Text(2, 2, 11), "  LOTTERY  ");
  // One beep for one refusal; the accepted fields before it are silent.
  EXPECT_EQ(h.speaker.beeps, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, CheckEntry,
    ::testing::Values(EntryCase{"Repeat", {"5", "5"}, "REPEAT  "}, EntryCase{"BlankKey", {"5", " "}, "No number"},
                      EntryCase{"Empty", {"5", "7", ""}, "No number"}, EntryCase{"Over", {"50"}, "OVER 49 "},
                      EntryCase{"EmptySeventhAfterEmptySixth", {"1", "2", "3", "4", "5", "", ""}, "REPEAT  "}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(CheckList, AShorterMessageLeavesNothingOfTheOneBefore) {
  // "5" repeats the first field and "50" is too high, so both bring a message shorter than the
  // nine characters of "No number".
  for (const char* second : {"5", "50"}) {
    ListFixture f;
    f.WriteList(Numbers(1, 10), {{1, 2, 3, 4, 5, 6}});
    Field(f.h, "5");
    f.h.keys.TypeText(" ");  // "No number" on field 2
    Field(f.h, second);
    EXPECT_FALSE(f.Run(CheckWheelList));
    const std::string message = std::string(second) == "5" ? "REPEAT" : "OVER 49";
    // The whole row is compared, since leftovers would read "REPEATber" or "OVER 49er".
    EXPECT_EQ(f.h.TextRows(20, 20), std::vector<std::string>{"                   ║    " + message +
                                                             std::string(35 - message.size(), ' ') + "║"})
        << second;
  }
}

TEST(CheckList, UpArrowGoesBackAndZeroFiveIsNoRepeatOfFive) {
  ListFixture f;
  f.WriteList(Numbers(1, 10), {{1, 2, 3, 4, 5, 6}});
  auto& h = f.h;
  // Entries are compared as text, so "05" after "5" is accepted without a beep.
  Field(h, "5");
  Field(h, "05");
  h.keys.Type(ExtendedKey(scan::kUp));
  EXPECT_FALSE(f.Run(CheckWheelList));
  EXPECT_EQ(h.speaker.beeps, 0);
  // Going back from the third field shows the second one with its text as typed, while the third
  // stays blank.
  EXPECT_EQ(h.Text(9, 42, 3), "05 ") << ScreenDump(h);
  EXPECT_EQ(h.Text(11, 42, 3), "__ ");
  EXPECT_EQ(h.Text(12, 1, 13), std::string(" ") + '\x18' + " to backup ");
}

TEST(CheckList, FiveNumberLotteryAndANoMatchForZeroFive) {
  ListFixture f;
  f.WriteList(Numbers(1, 10), {{1, 2, 3, 4, 5}, {1, 2, 3, 7, 9}});
  auto& h = f.h;
  // The fifth number is typed as "05", so the first set reaches four matches and not five, and the
  // second has three.
  for (const char* n : {"1", "2", "3", "4", "05"}) Field(h, n);
  Field(h, "");  // nothing on field 6
  // The blank key ends the entry at the seventh field, where a further empty Enter would be
  // refused as a repeat.
  h.keys.TypeText(" ");
  h.keys.TypeAt("n", h.clock.Now() + 10);
  EXPECT_TRUE(f.Run(CheckWheelList));
  // Four and three matches; "05" is no 5, so nothing reaches five.
  EXPECT_EQ(h.Text(16, 10, 3), "___") << ScreenDump(h);
  // Row 16 holds the tallies from two matches on the left to six on the right; a level without
  // sets keeps its underscores.
  EXPECT_EQ(h.Text(16, 21, 3), " 1 ");
  EXPECT_EQ(h.Attr(16, 21), MakeAttribute(0, 4));
  EXPECT_EQ(h.Text(16, 32, 3), " 1 ");
  EXPECT_EQ(h.Attr(16, 32), MakeAttribute(9, 4));
  EXPECT_EQ(h.Text(16, 44, 3), "___");
  EXPECT_EQ(h.Text(20, 34, 1), "N");
  EXPECT_TRUE(h.printer.AllText().empty());
}

TEST(CheckList, SixNumbersTalliedAndTheMatchesPrintedWithGapsAndPages) {
  ListFixture f;
  // 60 sets of five matches, then one of six, a five-number set and one of two.
  std::vector<std::vector<int>> sets;
  // The last number runs from 42 to 48 and so is never the winning 49, which holds these sets at
  // exactly five matches.
  for (int i = 0; i < 60; ++i) sets.push_back({5, 12, 23, 34, 41, 42 + i % 7});
  sets.push_back({7, 8, 9, 10, 12, 23});
  // The 0 marks an unused sixth place; this set has five matches too and brings their tally to 61.
  sets.push_back({5, 12, 23, 34, 41, 0});
  sets.push_back({5, 12, 23, 34, 41, 49});
  f.WriteList(Numbers(1, 49), sets);
  auto& h = f.h;
  for (const char* n : {"5", "12", "23", "34", "41", "49"}) Field(h, n);
  h.keys.TypeText(" ");  // no seventh number: W = 6
  h.keys.TypeAt("Y", h.clock.Now() + 10);
  // The level starts at two, so three steps to the right reach five.
  h.keys.TypeAt(ExtendedKey(scan::kRight), h.clock.Now() + 11);
  h.keys.TypeAt(ExtendedKey(scan::kRight), h.clock.Now() + 12);
  h.keys.TypeAt(ExtendedKey(scan::kRight), h.clock.Now() + 13);  // level 5
  h.keys.TypeAt(Key(1, kEnter), h.clock.Now() + 14);
  std::vector<std::string> told;
  // The note on the bottom row is gone again before the run ends, so the row is recorded at each
  // screen update.
  h.display.onPresent = [&] { told.push_back(h.TrimmedRow(25)); };
  EXPECT_TRUE(f.Run(CheckWheelList));
  EXPECT_NE(std::find(told.begin(), told.end(), " Report sent to printer Office"), told.end())
      << "the bottom row says for a moment where the report went";
  EXPECT_EQ(h.Text(16, 44, 4), " 61 ") << ScreenDump(h);
  EXPECT_EQ(h.Attr(16, 45), MakeAttribute(11, 4));
  EXPECT_EQ(h.Text(16, 56, 3), " 1 ");
  EXPECT_EQ(h.Text(16, 10, 3), " 1 ");
  EXPECT_EQ(h.Text(8, 28, 23), std::string(23, ' '));
  EXPECT_EQ(h.Text(13, 43, 4), "\x19\x19\x19\x19");  // the marker over five

  const std::string text = h.printer.AllText();
  std::vector<std::string> lines;
  // Text after the last line end is left out, so the closing form feed does not become a line and
  // lines.back() is the last printed set.
  for (std::size_t start = 0, end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(text.substr(start, end - start));
  const std::string heading = "               Winning number set       Number of matches";
  ASSERT_GE(lines.size(), 60u);
  EXPECT_EQ(lines[0], heading);
  EXPECT_EQ(lines[1], "");
  // Set n of the first page stands at index 2 + n + n / 5: the fifth set (n = 4) is at 6, the gap
  // at 7, and n = 44 comes to 2 + 44 + 8 = 54.
  EXPECT_EQ(lines[2], std::string(15, ' ') + WheelListSetLine(sets[0]) + std::string(11, ' ') + "  $  $  $  $  $   ");
  EXPECT_EQ(lines[7], "") << "an empty line after five sets";
  // 53 counted lines a page (45 sets and 8 gaps), then a form feed and the heading again.
  EXPECT_EQ(lines[54], std::string(15, ' ') + WheelListSetLine(sets[44]) + std::string(11, ' ') + "  $  $  $  $  $   ");
  EXPECT_EQ(lines[55], "\f" + heading);
  EXPECT_EQ(lines[56], "");
  EXPECT_EQ(lines.back(), std::string(15, ' ') + WheelListSetLine(sets[62]) + std::string(11, ' ') +
                              "  $  $  $  $  $  $")
      << "the last set reaches the level and is printed";
  // The last page is ejected as well, although it is not full.
  EXPECT_EQ(text.back(), '\f');
  EXPECT_EQ(text.find(WheelListSetLine(sets[60])), std::string::npos) << "two matches stay below the level";
}

}  // namespace
}  // namespace numora
