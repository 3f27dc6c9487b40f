// Draws typed into the draw editor, changed, deleted and undone, checked on the file's bytes and
// on the entry and message rows.
#include <filesystem>
#include <memory>

#include "tests/editor2/draw_editor_fixture.h"

namespace numora::editor2_test {
namespace {

// Records count from 1 and the header is record 1, so record r starts at byte (r - 1) *
// kDrawRecordLength. The replacement must be exactly one record long, or the records after it
// would shift.
std::string WithDraw(const std::string& file, long record, const std::string& draw) {
  std::string bytes = file;
  bytes.replace(static_cast<std::size_t>((record - 1) * kDrawRecordLength), kDrawRecordLength, draw);
  return bytes;
}

TEST(DrawEditorAdd, TypedNumbersAreStoredSortedWithTheOfferedDate) {
  // Blanks, commas and Enter all end a number; the latest draw was a Saturday, so the next is
  // offered for the Wednesday after.
  DrawEditorFixture run(20);
  const std::string before = run.FileBytes();
  run.Extended(scan::kIns);
  run.Keys("45 3,12");
  run.Enter();
  run.Keys("7  1,,38");
  run.Enter();
  {
    DrawEditorFixture typing(20);
    typing.h.keys.TypeExtended(scan::kIns);
    typing.Keys("45 3,12\r7  1,,38\r");
    typing.Run();
    EXPECT_EQ(typing.EntryLine(), " New draw  Numbers 45 3 12 7 1 38                  Date  12/23/26") << ScreenDump(typing.h);
  }
  // The previous Enter moved on to the date; this one accepts the offered 12/23/26, four days
  // after the latest draw on Saturday 12/19/26.
  run.Enter();
  run.Run();
  // The old file is expected back with its header exchanged for that of a 21-draw lottery and the
  // new draw appended, so no existing draw may change.
  EXPECT_EQ(run.FileBytes(), WithDraw(before, 1, LotteryBytes(TwiceWeekly(21)).substr(0, kDrawRecordLength)) +
                                 StoredDraw({1, 3, 7, 12, 38, 45}, "12/23/26"));
  // The count includes the header: 21 draws + 1 = 22.
  EXPECT_EQ(run.CountField(), " 22 ");
  EXPECT_EQ(run.h.TextRows(2, 3), (std::vector<std::string>{
                                      "│LOTTO│      21 draws of 6 numbers from 1 to 49           ┌─────────────┐",
                                      "└─────┘      Latest draw: 12/23/26                        │ DRAW EDITOR │"}));
  EXPECT_EQ(run.h.TextRows(22, 24), (std::vector<std::string>{
                                        " ►   21.  12/23/26     1   3   7  12  38  45                   └──────────────┘",
                                        "", " Added draw 21 of 12/23/26: 1 3 7 12 38 45"}));
  EXPECT_EQ(run.ErrorTunes(), 0);
}

struct Refusal {
  const char* name;
  const char* keys;  // typed after Ins; "\r" is Enter
  const char* entry;
  const char* message;
};

class DrawEditorRefusal : public ::testing::TestWithParam<Refusal> {};

// The refused key plays the error tune, says why and keeps the field; nothing is written.
TEST_P(DrawEditorRefusal, SaysWhyKeepsTheFieldAndWritesNothing) {
  DrawEditorFixture run(20);
  const std::string before = run.FileBytes();
  run.Extended(scan::kIns);
  run.Keys(GetParam().keys);
  run.Run();
  EXPECT_EQ(run.EntryLine(), GetParam().entry) << ScreenDump(run.h);
  EXPECT_EQ(run.Message(), GetParam().message);
  // Exactly one tune means that the keys before the last were accepted and the last one alone was
  // refused.
  EXPECT_EQ(run.ErrorTunes(), 1);
  EXPECT_EQ(run.FileBytes(), before);
}

// In each case the last key is the refused one. In "3 12 50 " it is the blank that ends the number
// 50, and the 50 stays on the entry row to be corrected. In MissingNumber the first Enter ends 38
// and the second tries to finish with five numbers. A third digit or a seventh number is not taken
// into the row at all.
INSTANTIATE_TEST_SUITE_P(
    Typed, DrawEditorRefusal,
    ::testing::Values(
        Refusal{"AboveTheHighest", "3 12 50 ", " New draw  Numbers 3 12 50                         Date  12/23/26",
                " 50 is never drawn: the numbers run from 1 to 49"},
        Refusal{"Repeat", "3 12,12\r", " New draw  Numbers 3 12 12                         Date  12/23/26",
                " 12 is typed twice: a number is drawn once in a draw"},
        Refusal{"Zero", "0,", " New draw  Numbers 0                               Date  12/23/26",
                " 0 is never drawn: the numbers run from 1 to 49"},
        Refusal{"MissingNumber", "3 12 19 27 38\r\r", " New draw  Numbers 3 12 19 27 38                   Date  12/23/26",
                " A draw has 6 numbers: 1 is still missing"},
        Refusal{"SeventhNumber", "1 2 3 4 5 6 7", " New draw  Numbers 1 2 3 4 5 6                     Date  12/23/26",
                " A draw has 6 numbers: Enter takes them"},
        Refusal{"ThreeDigits", "123", " New draw  Numbers 12                              Date  12/23/26",
                " A number has two digits at most"},
        Refusal{"NoCalendarDay", "1 2 3 4 5 6\r2/29/27\r", " New draw  Numbers 1 2 3 4 5 6                     Date  2/29/27",
                " There is no 2/29/27 in the calendar: type it as m/d/yy, for example 3/20/16"},
        Refusal{"NotADate", "1 2 3 4 5 6\r12/2027\r", " New draw  Numbers 1 2 3 4 5 6                     Date  12/2027",
                " 12/2027 is not a date: type it as m/d/yy, for example 3/20/16"},
        Refusal{"BeforeTheLatest", "1 2 3 4 5 6\r12/18/26\r",
                " New draw  Numbers 1 2 3 4 5 6                     Date  12/18/26",
                " Draw 20 is of 12/19/26: draw 21 cannot come before it"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(DrawEditorAdd, ADigitInTheListStartsTheNewDrawWithIt) {
  for (const long draws : {20L, 998L}) {
    DrawEditorFixture run(draws);
    // With 998 draws the first 4 brings up the question about making room, and y answers it. That
    // 4 is not carried over into the entry, so it is typed again.
    run.Keys(draws == 998 ? "4y4 8 15 16 23 42\r\r" : "4 8 15 16 23 42\r\r");
    run.Run();
    // Making room leaves 898 draws, so the new one is number 899; with 20 draws nothing is removed
    // and it is number 21.
    EXPECT_EQ(run.Message(), " Added draw " + std::to_string(std::min(draws, 898L) + 1) + " of 12/23/26: 4 8 15 16 23 42")
        << draws << ScreenDump(run.h);
  }
}

TEST(DrawEditorAdd, DatesAreReadAgainstTheCalendarAndStoredAsMmDdYy) {
  struct Typed {
    const char* date;
    const char* stored;
  };
  // Single digits are padded, a four-digit year is cut to two and dashes are stored as slashes.
  // 2/29/28 is accepted because 2028 is a leap year, and 12/19/26 because a draw may share the
  // date of the one before it.
  for (const Typed typed : {Typed{"2/29/28", "02/29/28"}, Typed{"1/5/2027", "01/05/27"}, Typed{"12-31-26", "12/31/26"},
                            Typed{"12/19/26", "12/19/26"}}) {
    DrawEditorFixture run(20);
    run.Extended(scan::kIns);
    run.Keys("6 5 4 3 2 1\r");
    run.Keys(typed.date);
    run.Enter();
    run.Run();
    // The header and 20 draws take records 1 to 21, so the new draw is record 22.
    EXPECT_EQ(run.Record(22), StoredDraw({1, 2, 3, 4, 5, 6}, typed.stored)) << typed.date << ScreenDump(run.h);
    EXPECT_EQ(run.ErrorTunes(), 0);
  }
}

TEST(DrawEditorAdd, BackspaceMendsTheNumbersAndAnEmptyDateGoesBackToThem) {
  DrawEditorFixture run(20);
  run.Extended(scan::kIns);
  run.Keys("1 2 3 4 5 66");
  run.Backspace(2);
  run.Keys("9\r");
  run.Backspace(11);  // the offered date's 8 characters, back to the numbers, the blank after 9, the 9
  // After the return to the numbers, 7 takes the place of the 9. Enter leads to the date again,
  // where the typed 3/1/27 replaces the offered one.
  run.Keys("7\r3/1/27\r");
  run.Run();
  EXPECT_EQ(run.Record(22), StoredDraw({1, 2, 3, 4, 5, 7}, "03/01/27")) << ScreenDump(run.h);
}

TEST(DrawEditorAdd, OnAnEmptyLotteryTodayIsOffered) {
  DrawEditorFixture run(std::vector<FixtureDraw>{});
  EXPECT_TRUE(run.Run().keysExhausted);
  EXPECT_EQ(run.h.TextRows(6, 6).front(), "   No draws yet: press <Ins> to type the first one             ┌──── Keys ────┐");
  // Run can be called again on the same fixture: the editor starts afresh in the same directory
  // with the newly queued keys.
  run.Keys("a1 2 3 4 5 6\r\r");
  run.Run();
  // With no earlier draws there are no draw days to continue, so the harness's current day,
  // 12/22/26, is offered as it is, although it is a Tuesday.
  EXPECT_EQ(run.FileBytes(), LotteryBytes({{{1, 2, 3, 4, 5, 6}, "12/22/26"}})) << ScreenDump(run.h);
}

TEST(DrawEditorChange, ADateTypedOverTheOfferReplacesItWhole) {
  const std::vector<FixtureDraw> draws = {
      {{1, 2, 3, 4, 5, 6}, "03/12/16"}, {{7, 8, 9, 10, 11, 12}, "03/16/16"}, {{3, 12, 19, 27, 38, 45}, "03/19/16"}};
  {
    DrawEditorFixture offered(draws);
    // The editor opens with the latest draw selected, so Enter on the list starts changing draw 3
    // with its stored numbers and date on offer.
    offered.Enter();
    offered.Run();
    EXPECT_EQ(offered.EntryLine(), " Draw 3    Numbers 3 12 19 27 38 45                Date  03/19/16") << ScreenDump(offered.h);
  }
  DrawEditorFixture run(draws);
  run.Enter();
  // The first Enter opens draw 3 and this one keeps its numbers and moves to the date. The first
  // key typed there must drop the whole offer, or 3/20/16 would be added to the end of 03/19/16.
  run.Enter();
  run.Keys("3/20/16");
  run.Enter();
  run.Run();
  EXPECT_EQ(run.Record(4), StoredDraw({3, 12, 19, 27, 38, 45}, "03/20/16"));
  EXPECT_EQ(run.Message(), " Changed draw 3 of 03/20/16: 3 12 19 27 38 45");
}

TEST(DrawEditorChange, ADateStaysBetweenTheDrawsAroundIt) {
  struct Typed {
    const char* date;
    const char* message;  // "" when the date is taken
  };
  // Draw 3 of 5 lies between 12/09/26 (draw 2) and 12/16/26 (draw 4).
  for (const Typed typed : {Typed{"12/8/26", " Draw 2 is of 12/09/26: draw 3 cannot come before it"},
                            Typed{"12/17/26", " Draw 4 is of 12/16/26: draw 3 cannot come after it"},
                            Typed{"12/9/26", " Changed draw 3 of 12/09/26: 4 11 18 25 32 39"},
                            Typed{"12/16/2026", " Changed draw 3 of 12/16/26: 4 11 18 25 32 39"}}) {
    DrawEditorFixture run(5);
    // The selection starts on the latest draw, so two presses go from draw 5 to draw 3. The Enter
    // after c then keeps its numbers.
    run.Extended(scan::kUp, 2);
    run.Keys("c\r");
    run.Keys(typed.date);
    run.Enter();
    run.Run();
    EXPECT_EQ(run.Message(), typed.message) << typed.date << ScreenDump(run.h);
  }
}

TEST(DrawEditorChange, NumbersTypedOverTheOfferAreStoredSortedAndTheRestOfTheRecordKept) {
  std::vector<FixtureDraw> draws = TwiceWeekly(5);
  DrawEditorFixture run(draws);
  // A mark in an unused field of draw 3 stays where it is.
  std::string file = run.FileBytes();
  // The header and draws 1 and 2 come first, so draw 3 starts at 3 * kDrawRecordLength. The mark
  // is its byte 25, and it would be lost if the editor built the record anew instead of changing
  // it in place.
  file[3 * kDrawRecordLength + 25] = 'x';
  run.WriteDrawFile(file);
  run.Extended(scan::kUp, 2);
  run.Keys("c49 1 2 3 4 5\r\r");
  run.Run();
  std::string expected = StoredDraw({1, 2, 3, 4, 5, 49}, draws[2].date);
  expected[25] = 'x';
  EXPECT_EQ(run.Record(4), expected) << ScreenDump(run.h);
  EXPECT_EQ(run.FileBytes().size(), file.size());
  // Offset 4 * kDrawRecordLength is where draw 4 starts; from there to the end the file must be
  // unchanged.
  EXPECT_EQ(run.FileBytes().substr(4 * kDrawRecordLength), file.substr(4 * kDrawRecordLength));
}

TEST(DrawEditorDelete, AsksWithTheDrawAndUndoPutsTheSameBytesBack) {
  // Each call builds a fresh 20-draw fixture, moves up from draw 20 to draw 17, presses Del and
  // queues the answers. It returns a pointer, so the fixture is neither copied nor moved.
  const auto deleting = [](std::string_view answers) {
    auto run = std::make_unique<DrawEditorFixture>(20);
    run->Extended(scan::kUp, 3);
    run->Extended(scan::kDel);
    run->Keys(answers);
    return run;
  };
  const std::string before = DrawEditorFixture(20).FileBytes();
  const auto asked = deleting("");
  asked->Run();
  EXPECT_EQ(asked->Message(), " Delete draw 17 of 12/09/26: 4 18 25 32 39 46 ? (y/n)") << ScreenDump(asked->h);
  const auto kept = deleting("n");
  kept->Run();
  EXPECT_EQ(kept->FileBytes(), before);
  EXPECT_EQ(kept->Message(), "");

  const auto deleted = deleting("y");
  deleted->Run();
  EXPECT_EQ(deleted->CountField(), " 20 ");
  // The count falls from 21 to 20, which is 19 draws and the header.
  const std::string header = std::string(before, 0, kDrawRecordLength).replace(0, 4, " 20 ");
  // Sixteen records after the header are draws 1 to 16. Draw 17 starts at 17 * kDrawRecordLength,
  // so continuing at 18 leaves out just that one and makes the file one record shorter.
  EXPECT_EQ(deleted->FileBytes(), header + before.substr(kDrawRecordLength, 16 * kDrawRecordLength) +
                                      before.substr(18 * kDrawRecordLength));
  EXPECT_EQ(deleted->Message(), " Deleted draw 17 of 12/09/26: 4 18 25 32 39 46  (<U> brings it back)");
  // The selection stays on number 17, which now belongs to the former draw 18.
  EXPECT_EQ(SelectedDraw(deleted->h), 17);

  const auto undone = deleting("yu");
  undone->Run();
  EXPECT_EQ(undone->FileBytes(), before);
  EXPECT_EQ(undone->Message(), " Brought back draw 17 of 12/09/26: 4 18 25 32 39 46");
  EXPECT_EQ(SelectedDraw(undone->h), 17);
  const auto twice = deleting("yuu");
  twice->Run();
  EXPECT_EQ(twice->Message(), " Nothing to undo") << "one level only";
  EXPECT_EQ(twice->FileBytes(), before);
}

TEST(DrawEditorUndo, TakesBackAnAddedOrChangedDraw) {
  // Undoing the added draw must restore the count and shorten the file again, while undoing the
  // changed one must bring back the old record. Comparing the whole file covers both.
  for (const char* keys : {"a1 2 3 4 5 6\r\ru", "c1 2 3 4 5 6\r\ru"}) {
    DrawEditorFixture run(20);
    const std::string before = run.FileBytes();
    run.Keys(keys);
    run.Run();
    EXPECT_EQ(run.FileBytes(), before) << keys << ScreenDump(run.h);
    EXPECT_EQ(run.ErrorTunes(), 0);
  }
}

TEST(DrawEditorFullFile, TheLimitOffersToMakeRoomAndTheDrawGoesIn) {
  {
    DrawEditorFixture asked(998);
    asked.Extended(scan::kIns);
    asked.Run();
    EXPECT_EQ(asked.h.TextRows(23, 24), (std::vector<std::string>{
                                            " The file holds 998 draws, the most it can: a new draw needs room.",
                                            " Keep the latest 898 draws and save the 100 oldest in LOTTO.OLD? (y/n)"}));
    // The earlier run ended at the unanswered question, so these bytes also serve as the state
    // before the refusal.
    const std::string before = asked.FileBytes();
    asked.Extended(scan::kIns);
    asked.Keys("n");
    asked.Run();
    EXPECT_EQ(asked.FileBytes(), before);
    EXPECT_FALSE(asked.h.dir.Exists("LOTTO.OLD"));
    EXPECT_EQ(asked.Message(), " No draw was added: the file is full");
  }
  {
    DrawEditorFixture made(998);
    // Once the room is made, the editor goes straight on to the entry of the new draw; a second a
    // is not needed.
    made.Keys("ay");
    made.Run();
    EXPECT_EQ(made.Message(), " The 100 oldest draws are saved in LOTTO.OLD: room for 100 new draws");
    EXPECT_EQ(made.EntryLine(), " New draw  Numbers                                 Date  12/23/26");
  }
  DrawEditorFixture run(998);
  const std::string before = run.FileBytes();
  run.Keys("ay1 2 3 4 5 6\r\r");
  run.Run();
  // Only the four count bytes change. The blank and a three-digit count fill them exactly, which
  // suits the 101 and 900 used below.
  const auto header = [&](long count) {
    std::string bytes = before.substr(0, kDrawRecordLength);
    return bytes.replace(0, 4, " " + std::to_string(count));
  };
  // Here `first` is a draw number, not a record number. The header takes up one record, so draw n
  // starts at n * kDrawRecordLength.
  const auto draws = [&](long first, long count) {
    return before.substr(static_cast<std::size_t>(first * kDrawRecordLength), static_cast<std::size_t>(count * kDrawRecordLength));
  };
  // The saved file is a complete lottery of its own, with a header counting 100 draws + 1 = 101
  // and the oldest draws in their old order.
  EXPECT_EQ(run.h.dir.Read("LOTTO.OLD"), header(101) + draws(1, 100));
  // Draws 101 to 998 move up to become 1 to 898 and the new one follows as 899. With the header
  // that makes 900 records.
  EXPECT_EQ(run.FileBytes(), header(900) + draws(101, 898) + StoredDraw({1, 2, 3, 4, 5, 6}, "12/23/26"));
  EXPECT_EQ(run.Message(), " Added draw 899 of 12/23/26: 1 2 3 4 5 6") << ScreenDump(run.h);
}

}  // namespace
}  // namespace numora::editor2_test
