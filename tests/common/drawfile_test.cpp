/*
 * Exercises reading, repairing and writing a draw file, which is a header record followed by
 * draws, 39 bytes apiece. Helpers build raw bytes from field texts, the fixture puts them in a
 * temporary folder, and DrawFile opens them through DosFiles. The tests then compare both the
 * decoded values and the bytes left on disk. Record 1 is the header and its count includes itself,
 * so draw n sits in record n + 1 and a count of 1 means no draws. Later tests cover counts that
 * disagree with the records held, changes cut off midway, and prefixes that lead outside the
 * working folder.
 */
#include "common/drawfile.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/harness/harness.h"

namespace numora {
namespace {

using testing::TempDir;

// The resize also cuts, so a text longer than its field loses its tail instead of pushing the
// following fields out of place.
std::string Padded(std::string_view text, std::size_t width, char fill = ' ') {
  std::string padded(text);
  padded.resize(width, fill);
  return padded;
}

// A 39-byte record from its field texts, each padded with blanks; missing fields blank.
std::string RecordBytes(std::initializer_list<std::string_view> fields) {
  std::string bytes;
  int field = 1;
  // Texts are numbered from 1 in the order given, so a field in the middle is skipped by passing
  // an empty text.
  for (const std::string_view text : fields) bytes += Padded(text, FieldSpan(field++).width);
  return Padded(bytes, kDrawRecordLength);
}

// Describes a lottery drawing 6 numbers up to 49. The name goes in field 11, the same eight bytes
// that hold the date in a draw record.
std::string HeaderBytes(std::string_view count, std::string_view name = "PICK6") {
  return RecordBytes({count, " 6", " 49", "", "", "", "", "", "", "", name});
}

// Fields 7 to 10 stay blank, which makes this a complete draw of six numbers but an incomplete one
// of seven.
std::string DrawBytes(std::string_view date) {
  return RecordBytes({" 1", " 2", " 3", " 4", " 5", " 6", "", "", "", "", date});
}

class DrawFileTest : public ::testing::Test {
 protected:
  DrawFile OpenLotto() { return DrawFile::Open(files, "C:", "LOTTO.ZEV"); }
  // Must stay declared before files, whose initialiser uses dir.path(); members are initialised in
  // order of declaration.
  TempDir dir;
  DosFiles files{dir.path()};
};

TEST(DrawRecord, FieldsLieWhereTheLayoutPutsThem) {
  int offset = 0;
  for (int field = 1; field <= kDrawFieldCount; ++field) {
    EXPECT_EQ(FieldSpan(field).offset, offset) << field;
    offset += FieldSpan(field).width;
  }
  // Field 1 takes 4 bytes and the date 8, which leaves 27 for fields 2 to 10.
  EXPECT_EQ(offset, kDrawRecordLength);
  EXPECT_EQ(FieldSpan(1).width, 4);
  EXPECT_EQ(FieldSpan(11).width, 8);

  DrawRecord record;
  EXPECT_EQ(record.Bytes(), std::string(39, ' '));
  record.SetNumber(1, 5);
  record.SetNumber(2, 5);
  record.SetNumber(10, 49);
  record.SetField(kDateField, "1/2/91");
  // A number is stored as a blank, its digits, then padding to the field's width: 5 becomes " 5  "
  // in the four-byte field 1 but " 5 " in field 2.
  EXPECT_EQ(record.Bytes(), " 5   5 " + std::string(21, ' ') + " 491/2/91  ");
  EXPECT_EQ(record.Number(1), 5);
  EXPECT_EQ(record.Number(2), 5);
  record.SetField(kDateField, "12/25/1990");  // cut to the field
  EXPECT_EQ(record.Field(kDateField), "12/25/19");
  record.SetNumber(1, 999);
  EXPECT_EQ(record.Field(1), " 999");
  EXPECT_EQ(record.Number(1), 999);
}

TEST(DrawRecord, NumberFieldsNeverRejectWhatTheyHold) {
  // Text without a leading number reads as 0, and trailing letters are dropped. Blanks between
  // digits are skipped, so "4 9" is 49. Halves round to the even neighbour: 2.5 gives 2 and 3.5
  // gives 4.
  const std::pair<std::string, long> cases[] = {
      {"   ", 0},   {std::string(3, '\0'), 0}, {"AB ", 0}, {"-  ", 0},  {"7x ", 7},
      {"49 ", 49},  {" 49", 49},  {"4 9", 49},  {"2.5", 2},  {"3.5", 4}, {"1E2", 100},
  };
  for (const auto& [text, value] : cases) {
    DrawRecord record = DrawRecord::FromBytes(text + std::string(36, ' '));
    EXPECT_EQ(record.Number(1), value) << '"' << text << '"';
  }
  // Short input is filled with zero bytes, long input cut.
  EXPECT_EQ(DrawRecord::FromBytes("").Bytes(), std::string(39, '\0'));
  EXPECT_EQ(DrawRecord::FromBytes(std::string(50, 'x')).Bytes(), std::string(39, 'x'));
  // Fields are numbered 1 to 11; a number on either side of that range gives empty text.
  EXPECT_EQ(DrawRecord::FromBytes("").Field(0), "");
  EXPECT_EQ(DrawRecord::FromBytes("").Field(12), "");
}

TEST(DrawRecord, IncompleteDrawsAndDrawSizes) {
  const DrawRecord full = DrawRecord::FromBytes(DrawBytes("1/2/91"));
  EXPECT_FALSE(DrawIncomplete(full, 6));
  EXPECT_EQ(DrawNumbers(full, 6), (std::vector<long>{1, 2, 3, 4, 5, 6}));
  EXPECT_TRUE(DrawIncomplete(full, 7));  // field 7 is blank
  EXPECT_TRUE(DrawIncomplete(DrawRecord(), 5));
  EXPECT_TRUE(DrawIncomplete(DrawRecord::FromBytes(""), 5));
  DrawRecord zero = full;
  // A zero counts as a number not yet entered, so a single one makes the draw incomplete.
  zero.SetNumber(3, 0);
  EXPECT_TRUE(DrawIncomplete(zero, 6));
  // A damaged draw size never reaches the date field or below field 1.
  EXPECT_EQ(NumberFieldCount(11), 10);
  EXPECT_EQ(NumberFieldCount(-3), 0);
  EXPECT_EQ(DrawNumbers(full, 99).size(), 10u);
  // With a draw size of 0 there is no field to check, so nothing can be missing.
  EXPECT_FALSE(DrawIncomplete(full, 0));
}

TEST(DrawRecord, HeadersAndNames) {
  const DrawHeader header = HeaderOf(DrawRecord::FromBytes(HeaderBytes(" 12", " LOTTO")));
  EXPECT_EQ(header.recordCount, 12);
  // The header counts itself: 12 records are 11 draws.
  EXPECT_EQ(header.DrawCount(), 11);
  EXPECT_EQ(header.drawSize, 6);
  EXPECT_EQ(header.highestNumber, 49);
  // HeaderOf keeps the name's padding. DisplayName trims both ends, keeps inner blanks, and shows
  // "No File" when nothing is left.
  EXPECT_EQ(header.name, " LOTTO  ");

  const std::pair<std::string, std::string> names[] = {
      {"PICK6   ", "PICK6"}, {" LOTTO  ", "LOTTO"}, {"        ", "No File"},
      {"", "No File"},         {std::string(8, '\0'), "No File"}, {"A B     ", "A B"},
  };
  for (const auto& [field, shown] : names) EXPECT_EQ(DisplayName(field), shown) << '"' << field << '"';

  // A new header has a count of 1, for itself alone, and its name is cut to eight characters.
  EXPECT_EQ(NewHeaderRecord("6", "49", "NEWLOTTOX").Bytes(),
            RecordBytes({"1", "6", "49", "", "", "", "", "", "", "", "NEWLOTTO"}));
}

TEST(DrawRecord, TheCountLimit) {
  EXPECT_TRUE(RoomForAnotherDraw(1));
  // Adding a draw to 998 records gives 999, the highest count allowed. With its leading blank, "
  // 999" exactly fills the four-byte count field.
  EXPECT_TRUE(RoomForAnotherDraw(998));
  EXPECT_FALSE(RoomForAnotherDraw(999));
  EXPECT_FALSE(RoomForAnotherDraw(1200));
}

TEST_F(DrawFileTest, EachFormOfACountOfOneMeansNoDrawsAndIsLeftAlone) {
  for (const char* count : {"1", " 1", "1   "}) {
    // A draw follows the header on purpose: a stored count of 1 is believed even when the file
    // holds more records.
    const std::string bytes = HeaderBytes(count) + DrawBytes("1/2/91");
    dir.Write("LOTTO.ZEV", bytes);
    DrawFile file = OpenLotto();
    const DrawHeader header = file.ReadHeaderRepairingCount();
    EXPECT_EQ(header.recordCount, 1) << '"' << count << '"';
    EXPECT_EQ(header.DrawCount(), 0);
    EXPECT_EQ(file.LatestDrawDate(header), "NONE");
    file.Close();
    // Comparing bytes rather than values would catch a "1" being rewritten as " 1".
    EXPECT_EQ(dir.Read("LOTTO.ZEV"), bytes);
  }
}

TEST_F(DrawFileTest, AZeroCountIsRepairedOnlyWhenAsked) {
  const std::string zeros(39, '\0');
  dir.Write("LOTTO.ZEV", zeros);
  {
    // The inner block destroys this DrawFile before the bytes on disk are compared.
    const DrawFile file = OpenLotto();
    const DrawHeader header = file.ReadHeader();  // the editor's reading
    EXPECT_EQ(header.recordCount, 0);
    // DrawCount is the record count less one, with no floor at 0, so callers that skip the repair
    // can see -1.
    EXPECT_EQ(header.DrawCount(), -1);
  }
  EXPECT_EQ(dir.Read("LOTTO.ZEV"), zeros);

  DrawFile file = OpenLotto();
  const DrawHeader header = file.ReadHeaderRepairingCount();
  EXPECT_EQ(header.recordCount, 1);
  EXPECT_EQ(DisplayName(header.name), "No File");
  file.Close();
  // Field 1 gets " 1"; the other fields stay the zero bytes they were.
  EXPECT_EQ(dir.Read("LOTTO.ZEV"), " 1  " + std::string(35, '\0'));
}

TEST_F(DrawFileTest, AGarbageCountIsRepairedKeepingTheRestOfTheHeader) {
  // "AB" holds no number and no draw follows the header, so the count is repaired just as a zero
  // would be.
  dir.Write("LOTTO.ZEV", HeaderBytes("AB"));
  DrawFile file = OpenLotto();
  EXPECT_EQ(file.ReadHeaderRepairingCount().recordCount, 1);
  file.Close();
  EXPECT_EQ(dir.Read("LOTTO.ZEV"), HeaderBytes(" 1"));
}

TEST_F(DrawFileTest, AMissingFileReadsAsALotteryWithoutDrawsAndIsCreatedOnlyWhenAsked) {
  // Starts at a value that is neither of the expected codes, so the check below proves that Open
  // set it.
  int error = -1;
  DrawFile reading = DrawFile::Open(files, "C:", "NEW.ZEV", &error);
  EXPECT_EQ(error, dos_error::kFileNotFound);
  EXPECT_FALSE(reading.IsOpen());
  // Without an open file the repairing read answers with a count of 1 and leaves the disk alone.
  const DrawHeader header = reading.ReadHeaderRepairingCount();
  EXPECT_EQ(header.recordCount, 1);
  EXPECT_EQ(DisplayName(header.name), "No File");
  EXPECT_EQ(reading.LatestDrawDate(header), "NONE");
  EXPECT_FALSE(dir.Exists("NEW.ZEV"));

  DrawFile writing = DrawFile::Open(files, "C:", "NEW.ZEV", &error, WhenMissing::kCreate);
  EXPECT_EQ(error, dos_error::kNone);
  ASSERT_TRUE(writing.IsOpen());
  EXPECT_TRUE(dir.Exists("NEW.ZEV"));
}

TEST_F(DrawFileTest, TheLatestDrawFollowsTheCountNotTheFileLength) {
  // Records past the count (left by a deletion) are ignored.
  dir.Write("LOTTO.ZEV", HeaderBytes(" 2") + DrawBytes("1/2/91") + DrawBytes("9/9/99"));
  const DrawFile file = OpenLotto();
  const DrawHeader header = file.ReadHeader();
  EXPECT_EQ(header.DrawCount(), 1);
  EXPECT_EQ(file.LatestDrawDate(header), "1/2/91  ");
  EXPECT_EQ(DrawNumbers(file.ReadDraw(1), header.drawSize), (std::vector<long>{1, 2, 3, 4, 5, 6}));
}

TEST_F(DrawFileTest, ReadsPastTheEndGiveZeroBytes) {
  // A count larger than its records, and a last record cut short: the count is bounded by the
  // records held.
  dir.Write("LOTTO.ZEV", HeaderBytes(" 5") + DrawBytes("1/2/91").substr(0, 20));
  const DrawFile file = OpenLotto();
  const DrawHeader header = file.ReadHeader();
  EXPECT_EQ(header.DrawCount(), 1);
  EXPECT_EQ(file.ReadDraw(1).Bytes(), DrawBytes("1/2/91").substr(0, 20) + std::string(19, '\0'));
  EXPECT_EQ(file.ReadDraw(1).Number(6), 6);
  EXPECT_TRUE(DrawIncomplete(file.ReadDraw(1), 7));
  const DrawRecord beyond = file.ReadDraw(4);
  EXPECT_EQ(beyond.Bytes(), std::string(39, '\0'));
  EXPECT_TRUE(DrawIncomplete(beyond, 6));
  EXPECT_EQ(file.LatestDrawDate(header), std::string(8, '\0'));  // the cut record's date
  // Record numbers start at 1; zero and negative ones read as zero bytes, like records past the
  // end.
  EXPECT_EQ(file.Read(0).Bytes(), std::string(39, '\0'));
  EXPECT_EQ(file.Read(-7).Bytes(), std::string(39, '\0'));
}

TEST_F(DrawFileTest, WritingDrawsAndTheCount) {
  dir.Write("LOTTO.ZEV", HeaderBytes(" 998"));
  DrawFile file = OpenLotto();
  DrawRecord draw;
  for (int field = 1; field <= 6; ++field) draw.SetNumber(field, field);
  draw.SetField(kDateField, "1/2/91");
  // Draw 998 is record 999, so this write stretches a file of one record to 999. ReadHeader bounds
  // the count by the records held, and the new count of 999 is believed because that record now
  // exists.
  ASSERT_EQ(file.WriteDraw(998, draw), dos_error::kNone);
  ASSERT_EQ(file.WriteRecordCount(999), dos_error::kNone);
  const DrawHeader header = file.ReadHeader();
  EXPECT_EQ(header.recordCount, 999);
  EXPECT_FALSE(RoomForAnotherDraw(header.recordCount));
  EXPECT_EQ(file.ReadDraw(998), draw);
  EXPECT_EQ(file.Write(0, draw), dos_error::kWriteFault);
  file.Close();

  const std::string bytes = dir.Read("LOTTO.ZEV");
  ASSERT_EQ(bytes.size(), 999u * 39);
  EXPECT_EQ(bytes.substr(0, 39), HeaderBytes(" 999"));
  EXPECT_EQ(bytes.substr(998 * 39), DrawBytes("1/2/91"));
}

TEST_F(DrawFileTest, TheCurrentLotteryIsFieldOneFollowedByFieldTwo) {
  std::filesystem::create_directory(dir.path() / "D");
  dir.Write("D/PICK6.ZEV", HeaderBytes(" 1", "PICK6"));
  Settings settings;
  // The prefix "D:" stands for the folder D inside the working folder, while "C:" in the other
  // tests is the working folder itself. The lower-case name still finds PICK6.ZEV.
  settings.dataPrefix = "D:";
  settings.drawFileName = "pick6.zev";
  const DrawFile file = DrawFile::OpenCurrent(files, settings);
  EXPECT_EQ(DisplayName(file.ReadHeader().name), "PICK6");
}

TEST_F(DrawFileTest, ANameThatIsNotAPlainDosNameIsNotOpened) {
  for (const char* name : {"..\\X.ZEV", "../X.ZEV", "SUB\\X.ZEV", "", "C:X.ZEV"}) {
    // Starts as success, so a refusal that forgot to report itself would fail the check below.
    int error = dos_error::kNone;
    DrawFile file = DrawFile::Open(files, "C:", name, &error);
    EXPECT_FALSE(file.IsOpen()) << name;
    EXPECT_NE(error, dos_error::kNone) << name;
    const DrawHeader header = file.ReadHeaderRepairingCount();
    EXPECT_EQ(header.recordCount, 1);
    EXPECT_EQ(DisplayName(header.name), "No File");
    EXPECT_NE(file.Write(1, DrawRecord()), dos_error::kNone);
  }
  // A refused name must not create a file in the parent folder, nor leave anything in the working
  // folder.
  EXPECT_FALSE(std::filesystem::exists(dir.path().parent_path() / "X.ZEV"));
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

// A damaged count never hides draws the file holds, and never reaches past them.
struct CountCase {
  const char* name;
  const char* storedCount;
  int draws;         // draw records after the header
  int blanksAfter;   // blank records after them, as deletions leave them
  // The record count ReadHeader should give, header included; 0 when the stored count is unusable
  // and no draws follow.
  long trusted;
};

// DrawFileTest already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class TrustedCountTest : public DrawFileTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(TrustedCountTest, TheCountIsBoundedByTheRecordsHeld) {
  const CountCase& c = GetParam();
  std::string bytes = HeaderBytes(c.storedCount);
  for (int draw = 0; draw < c.draws; ++draw) bytes += DrawBytes("1/2/91");
  // Blanks alternate between spaces and zero bytes, starting with spaces, because neither form may
  // be counted as a draw.
  for (int blank = 0; blank < c.blanksAfter; ++blank) bytes += std::string(kDrawRecordLength, blank % 2 ? '\0' : ' ');
  dir.Write("LOTTO.ZEV", bytes);
  DrawFile file = OpenLotto();
  EXPECT_EQ(file.ReadHeader().recordCount, c.trusted);
  // The main menu's repair never writes " 1" over a file that holds draws.
  EXPECT_EQ(file.ReadHeaderRepairingCount().recordCount, c.trusted == 0 ? 1 : c.trusted);
  file.Close();
  if (c.trusted != 0) {
    EXPECT_EQ(dir.Read("LOTTO.ZEV"), bytes);
  }
}

// An unusable count is replaced by the header plus the draws found: "abc" with 3 draws gives 4,
// and two blank records after the draws do not raise it. Counts that are too large come down to
// the records held, so 999 over 99 draws gives 100. A smaller valid count stands, as 3 does over 4
// draws.
INSTANTIATE_TEST_SUITE_P(
    Counts, TrustedCountTest,
    ::testing::Values(CountCase{"TextWithDraws", "abc", 3, 0, 4}, CountCase{"ZeroWithDrawsAndBlanks", " 0", 3, 2, 4},
                      CountCase{"NegativeWithDraws", "-5", 2, 0, 3}, CountCase{"TextWithoutDraws", "abc", 0, 2, 0},
                      CountCase{"LargerThanTheRecords", " 999", 99, 0, 100},
                      CountCase{"HugeCount", "9E18", 4, 0, 5}, CountCase{"OneIsTrusted", " 1", 3, 0, 1},
                      CountCase{"SmallerIsTrusted", " 3", 4, 0, 3}),
    [](const auto& named) { return std::string(named.param.name); });

TEST(DrawHeader, DrawSizeAndHighestAreHeldToWhatARecordCanHold) {
  // Builds a header from the two fields under test and leaves the rest blank.
  const auto header = [](std::string_view size, std::string_view highest) {
    DrawRecord record;
    record.SetField(kDrawSizeField, size);
    record.SetField(kHighestField, highest);
    return HeaderOf(record);
  };
  EXPECT_FALSE(header(" 6", " 49").outOfRange);
  EXPECT_EQ(header(" 6", " 49").highestNumber, 49);
  // Values are clamped and outOfRange reports it: the highest number is held to 0 to 99, and the
  // draw size to at most the 10 number fields.
  EXPECT_EQ(header(" 6", "9E9").highestNumber, 99);
  EXPECT_TRUE(header(" 6", "9E9").outOfRange);
  EXPECT_EQ(header(" 6", "-3").highestNumber, 0);
  EXPECT_TRUE(header(" 6", "-3").outOfRange);
  EXPECT_EQ(header("1E8", " 49").drawSize, 10);
  EXPECT_TRUE(header("1E8", " 49").outOfRange);
  EXPECT_FALSE(header("", "").outOfRange);  // a new, empty header is no damage
}

TEST_F(DrawFileTest, AChangeOfSeveralRecordsLeavesTheOldFileOrTheNewOneWhereverItIsCut) {
  const std::string old = HeaderBytes(" 3") + DrawBytes("1/1/91") + DrawBytes("2/2/91");
  // An insertion above draw 1: draws move down, a blank draw, the new count.
  const std::vector<RecordWrite> writes = {{4, DrawRecord::FromBytes(DrawBytes("2/2/91"))},
                                           {3, DrawRecord::FromBytes(DrawBytes("1/1/91"))},
                                           {2, DrawRecord()},
                                           {1, DrawRecord::FromBytes(HeaderBytes(" 4"))}};
  const std::string changed = HeaderBytes(" 4") + std::string(39, ' ') + DrawBytes("1/1/91") + DrawBytes("2/2/91");
  // Cuts the change at its first write, then its second, and so on, until one round finishes uncut
  // and must show the new file. The old file is restored at the start of each round, and the limit
  // of 10 ends the loop if no round finishes.
  for (int cut = 1;; ++cut) {
    dir.Write("LOTTO.ZEV", old);
    testing::CutWriteAt gate(cut);
    files.SetWriteGate(&gate);
    DrawFile file = OpenLotto();
    bool finished = false;
    try {
      finished = file.WriteTogether(writes) == dos_error::kNone;
    } catch (const WriteCut&) {
    }
    // The gate is local to this round while files outlives it, so the pointer is cleared before
    // the gate is destroyed.
    files.SetWriteGate(nullptr);
    file.Close();
    const std::string now = dir.Read("LOTTO.ZEV");
    if (finished) {
      EXPECT_EQ(now, changed);
      break;
    }
    EXPECT_EQ(now, old) << "cut at write " << cut;
    ASSERT_LT(cut, 10);
  }
}

TEST_F(DrawFileTest, AChangeThatFailsLeavesTheFileExactlyAsItWas) {
  // The last record is cut to 30 bytes, so a failed change that padded it to full length would be
  // noticed.
  const std::string old = HeaderBytes(" 2") + DrawBytes("1/1/91").substr(0, 30);
  dir.Write("LOTTO.ZEV", old);
  // Without write permission both changes below must fail: the first would extend the file, the
  // second touches one record inside it.
  std::filesystem::permissions(dir.path() / "LOTTO.ZEV", std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::remove);
  DrawFile file = OpenLotto();
  EXPECT_NE(file.WriteTogether({{3, DrawRecord()}, {1, DrawRecord::FromBytes(HeaderBytes(" 3"))}}), dos_error::kNone);
  EXPECT_NE(file.WriteTogether({{1, DrawRecord::FromBytes(HeaderBytes(" 9"))}}), dos_error::kNone);
  file.Close();
  EXPECT_EQ(dir.Read("LOTTO.ZEV"), old);
}

TEST_F(DrawFileTest, OneRecordInsideTheFileIsWrittenInPlace) {
  dir.Write("LOTTO.ZEV", HeaderBytes(" 2") + DrawBytes("1/1/91"));
  DrawFile file = OpenLotto();
  // Gives the number of hard links to LOTTO.ZEV. With SAME.ZEV as a second link, 2 means the file
  // was written in place and 1 means a new file took over its name.
  const auto inode = [&] { return std::filesystem::hard_link_count(dir.path() / "LOTTO.ZEV"); };
  std::filesystem::create_hard_link(dir.path() / "LOTTO.ZEV", dir.path() / "SAME.ZEV");
  ASSERT_EQ(file.WriteTogether({{2, DrawRecord::FromBytes(DrawBytes("3/3/93"))}}), dos_error::kNone);
  EXPECT_EQ(inode(), 2u);  // still the same file
  EXPECT_EQ(dir.Read("SAME.ZEV"), HeaderBytes(" 2") + DrawBytes("3/3/93"));
  // Appending extends the file: the whole history is replaced, and the file reopened.
  ASSERT_EQ(file.WriteTogether({{3, DrawRecord()}, {1, DrawRecord::FromBytes(HeaderBytes(" 3"))}}), dos_error::kNone);
  // The count of 3 is believed although record 3 is blank, because the file holds three records.
  EXPECT_EQ(file.ReadHeader().recordCount, 3);
  EXPECT_EQ(inode(), 1u);
  EXPECT_EQ(dir.Read("LOTTO.ZEV"), HeaderBytes(" 3") + DrawBytes("3/3/93") + std::string(39, ' '));
}


TEST(DataPrefix, OnlyDrivesAndFoldersInsideTheWorkingFolder) {
  testing::TempDir dir;
  testing::TempDir outside;
  const DosFiles files(dir.path());
  std::filesystem::create_directories(dir.path() / "D" / "LOTTO");
  // Drive A is a link that leads out of the working folder.
  std::filesystem::create_directory_symlink(outside.path(), dir.path() / "A");
  const std::string hostFolder = outside.path().string() + "/";
  struct Case {
    std::string prefix;
    bool inside;
  };
  // "B:" is accepted without a folder of that name, while "E:" is refused. "C:\A\..\" is refused
  // too, although read as plain text it leads back to the working folder, since A is a link to
  // elsewhere.
  for (const Case& c : {Case{"C:", true}, Case{"c:", true}, Case{"B:", true}, Case{"D:", true},
                        Case{"D:\\LOTTO\\", true}, Case{"D:LOTTO\\", true}, Case{"C:\\", true},
                        Case{"A:", false}, Case{"/x/", false}, Case{hostFolder, false}, Case{"..\\", false},
                        Case{"C:..\\", false}, Case{"D:\\..\\..\\", false}, Case{"E:", false}, Case{"", false},
                        Case{"C:LOTTO", false}, Case{"C:/tmp/", false}, Case{"C:\\A\\..\\", false}}) {
    EXPECT_EQ(DataPrefixInside(files, c.prefix), c.inside) << c.prefix;
  }
  // A real file waits at the outside path, so a failed Open shows that the prefix was refused, not
  // that the file was missing.
  outside.Write("LOTTO.ZEV", std::string(39, 'x'));
  EXPECT_EQ(DrawFilePath(files, hostFolder, "LOTTO.ZEV"), std::nullopt);
  DrawFile file = DrawFile::Open(files, hostFolder, "LOTTO.ZEV");
  EXPECT_FALSE(file.IsOpen());
  EXPECT_EQ(file.ReadHeaderRepairingCount().recordCount, 1);
  EXPECT_EQ(outside.Read("LOTTO.ZEV"), std::string(39, 'x')) << "nothing outside is written";
}

}  // namespace
}  // namespace numora
