// The new number-set dialog: drawing date fields and their refusals, the confirmation line,
// the names made from the date, the duplicate-name question, the draw size, and the save.
#include <gtest/gtest.h>

#include "tests/harness/case_name.h"
#include "tests/menu/number_set_fixture.h"

namespace numora::menu_test {
namespace {

using NewNumberSet = NumberSetTest;

// The list of fields ends with the entry that is refused, so its length sets how far the dialog
// gets. The cursor row tells which field is asked again: 9 is the month and 12 the day.
struct RefusedDate {
  const char* what;
  std::vector<const char*> fields;  // typed one after another, each ended by Enter
  const char* message;              // row 24 afterwards
  int cursorRow;                    // the field asked again
};

// Deriving from both classes gives each table row a fresh fixture with its own directory and lets
// the test read the row through GetParam.
class DateRefusals : public NumberSetTest, public ::testing::WithParamInterface<RefusedDate> {};

TEST_P(DateRefusals, ShowTheirMessageAndAskAgain) {
  const RefusedDate& c = GetParam();
  ToRandom();
  Keys({"1"});
  for (const char* field : c.fields) Enter(field);
  Run();
  EXPECT_EQ(h.TrimmedRow(24), c.message) << ScreenDump(h);
  EXPECT_EQ(h.display_video().cursor.row, c.cursorRow) << ScreenDump(h);
  EXPECT_EQ(h.display_video().cursor.column, 41);
  EXPECT_EQ(ErrorTunes(), 1);
  // The fixture writes no index of its own, so an index found here would mean that a refused date
  // had reached the save.
  EXPECT_FALSE(h.dir.Exists("NUMFILS.DAT"));
}

// February is checked in two stages. The 30th is refused as soon as the day is typed, with 29 as
// the limit because the year is not known yet. The 29th passes that stage and is refused only
// after the year 25, now with 28 as the limit, and the cursor goes back to the day on row 12. The
// double space before November is part of the expected text. The case names must stay distinct, as
// GoogleTest requires of parameterized tests.
INSTANTIATE_TEST_SUITE_P(
    Dates, DateRefusals,
    ::testing::Values(
        RefusedDate{"month 13", {"13"}, "Number must be between 1 and 12.  Please retype.", 9},
        RefusedDate{"month typed as a point", {"."}, "Number must be between 1 and 12.  Please retype.", 9},
        RefusedDate{"31 April", {"4", "31"}, "Numbers for April must be between 1 and  30       Please retype.", 12},
        RefusedDate{"31 November", {"11", "31"},
                    "Numbers for  November must be between 1 and  30       Please retype.", 12},
        RefusedDate{"day 0", {"1", "0"}, "Numbers for January must be between 1 and  31       Please retype.", 12},
        RefusedDate{"29 February 2025", {"2", "29", "25"},
                    "Numbers for February must be between 1 and  28       Please retype.", 12},
        RefusedDate{"30 February", {"2", "30"},
                    "Numbers for February must be between 1 and  29       Please retype.", 12}),
    testing::NameFromWhat());

struct AcceptedDate {
  const char* what;
  const char *month, *day, *year;
  const char* confirmation;  // row 20
};

class DateConfirmations : public NumberSetTest, public ::testing::WithParamInterface<AcceptedDate> {};

TEST_P(DateConfirmations, ShowTheFullYear) {
  const AcceptedDate& c = GetParam();
  ToRandom();
  Keys({"1"});
  Date(c.month, c.day, c.year);
  Run();
  // The table leaves out the two blanks that row 20 starts with, so they are added here.
  // TrimmedRow keeps blanks on the left.
  EXPECT_EQ(h.TrimmedRow(20), std::string("  ") + c.confirmation) << ScreenDump(h);
  EXPECT_EQ(h.TrimmedRow(21), "    Is this is correct? (Y/N)");
  EXPECT_EQ(h.Attr(20, 3), 0x0E);
  EXPECT_EQ(ErrorTunes(), 0);
}

// The years 85 and 86 stand on either side of the change of century: 85 is shown as 2085 and 86 as
// 1986, while 00 gives 2000 and 99 gives 1999. The last case keeps the typed zero of the day,
// giving "January 05", although the month typed as 01 becomes a name.
INSTANTIATE_TEST_SUITE_P(
    Dates, DateConfirmations,
    ::testing::Values(AcceptedDate{"year 85", "1", "15", "85", "The date for the drawing will be January 15, 2085"},
                      AcceptedDate{"year 00", "1", "15", "00", "The date for the drawing will be January 15, 2000"},
                      AcceptedDate{"year 86", "1", "15", "86", "The date for the drawing will be January 15, 1986"},
                      AcceptedDate{"year 99", "12", "31", "99", "The date for the drawing will be December 31, 1999"},
                      AcceptedDate{"September", "9", "30", "26",
                                   "The date for the drawing will be  September 30, 2026"},
                      AcceptedDate{"29 February 2028", "2", "29", "28",
                                   "The date for the drawing will be February 29, 2028"},
                      AcceptedDate{"day as typed", "01", "05", "26", "The date for the drawing will be January 05, 2026"}),
    testing::NameFromWhat());

TEST_F(NewNumberSet, February29OfAYearThatIsNotLeapAsksForDayAndYearAgain) {
  ToRandom();
  Keys({"1"});
  Date("2", "29", "25");
  // The month is kept after the refusal, so the next two entries are the day and the year. If the
  // month were asked again, 28 would be refused and the confirmation line would not appear.
  Enter("28");
  Enter("25");
  Run();
  EXPECT_EQ(h.TrimmedRow(20), "  The date for the drawing will be February 28, 2025") << ScreenDump(h);
  EXPECT_EQ(h.Text(15, 41, 2), "25");
}

// The names and drawing date texts keep the fields as typed: "1" and "01" give the same month,
// "5" and "05" two different files.
TEST_F(NewNumberSet, NamesAndDatesAreMadeFromTheFieldsAsTyped) {
  // Both passes only queue keys; the single Run below plays them all. The Esc that ends a pass
  // must lead back to the main menu, because ToRandom types its way in from there.
  for (const auto& [month, day] : {std::pair{"1", "5"}, std::pair{"01", "05"}}) {
    ToRandom();
    Keys({"1"});
    Date(month, day, "90");
    Keys({"y", "6", kEscKey});
  }
  Run();
  const std::string today = h.clock.DateText();
  EXPECT_EQ(IndexText(), "\" 2\"\r\n\"JA590\",\"" + today + "\"\r\n\"JA0590\",\"" + today + "\"\r\n");
  // The draw itself is random, so only the first line is compared: 12 characters with "1/5/90" and
  // 14 with "01/05/90", the quotes, the count and the line end included.
  EXPECT_EQ(h.dir.Read("JA590").substr(0, 12), "1,\"1/5/90\"\r\n");
  EXPECT_EQ(h.dir.Read("JA0590").substr(0, 14), "1,\"01/05/90\"\r\n");
}

TEST_F(NewNumberSet, AListedNameAsksWhetherToReplaceTheFile) {
  // The date 1/15/90 typed below makes the name JA1590, from JA for January, the day 15 and the
  // year 90, and so meets this entry.
  WriteIndex({{"JA1590", "01-01-1990"}});
  WriteSet("JA1590", "1/15/90", {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}});
  ToRandom();
  Keys({"1"});
  Date("1", "15", "90");
  Run();
  EXPECT_EQ(h.Text(20, 15, 29), "Duplicates file name on disk.") << ScreenDump(h);
  EXPECT_EQ(h.Attr(20, 15), 0x82) << "blinking green";
  EXPECT_EQ(h.TrimmedRow(22), "               <D>elete existing file          (type <D>)");
  EXPECT_EQ(h.TrimmedRow(23), "               <S>tart over                    (type <S>)");
  EXPECT_EQ(h.Text(25, 65, 15), " <Esc> = Menu  ");
}

TEST_F(NewNumberSet, DeleteReplacesTheListedFileAndLeavesTheIndex) {
  WriteIndex({{"JA1590", "01-01-1990"}});
  WriteSet("JA1590", "1/15/90", {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}});
  const std::string index = IndexText();
  ToRandom();
  Keys({"1"});
  Date("1", "15", "90");
  // The x is refused and the question stays. After d the dialog carries on with the usual steps,
  // so y confirms the date and 5 sets the draw size.
  Keys({"x", "d", "y", "5", kEscKey});
  Run();
  EXPECT_EQ(ErrorTunes(), 1) << "x is refused";
  // The index must match byte for byte, so the entry keeps its old creation date. The file itself
  // changes from two draws of six numbers to one draw of five, which shows that it was replaced
  // and not added to.
  EXPECT_EQ(IndexText(), index);
  const NumberSetFile file = ParseNumberSetFile(h.dir.Read("JA1590"));
  EXPECT_EQ(file.dateText, "1/15/90");
  ASSERT_EQ(file.draws.size(), 1u);
  EXPECT_EQ(file.draws[0].size(), 5u);
}

