/*
 * Runs the file manager against a temporary directory and checks its lottery list, the number
 * entry, and the selection or deletion of a file. A test writes the settings line and the draw
 * files, queues the keys, runs the program, and then reads the screen, the files and the name of
 * the program started. The function field of the settings decides what a chosen number does: " 0"
 * makes the file the current one and " 2" deletes it. Answers to the yes/no question have to be
 * queued with TypeLater or TypeTextLater, because the program empties the keyboard buffer before
 * it asks.
 */
#include "files/lottery_list.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/files/files_fixture.h"

namespace numora::testing {
namespace {

// The blanks at both ends belong to the prompt, so a check at column 11 meets a space first and
// the T at column 12.
constexpr std::string_view kSelectPrompt = " Type the Number (No.) left of the desired lottery file ";

bool ShowsReloadMenu(const Harness& h) { return h.Row(11).find("Reloading the Main Menu") != std::string::npos; }

// The order is by character code. The dot sorts before letters, which puts A.ZEV ahead of AB.ZEV,
// and capitals sort before small letters, which puts a.ZEV last. Equal names are both kept.
TEST(LotteryList, SortsBackwardsPassesIntoAscendingCodeOrder) {
  std::vector<std::string> names = {"B.ZEV", "A.ZEV", "C.ZEV", "AB.ZEV", "a.ZEV", "A.ZEV"};
  SortLotteryNames(names);
  EXPECT_EQ(names, (std::vector<std::string>{"A.ZEV", "A.ZEV", "AB.ZEV", "B.ZEV", "C.ZEV", "a.ZEV"}));
}

// Entries count from 1 and run down a column before the next one starts 17 columns to the right.
// For entry 60, 59 / 15 = 3 gives column 5 + 3 * 17 = 56, and the remainder 14 gives row 4 + 14 =
// 18.
TEST(LotteryList, PlacesEntriesInFourColumnsOfFifteen) {
  const struct {
    int entry, row, column;
  } cases[] = {{1, 4, 5}, {15, 18, 5}, {16, 4, 22}, {31, 4, 39}, {60, 18, 56}};
  for (const auto& c : cases) {
    const ScreenPlace place = EntryPlace(c.entry);
    EXPECT_EQ(place.row, c.row) << c.entry;
    EXPECT_EQ(place.column, c.column) << c.entry;
  }
}

TEST_F(FileManagerTest, ClosedMenuMarkerStopsWithTheMessage) {
  Settings settings = WriteSettingsFile(" 0");
  settings.menuMarker = "CLOSED";
  h.dir.Write("AN-4.DAT", SettingsLine(settings));
  const RunResult result = Run();
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_FALSE(result.started);
  // The message is padded to the full 80 columns, and the attributes at both ends show that the
  // reverse bar covers the whole row. The cursor is left at the start of row 2, below the message.
  EXPECT_EQ(h.Row(1), std::string(kClosedMessage) + std::string(80 - kClosedMessage.size(), ' ')) << ScreenDump(h);
  EXPECT_EQ(h.Attr(1, 1), 0x70);
  EXPECT_EQ(h.Attr(1, 80), 0x70);
  EXPECT_EQ(h.display.Video().cursor.row, 2);
  EXPECT_EQ(h.display.Video().cursor.column, 1);
}

// No settings file is written here, so the program stops with status 1 and a message. The closed
// marker, in contrast, ends it with status 0.
TEST_F(FileManagerTest, MissingSettingsFileIsNamed) {
  const RunResult result = Run();
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_FALSE(result.started);
  EXPECT_EQ(h.Text(1, 1, static_cast<int>(kSettingsMissingMessage.size())), kSettingsMissingMessage) << ScreenDump(h);
}

TEST_F(FileManagerTest, ListsSortedWithNumbersPromptsAndFooter) {
  // The current file is not among the three files made, so the footer must take its name from the
  // settings and not from the list. It is shown without its extension.
  WriteSettingsFile(" 0", "CA6-49.ZEV");
  for (const char* name : {"B.ZEV", "A.ZEV", "C.ZEV"}) WriteLottery(name);
  h.keys.Type(kEscKey);
  const RunResult result = Run();
  EXPECT_EQ(result.started, "ZEVMNU2");
  EXPECT_TRUE(ShowsReloadMenu(h)) << ScreenDump(h);
  // RELOAD-MENU covers the middle of the screen; the list's top and bottom rows stay.
  EXPECT_EQ(h.Text(4, 5, 7), "  1.  A") << ScreenDump(h);
  EXPECT_EQ(h.Text(5, 5, 7), "  2.  B");
  EXPECT_EQ(h.Text(6, 5, 7), "  3.  C");
  EXPECT_EQ(h.Attr(4, 5), 0x1E);   // yellow on blue
  EXPECT_EQ(h.Attr(4, 10), 0x0E);  // yellow on black
  EXPECT_EQ(h.Text(2, 5, 10), " No.  Lott");
  EXPECT_EQ(h.Attr(2, 5), 0x1C);
  EXPECT_EQ(h.Text(22, 11, static_cast<int>(kSelectPrompt.size())), kSelectPrompt);
  EXPECT_EQ(h.Text(24, 10, 23), " Current file is CA6-49");
  EXPECT_EQ(h.Text(24, 38, 26), " Data coming from drive C:");
  EXPECT_EQ(h.Text(25, 2, 14), " <Esc> = Menu ");
  EXPECT_EQ(h.Attr(25, 2), 0x09);
  EXPECT_EQ(ReadSettingsFile().drawFileName, "CA6-49.ZEV");  // Esc writes nothing
}

// Fifteen entries fill the first column, so PX.ZEV, the sixteenth, goes to row 4, column 22. The
// prompt of function 2 starts at column 10, one to the left of the prompt of function 0.
TEST_F(FileManagerTest, SixteenthFileStandsAtTheTopOfTheSecondColumn) {
  WriteSettingsFile(" 2");
  for (char c = 'A'; c <= 'P'; ++c) WriteLottery(std::string(1, c) + "X.ZEV");
  h.keys.Type(kEscKey);
  Run();
  EXPECT_EQ(h.Text(4, 22, 8), " 16.  PX") << ScreenDump(h);
  EXPECT_EQ(h.Text(22, 10, 20), " Type the Number (No");
}

TEST_F(FileManagerTest, MoreThanSixtyFilesListsTheFirstSixtyAndSaysTheRestStay) {
  WriteSettingsFile(" 5");  // any other function: the list alone
  // The names run from L101 to L162, all of one length, so their code order is also their number
  // order and entry 60 is L160. The file with eleven characters before the dot is not in the total
  // of 62.
  for (int i = 1; i <= 62; ++i) WriteLottery("L" + std::to_string(100 + i) + ".ZEV");
  WriteLottery("TOOLONGNAME.ZEV");  // no DOS name: never listed
  h.keys.Type(kEscKey);
  Run();
  EXPECT_EQ(h.Text(18, 56, 10), " 60.  L160") << ScreenDump(h);
  EXPECT_NE(h.Row(19).find("62 lottery files: the first 60 are listed, the other 2 stay on the drive."), std::string::npos);
  EXPECT_TRUE(h.dir.Exists("L161.ZEV"));
  EXPECT_EQ(h.Text(22, 1, 80), std::string(80, ' '));  // no prompt for other functions
}

TEST_F(FileManagerTest, NoFilesSaysSoAndReturnsToTheMenu) {
  WriteSettingsFile(" 2", "A.ZEV", "B:");
  // What the main menu left: its loading screen.
  for (int column = 1; column <= 80; ++column) h.display.Video().Put(10, column, 'L', 0x1E);
  // The first run has no key and ends waiting at the message, which allows the screen to be
  // checked. The second run starts the program afresh with one key to take.
  const RunResult waiting = Run();  // no key yet: the message stands
  EXPECT_TRUE(waiting.keysExhausted);
  // The whole row is compared, so any L left over from the loading screen beside the message would
  // fail the check.
  EXPECT_EQ(h.TrimmedRow(10), std::string(19, ' ') + " Sorry, no files found on drive B:.") << ScreenDump(h);
  EXPECT_EQ(h.TrimmedRow(12), std::string(19, ' ') + " Press any key to go back to the menu") << ScreenDump(h);
  h.keys.TypeText("x");
  const RunResult result = Run();
  EXPECT_EQ(result.started, "ZEVMNU2");
  // The key that dismisses the message is used up and does not reach the menu as a choice.
  EXPECT_EQ(h.keys.Remaining(), 0u);
}

// Typing at the prompt: what stays in the entry and which keys get the error tune.
TEST_F(FileManagerTest, NumberEntryRefusesWhatCannotNameAListedFile) {
  // Nine files are listed. Function 0 checks the number as it is typed, so the 2 that makes 12
  // clears the entry with a tune. Function 2 keeps two digits and checks them on Enter. A third
  // digit is refused and leaves the first two standing, and Backspace empties the whole entry: 1,
  // 1, Backspace, 4 leaves only the 4.
  const struct {
    const char* what;
    std::string_view function;
    std::vector<Key> keys;  // then Esc
    std::string shown;      // row 20 from column 37, two places
    int tunes;
  } cases[] = {
      {"12 of 9 in function 0", " 0", {"1", "2"}, "  ", 1},
      {"12 of 9 in function 2 stays until Enter", " 2", {"1", "2"}, "12", 0},
      {"Enter on 12 of 9 in function 2", " 2", {"1", "2", kEnterKey}, "  ", 1},
      {"no third digit", " 2", {"0", "1", "2"}, "01", 1},
      {"0 in function 0", " 0", {"0", kEnterKey}, "  ", 1},
      {"Enter on nothing", " 0", {kEnterKey}, "  ", 1},
      {"a letter and an arrow", " 0", {"a", ExtendedKey(scan::kUp), "7"}, "7 ", 2},
      {"Backspace empties the entry", " 2", {"1", "1", kBackspaceKey, "4"}, "4 ", 0},
      {"Backspace on nothing is no refusal", " 0", {kBackspaceKey, "3"}, "3 ", 0},
  };
  for (const auto& c : cases) {
    Harness& run = h;
    // The cases share one harness, so the tunes of the case before have to be cleared or they
    // would be counted again.
    run.speaker.tunes.clear();
    WriteSettingsFile(c.function);
    for (int i = 1; i <= 9; ++i) WriteLottery("F" + std::to_string(i) + ".ZEV");
    for (const Key& key : c.keys) run.keys.Type(key);
    // Esc leaves without clearing the entry, and the reload box does not cover row 20, so what was
    // typed can still be read after the run.
    run.keys.Type(kEscKey);
    const RunResult result = Run();
    EXPECT_EQ(result.started, "ZEVMNU2") << c.what;
    EXPECT_EQ(ErrorTunes(), c.tunes) << c.what;
    EXPECT_EQ(run.Text(20, 22, 15), " File number:  ") << c.what << ScreenDump(run);
    EXPECT_EQ(run.Text(20, 37, 2), c.shown) << c.what << ScreenDump(run);
    EXPECT_EQ(run.Attr(20, 37), 0x4E) << c.what;
  }
}

TEST_F(FileManagerTest, InformationLineAndNBringThePromptBackAtColumnThree) {
  WriteSettingsFile(" 0");
  WriteLottery("A.ZEV");
  WriteLottery("B6-49.ZEV", 6, 49, "BIGGAME", 120);
  h.keys.TypeText("2");
  h.keys.Type(kEnterKey);
  // The x is refused with a tune and the question stays open. The N then withdraws the choice, and
  // the Esc after it is taken at the number prompt.
  TypeTextLater("xN");
  TypeLater(kEscKey);
  Run();
  EXPECT_EQ(ErrorTunes(), 1);  // the x
  // The prompt first stood at column 11 and comes back at column 3. Column 3 is blank too, because
  // it holds the prompt's own leading space.
  EXPECT_EQ(h.Text(22, 1, 3), "   ") << ScreenDump(h);
  EXPECT_EQ(h.Text(22, 3, static_cast<int>(kSelectPrompt.size())), kSelectPrompt) << ScreenDump(h);
  EXPECT_EQ(h.Text(20, 37, 2), "  ");
}

TEST_F(FileManagerTest, InformationLineTellsTheHeader) {
  // The header stores the number of draws plus one: 121 is shown as 120, and an empty file, whose
  // count reads as 0, is shown as -1. The minus sign takes the place of the blank before a
  // positive number, hence "with-1". The name of an empty file is eight zero bytes. For the
  // damaged header only the question at the end of the line is checked.
  const struct {
    const char* what;
    std::string bytes;
    std::string line;  // row 22 from column 5
  } cases[] = {
      {"a lottery", "", " BIGGAME  drawing 6 from 49  with 120 drawings. <-- File to use? (y/n)"},
      {"an empty file", std::string(), std::string(" ") + std::string(8, '\0') +
                                            " drawing 0 from 0  with-1 drawings. <-- File to use? (y/n)"},
      {"a damaged header", "x\x01\xff garbage", ""},
  };
  for (const auto& c : cases) {
    WriteSettingsFile(" 0");
    if (std::string_view(c.what) == "a lottery") {
      WriteLottery("B.ZEV", 6, 49, "BIGGAME", 120);
    } else {
      h.dir.Write("B.ZEV", c.bytes);
    }
    const std::string before = h.dir.Read("B.ZEV");
    h.keys.TypeText("1");
    h.keys.Type(kEnterKey);
    TypeLater(kEscKey);  // refused at the question: the run ends waiting there
    const RunResult result = Run();
    EXPECT_TRUE(result.keysExhausted) << c.what;
    if (!c.line.empty()) {
      EXPECT_EQ(h.Text(22, 5, static_cast<int>(c.line.size())), c.line) << c.what << ScreenDump(h);
    } else {
      EXPECT_NE(h.Row(22).find(" <-- File to use? (y/n)"), std::string::npos) << c.what << ScreenDump(h);
    }
    EXPECT_EQ(h.dir.Read("B.ZEV"), before) << c.what;  // looking changes nothing
    EXPECT_EQ(h.Attr(22, 5), 0x0F) << c.what;
  }
}

TEST_F(FileManagerTest, SelectionWritesFieldsTwoThreeFourAndSeven) {
  const Settings before = WriteSettingsFile(" 0", "A.ZEV");
  WriteLottery("A.ZEV", 5, 39, "OLD");
  WriteLottery("B6-49.ZEV", 6, 49, "BIG");
  h.keys.TypeText("2");
  h.keys.Type(kEnterKey);
  TypeTextLater("y");
  const RunResult result = Run();
  EXPECT_EQ(result.started, "ZEVMNU2");
  EXPECT_TRUE(ShowsReloadMenu(h)) << ScreenDump(h);
  Settings expected = before;
  expected.drawFileName = "B6-49.ZEV";
  expected.highestNumber = " 49";
  expected.drawSize = " 6";
  expected.displayName = "BIG     ";
  // The whole line is compared, so the fields a selection does not touch, such as `unused` with
  // its "kept", must come through unchanged. The display name is stored at its full width of
  // eight, padded with blanks.
  EXPECT_EQ(h.dir.Read("AN-4.DAT"), SettingsLine(expected));
}

// The name read from an empty file is eight zero bytes. They have to become eight blanks before
// the settings are written, so that the line stays plain text.
TEST_F(FileManagerTest, SelectingANamelessFileWritesNoZeroBytes) {
  WriteSettingsFile(" 0");
  h.dir.Write("EMPTY.ZEV", "");
  h.keys.TypeText("1");
  h.keys.Type(kEnterKey);
  TypeTextLater("Y");
  Run();
  const Settings after = ReadSettingsFile();
  EXPECT_EQ(after.drawFileName, "EMPTY.ZEV");
  EXPECT_EQ(after.displayName, "        ");
  EXPECT_EQ(h.dir.Read("AN-4.DAT").find('\0'), std::string::npos);
}

TEST_F(FileManagerTest, TheActiveFileIsNotDeleted) {
  // The settings name the file in small letters while the list has it in capitals, so the
  // comparison with the active file must ignore case.
  const Settings before = WriteSettingsFile(" 2", "b.zev");  // field 2 in either case
  WriteLottery("A.ZEV");
  WriteLottery("B.ZEV");
  h.keys.TypeText("2");
  h.keys.Type(kEnterKey);
  TypeTextLater("y");
  // This key also has to arrive late, after the y has been taken and the message is up.
  TypeTextLater(" ");  // the key after the message
  const RunResult result = Run();
  EXPECT_EQ(result.started, "ZEVMNU2");
  EXPECT_TRUE(h.dir.Exists("B.ZEV"));
  EXPECT_EQ(h.Text(23, 1, 70), kActiveFileMessage) << ScreenDump(h);
  EXPECT_EQ(h.Attr(23, 1), 0x04);
  // The line that announces the deletion is painted before the refusal, so it still stands above
  // the message although the file was kept.
  EXPECT_EQ(h.Text(22, 20, 20), "Deleting    C:B.ZEV ");
  EXPECT_EQ(h.dir.Read("AN-4.DAT"), SettingsLine(before));
}

TEST_F(FileManagerTest, DeletionShowsTheListAgainForMore) {
  const Settings before = WriteSettingsFile(" 2", "A.ZEV");
  WriteLottery("A.ZEV");
  WriteLottery("B.ZEV");
  WriteLottery("C.ZEV");
  h.keys.TypeText("2");
  h.keys.Type(kEnterKey);
  TypeTextLater("Y");
  TypeLater(kEscKey);
  const RunResult result = Run();
  EXPECT_EQ(result.started, "ZEVMNU2");
  EXPECT_FALSE(h.dir.Exists("B.ZEV"));
  EXPECT_TRUE(h.dir.Exists("C.ZEV"));
  // The list is built again after the deletion: C moves up from number 3 to number 2. A number
  // typed now refers to the new list.
  EXPECT_EQ(h.Text(5, 5, 7), "  2.  C") << ScreenDump(h);
  EXPECT_EQ(h.dir.Read("AN-4.DAT"), SettingsLine(before));
}

// A keyboard that runs an action once a number of keys have been taken, as another program
// would change the drive while this one waits.
class MeddlingKeyboard : public Keyboard {
 public:
  // `after` counts from 1. The count is raised before it is compared, so with 0 the action would
  // not run. The keyboard passed in is held by reference and must outlive this object.
  MeddlingKeyboard(Keyboard& keys, int after, std::function<void()> action)
      : keys_(keys), after_(after), action_(std::move(action)) {}
  // Keys dropped by a flush are not counted; only those the program takes are.
  void Flush() override { keys_.Flush(); }
  bool KeyWaiting() override { return keys_.KeyWaiting(); }
  Key TakeKey() override { return Count(keys_.TakeKey()); }
  Key WaitKey() override { return Count(keys_.WaitKey()); }
  Key WaitKeyFor(std::chrono::milliseconds timeout) override { return Count(keys_.WaitKeyFor(timeout)); }

