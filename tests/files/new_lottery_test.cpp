/*
 * Types scripted answers into the screen that makes a new lottery file, runs the program against a
 * temporary folder, then checks the screen, the beeps and the bytes on disk. Keys are queued
 * before a run, because a run that finds no key left stops there with keysExhausted set; several
 * tests use this to look at a screen that is still waiting. A run that finishes is recognised by
 * the program it starts, ZEVMNU2. The fixture tests share one harness for the length of a test, so
 * repeated runs see the files and the beep count of earlier ones. The crash test at the end builds
 * a new harness for each pass instead.
 */
#include "files/new_lottery.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include "tests/files/files_fixture.h"

namespace numora::testing {
namespace {

// Both texts are compared cell for cell with the screen, so their leading and trailing spaces
// count too.
constexpr std::string_view kReplaceQuestion = " Substitute this new file for previous file with same name? (y/n) ";
constexpr std::string_view kConfirmation = " <ENTER> if correct, otherwise type any key.";

class NewLotteryTest : public FileManagerTest {
 protected:
  // Types one answer and Enter.
  void Answer(std::string_view text) {
    h.keys.TypeText(text);
    h.keys.Type(kEnterKey);
  }
  // The order is that in which the screen asks. An empty string presses Enter alone, which a field
  // may refuse.
  void Answers(std::string_view name, std::string_view highest, std::string_view drawn, std::string_view code) {
    Answer(name);
    Answer(highest);
    Answer(drawn);
    Answer(code);
  }
  // Looks at the folder itself, not at subfolders, and matches the extension in capitals only.
  // Each comparison adds 0 or 1.
  int DrawFilesInFolder() const {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(h.dir.path())) {
      count += entry.path().extension() == ".ZEV";
    }
    return count;
  }
};

// The answers X, 49, 6 and NY give NY6-49.ZEV: the screen name plays no part. The longest stem
// here has six characters, within the eight that DOS allows.
TEST(NewLotteryName, IsMadeOfTheAnswersAndIsAPlainDosName) {
  for (const char* code : {"A", "NY", "ZZ"}) {
    for (const char* drawn : {"5", "6", "7"}) {
      for (const char* highest : {"30", "49", "60"}) {
        const std::string name = NewLotteryFileName({"X", highest, drawn, code});
        EXPECT_EQ(name, std::string(code) + drawn + "-" + highest + ".ZEV");
        EXPECT_TRUE(IsPlainDosName(name)) << name;
      }
    }
  }
}

// The count in the header is one more than the number of draws, so a new file holds a count of 1
// and DrawCount() gives 0. The answers are typed in small letters and must be stored in capitals.
TEST_F(NewLotteryTest, CreatesTheFileWithACountOfOneAndMakesItCurrent) {
  const Settings before = WriteSettingsFile(" 1");
  Answers("pick six", "49", "6", "ny");
  h.keys.Type(kEnterKey);  // the confirmation
  const RunResult result = Run();
  EXPECT_EQ(result.started, "ZEVMNU2") << ScreenDump(h);
  EXPECT_EQ(h.speaker.beeps, 0);
  ASSERT_TRUE(h.dir.Exists("NY6-49.ZEV"));
  const std::string bytes = h.dir.Read("NY6-49.ZEV");
  // Comparing the whole file also shows that nothing follows the header.
  EXPECT_EQ(bytes, NewHeaderRecord("6", "49", "PICK SIX").Bytes());
  DrawFile file = DrawFile::Open(h.files, "C:", "NY6-49.ZEV");
  const DrawHeader header = file.ReadHeader();
  EXPECT_EQ(header.DrawCount(), 0);
  EXPECT_EQ(header.drawSize, 6);
  EXPECT_EQ(header.highestNumber, 49);
  // Starting from the old settings and changing four fields shows that every other setting is
  // written back as it was.
  Settings expected = before;
  expected.drawFileName = "NY6-49.ZEV";
  expected.highestNumber = "49";
  expected.drawSize = "6";
  expected.displayName = "PICK SIX";
  EXPECT_EQ(h.dir.Read("AN-4.DAT"), SettingsLine(expected));
}

// The slash is allowed because the screen name goes into the header and the settings only. The
// file name comes from the code and the two numbers, here CA6-49.ZEV.
TEST_F(NewLotteryTest, DisplayNameTakesDigitsSlashAndDash) {
  WriteSettingsFile(" 1");
  Answers("can 6/49", "49", "6", "ca");
  h.keys.Type(kEnterKey);
  EXPECT_EQ(Run().started, "ZEVMNU2") << ScreenDump(h);
  EXPECT_EQ(h.speaker.beeps, 0);
  EXPECT_EQ(h.dir.Read("CA6-49.ZEV"), NewHeaderRecord("6", "49", "CAN 6/49").Bytes());
  EXPECT_EQ(ParseSettings(h.dir.Read("AN-4.DAT")).settings.displayName, "CAN 6/49");
}

TEST_F(NewLotteryTest, ShowsTheAnswersAndTheFileNameBeforeTheConfirmation) {
  WriteSettingsFile(" 1");
  Answers("lotto", "39", "5", "ab");
  const RunResult result = Run();  // ends waiting at the confirmation
  EXPECT_TRUE(result.keysExhausted);
  EXPECT_EQ(h.Text(22, 2, 5), "LOTTO") << ScreenDump(h);
  EXPECT_EQ(h.Attr(22, 2), 0x1F);
  EXPECT_EQ(h.Text(22, 20, 10), "High = 39 ");
  EXPECT_EQ(h.Text(22, 38, 7), "5 drawn");
  EXPECT_EQ(h.Text(16, 2, 29), "  File name is C:AB5-39.ZEV  ");
  EXPECT_EQ(h.Attr(16, 2), 0x1E);
  EXPECT_EQ(h.Text(17, 2, 27), "  Screen name will be LOTTO");
  EXPECT_EQ(h.Text(17, 35, static_cast<int>(kConfirmation.size())), kConfirmation);
  EXPECT_EQ(h.Attr(17, 35), 0x1D);
  EXPECT_EQ(h.Text(18, 63, 2), "AB");
  EXPECT_EQ(h.Attr(18, 63), 0x0D);  // typed in light magenta on black
  // The lines land on blank rows of MN6: no frame or text of it shows around them.
  EXPECT_EQ(h.Text(16, 1, 1) + h.Text(16, 31, 48), std::string(49, ' '));
  // The text from column 2 is 27 cells long and ends at column 28, and the confirmation starts at
  // 35. That leaves column 1 and columns 29 to 34, 1 + 6 = 7 blanks.
  EXPECT_EQ(h.Text(17, 1, 1) + h.Text(17, 29, 6), std::string(7, ' '));
  // Nothing may reach the disk until the confirmation has been answered.
  EXPECT_FALSE(h.dir.Exists("AB5-39.ZEV"));
}

TEST_F(NewLotteryTest, MonochromeKeepsTheDarkShadowAndGreysTheAnswers) {
  const struct {
    const char* colour;
    std::uint8_t answer, fileName;
  } cases[] = {{" 1", 0x1F, 0x1E}, {" 0", 0x07, 0x07}};
  // Each pass stops at the confirmation with its keys used up, so the next one starts with an
  // empty queue and its own settings file.
  for (const auto& c : cases) {
    Settings settings = WriteSettingsFile(" 1");
    settings.colour = c.colour;
    h.dir.Write("AN-4.DAT", SettingsLine(settings));
    Answers("lotto", "39", "5", "ab");
    Run();
    EXPECT_EQ(h.Attr(22, 2), c.answer) << c.colour << ScreenDump(h);
    EXPECT_EQ(h.Attr(16, 2), c.fileName) << c.colour;
    EXPECT_EQ(h.Attr(20, 6), 0x08) << c.colour;  // MN6's drop shadow, dark grey in either mode
    EXPECT_EQ(h.Attr(19, 80), 0x08) << c.colour;
  }
}

// The highest number runs from 30 to 60 and the count drawn from 5 to 7, ends included. A refused
// answer costs one beep and the same field asks again, so 29, 61, 30 gives two beeps.
TEST_F(NewLotteryTest, RangesOfTheNumbersAreKeptWithThePlainBeep) {
  const struct {
    const char* what;
    std::vector<std::string> highest;  // tried in turn, the last accepted
    std::vector<std::string> drawn;
    std::string name;
    int beeps;
  } cases[] = {
      {"29 and 61 refused, 30 taken", {"29", "61", "30"}, {"6"}, "X6-30.ZEV", 2},
      {"60 taken", {"60"}, {"5"}, "X5-60.ZEV", 0},
      {"4 and 8 refused, 7 taken", {"49"}, {"4", "8", "7"}, "X7-49.ZEV", 2},
      {"a lone full stop is no number", {".", "45"}, {"6"}, "X6-45.ZEV", 1},
  };
  for (const auto& c : cases) {
    // The speaker keeps counting from run to run, so each case starts again from zero.
    h.speaker.beeps = 0;
    WriteSettingsFile(" 1");
    Answer("name");
    for (const auto& answer : c.highest) Answer(answer);
    for (const auto& answer : c.drawn) Answer(answer);
    Answer("x");
    h.keys.Type(kEnterKey);
    const RunResult result = Run();
    EXPECT_EQ(result.started, "ZEVMNU2") << c.what << ScreenDump(h);
    EXPECT_TRUE(h.dir.Exists(c.name)) << c.what;
    EXPECT_EQ(h.speaker.beeps, c.beeps) << c.what;
    // Tunes are recorded apart from beeps, so an empty list shows that a refusal plays no error
    // tune.
    EXPECT_TRUE(h.speaker.tunes.empty()) << c.what;
    std::filesystem::remove(h.dir.path() / c.name);
  }
}

TEST_F(NewLotteryTest, RefusedNumberBlanksTheFieldForTheNextTry) {
  WriteSettingsFile(" 1");
  Answer("name");
  Answer("9");
  const RunResult result = Run();
  EXPECT_TRUE(result.keysExhausted);
  EXPECT_EQ(h.speaker.beeps, 1);
  // The brackets stand at columns 62 and 65 with the two cells of the field between them. The
  // cursor must be back on the first, column 63.
  EXPECT_EQ(h.Text(18, 62, 4), "[  ]") << ScreenDump(h);
  EXPECT_EQ(h.display.Video().cursor.column, 63);
}

TEST_F(NewLotteryTest, CodeTakesLettersOnly) {
  WriteSettingsFile(" 1");
  Answers("name", "49", "6", "");
  h.keys.TypeText(" ,.1a");  // refused four times, then the code
  // The first Enter ends the code field and the second answers the confirmation.
  h.keys.Type(kEnterKey);
  h.keys.Type(kEnterKey);
  Run();
  EXPECT_EQ(h.speaker.beeps, 4 + 1);  // and the empty Enter before them
  EXPECT_TRUE(h.dir.Exists("A6-49.ZEV"));
}

// Each pass answers the fields before the tested one and types a 4 into it, then Esc. The code
// field refuses the digit, which does no harm here since beeps are not checked.
TEST_F(NewLotteryTest, EscInAnyFieldWritesNothing) {
  for (int field = 0; field < 4; ++field) {
    const Settings before = WriteSettingsFile(" 1");
    const char* answers[] = {"name", "49", "6", "ab"};
    for (int i = 0; i < field; ++i) Answer(answers[i]);
    h.keys.TypeText("4");
    h.keys.Type(kEscKey);
    const RunResult result = Run();
    EXPECT_EQ(result.started, "ZEVMNU2") << field;
    EXPECT_EQ(h.dir.Read("AN-4.DAT"), SettingsLine(before)) << field;
    EXPECT_EQ(DrawFilesInFolder(), 0) << field;
  }
}

TEST_F(NewLotteryTest, ReplaceQuestionNStartsOverAndYWritesAtOnce) {
  const Settings before = WriteSettingsFile(" 1", "A.ZEV");
  WriteLottery("NY6-49.ZEV", 6, 49, "OLDNAME", 3);
  const std::string oldBytes = h.dir.Read("NY6-49.ZEV");
  Answers("first", "49", "6", "NY");
  h.keys.TypeText("n");
  const RunResult first = Run();
  EXPECT_TRUE(first.keysExhausted);  // back at the first question
  EXPECT_EQ(ErrorTunes(), 1);
  EXPECT_EQ(h.dir.Read("NY6-49.ZEV"), oldBytes);
  EXPECT_EQ(h.dir.Read("AN-4.DAT"), SettingsLine(before));
  EXPECT_EQ(h.Text(18, 53, 10), "[        ]") << ScreenDump(h);  // MN3 shown afresh
  EXPECT_EQ(h.Text(22, 2, 5), "     ");

  // The first run emptied the key queue, so these answers start at the first question of a new
  // run.
  Answers("second", "49", "6", "NY");
  // No Enter follows the y: that one key must be enough to write the file.
  h.keys.TypeText("y");
  const RunResult second = Run();
  EXPECT_EQ(second.started, "ZEVMNU2");
  EXPECT_EQ(h.keys.Remaining(), 0u);  // no confirmation was asked
  const std::string bytes = h.dir.Read("NY6-49.ZEV");
  // A record is 39 bytes long, so the new header replaces the old one in place and the draws after
  // it keep their offsets.
  EXPECT_EQ(bytes.substr(0, 39), NewHeaderRecord("6", "49", "SECOND").Bytes());
  EXPECT_EQ(bytes.substr(39), oldBytes.substr(39));  // the old draws stay on disk, beyond the count
  EXPECT_EQ(ReadSettingsFile().drawFileName, "NY6-49.ZEV");
}

// The second round gives NJ6-49.ZEV, which is not on the disk. Finding a file in the first round
// must not affect what is asked in the second.
TEST_F(NewLotteryTest, AfterNANameNotOnTheDiskReachesTheConfirmation) {
  WriteSettingsFile(" 1");
  WriteLottery("NY6-49.ZEV");
  Answers("first", "49", "6", "NY");
  h.keys.TypeText("N");
  Answers("second", "49", "6", "NJ");
  const RunResult result = Run();
  EXPECT_TRUE(result.keysExhausted);
  EXPECT_EQ(h.Text(17, 35, static_cast<int>(kConfirmation.size())), kConfirmation) << ScreenDump(h);
}

// The q is neither yes nor no, so the confirmation follows. The x there starts a new round, which
// makes NY6-45.ZEV, and the file of the first round must stay as it was.
TEST_F(NewLotteryTest, OtherKeyAtTheQuestionLeavesTheConfirmationToDecide) {
  WriteSettingsFile(" 1");
  WriteLottery("NY6-49.ZEV", 6, 49, "OLD");
  Answers("first", "49", "6", "NY");
  h.keys.TypeText("q");
  h.keys.TypeText("x");  // not Enter: all questions again
  Answers("second", "45", "6", "NY");
  h.keys.Type(kEnterKey);
  const RunResult result = Run();
  EXPECT_EQ(result.started, "ZEVMNU2");
  EXPECT_EQ(h.dir.Read("NY6-45.ZEV"), NewHeaderRecord("6", "45", "SECOND").Bytes());
  // The screen name starts at byte 31 of the header, so the old name there shows that the header
  // was not replaced.
  EXPECT_EQ(h.dir.Read("NY6-49.ZEV").substr(31, 3), "OLD");
}

TEST_F(NewLotteryTest, ReplaceQuestionIsAskedOnRowTwentyFour) {
  WriteSettingsFile(" 1");
  WriteLottery("AB5-30.ZEV");
  Answers("x", "30", "5", "ab");
  // No key answers the question, so the run ends with it still on the screen.
  Run();
  EXPECT_EQ(h.Text(24, 5, static_cast<int>(kReplaceQuestion.size())), kReplaceQuestion) << ScreenDump(h);
  EXPECT_EQ(h.Attr(24, 5), 0x0E);
}

// The prefix D: leads to the subfolder D of the temporary folder. The settings file lies outside
// it and could still be written, so the test shows that it keeps its old contents when the draw
// file fails.
TEST_F(NewLotteryTest, UnwritableDataFolderIsReportedAndNothingIsWritten) {
  const struct {
    const char* what;
    bool needsPermissions;
    std::function<void(const std::filesystem::path&)> makeFolder;
  } cases[] = {
      {"a read-only folder", true,
       [](const std::filesystem::path& d) {
         std::filesystem::create_directory(d);
         std::filesystem::permissions(d, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
       }},
      {"a file where the folder should be", false, [](const std::filesystem::path& d) { std::ofstream(d) << "x"; }},
  };
  for (const auto& c : cases) {
    if (c.needsPermissions && geteuid() == 0) continue;  // root writes anyway
    Harness& run = h;
    const std::filesystem::path folder = run.dir.path() / "D";
    std::filesystem::permissions(run.dir.path(), std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add);
    std::error_code ignored;
    // A folder left read-only has to be opened up before its contents can be removed. On the first
    // pass it does not exist yet, hence the ignored error.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                 ignored);
    std::filesystem::remove_all(folder);
    c.makeFolder(folder);
    const Settings before = WriteSettingsFile(" 1", "A.ZEV", "D:");
    Answers("name", "49", "6", "ab");
    h.keys.Type(kEnterKey);
    h.keys.TypeText(" ");  // the key after the message
    const RunResult result = Run();
    EXPECT_EQ(result.started, "ZEVMNU2") << c.what;
    EXPECT_NE(h.Row(23).find(" D:AB6-49.ZEV could not be written"), std::string::npos) << c.what << ScreenDump(h);
    EXPECT_EQ(h.dir.Read("AN-4.DAT"), SettingsLine(before)) << c.what;
    EXPECT_FALSE(std::filesystem::exists(folder / "AB6-49.ZEV")) << c.what;
    // The temporary folder gives permissions back to its top level only when it is removed, so the
    // subfolder has to be restored here.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                 ignored);
  }
}


// Cuts the first write, then the second in a new run, and so on until a run ends without reaching
// its cut. That covers every write of the creation without knowing how many there are. After a cut
// the file may be missing, but if it exists it must be complete.
TEST(NewLotteryCrash, ACutAtAnyWriteLeavesNoEmptyOrHalfLotteryFile) {
  Settings settings;
  settings.dataPrefix = "C:";
  settings.drawFileName = "A.ZEV";
  settings.fileFunction = " 1";
  settings.menuMarker = "OPEN";
  const std::string header = NewHeaderRecord("6", "49", "PICK SIX").Bytes();
  for (int cut = 1;; ++cut) {
    ASSERT_LT(cut, 20) << "the creation never finished";
    Harness h;
    h.InstallScreenLibrary();
    h.dir.Write("AN-4.DAT", SettingsLine(settings));
    // The last, empty answer is the Enter at the confirmation.
    for (const char* answer : {"pick six", "49", "6", "ny", ""}) {
      h.keys.TypeText(answer);
      h.keys.Type(Key(1, kEnter));
    }
    CutWriteAt gate(cut);
    h.files.SetWriteGate(&gate);
    bool wasCut = false;
    try {
      // Run turns a program start or a used-up script into a result but lets WriteCut through, so
      // it can be caught here.
      h.Run(RunFileManager);
    } catch (const WriteCut&) {
      wasCut = true;
    }
    // The file layer holds a pointer to the gate, so it is taken out before the gate goes out of
    // scope.
    h.files.SetWriteGate(nullptr);
    if (h.dir.Exists("NY6-49.ZEV")) {
      EXPECT_EQ(h.dir.Read("NY6-49.ZEV"), header) << "cut at write " << cut;
    }
    if (!wasCut) {
      EXPECT_EQ(h.dir.Read("NY6-49.ZEV"), header);
      break;
    }
  }
}

}  // namespace
}  // namespace numora::testing