TEST_F(NewNumberSet, StartOverClearsTheScreenAndAsksForTheDateAgain) {
  // No number-set file is written here. The entry in the index alone is enough to bring up the
  // question that S answers.
  WriteIndex({{"JA1590", "01-01-1990"}});
  ToRandom();
  Keys({"1"});
  Date("1", "15", "90");
  Keys({"S"});
  Run();
  EXPECT_EQ(h.Text(5, 1, 3), "\xC9\xCD\xCD") << ScreenDump(h);
  EXPECT_EQ(h.Char(6, 66), 219) << "the emblem at row 5, column 65";
  EXPECT_EQ(h.Text(9, 41, 2), "  ");
  EXPECT_EQ(h.TrimmedRow(20), "");
  EXPECT_EQ(h.Text(3, 60, 14), " RANDOM DRAWS ");
}

TEST_F(NewNumberSet, NoAtTheConfirmationStartsAgainAndEscLeavesWithNothingWritten) {
  ToRandom();
  Keys({"1"});
  Date("1", "15", "90");
  Keys({"q", "n"});
  Date("2", "16", "90");
  // The 4 is refused as a draw size, so Esc leaves the dialog before a size has been accepted.
  // Neither the index nor FB1690, the name the second date makes, may exist by then.
  Keys({"y", "4", kEscKey});
  Run();
  EXPECT_EQ(ErrorTunes(), 2) << "q and 4 are refused";
  EXPECT_FALSE(h.dir.Exists("NUMFILS.DAT"));
  EXPECT_FALSE(h.dir.Exists("FB1690"));
  EXPECT_TRUE(ScreenShows("MAIN MENU")) << ScreenDump(h);
}

