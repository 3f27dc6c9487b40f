/*
 * Exercises DOS file access on top of a host folder, each test in a temporary folder of its own.
 * DOS names are first resolved to host paths; searches, fixed-length records and whole-file
 * replacement then build on that. Results come back as DOS error codes, which the tests compare
 * along with what is really left on the disk. The last tests cover signals held during a write and
 * temporaries left by processes that have ended.
 */
#include "platform/dos_files.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <vector>

#include "tests/harness/harness.h"

namespace numora {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

// Root passes permission checks, so a test that relies on a locked folder has to be skipped for
// it.
bool RunningAsRoot() { return ::geteuid() == 0; }

// Takes away only the write bits, for owner, group and others; the remaining permissions stay.
void MakeReadOnly(const fs::path& path) {
  fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
}

// Drains the search to its end and keeps the names in the order they were delivered.
std::vector<std::string> NamesFound(DirectorySearch search) {
  std::vector<std::string> names;
  while (auto hit = search.Next()) names.push_back(hit->name);
  return names;
}

// The limits are met exactly by 12345678.123, while nine characters before the dot or four after
// it are too many. A dot must have text on both sides, so \"A.\" and \".ZEV\" both fail.
TEST(DosNames, PlainNamesAreEightDotThreeWithoutPathOrDrive) {
  struct Case {
    const char* name;
    bool plain;
  } cases[] = {
      {"PICK6.ZEV", true},  {"pick6.zev", true},   {"ZEV-USER.EXE", true}, {"A", true},
      {"NUMFILS", true},    {"12345678.123", true}, {"", false},           {"123456789", false},
      {"A.1234", false},    {"A.", false},          {".ZEV", false},       {"..", false},
      {".", false},         {"A.B.C", false},       {"C:X.ZEV", false},    {"..\\X", false},
      {"D\\X.ZEV", false},  {"D/X.ZEV", false},     {"MY FILE", false},    {"A*.ZEV", false},
      {"A?.ZEV", false},    {"A\"B", false},        {"A\tB", false},       {"A|B", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsPlainDosName(c.name), c.plain) << '"' << c.name << '"';
}

// A question mark may also stand for no character at the end of a part: PICK?.ZEV takes PICK.ZEV,
// but not PICK66.ZEV with one too many. What follows a star within its part is ignored, so
// PI*X.ZEV takes PICK6.ZEV. A pattern without a dot asks for an empty extension, which is why a
// lone star refuses PICK6.ZEV.
TEST(DosNames, PatternsMatchNameAndExtensionSeparately) {
  struct Case {
    const char* pattern;
    const char* name;
    bool matches;
  } cases[] = {
      {"*.ZEV", "pick6.zev", true},      {"*.ZEV", "PICK6.CLC", false},  {"*.*", "ZEV-USER.EXE", true},
      {"*.*", "README", true},           {"*", "README", true},          {"*", "PICK6.ZEV", false},
      {"*.", "README", true},            {"P?CK6.ZEV", "Pick6.Zev", true}, {"PICK?.ZEV", "PICK.ZEV", true},
      {"PICK?.ZEV", "PICK66.ZEV", false}, {"PI*X.ZEV", "PICK6.ZEV", true}, {"PICK.ZEV", "PICK6.ZEV", false},
      {"PICK6.ZEV", "PICK.ZEV", false},  {"*.Z?", "A.ZEV", false},       {"*.Z??", "A.ZE", true},
      {"ZEV-XLAT.EXE", "zev-xlat.exe", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MatchesDosPattern(c.pattern, c.name), c.matches) << c.pattern << " vs " << c.name;
  }
}

// Drive C and a name without a drive mean the current folder itself; other drives are subfolders
// named by their letter. An existing entry keeps the spelling it has on the disk, part by part,
// and only parts that aren't found are turned to upper case. D:\\LOTTO\\NEW.ZEV therefore becomes
// D/lotto/NEW.ZEV.
TEST(DosFiles, NamesResolveToFoldersCaseInsensitivelyAndNewNamesInUpperCase) {
  TempDir dir;
  dir.Write("pick6.zev", "x");
  dir.Write("D/lotto/Old.Zev", "x");
  const fs::path cur = dir.path();
  DosFiles files(cur);
  struct Case {
    std::string dosName;
    fs::path host;
  } cases[] = {
      {"PICK6.ZEV", cur / "pick6.zev"},
      {"C:Pick6.Zev", cur / "pick6.zev"},
      {"c:\\PICK6.ZEV", cur / "pick6.zev"},
      {"\\PICK6.ZEV", cur / "pick6.zev"},
      {"new.dat", cur / "NEW.DAT"},
      {"D:\\LOTTO\\OLD.ZEV", cur / "D" / "lotto" / "Old.Zev"},
      {"d:\\lotto\\new.zev", cur / "D" / "lotto" / "NEW.ZEV"},
      {"A:PICK6.ZEV", cur / "A" / "PICK6.ZEV"},
      {"data\\x.clc", cur / "DATA" / "X.CLC"},
      {cur.string() + "/PICK6.ZEV", cur / "pick6.zev"},
  };
  for (const auto& c : cases) EXPECT_EQ(files.HostPath(c.dosName), c.host) << c.dosName;

  EXPECT_EQ(files.PrefixFolder("C:"), cur);
  EXPECT_EQ(files.PrefixFolder(""), cur);
  EXPECT_EQ(files.PrefixFolder("D:\\LOTTO\\"), cur / "D" / "lotto");
  EXPECT_EQ(files.PrefixFolder("C:\\"), cur);
}

// Opening records normally creates a missing file, but it must not create the folder of a drive.
// Such a drive searches as empty and refuses writes with path not found.
TEST(DosFiles, MissingDriveFolderIsAnEmptyDriveThatIsNeverCreated) {
  TempDir dir;
  DosFiles files(dir.path());
  EXPECT_FALSE(files.Search("D:*.*").Next());
  // The start value is no valid result, so the check below shows that the call really set it.
  int error = -1;
  RecordFile draws = files.OpenRecords("D:NEW.ZEV", 39, &error);
  EXPECT_FALSE(draws.IsOpen());
  EXPECT_EQ(error, dos_error::kPathNotFound);
  EXPECT_EQ(files.ReplaceWhole("A:X.DAT", "x"), dos_error::kPathNotFound);
  EXPECT_FALSE(files.Exists("D:NEW.ZEV"));
  EXPECT_FALSE(fs::exists(dir.path() / "D"));
  EXPECT_FALSE(fs::exists(dir.path() / "A"));
}

// Attributes passed to a search add to the plain files and don't replace them. A leading dot makes
// a file hidden, and a read-only file is found without asking for it.
TEST(DosFiles, SearchFiltersByPatternAndAttributeInNameOrder) {
  TempDir dir;
  dir.Write("pick6.zev", std::string(78, 'x'));
  dir.Write("LOTTO.ZEV", "x");
  dir.Write("KENO.CLC", "x");
  dir.Write(".SECRET.ZEV", "x");
  dir.Write("canada_lotto649.zev", "x");  // not a DOS name: invisible to the programs
  fs::create_directory(dir.path() / "OLD.ZEV");
  MakeReadOnly(dir.path() / "LOTTO.ZEV");
  DosFiles files(dir.path());

  EXPECT_EQ(NamesFound(files.Search("*.ZEV")), (std::vector<std::string>{"LOTTO.ZEV", "pick6.zev"}));
  EXPECT_EQ(NamesFound(files.Search("C:*.zev", dos_attr::kDirectory)),
            (std::vector<std::string>{"LOTTO.ZEV", "OLD.ZEV", "pick6.zev"}));
  EXPECT_EQ(NamesFound(files.Search("*.ZEV", dos_attr::kHidden)),
            (std::vector<std::string>{".SECRET.ZEV", "LOTTO.ZEV", "pick6.zev"}));
  EXPECT_EQ(NamesFound(files.Search("*.*")), (std::vector<std::string>{"KENO.CLC", "LOTTO.ZEV", "pick6.zev"}));
  // A drive without a pattern finds nothing; it is not read as all files.
  EXPECT_FALSE(files.Search("C:").Next());

  DirectorySearch search = files.Search("*.*", dos_attr::kDirectory | dos_attr::kHidden);
  std::vector<std::pair<std::string, std::uint8_t>> attributes;
  while (auto hit = search.Next()) attributes.emplace_back(hit->name, hit->attribute);
  EXPECT_EQ(attributes, (std::vector<std::pair<std::string, std::uint8_t>>{{".SECRET.ZEV", dos_attr::kHidden},
                                                                           {"KENO.CLC", 0},
                                                                           {"LOTTO.ZEV", dos_attr::kReadOnly},
                                                                           {"OLD.ZEV", dos_attr::kDirectory},
                                                                           {"pick6.zev", 0}}));
}

// DOS stores times in steps of two seconds, so 31 seconds come back as 30.
TEST(DosFiles, SearchHitCarriesSizeAndLocalTimeWithEvenSeconds) {
  TempDir dir;
  dir.Write("PICK6.ZEV", std::string(78, 'x'));
  std::tm local{};
  local.tm_year = 2024 - 1900, local.tm_mon = 2, local.tm_mday = 9;
  // The -1 lets mktime work out whether daylight saving time applies on that date.
  local.tm_hour = 13, local.tm_min = 45, local.tm_sec = 31, local.tm_isdst = -1;
  const timespec times[2] = {{std::mktime(&local), 0}, {std::mktime(&local), 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, (dir.path() / "PICK6.ZEV").c_str(), times, 0), 0);

  auto hit = DosFiles(dir.path()).Search("PICK6.ZEV").Next();
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->size, 78u);
  EXPECT_EQ((std::vector<int>{hit->year, hit->month, hit->day, hit->hour, hit->minute, hit->second}),
            (std::vector<int>{2024, 3, 9, 13, 45, 30}));
}

// Records are numbered from 1 and a started one counts: 12 bytes in records of 10 make 2. The
// missing part of a record is filled with zero bytes, and a record past the end, or number 0,
// reads as zeros throughout.
TEST(RecordFile, ShortFileReadsZeroBytesAndPartialRecordCounts) {
  TempDir dir;
  dir.Write("pick6.zev", "HEAD 1234567");  // one record of 10 and 2 bytes of the next
  RecordFile file = DosFiles(dir.path()).OpenRecords("PICK6.ZEV", 10);
  ASSERT_TRUE(file.IsOpen());
  EXPECT_EQ(file.RecordLength(), 10);
  EXPECT_EQ(file.RecordCount(), 2u);
  EXPECT_EQ(file.Read(1), "HEAD 12345");
  EXPECT_EQ(file.Read(2), std::string("67") + std::string(8, '\0'));
  EXPECT_EQ(file.Read(9), std::string(10, '\0'));
  EXPECT_EQ(file.Read(0), std::string(10, '\0'));
}

TEST(RecordFile, WritePadsOrCutsAndExtendsTheFile) {
  TempDir dir;
  DosFiles files(dir.path());
  int error = -1;
  RecordFile file = files.OpenRecords("new.zev", 4, &error);
  ASSERT_TRUE(file.IsOpen());
  EXPECT_EQ(error, dos_error::kNone);
  EXPECT_TRUE(fs::exists(dir.path() / "NEW.ZEV"));
  EXPECT_EQ(file.RecordCount(), 0u);

  // Writing record 3 first leaves a gap that the file system fills with zeros. Record 1 is then
  // cut to four characters and record 3 padded with blanks, while record 2 stays zero, 12 bytes in
  // all.
  EXPECT_EQ(file.Write(3, "AB"), dos_error::kNone);
  EXPECT_EQ(file.Write(1, "123456"), dos_error::kNone);
  EXPECT_EQ(file.RecordCount(), 3u);
  EXPECT_EQ(dir.Read("NEW.ZEV"), std::string("1234") + std::string(4, '\0') + "AB  ");
  // There is no record 0. Reading it gives zeros, but writing it is an error.
  EXPECT_EQ(file.Write(0, "X"), dos_error::kWriteFault);

  // Moving hands the open file over, and the object left behind acts as closed: it refuses writes
  // with access denied.
  RecordFile moved = std::move(file);
  EXPECT_FALSE(file.IsOpen());
  EXPECT_EQ(moved.Read(3), "AB  ");
  EXPECT_EQ(file.Write(1, "X"), dos_error::kAccessDenied);
}

// Opening falls back to reading and reports no error, so the refusal shows up only at the first
// write.
TEST(RecordFile, ReadOnlyFileOpensForReadingAndRefusesWrites) {
  TempDir dir;
  dir.Write("LOTTO.ZEV", "ABCD");
  MakeReadOnly(dir.path() / "LOTTO.ZEV");
  int error = -1;
  RecordFile file = DosFiles(dir.path()).OpenRecords("lotto.zev", 4, &error);
  ASSERT_TRUE(file.IsOpen());
  EXPECT_EQ(error, dos_error::kNone);
  EXPECT_EQ(file.Read(1), "ABCD");
  EXPECT_EQ(file.Write(1, "WXYZ"), dos_error::kAccessDenied);
  EXPECT_EQ(dir.Read("LOTTO.ZEV"), "ABCD");
}

TEST(RecordFile, OpeningAFolderOrABadLengthFailsCleanly) {
  TempDir dir;
  fs::create_directory(dir.path() / "OLD.ZEV");
  DosFiles files(dir.path());
  int error = -1;
  EXPECT_FALSE(files.OpenRecords("OLD.ZEV", 39, &error).IsOpen());
  EXPECT_EQ(error, dos_error::kAccessDenied);
  // The length is checked before the file is touched, so no empty X.ZEV is left behind.
  EXPECT_FALSE(files.OpenRecords("X.ZEV", 0, &error).IsOpen());
  EXPECT_FALSE(fs::exists(dir.path() / "X.ZEV"));
}

// Lists every entry, dot files too, so that a forgotten temporary shows up. Sorting is needed
// because the folder is read in no fixed order.
std::vector<std::string> FolderEntries(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// A replacement is a new file renamed over the old one, so the permissions have to be carried over
// on purpose. The name keeps its spelling on the disk, and empty content is valid.
TEST(DosFiles, ReplaceWholeSwapsContentAndKeepsPermissions) {
  TempDir dir;
  dir.Write("an-4.dat", "old");
  fs::permissions(dir.path() / "an-4.dat", fs::perms::owner_read | fs::perms::owner_write);
  DosFiles files(dir.path());
  EXPECT_EQ(files.ReplaceWhole("AN-4.DAT", "new\r\n"), dos_error::kNone);
  EXPECT_EQ(files.ReadWhole("AN-4.DAT"), "new\r\n");
  EXPECT_EQ(fs::status(dir.path() / "an-4.dat").permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(files.ReplaceWhole("whl.dat", ""), dos_error::kNone);
  EXPECT_EQ(FolderEntries(dir.path()), (std::vector<std::string>{"WHL.DAT", "an-4.dat"}));
}

TEST(DosFiles, FailedReplaceLeavesOldFileAndNoTemporary) {
  TempDir dir;
  dir.Write("LOCKED.DAT", "old");
  // On the host a rename needs write permission on the folder, not on the file, so a read-only
  // target has to be refused by an explicit check.
  MakeReadOnly(dir.path() / "LOCKED.DAT");
  dir.Write("NUMFILS.DAT/INSIDE", "x");  // a folder where a file is expected: the rename fails
  dir.Write("PLAIN", "x");
  DosFiles files(dir.path());

  EXPECT_EQ(files.ReplaceWhole("LOCKED.DAT", "new"), dos_error::kAccessDenied);
  EXPECT_EQ(dir.Read("LOCKED.DAT"), "old");
  EXPECT_NE(files.ReplaceWhole("NUMFILS.DAT", "new"), dos_error::kNone);
  EXPECT_EQ(dir.Read("NUMFILS.DAT/INSIDE"), "x");
  // PLAIN is a file, so it can't serve as a folder in a path.
  EXPECT_EQ(files.ReplaceWhole("PLAIN\\X.DAT", "new"), dos_error::kPathNotFound);
  EXPECT_EQ(FolderEntries(dir.path()), (std::vector<std::string>{"LOCKED.DAT", "NUMFILS.DAT", "PLAIN"}));
}

TEST(DosFiles, ReplacementWrittenInPiecesAppearsOnlyOnCommit) {
  TempDir dir;
  dir.Write("DRW-SIX.DAT", "old");
  fs::permissions(dir.path() / "DRW-SIX.DAT", fs::perms::owner_read | fs::perms::owner_write);
  DosFiles files(dir.path());
  std::string expected;
  {
    // The inner block ends the object's life without a commit, which must discard the text and
    // remove the temporary.
    ReplacementFile dropped = files.BeginReplace("drw-six.dat");
    ASSERT_TRUE(dropped.IsOpen());
    dropped.Write("never seen");
  }
  EXPECT_EQ(FolderEntries(dir.path()), std::vector<std::string>{"DRW-SIX.DAT"});
  ReplacementFile file = files.BeginReplace("drw-six.dat");
  // The lines add up to 168,890 bytes: 88,890 digits and four more characters on each of 20,000
  // lines. The data therefore reaches the disk in several pieces before the commit.
  for (int i = 0; i < 20000; ++i) {  // more than the buffer holds
    const std::string line = "\"" + std::to_string(i) + "\"\r\n";
    file.Write(line);
    expected += line;
  }
  // Up to the commit a reader still sees the old file whole.
  EXPECT_EQ(dir.Read("DRW-SIX.DAT"), "old");
  EXPECT_EQ(file.Commit(), dos_error::kNone);
  EXPECT_EQ(dir.Read("DRW-SIX.DAT"), expected);
  EXPECT_EQ(fs::status(dir.path() / "DRW-SIX.DAT").permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(FolderEntries(dir.path()), std::vector<std::string>{"DRW-SIX.DAT"});

  int error = 0;
  MakeReadOnly(dir.path() / "DRW-SIX.DAT");
  // The error is reported at the beginning, before any data has been written for nothing.
  EXPECT_FALSE(files.BeginReplace("DRW-SIX.DAT", &error).IsOpen());
  EXPECT_EQ(error, dos_error::kAccessDenied);
  EXPECT_FALSE(files.BeginReplace("NOWHERE\\X.DAT", &error).IsOpen());
  EXPECT_EQ(error, dos_error::kPathNotFound);
  // A replacement that was never begun fails on commit and touches no file.
  EXPECT_EQ(ReplacementFile{}.Commit(), dos_error::kAccessDenied);
}

// The temporary is created beside its target, so a locked folder stops the replacement before the
// old file is reached.
TEST(DosFiles, ReplaceInReadOnlyFolderFailsAndKeepsOldFile) {
  if (RunningAsRoot()) GTEST_SKIP() << "permission bits do not stop root";
  TempDir dir;
  dir.Write("AN-4.DAT", "old");
  fs::permissions(dir.path(), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  EXPECT_EQ(DosFiles(dir.path()).ReplaceWhole("AN-4.DAT", "new"), dos_error::kAccessDenied);
  EXPECT_EQ(dir.Read("AN-4.DAT"), "old");
  EXPECT_EQ(FolderEntries(dir.path()), (std::vector<std::string>{"AN-4.DAT"}));
}

TEST(DosFiles, ExistsDeleteReadWholeAndProgramPresence) {
  TempDir dir;
  dir.Write("pick6.zev", "draws");
  dir.Write("LOCKED.ZEV", "x");
  MakeReadOnly(dir.path() / "LOCKED.ZEV");
  dir.Write("zev-card.exe", "");
  dir.Write("ZEV-RWND", "");
  fs::permissions(dir.path() / "ZEV-RWND", fs::perms::owner_exec, fs::perm_options::add);
  dir.Write("ZEV-XLAT", "");  // not executable
  fs::create_directory(dir.path() / "SUB");
  DosFiles files(dir.path());

  EXPECT_TRUE(files.Exists("PICK6.ZEV"));
  EXPECT_FALSE(files.Exists("SUB"));
  EXPECT_FALSE(files.Exists("NONE.ZEV"));
  EXPECT_EQ(files.ReadWhole("Pick6.Zev"), "draws");
  EXPECT_EQ(files.ReadWhole("NONE.ZEV"), std::nullopt);
  EXPECT_EQ(files.ReadWhole("SUB"), std::nullopt);

  // A file ending in .EXE counts by being there, even without the execute bit, whereas one without
  // an extension must be executable. Asking with or without the extension gives the same answer.
  EXPECT_TRUE(files.ProgramPresent("ZEV-CARD"));
  EXPECT_TRUE(files.ProgramPresent("ZEV-CARD.EXE"));
  EXPECT_TRUE(files.ProgramPresent("zev-rwnd.exe"));
  EXPECT_FALSE(files.ProgramPresent("ZEV-XLAT"));
  EXPECT_FALSE(files.ProgramPresent("ZEV-NONE"));
  EXPECT_FALSE(files.ProgramPresent("SUB"));
  EXPECT_FALSE(files.ProgramPresent("..\\ZEV-CARD"));

  EXPECT_EQ(files.Delete("PICK6.ZEV"), dos_error::kNone);
  EXPECT_FALSE(files.Exists("pick6.zev"));
  // A missing file in an existing folder and a missing drive folder give different errors.
  EXPECT_EQ(files.Delete("PICK6.ZEV"), dos_error::kFileNotFound);
  EXPECT_EQ(files.Delete("D:PICK6.ZEV"), dos_error::kPathNotFound);
  // The host would allow this deletion, since it looks at the folder's permissions, so the
  // read-only rule has to be applied separately.
  EXPECT_EQ(files.Delete("LOCKED.ZEV"), dos_error::kAccessDenied);
  EXPECT_EQ(files.Delete("SUB"), dos_error::kAccessDenied);
  EXPECT_TRUE(files.Exists("LOCKED.ZEV"));
}


// A signal handler may write only to an object of this kind, and volatile makes the test read it
// anew each time.
volatile std::sig_atomic_t termsSeen = 0;

TEST(SignalsHeld, ATerminatingSignalDuringAWriteIsActedOnWhenTheWriteHasFinished) {
  struct sigaction counting {}, previous {};
  counting.sa_handler = [](int) { termsSeen = termsSeen + 1; };
  sigemptyset(&counting.sa_mask);
  // The earlier handling is saved here and put back at the end, so later tests meet SIGTERM as it
  // was.
  sigaction(SIGTERM, &counting, &previous);
  termsSeen = 0;
  {
    const SignalsHeld held;
    // The signal is sent while the guard is alive, so it has to wait; leaving the block releases
    // it and the handler runs once.
    raise(SIGTERM);
    EXPECT_EQ(termsSeen, 0);
  }
  EXPECT_EQ(termsSeen, 1);
  sigaction(SIGTERM, &previous, nullptr);
}


// The id of a process that has ended.
pid_t EndedProcess() {
  // Waiting for the child is what makes its id free; an ended but unwaited child would still be
  // found as a process.
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

// A temporary is known by its form: a leading dot, the target name, the writer's process id, a
// number and .tmp. NOTES lacks the number and KEEP the dot, so both stay although the process has
// ended.
TEST(DosFiles, StaleTemporariesOfEndedProcessesGoAndLiveOnesStay) {
  testing::TempDir dir;
  const DosFiles files(dir.path());
  std::filesystem::create_directory(dir.path() / "D");
  const std::string dead = std::to_string(EndedProcess());
  const std::string alive = std::to_string(::getpid());
  dir.Write(".AN-4.DAT." + dead + ".1234.tmp", "half");
  dir.Write("D/.NY6-49.ZEV." + dead + ".99.tmp", "");
  dir.Write(".AN-4.DAT." + alive + ".5678.tmp", "being written");
  dir.Write(".NOTES." + dead + ".tmp", "not one of ours");
  dir.Write("KEEP." + dead + ".1.tmp", "no leading dot");
  // Each call cleans only the folder of its own prefix and returns how many files it removed, so
  // drive D needs a second call.
  EXPECT_EQ(files.RemoveStaleTemporaries("C:"), 1);
  EXPECT_EQ(files.RemoveStaleTemporaries("D:"), 1);
  EXPECT_FALSE(dir.Exists(".AN-4.DAT." + dead + ".1234.tmp"));
  EXPECT_FALSE(dir.Exists("D/.NY6-49.ZEV." + dead + ".99.tmp"));
  EXPECT_TRUE(dir.Exists(".AN-4.DAT." + alive + ".5678.tmp"));
  EXPECT_TRUE(dir.Exists(".NOTES." + dead + ".tmp"));
  EXPECT_TRUE(dir.Exists("KEEP." + dead + ".1.tmp"));
}

}  // namespace
}  // namespace numora
