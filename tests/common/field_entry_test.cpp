/*
 * Drives the keyboard entry of one screen field with scripted keys and checks what comes back.
 * Keys are queued in the Harness, FieldEntry reads them through a Console until Enter or Esc ends
 * the entry, and the test compares the returned text and key, the sounds made and the cells drawn.
 * A table covers the field types under the menu's and the file manager's rules; two further tests
 * look at colours, cursor and erasing.
 */
#include "common/field_entry.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/harness/case_name.h"
#include "tests/harness/harness.h"

namespace numora {
namespace {

using testing::Harness;
using testing::ScreenDump;

const Key kEnterKey(1, kEnter);
const Key kEscKey(1, kEsc);
const Key kBackspaceKey(1, kBackspace);

struct EntryCase {
  const char* what;
  int type;
  int maxLength;
  FieldEntryRules rules;
  std::vector<Key> keys;
  std::string buffer;  // as returned
  Key key;             // as returned
  // Error tunes and plain beeps are counted apart, because the rules decide which of them a
  // refusal makes.
  int errorTunes;
  int beeps;
};

class FieldEntryCases : public ::testing::TestWithParam<EntryCase> {};

TEST_P(FieldEntryCases, FiltersKeysAndRefusesAsTheRulesSay) {
  const EntryCase& c = GetParam();
  Harness h;
  // The keys are queued before the entry starts, so a case must end with a key that finishes it.
  for (const Key& key : c.keys) h.keys.Type(key);
  Console console(h.context);
  Key key;
  // Text left over from an earlier entry must not appear in the result.
  std::string buffer = "stale";
  FieldEntry(console, 10, 20, c.maxLength, c.type, key, buffer, c.rules);
  EXPECT_EQ(buffer, c.buffer) << c.what;
  EXPECT_EQ(key, c.key) << c.what;
  int tunes = 0;
  for (const auto& tune : h.speaker.tunes) tunes += tune == kErrorTune;
  EXPECT_EQ(tunes, c.errorTunes) << c.what;
  EXPECT_EQ(h.speaker.beeps, c.beeps) << c.what;
  // An empty queue shows that the entry read up to its last key and did not stop early.
  EXPECT_EQ(h.keys.Remaining(), 0u) << c.what;
}

const Key kUp = ExtendedKey(scan::kUp);
const Key kF1 = ExtendedKey(scan::kF1);
const FieldEntryRules kMenu = kMenuFieldEntry;
const FieldEntryRules kFiles = kFileManagerFieldEntry;

// In a full two-character field, a third digit plays the error tune under the menu's rules but a
// plain beep under the file manager's. Enter on an empty field of type 4 returns "last" for the
// menu and is refused with a beep for the file manager, whose rules also turn typed letters into
// capitals.
INSTANTIATE_TEST_SUITE_P(
    Table, FieldEntryCases,
    ::testing::Values(
        EntryCase{"full field: error tune", 2, 2, kMenu, {"1", "2", "3", kEnterKey}, "12", kEnterKey, 1, 0},
        EntryCase{"letter in a numeric field: plain beep", 2, 2, kMenu, {"a", "4", kEnterKey}, "4", kEnterKey, 0, 1},
        EntryCase{"numeric takes the full stop", 2, 3, kMenu, {"4", ".", "5", kEnterKey}, "4.5", kEnterKey, 0, 0},
        EntryCase{"empty Enter, type 1", 1, 8, kMenu, {kEnterKey, "A", kEnterKey}, "A", kEnterKey, 1, 0},
        EntryCase{"empty Enter, type 3", 3, 8, kMenu, {kEnterKey, "~", "}", "z", kEnterKey}, "z", kEnterKey, 1, 2},
        EntryCase{"empty Enter, type 4 gives last", 4, 2, kMenu, {kEnterKey}, "last", kEnterKey, 0, 0},
        EntryCase{"type 5 is type 4", 5, 2, kMenu, {".", "7", kEnterKey}, "7", kEnterKey, 0, 1},
        EntryCase{"Esc keeps what was typed", 4, 2, kMenu, {"1", "2", kEscKey}, "12", kEscKey, 0, 0},
        EntryCase{"Backspace on an empty field", 2, 2, kMenu, {kBackspaceKey, "1", kEnterKey}, "1", kEnterKey, 0, 1},
        EntryCase{"Backspace drops the last character", 1, 8, kMenu, {"A", "B", kBackspaceKey, "c", kEnterKey}, "Ac",
                  kEnterKey, 0, 0},
        EntryCase{"letters type: blank, comma, full stop", 1, 8, kMenu, {"a", " ", ",", ".", "1", kEnterKey}, "a ,.",
                  kEnterKey, 0, 1},
        EntryCase{"arrows and function keys, every type", 3, 8, kMenu, {kUp, kF1, "x", kEnterKey}, "x", kEnterKey, 0, 2},
        EntryCase{"digits type refuses an arrow", 4, 2, kMenu, {kUp, "9", kEnterKey}, "9", kEnterKey, 0, 1},
        // The file manager's variant.
        EntryCase{"keys upper-cased", 1, 8, kFiles, {"n", "y", kEnterKey}, "NY", kEnterKey, 0, 0},
        EntryCase{"full field: plain beep", 2, 2, kFiles, {"1", "2", "3", kEnterKey}, "12", kEnterKey, 0, 1},
        EntryCase{"empty Enter: plain beep", 1, 8, kFiles, {kEnterKey, "A", kEnterKey}, "A", kEnterKey, 0, 1},
        EntryCase{"no last", 4, 2, kFiles, {kEnterKey, "3", kEnterKey}, "3", kEnterKey, 0, 1},
        EntryCase{"characters refused on top of the type", 1, 2, FieldEntryRules{true, true, false, " ,."},
                  {" ", ",", ".", "q", kEnterKey}, "Q", kEnterKey, 0, 3}),
    testing::NameFromWhat());

TEST(FieldEntry, EchoesInTheCallersColourAndErasesWithBackspace) {
  Harness h;
  h.keys.TypeText("12");
  h.keys.Type(kBackspaceKey);
  h.keys.TypeText("7");
  h.keys.Type(kEnterKey);
  Console console(h.context);
  // The dots show which cells the entry touches: "12", Backspace and "7" leave "17" and the two
  // dots after it.
  console.PrintAt("....", 0, 5, 30, 0x07);
  console.SetTextColour(14, 1);
  Key key;
  std::string buffer;
  FieldEntry(console, 5, 30, 2, field_type::kNumeric, key, buffer);
  EXPECT_EQ(h.Text(5, 30, 4), "17..") << ScreenDump(h);
  // The attribute is background × 16 + foreground: 1 × 16 + 14 = 0x1E.
  EXPECT_EQ(h.Attr(5, 30), 0x1E);
  EXPECT_EQ(h.Attr(5, 31), 0x1E);
  const auto& cursor = h.display.Video().cursor;
  EXPECT_EQ(cursor.row, 5);
  // Two characters typed from column 30 leave the cursor at 32, even though the field is full.
  EXPECT_EQ(cursor.column, 32);
  EXPECT_TRUE(cursor.visible);
  EXPECT_EQ(cursor.startLine, 2);
  EXPECT_EQ(cursor.endLine, 6);
}

TEST(FieldEntry, BackspaceBlanksTheCellAndPutsTheCursorOnIt) {
  Harness h;
  h.keys.TypeText("AB");
  h.keys.Type(kBackspaceKey);
  h.keys.Type(kEscKey);
  Console console(h.context);
  Key key;
  std::string buffer;
  FieldEntry(console, 18, 54, 8, field_type::kLetters, key, buffer);
  EXPECT_EQ(h.Text(18, 54, 3), "A  ") << ScreenDump(h);
  // "A" fills column 54, so after the erase the cursor stands on 55, where "B" was.
  EXPECT_EQ(h.display.Video().cursor.column, 55);
  EXPECT_EQ(buffer, "A");
}

}  // namespace
}  // namespace numora