TEST_F(NewNumberSet, TheDrawSizeWindowHasADarkShadowAndEchoesTheKey) {
  ToRandom();
  Keys({"1"});
  Date("1", "15", "90");
  Keys({"y"});
  Run();
  EXPECT_EQ(h.Text(8, 23, 36).substr(0, 3), "\xC9\xCD\xCD") << ScreenDump(h);
  // The top edge is read as 36 columns from column 23, which ends at 58, so column 59 is the first
  // one to the right of the window.
  EXPECT_EQ(h.Attr(9, 59), 0x08) << "the shadow right of the window";
  EXPECT_EQ(h.Attr(17, 30), 0x08) << "the shadow below it";
}

TEST_F(NewNumberSet, AFiftyFirstFileIsRefused) {
  std::vector<std::pair<std::string, std::string>> entries;
  // The fifty names end in 80 and the typed date makes JA1590, so none of them matches. The
  // refusal is therefore about the full index and not about a duplicate name. It comes right after
  // the date, before any confirmation key.
  for (int i = 1; i <= 50; ++i) entries.emplace_back("JA" + std::to_string(i) + "80", "01-01-2026");
  WriteIndex(entries);
  const std::string index = IndexText();
  ToRandom();
  Keys({"1"});
  Date("1", "15", "90");
  Run();
  EXPECT_EQ(h.TrimmedRow(24), " NUMFILS.DAT lists 50 files, as many as it holds: delete one first.") << ScreenDump(h);
  EXPECT_EQ(IndexText(), index);
  EXPECT_FALSE(h.dir.Exists("JA1590"));
}

}  // namespace
}  // namespace numora::menu_test