 private:
  Key Count(Key key) {
    // An empty key, such as one from a wait that timed out, does not count. The action runs once,
    // when the count reaches `after_`, and before the key is returned, so the program already
    // meets the changed drive when it handles that key.
    if (!key.empty() && ++taken_ == after_) action_();
    return key;
  }
  Keyboard& keys_;
  int after_, taken_ = 0;
  std::function<void()> action_;
};

TEST_F(FileManagerTest, AFileRemovedMeanwhileIsReportedAndTheListBuiltAgain) {
  WriteSettingsFile(" 0");
  WriteLottery("A.ZEV");
  WriteLottery("B.ZEV");
  h.keys.TypeText("2");
  h.keys.Type(kEnterKey);
  h.keys.TypeText(" ");  // the key after the message
  h.keys.Type(kEscKey);
  // The file goes as soon as the 2 is taken and before Enter. The number was therefore valid when
  // typed, but its file is gone by the time it is to be opened.
  MeddlingKeyboard keyboard(h.keys, 1, [&] { std::filesystem::remove(h.dir.path() / "B.ZEV"); });
  // The context is put together by hand to swap in the meddling keyboard, since h.Run would not
  // use it. The start of the menu then arrives here as a ProgramStarted exception, which the test
  // has to catch itself.
  Context context{h.display, keyboard, h.clock, h.speaker, h.printer, h.files, h.launcher};
  std::string started;
  try {
    RunFileManager(context);
  } catch (const ProgramStarted& program) {
    started = program.name;
  }
  EXPECT_EQ(started, "ZEVMNU2");
  EXPECT_FALSE(h.dir.Exists("B.ZEV"));  // not made again, empty, by opening it
  EXPECT_EQ(h.Text(5, 5, 7), "       ") << ScreenDump(h);
  EXPECT_EQ(h.Text(4, 5, 7), "  1.  A");
  EXPECT_EQ(ReadSettingsFile().drawFileName, "A.ZEV");
}

TEST_F(FileManagerTest, FailedStartOfTheMenuIsReported) {
  WriteSettingsFile(" 0");
  WriteLottery("A.ZEV");
  // The launcher treats this program as absent, so the start fails and control comes back to the
  // file manager, which reports it on row 1 and ends with status 1.
  h.launcher.missing = {"ZEVMNU2"};
  h.keys.Type(kEscKey);
  const RunResult result = Run();
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(h.launcher.failedStarts, std::vector<std::string>{"ZEVMNU2"});
  EXPECT_EQ(h.Text(1, 1, static_cast<int>(kMenuStartFailedMessage.size())), kMenuStartFailedMessage) << ScreenDump(h);
}


TEST_F(FileManagerTest, APrefixLeadingOutsideListsAndDeletesNothing) {
  TempDir outside;
  outside.Write("OTHER.ZEV", std::string(39, ' '));
  WriteSettingsFile(" 2", "A.ZEV", outside.path().string() + "/");
  // No Esc is typed, yet the run reaches the menu: with nothing listed an ordinary key is enough
  // to go back, as at the message for a drive without files.
  h.keys.TypeText("1y");
  const RunResult result = Run();
  EXPECT_EQ(result.started, "ZEVMNU2");
  EXPECT_TRUE(outside.Exists("OTHER.ZEV"));
  EXPECT_EQ(h.launcher.failedStarts.size(), 0u);
}

}  // namespace
}  // namespace numora::testing
