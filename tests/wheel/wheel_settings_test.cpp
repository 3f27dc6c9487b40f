/*
 * Checks how WHL.DAT, one line of nine quoted fields, is read and changed. A missing file is
 * created on the first read, and changing one field reads the line, replaces that field and writes
 * all nine back, so a damaged file comes out whole after any update.
 */
#include "wheel/wheel_settings.h"

#include <gtest/gtest.h>

#include "tests/harness/harness.h"

namespace numora {
namespace {

using testing::TempDir;

TEST(WheelSettings, MissingFileIsCreatedWithNineEmptyFields) {
  TempDir dir;
  DosFiles files(dir.path());
  const WheelSettingsFields fields = ReadWheelSettings(files);
  for (const std::string& field : fields) EXPECT_EQ(field, "");
  EXPECT_EQ(*files.ReadWhole("whl.dat"), "\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n");
}

TEST(WheelSettings, OneFieldIsReplacedAndTheOthersKept) {
  TempDir dir;
  DosFiles files(dir.path());
  dir.Write("WHL.DAT", "\"a\",\"b\",\" 49\",\" 6\",\"OPEN\",\" 1\",\"Lotto\",\" 0\",\" 1\"\r\n");
  // Fields are counted from 1 here, while the array of fields counts from 0: field 4 is index 3.
  const WheelSettingsUpdate update = UpdateWheelSettingsField(files, 4, " 7");
  EXPECT_EQ(update.error, dos_error::kNone);
  EXPECT_EQ(*files.ReadWhole("whl.dat"), "\"a\",\"b\",\" 49\",\" 7\",\"OPEN\",\" 1\",\"Lotto\",\" 0\",\" 1\"\r\n");
}

TEST(WheelSettings, DamagedFilesAreReadAsFarAsTheyGoAndRewrittenWhole) {
  struct Case {
    const char* text;
    const char* rewritten;  // after field 3 is set to " 40"
  };
  // Missing fields become empty and those past the ninth are dropped, so eleven shrink to nine.
  // Reading stops at a stray character after a closing quote, and an unclosed quote runs to the
  // end of the line.
  const Case cases[] = {
      {"\"a\",\"b\"\r\n", "\"a\",\"b\",\" 40\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"},
      {"", "\"\",\"\",\" 40\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"},
      {"\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\",\"8\",\"9\",\"10\",\"11\"\r\n",
       "\"1\",\"2\",\" 40\",\"4\",\"5\",\"6\",\"7\",\"8\",\"9\"\r\n"},
      {"\"a\",\"b\"c\",\"d", "\"a\",\"b\",\" 40\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"},
      {"\"open quote\r\n", "\"open quote\",\"\",\" 40\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    DosFiles files(dir.path());
    dir.Write("WHL.DAT", c.text);
    UpdateWheelSettingsField(files, 3, " 40");
    EXPECT_EQ(*files.ReadWhole("whl.dat"), c.rewritten) << c.text;
  }
}

}  // namespace
}  // namespace numora
