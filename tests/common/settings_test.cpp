/*
 * Checks how the twelve-field settings line is parsed, queried, changed and saved to AN-4.DAT.
 * ParseSettings turns text into a Settings value plus a state, and that state decides what a later
 * save does: an incomplete file is simply filled up, while a damaged one is first copied to
 * AN-4.BAK. MarkOpen and MarkClosed read the file, change the last field and write it back. The
 * file tests each work in a temporary directory of their own.
 */
#include "common/settings.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/harness/harness.h"

namespace numora {
namespace {

using testing::TempDir;

// A well-formed file as the programs write it; field 11 holds text no program writes.
constexpr std::string_view kLine =
    "\"C:\",\"PICK6.ZEV\",\" 49\",\" 6\",\"\\\",\"1\",\"PICK6\",\" 1\",\" 0\",\" 2\","
    "\"x,y  z\",\"CLOSED\"\r\n";

// Leaves the other fields at their defaults, so a result can depend on the one field under test.
Settings WithField(int number, std::string_view value) {
  Settings settings;
  settings.Field(number) = value;
  return settings;
}

TEST(Settings, ReadsTwelveFieldsInOrderAndWritesThemBackAsRead) {
  const SettingsRead read = ParseSettings(kLine);
  ASSERT_EQ(read.state, SettingsState::kRead);
  const Settings& s = read.settings;
  EXPECT_EQ(s.dataPrefix, "C:");
  EXPECT_EQ(s.drawFileName, "PICK6.ZEV");
  EXPECT_EQ(s.highestNumber, " 49");
  EXPECT_EQ(s.drawSize, " 6");
  EXPECT_EQ(s.pathText, "\\");
  EXPECT_EQ(s.colour, "1");
  EXPECT_EQ(s.displayName, "PICK6");
  EXPECT_EQ(s.sound, " 1");
  EXPECT_EQ(s.help, " 0");
  EXPECT_EQ(s.fileFunction, " 2");
  EXPECT_EQ(s.unused, "x,y  z");
  EXPECT_EQ(s.menuMarker, "CLOSED");
  // Comparing addresses shows that Field counts from 1 and returns the member itself, which is why
  // WithField can assign through it.
  EXPECT_EQ(&s.Field(1), &s.dataPrefix);
  EXPECT_EQ(&s.Field(12), &s.menuMarker);
  EXPECT_EQ(SettingsLine(s), kLine);
  EXPECT_EQ(HighestNumber(s), 49);
  EXPECT_EQ(DrawSize(s), 6);
}

TEST(Settings, FieldTestsByValueOrExactText) {
  struct Case {
    int field;
    const char* text;
    bool (*test)(const Settings&);
    bool expected;
  };
  // Field 6 is judged by value: " 1", "1" and "1.0" all count as on, but 1.4 is not rounded to 1.
  // Fields 8, 9 and 12 are judged by exact text, blanks and case included. Sound is off for " 0"
  // alone, so "0" and even an empty field leave it on, whereas help is on for " 1" alone.
  const Case cases[] = {
      {6, " 1", ColourOn, true},      {6, "1", ColourOn, true},       {6, "1.0", ColourOn, true},
      {6, "0", ColourOn, false},      {6, " 0", ColourOn, false},     {6, "", ColourOn, false},
      {6, "2", ColourOn, false},      {6, "1.4", ColourOn, false},    {6, "Y", ColourOn, false},
      {8, " 0", SoundOn, false},      {8, "0", SoundOn, true},        {8, " 0 ", SoundOn, true},
      {8, "", SoundOn, true},         {8, " 1", SoundOn, true},
      {9, " 1", HelpScreensOn, true}, {9, "1", HelpScreensOn, false}, {9, " 2", HelpScreensOn, false},
      {12, "CLOSED", MenuClosed, true}, {12, "closed", MenuClosed, false},
      {12, " CLOSED", MenuClosed, false}, {12, "OPEN", MenuClosed, false},
      {12, "OPEN", MenuOpen, true},   {12, "open", MenuOpen, false},  {12, "", MenuOpen, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.test(WithField(c.field, c.text)), c.expected) << "field " << c.field << " \"" << c.text << '"';
  }
}

TEST(Settings, CopiesTheCurrentLotteryAsNumberTexts) {
  Settings settings = ParseSettings(kLine).settings;
  // The draw size comes before the highest number, the reverse of their order in the file. Both
  // are stored with a leading blank, as in " 7" and " 47".
  SetCurrentLottery(settings, 7, 47, "LOTTO");
  EXPECT_EQ(settings.drawSize, " 7");
  EXPECT_EQ(settings.highestNumber, " 47");
  EXPECT_EQ(settings.displayName, "LOTTO");
  EXPECT_EQ(settings.unused, "x,y  z");
}

TEST(Settings, DamagedTextsReadWhatIsThere) {
  struct Case {
    std::string text;
    SettingsState state;
    int field;  // a field to look at
    const char* value;
  };
  // Eleven fields are one short of a full line, so adding one field makes it complete and adding
  // two makes it too long. substr(7) cuts off "A","B" and keeps the comma before "C", which lets a
  // case put its own two fields in front. Those lines also hold only eleven fields, yet they must
  // read as damaged: a misplaced or unclosed quote outweighs a short count.
  const std::string eleven = "\"A\",\"B\",\"C\",\"D\",\"E\",\"F\",\"G\",\"H\",\"I\",\"J\",\"K\"";
  const Case cases[] = {
      {"", SettingsState::kIncomplete, 1, ""},
      {"\r\n", SettingsState::kIncomplete, 12, ""},
      {"\"C:\",\"X.ZEV\"\r\n", SettingsState::kIncomplete, 2, "X.ZEV"},
      {eleven + "\r\n", SettingsState::kIncomplete, 11, "K"},
      {eleven + ",\"OPEN\"", SettingsState::kRead, 12, "OPEN"},          // no line end
      {eleven + ",\"OPEN\"\r\n\x1A", SettingsState::kRead, 12, "OPEN"},  // DOS end-of-file mark
      {eleven + ",\"OPEN\",\"MORE\"\r\n", SettingsState::kDamaged, 12, "OPEN"},
      {eleven + ",\"OPEN\"\r\n\"C:\"\r\n", SettingsState::kDamaged, 12, "OPEN"},
      {"\"C:\",\"X\"Y.ZEV\"" + eleven.substr(7) + "\r\n", SettingsState::kDamaged, 1, "C:"},
      {"\"C:\",\"X.ZEV\r\n", SettingsState::kDamaged, 1, "C:"},
      {"\"C:\",X\"Y\"" + eleven.substr(7) + "\r\n", SettingsState::kDamaged, 1, "C:"},
  };
  for (const Case& c : cases) {
    const SettingsRead read = ParseSettings(c.text);
    EXPECT_EQ(read.state, c.state) << c.text;
    EXPECT_EQ(read.settings.Field(c.field), c.value) << c.text;
  }
}

TEST(Settings, ASaveCutAtAnyWriteLeavesTheOldFileOrTheNewOne) {
  const Settings changed = ParseSettings(kLine).settings;
  // Each round starts from a fresh directory and moves the cut one write later, until a save gets
  // through uncut. The limit of 10 keeps the loop from running on if no save ever finishes.
  for (int cut = 1;; ++cut) {
    ASSERT_LT(cut, 10);
    TempDir dir;
    DosFiles files(dir.path());
    dir.Write("AN-4.DAT", "\"C:\",\"OLD.ZEV\"\r\n");
    testing::CutWriteAt gate(cut);
    files.SetWriteGate(&gate);
    // Stays false both when WriteCut is thrown and when an error code is returned, so either way
    // the old file must still be whole.
    bool finished = false;
    try {
      finished = WriteSettings(files, changed) == dos_error::kNone;
    } catch (const WriteCut&) {
    }
    const std::string now = dir.Read("AN-4.DAT");
    if (finished) {
      EXPECT_EQ(now, kLine);
      break;
    }
    EXPECT_EQ(now, "\"C:\",\"OLD.ZEV\"\r\n") << cut;
  }
}

TEST(Settings, MissingFileIsReportedAndNeverCreated) {
  TempDir dir;
  const DosFiles files(dir.path());
  EXPECT_EQ(ReadSettings(files).state, SettingsState::kMissing);
  for (const MarkResult result : {MarkOpen(files), MarkClosed(files)}) {
    EXPECT_EQ(result.state, SettingsState::kMissing);
    // The error must be set along with the state, so a caller that looks at just one of them still
    // learns that nothing was marked.
    EXPECT_EQ(result.error, dos_error::kFileNotFound);
    EXPECT_FALSE(result.written);
  }
  EXPECT_FALSE(dir.Exists("AN-4.DAT"));
  EXPECT_NE(kSettingsMissingMessage.find("AN-4.DAT"), std::string_view::npos);
}

TEST(Settings, MarkOpenAndClosedChangeFieldTwelveAlone) {
  TempDir dir;
  const DosFiles files(dir.path());
  dir.Write("an-4.dat", kLine);  // names are matched whatever their case

  const MarkResult opened = MarkOpen(files);
  EXPECT_TRUE(opened.written);
  const SettingsRead read = ReadSettings(files);
  ASSERT_EQ(read.state, SettingsState::kRead);
  Settings expected = ParseSettings(kLine).settings;
  expected.menuMarker = "OPEN";
  // Comparing whole lines catches a change in any field, not just the twelfth.
  EXPECT_EQ(SettingsLine(read.settings), SettingsLine(expected));
  EXPECT_EQ(read.settings.unused, "x,y  z");

  EXPECT_TRUE(MarkClosed(files).written);
  EXPECT_EQ(ReadSettings(files).settings.menuMarker, "CLOSED");
  // The file began as CLOSED, so opening and closing it must bring back the original bytes.
  EXPECT_EQ(SettingsLine(ReadSettings(files).settings), kLine);
}

TEST(Settings, MarkingFillsAnIncompleteFileAndKeepsADamagedOneAsTheBackup) {
  TempDir dir;
  const DosFiles files(dir.path());
  dir.Write("AN-4.DAT", "\"D:\",\"X.ZEV\"\r\n");
  EXPECT_TRUE(MarkOpen(files).written);
  // The two fields present are kept, fields 3 to 11 become empty and the twelfth takes the mark.
  EXPECT_EQ(dir.Read("AN-4.DAT"), "\"D:\",\"X.ZEV\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"OPEN\"\r\n");

  EXPECT_FALSE(dir.Exists("AN-4.BAK")) << "an incomplete file loses nothing";

  // The quote after X closes the second field early, so Y.ZEV would be lost in a rewrite. That is
  // why this file, unlike the incomplete one, needs a backup.
  const std::string damaged = "\"C:\",\"X\"Y.ZEV\",\"CLOSED\"\r\n";
  dir.Write("AN-4.DAT", damaged);
  const MarkResult result = MarkOpen(files);
  // The state describes the file as it was read, before the rewrite that makes it readable again.
  EXPECT_EQ(result.state, SettingsState::kDamaged);
  EXPECT_TRUE(result.written);
  EXPECT_EQ(dir.Read("AN-4.BAK"), damaged);
  EXPECT_EQ(ReadSettings(files).state, SettingsState::kRead);
  EXPECT_EQ(ReadSettings(files).settings.menuMarker, "OPEN");
  // Once: the rewritten file is sound, so later writes leave the backup as it is.
  ASSERT_TRUE(MarkClosed(files).written);
  EXPECT_EQ(dir.Read("AN-4.BAK"), damaged);
}

TEST(Settings, ADamagedFileWhoseBackupCannotBeWrittenIsNotReplaced) {
  TempDir dir;
  const DosFiles files(dir.path());
  const std::string damaged = "\"C:\",\"X.ZEV\r\n";
  dir.Write("AN-4.DAT", damaged);
  dir.Write("AN-4.BAK", "older");
  // A read-only backup makes the copying step fail. The save must then stop with an error before
  // it touches AN-4.DAT, which holds the only copy of the damaged text.
  std::filesystem::permissions(dir.path() / "AN-4.BAK", std::filesystem::perms::owner_read);
  EXPECT_NE(WriteSettings(files, ParseSettings(kLine).settings), dos_error::kNone);
  EXPECT_EQ(dir.Read("AN-4.DAT"), damaged);
}

TEST(Settings, WriteNeverLetsAQuoteShiftTheFields) {
  TempDir dir;
  const DosFiles files(dir.path());
  Settings settings = ParseSettings(kLine).settings;
  settings.displayName = "AB\"CD";
  ASSERT_EQ(WriteSettings(files, settings), dos_error::kNone);
  const SettingsRead read = ReadSettings(files);
  EXPECT_EQ(read.state, SettingsState::kRead);
  // The quote is dropped on writing. Left in, it would close the field after AB and the line would
  // read as damaged.
  EXPECT_EQ(read.settings.displayName, "ABCD");
  EXPECT_EQ(read.settings.menuMarker, "CLOSED");
}

}  // namespace
}  // namespace numora
