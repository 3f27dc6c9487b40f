// Every change of the editor to the draw file, checked on the file's bytes and on the screen.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "editor/editor_state.h"
#include "tests/editor/editor_fixture.h"

namespace numora::editor_test {
namespace {

// Runs the editor on small draw files and checks what typed keys leave in the file and on the
// screen. A test writes the settings and draw file through EditorRunFixture, queues its keys, and
// then calls Run, which works through the queue; keys therefore have to be typed before Run. When
// the queue runs dry the screen stays as the last key left it, so leaving out the final Enter
// shows an entry still open. Record 1 is the header, so draw n is record n + 1 and the count field
// is one more than the number of draws.
const std::string kBlankRecord(kDrawRecordLength, ' ');

// A file of the header and the given draw records.
std::string FileOf(const std::vector<std::string>& draws) {
  // The header's count includes the header itself, hence one more than the draws.
  std::string bytes = HeaderBytes(static_cast<long>(draws.size()) + 1);
  for (const std::string& draw : draws) bytes += draw;
  return bytes;
}

std::string DateOf(const std::string& record) { return record.substr(31, 8); }

// The first run stops with the entry open: the blank record and the new count are already in the
// file before Enter. The second records a 1, which also turns the other five blank numbers into
// zeros.
TEST(EditorAppend, EqualsOnAnEmptyFileCreatesDrawOneAndEditsItsFirstNumber) {
  EditorRunFixture run(0);
  run.Key('=');
  run.Run();
  EXPECT_EQ(run.CountField(), " 2  ");
  EXPECT_EQ(run.Record(2), kBlankRecord);
  EXPECT_EQ(run.h.Text(5, 16, 4), "LAST") << ScreenDump(run.h);
  EXPECT_EQ(run.h.Text(5, 21, 4), "  0 ");
  EXPECT_EQ(run.h.Attr(5, 22), 0x1F);
  EXPECT_EQ(run.h.Text(23, 21, 36), "+/-  to change     <Enter> to record");

  EditorRunFixture recorded(0);
  recorded.Keys("=+");
  recorded.Enter();
  recorded.Run();
  EXPECT_EQ(recorded.Record(2), RecordBytes({" 1", " 0", " 0", " 0", " 0", " 0"})) << ScreenDump(recorded.h);
  // Spelled out byte by byte so that the check does not lean on RecordBytes: the first field is
  // four wide, the next three.
  EXPECT_EQ(recorded.Record(2).substr(0, 7), " 1   0 ");
  EXPECT_EQ(recorded.h.Text(5, 22, 2), " 1");
  EXPECT_EQ(recorded.h.Text(5, 25, 19), "  0   0   0   0   0");
  EXPECT_EQ(recorded.h.Text(23, 21, 37), std::string(37, ' '));
}

TEST(EditorAppend, FileWithoutHeaderGetsOneWithTheFirstDraw) {
  for (const std::string& bytes : {std::string(), std::string(kDrawRecordLength, '\0')}) {
    EditorRunFixture run(0);
    // Replaces the header-only file the constructor wrote, once with no bytes and once with a
    // single record of zero bytes.
    run.WriteDrawFile(bytes);
    run.Keys("=");
    run.Run();
    ASSERT_EQ(run.FileBytes().size(), 2u * kDrawRecordLength);
    EXPECT_EQ(run.Record(1), RecordBytes({" 2", " 6", " 49"}));
    EXPECT_EQ(run.Record(2), kBlankRecord);
  }
}

TEST(EditorAppend, EqualsInsAndAltIOnTheLineAfterLastAddADraw) {
  for (const Key& key : {Key("="), ExtendedKey(scan::kIns), ExtendedKey('r'), ExtendedKey(kAltI)}) {
    EditorRunFixture run(2);
    // With two draws the cursor goes from row 5 past LAST in row 6 to the empty line in row 7.
    // After the append the new draw carries LAST and the former last line gets its number back.
    run.Extended(scan::kDown, 2);
    run.h.keys.Type(key);
    run.Run();
    EXPECT_EQ(run.CountField(), " 4  ");
    EXPECT_EQ(run.Record(4), kBlankRecord);
    EXPECT_EQ(run.h.Text(7, 16, 4), "LAST") << ScreenDump(run.h);
    EXPECT_EQ(run.h.Text(6, 16, 4), "  2.");
    EXPECT_EQ(run.h.Text(7, 21, 4), "  0 ") << "editing number 1 of the new draw";
  }
}

// The range is a ring from 1 to 49, and a blank counts as 0, so minus on it gives 49. From 47
// three pluses run 48, 49, 1. The case that starts at 3 passes 2, which the draw already holds,
// and still records 1: values passed on the way are not compared.
TEST(EditorNumbers, PlusAndMinusWrapBetweenOneAndHigh) {
  struct Case {
    std::string first;  // field 1 as stored
    std::string keys;
    std::string stored;
  };
  const Case cases[] = {
      {" 49", "+", " 1  "},  {" 1", "-", " 49 "},  {"", "-", " 49 "},
      {" 47", "+++", " 1  "}, {" 10", "+-+", " 11 "}, {" 3", "--", " 1  "},
  };
  for (const Case& test : cases) {
    EditorRunFixture run;
    run.WriteDrawFile(FileOf({RecordBytes({test.first, " 2", " 3", " 4", " 5", " 6", "", "", "", "", "01/05/90"})}));
    run.Keys("=" + test.keys);
    run.Enter();
    run.Run();
    EXPECT_EQ(run.Record(2).substr(0, 4), test.stored) << test.first << " " << test.keys << ScreenDump(run.h);
  }
}

// Draw 1 starts with 2, so plus makes 3. The x is refused with one error tune and leaves the entry
// open; the right arrow then records the 3 as Enter would, but the cursor marker is still at
// number 1.
TEST(EditorNumbers, ArrowsRecordWithoutMovingAndOtherKeysAreRefused) {
  EditorRunFixture run(1);
  run.Keys("=+x");
  run.Extended(scan::kRight);
  run.Run();
  EXPECT_EQ(run.Record(2).substr(0, 4), " 3  ") << ScreenDump(run.h);
  EXPECT_EQ(run.ErrorTunes(), 1);
  EXPECT_EQ(run.h.Char(5, 21), 0x10) << "the cursor stays on number 1";
}

TEST(EditorNumbers, DuplicateIsRefusedAndZeroCountsLikeAnyValue) {
  const std::string fiveTwelve = RecordBytes({" 5", " 12", "", "", "", "", "", "", "", "", "01/05/90"});
  EditorRunFixture refused;
  refused.WriteDrawFile(FileOf({fiveTwelve}));
  refused.Extended(scan::kRight, 2);
  // Number 3 is blank and counts from 0, so twelve pluses reach 12, the value number 2 already
  // holds.
  refused.Keys("=" + std::string(12, '+'));
  refused.Enter();
  refused.Run();
  EXPECT_EQ(refused.Record(2), fiveTwelve) << "nothing written";
  EXPECT_EQ(refused.h.Text(9, 2, 9), "DUPLICATE") << ScreenDump(refused.h);
  EXPECT_EQ(refused.h.Attr(9, 2), 0x0E);
  EXPECT_EQ(refused.ErrorTunes(), 1);
  // Number k has its two digits in columns 4k + 18 and 4k + 19: 22 for number 1, 26 for number 2
  // and 30 for number 3.
  EXPECT_EQ(refused.h.Text(5, 22, 6), " 5  12");
  EXPECT_EQ(refused.h.Text(5, 30, 2), "12") << "the refused value stays on the line";

  EditorRunFixture accepted;
  accepted.WriteDrawFile(FileOf({fiveTwelve}));
  accepted.Extended(scan::kRight, 2);
  accepted.Keys("=" + std::string(12, '+'));
  accepted.Enter();
  accepted.Keys("=" + std::string(7, '+'));  // 12 is shown, so 7 more make 19
  accepted.Enter();
  accepted.Run();
  // Numbers 4 to 6 turn from blank to zero, while fields 7 to 10, beyond the draw size of 6, stay
  // blank.
  EXPECT_EQ(accepted.Record(2), RecordBytes({" 5", " 12", " 19", " 0", " 0", " 0", "", "", "", "", "01/05/90"}))
      << ScreenDump(accepted.h);
  EXPECT_EQ(accepted.h.Text(9, 2, 9), std::string(9, ' ')) << "the notice goes with the next recording";

  // Recording 7 writes the blank numbers as zeros.
  EditorRunFixture seven;
  seven.WriteDrawFile(FileOf({fiveTwelve}));
  seven.Extended(scan::kRight, 2);
  seven.Keys("=" + std::string(7, '+'));
  seven.Enter();
  seven.Run();
  // The first 19 bytes are the six numbers: 4 + 5 x 3.
  EXPECT_EQ(seven.Record(2).substr(0, 19), RecordBytes({" 5", " 12", " 7", " 0", " 0", " 0"}).substr(0, 19));
}

// The open entry stands at 0 and the other five blanks count as 0 as well, so Enter without a
// change is refused and the record stays blank. Zeros among the other numbers do not block
// recording a 1, as the append test shows: the comparison is for the number being edited.
TEST(EditorNumbers, EnterAtOnceOnANewDrawIsADuplicateOfTheOtherBlanks) {
  EditorRunFixture run(0);
  run.Key('=');
  run.Enter();
  run.Run();
  EXPECT_EQ(run.h.Text(9, 2, 9), "DUPLICATE") << ScreenDump(run.h);
  EXPECT_EQ(run.Record(2), kBlankRecord);
}

TEST(EditorDates, TypingOverwritesTheShownDateFromTheLeft) {
  struct Case {
    std::string stored;
    std::vector<Key> keys;
    std::string expected;
    int tunes;
  };
  const Key bs(1, kBackspace);
  const auto text = [](std::string_view s) {
    std::vector<Key> keys;
    for (const char c : s) keys.emplace_back(1, c);
    return keys;
  };
  std::vector<Key> ninth = text("12/25/901");
  std::vector<Key> corrected = text("13");
  corrected.push_back(bs);
  corrected.push_back(Key(1, '2'));
  // Typed characters replace the old date one place at a time and the rest remains, so 12 over
  // 01/05/90 gives 12/05/90. Digits, slash and hyphen are taken. A letter, a period, a ninth
  // character and a backspace at the start each cost one error tune and change nothing.
  const Case cases[] = {
      {"01/05/90", text("12"), "12/05/90", 0},
      {"01/05/90", ninth, "12/25/90", 1},
      {"01/05/90", {bs}, "01/05/90", 1},
      {"01/05/90", {}, "01/05/90", 0},
      {"        ", {}, "        ", 0},
      {"01/05/90", text("a.3"), "31/05/90", 2},
      {"01/05/90", corrected, "12/05/90", 0},
      {"1/2/91  ", text("1-3"), "1-3/91  ", 0},
  };
  for (const Case& test : cases) {
    EditorRunFixture run;
    run.WriteDrawFile(FileOf({DrawBytes({1, 2, 3, 4, 5, 6}, test.stored)}));
    // Left from number 1 wraps round to the date at the other end of the line.
    run.Extended(scan::kLeft);
    run.Key('=');
    for (const Key& key : test.keys) run.h.keys.Type(key);
    run.Enter();
    run.Run();
    EXPECT_EQ(DateOf(run.Record(2)), test.expected) << test.stored << ScreenDump(run.h);
    EXPECT_EQ(run.ErrorTunes(), test.tunes) << test.stored;
    EXPECT_EQ(run.h.Text(5, 52, 8), test.expected);
    EXPECT_EQ(run.h.Text(23, 21, 42), std::string(42, ' '));
  }
}

// A damaged draw size beyond the 8 numbers a list line holds must not put a number over the
// date, which a date edit would then store.
TEST(EditorDates, ADrawSizeBeyondEightLeavesTheDateColumnToTheDate) {
  // The digits of a ninth number would fall in columns 54 and 55, inside the date's 52 to 59. The
  // number is recorded first, so that the line has been through an edit before the date entry is
  // opened and stored.
  for (const std::string size : {" 9", " 10", " 99"}) {
    SettingsValues values;
    values.drawSize = size;
    EditorRunFixture run(0, values);
    run.WriteDrawFile(FileOf({DrawBytes({1, 2, 3, 4, 5, 6, 7, 8}, "01/05/90")}));
    run.Keys("=-");
    run.Enter();
    run.Extended(scan::kLeft);
    run.Key('=');
    run.Enter();
    run.Run();
    EXPECT_EQ(DateOf(run.Record(2)), "01/05/90") << size << ScreenDump(run.h);
    EXPECT_EQ(run.Record(2).substr(0, 4), " 49 ") << size;
    EXPECT_EQ(run.h.Char(5, 51), 0x10) << size << ": Left from number 1 goes to the date";
  }
}

// Without Enter the entry stays open. Draw 1 has the date 02/02/90, so typing 1 shows 12/02/90,
// with the typed place in another colour than the places still holding old text.
TEST(EditorDates, TheEntryShowsTheTypedCharactersOverTheOldDate) {
  EditorRunFixture run(1);
  run.Extended(scan::kLeft);
  run.Keys("=1");
  run.Run();
  EXPECT_EQ(run.h.Text(23, 21, 42), "Type new date            <Enter> to record");
  EXPECT_EQ(run.h.Text(5, 52, 8), "1" + SampleDate(1).substr(1)) << ScreenDump(run.h);
  EXPECT_EQ(run.h.Attr(5, 52), 0x4F);
  EXPECT_EQ(run.h.Attr(5, 53), 0x1E);
}

TEST(EditorInsert, InsertAboveDrawOneMovesEveryDrawDown) {
  EditorRunFixture run(3);
  const std::string before = run.FileBytes();
  run.Extended(kAltI);
  run.Key('y');
  run.Run();
  EXPECT_EQ(run.CountField(), " 5  ");
  EXPECT_EQ(run.Record(2), kBlankRecord);
  // Old records 2 to 4 must now be records 3 to 5 byte for byte. The header is left out because
  // its count has changed.
  EXPECT_EQ(run.FileBytes().substr(2 * kDrawRecordLength), before.substr(kDrawRecordLength));
  EXPECT_EQ(run.h.Text(5, 16, 4), "  1.") << ScreenDump(run.h);
  EXPECT_EQ(run.h.Text(5, 52, 8), "        ");
  EXPECT_EQ(run.h.Text(6, 52, 8), SampleDate(1));
  EXPECT_EQ(run.h.Text(8, 16, 4), "LAST");
  EXPECT_EQ(run.h.Char(5, 21), 0x10);
  EXPECT_EQ(run.h.Text(24, 2, 46), std::string(46, ' '));
}

// The first run ends with the question still unanswered, to see its text and colour; the second
// answers n and finds the file unchanged and the question gone.
TEST(EditorInsert, AnyAnswerButYesChangesNothing) {
  EditorRunFixture run(3);
  const std::string before = run.FileBytes();
  run.Extended(kAltI);
  run.Run();
  EXPECT_EQ(run.h.Text(24, 2, 46), " Insert new draw above draw with cursor? (y/n)");
  EXPECT_EQ(run.h.Attr(24, 2), 0x0E);

  EditorRunFixture refused(3);
  refused.Extended(kAltI);
  refused.Key('n');
  refused.Run();
  EXPECT_EQ(refused.FileBytes(), before);
  EXPECT_EQ(refused.h.Text(24, 2, 46), std::string(46, ' '));
}

// Down and Alt-D remove draw 2 without a question. Draw 3 moves from record 4 to record 3 and
// record 4 becomes blanks. The file is not shortened, so the count in the header, not the file's
// length, says where the draws end.
TEST(EditorDelete, DeleteMovesTheLaterDrawsUpAndBlanksTheOldLastRecord) {
  EditorRunFixture run(3);
  const std::string before = run.FileBytes();
  run.Extended(scan::kDown);
  run.Extended(kAltD);
  run.Run();
  EXPECT_EQ(run.CountField(), " 3  ");
  EXPECT_EQ(run.FileBytes().size(), before.size()) << "the file keeps its length";
  EXPECT_EQ(run.Record(2), before.substr(kDrawRecordLength, kDrawRecordLength));
  EXPECT_EQ(run.Record(3), before.substr(3 * kDrawRecordLength, kDrawRecordLength));
  EXPECT_EQ(run.Record(4), kBlankRecord);
  EXPECT_EQ(run.h.Text(6, 16, 4), "LAST") << ScreenDump(run.h);
  EXPECT_EQ(run.h.Text(7, 16, 44), std::string(44, ' '));
}

TEST(EditorDelete, DeletingTheOnlyDrawLeavesAnEmptyList) {
  EditorRunFixture run(1);
  run.Extended(kAltD);
  run.Run();
  EXPECT_EQ(run.CountField(), " 1  ");
  EXPECT_EQ(run.Record(2), kBlankRecord);
  // Blank also accepts zero bytes, which a cleared list area may hold. Columns 20 to 24 are left
  // out of the check; the cell of number 1 lies there.
  EXPECT_TRUE(Blank(run.h.Text(5, 16, 4)) && Blank(run.h.Text(5, 25, 35))) << ScreenDump(run.h);
}

// One draw and one Down put the cursor on the empty line below LAST, where there is nothing to
// delete: an error tune, and not a byte changed.
TEST(EditorDelete, DeleteOnTheLineAfterLastIsRefused) {
  EditorRunFixture run(1);
  const std::string before = run.FileBytes();
  run.Extended(scan::kDown);
  run.Extended(kAltD);
  run.Run();
  EXPECT_EQ(run.FileBytes(), before);
  EXPECT_EQ(run.ErrorTunes(), 1);
}

// A zero among the six numbers makes a draw incomplete. The first run stops at the message. The
// second presses one more key, which clears the message and brings back the key line; the run then
// ends because the keys are used up, not because another program was started.
TEST(EditorCompleteness, EscWithAnIncompleteDrawKeepsTheUserInTheEditor) {
  const std::string incomplete = DrawBytes({4, 8, 15, 0, 23, 42}, "01/05/90");
  EditorRunFixture run;
  run.WriteDrawFile(FileOf({DrawBytes(SampleNumbers(1), "01/01/90"), incomplete}));
  run.Esc();
  run.Run();
  EXPECT_EQ(run.h.Text(11, 33, 16), " Checking  File ") << ScreenDump(run.h);
  EXPECT_EQ(run.h.Text(23, 2, 76), " Some draws have blanks or zeros and must be corrected before using in ZEV  ");
  EXPECT_EQ(run.h.Text(25, 2, 39), " Type <Enter> to complete these entries");
  EXPECT_EQ(run.h.Attr(23, 2), 0x40);

  EditorRunFixture stays;
  stays.WriteDrawFile(FileOf({incomplete}));
  stays.Esc();
  stays.Key('x');
  const RunResult result = stays.Run();
  EXPECT_TRUE(result.keysExhausted);
  EXPECT_FALSE(result.started);
  EXPECT_EQ(stays.h.Text(23, 2, 77), std::string(77, ' ')) << ScreenDump(stays.h);
  EXPECT_EQ(stays.h.Text(25, 2, 70), "     <P> = Print all draws            ?              <Esc> = Main Menu");
  EXPECT_EQ(stays.h.Text(11, 33, 16), " Checking  File ") << "the box stays until the list is cleared";
}

// The box of a refused leave stays over rows 10 to 12; a number under it starts from the stored
// value, not from the box's letters or blanks, so Enter keeps the draw as it was.
TEST(EditorCompleteness, ANumberUnderTheCheckingBoxStartsFromItsStoredValue) {
  struct Case {
    int row, column;
  };
  const Case cases[] = {{11, 4}, {11, 6}, {10, 3}, {12, 8}};
  const std::vector<long> numbers = {4, 8, 15, 16, 23, 42, 47, 49};
  SettingsValues eight;
  eight.drawSize = " 8";
  for (const Case& test : cases) {
    for (const bool record : {false, true}) {
      // Eight draws fill rows 5 to 12, so each row under the box has a draw. Draw 1 holds a zero,
      // without which Esc would leave the editor and no box would remain.
      std::vector<std::string> draws(8, DrawBytes(numbers, "01/05/90"));
      draws[0] = DrawBytes({4, 8, 15, 0, 23, 42, 47, 49}, "01/05/90");
      EditorRunFixture run(0, eight);
      run.WriteDrawFile(FileOf(draws));
      const std::string before = run.FileBytes();
      run.Esc();
      // This Enter answers the message about incomplete draws; the one further down records the
      // number.
      run.Enter();
      run.Extended(scan::kDown, test.row - kFirstListRow);
      run.Extended(scan::kRight, test.column - 1);
      run.Key('=');
      if (record) run.Enter();
      run.Run();
      if (record) {
        EXPECT_EQ(run.FileBytes(), before) << test.row << "," << test.column << ScreenDump(run.h);
      } else {
        char field[8];
        std::snprintf(field, sizeof field, " %2ld ", numbers[static_cast<std::size_t>(test.column - 1)]);
        // For row 11, number 4, the cell starts in column 33, where the box's text begins, and
        // must read 16 between blanks.
        EXPECT_EQ(run.h.Text(test.row, 4 * test.column + 17, 4), field)
            << test.row << "," << test.column << ScreenDump(run.h);
      }
    }
  }
}

// Right three times reaches number 4, and two pluses make its 0 a 2, which the draw does not hold
// yet. With no zero left, Esc starts ZEVMNU2.
TEST(EditorCompleteness, CorrectedDrawLetsTheUserLeave) {
  EditorRunFixture run;
  run.WriteDrawFile(FileOf({DrawBytes({4, 8, 15, 0, 23, 42}, "01/05/90")}));
  run.Extended(scan::kRight, 3);
  run.Keys("=++");
  run.Enter();
  run.Esc();
  EXPECT_EQ(run.Run().started, "ZEVMNU2") << ScreenDump(run.h);
  EXPECT_EQ(run.Record(2), DrawBytes({4, 8, 15, 2, 23, 42}, "01/05/90"));
}

TEST(EditorDamagedRecords, GarbageShowsAsZerosAndBlanksAndCanBeCorrected) {
  // Record 2 is text that is no number; the count says there is a draw 2 the file does not hold.
  std::string garbage = "\xFF\xFF" "ab  7 zz" + std::string(23, '#') + "\x01\x02" "bad!!!";
  // The text is 41 bytes long and is cut to the record's 39. Split into fields it reads: number 1
  // no digits, number 2 a 7, numbers 3 to 6 no digits, which is why 1, 7, 0, 0, 0, 0 is recorded
  // below. The literals are split because the letters a and b after a hex escape would be read as
  // part of it.
  garbage.resize(kDrawRecordLength, '?');
  EditorRunFixture run;
  run.WriteDrawFile(HeaderBytes(3) + garbage);
  run.Keys("=+");
  run.Enter();
  run.Extended(scan::kDown);
  run.Extended(scan::kLeft);
  run.Keys("=1");
  run.Enter();
  run.Run();
  EXPECT_EQ(run.Record(2).substr(0, 19), RecordBytes({" 1", " 7", " 0", " 0", " 0", " 0"}).substr(0, 19))
      << ScreenDump(run.h);
  EXPECT_EQ(run.Record(2).substr(19), garbage.substr(19)) << "fields past the draw size and the date untouched";
  EXPECT_EQ(run.h.Text(6, 16, 4), "LAST");
  EXPECT_EQ(DateOf(run.Record(3)), "1       ") << "zero bytes of the shown date are not stored";
}

// --- Files that cannot take a change ---

TEST(EditorRefusals, FullFileRefusesAppendAndInsert) {
  // 998 draws and the header make a count of 999, which with its leading blank fills the four-byte
  // count field.
  for (const bool insert : {false, true}) {
    EditorRunFixture run(998);
    const std::string before = run.FileBytes();
    if (insert) {
      run.Extended(kAltI);
      run.Key('y');
    } else {
      run.Extended(scan::kEnd);
      run.Extended(scan::kDown, 9);
      run.Key('=');
    }
    run.Run();
    EXPECT_EQ(run.FileBytes(), before);
    EXPECT_EQ(run.ErrorTunes(), 1);
    EXPECT_NE(run.h.Row(24).find("998 draws"), std::string::npos) << ScreenDump(run.h);
  }
}

TEST(EditorRefusals, ReadOnlyFileSaysSoAndKeepsEveryDraw) {
  struct Case {
    std::string name;
    std::vector<Key> keys;
  };
  const Key alt_d = ExtendedKey(kAltD), alt_i = ExtendedKey(kAltI), down = ExtendedKey(scan::kDown);
  const Case cases[] = {
      {"number", {Key("="), Key("+"), Key(1, kEnter)}},
      {"date", {ExtendedKey(scan::kLeft), Key("="), Key("9"), Key(1, kEnter)}},
      {"append", {down, down, down, Key("=")}},
      {"insert", {alt_i, Key("y")}},
      {"delete", {alt_d}},
  };
  for (const Case& test : cases) {
    EditorRunFixture run(3);
    const std::string before = run.FileBytes();
    // Set after the fixture has written the file, since the constructor needs it writable.
    std::filesystem::permissions(run.h.dir.path() / std::string(kDrawFile), std::filesystem::perms::owner_read);
    for (const Key& key : test.keys) run.h.keys.Type(key);
    const RunResult result = run.Run();
    EXPECT_TRUE(result.keysExhausted) << test.name;
    EXPECT_EQ(run.FileBytes(), before) << test.name;
    EXPECT_NE(run.h.Row(24).find("read-only"), std::string::npos) << test.name << ScreenDump(run.h);
    // The screen has to fall back to the stored state too: three draws with LAST in row 7, and
    // draw 1 starting with its old 2 although the number case had already raised it to 3.
    EXPECT_EQ(run.h.Text(7, 16, 4), "LAST") << test.name;
    EXPECT_EQ(run.h.Text(5, 22, 2), " " + std::to_string(SampleNumbers(1)[0])) << test.name;
  }
}

TEST(EditorRefusals, FullDiskSaysSoAndAddsNothing) {
  // Room for no byte more, and room for part of a record: either way the file stays as it was.
  for (const std::size_t room : {0u, 5u}) {
    for (const bool insert : {false, true}) {
      EditorRunFixture run(3);
      const std::string before = run.FileBytes();
      if (insert) {
        run.Extended(kAltI);
        run.Key('y');
      } else {
        run.Extended(scan::kDown, 3);
        run.Key('=');
      }
      {
        // The inner block lifts the size limit before the next fixture writes its files. With
        // three draws the file has 156 bytes, so the limit is 156 or 161, and with the latter five
        // bytes of a new record could be written and would have to be taken back.
        const testing::FileSizeLimit limit(before.size() + room);
        run.Run();
      }
      EXPECT_EQ(run.FileBytes(), before) << room;
      EXPECT_NE(run.h.Row(24).find("disk is full"), std::string::npos) << ScreenDump(run.h);
      EXPECT_EQ(run.h.Text(7, 16, 4), "LAST");
    }
  }
}

// The refused delete puts the notice in row 24; the Down after it is a plain cursor move, and even
// that clears the row.
TEST(EditorRefusals, TheNoticeGoesWithTheNextKey) {
  EditorRunFixture run(3);
  std::filesystem::permissions(run.h.dir.path() / std::string(kDrawFile), std::filesystem::perms::owner_read);
  run.Extended(kAltD);
  run.Extended(scan::kDown);
  run.Run();
  EXPECT_EQ(run.h.TrimmedRow(24), "") << ScreenDump(run.h);
}

}  // namespace
}  // namespace numora::editor_test
