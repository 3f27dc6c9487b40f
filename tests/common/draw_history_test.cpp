/*
 * Checks a draw file held in memory as 39-byte records, built either from raw bytes or by Load
 * from the current settings. Numbers, dates and whole records are then fetched by record number,
 * including places the bytes do not cover.
 */
#include "common/draw_history.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "common/drawfile.h"
#include "common/number_text.h"
#include "tests/harness/harness.h"

namespace numora {
namespace {

TEST(DrawHistory, NumberFieldsReadAsTheFullReadingReadsThem) {
  // The zero bytes need an explicit length, since a plain literal would end at the first one.
  const std::string_view fields[] = {" 5 ",  " 49", "7  ", "12",  " 5  ", "   ", "",   std::string_view("\0\0\0", 3),
                                     " 1.6", "-3 ", "4 5", "abc", " 5x",  "1E1", " 08"};
  for (const std::string_view field : fields) {
    EXPECT_EQ(DrawFieldNumber(field), WholeValue(field)) << "[" << field << "]";
  }
}

TEST(DrawHistory, RecordsPastTheEndAndCutShortReadAsZeroBytes) {
  // Record 1 is blank, record 2 is complete (4 + 27 + 8 bytes) with 7 in field 1, and record 3
  // stops after three bytes.
  const DrawHistory history(std::string(39, ' ') + " 7  " + std::string(27, ' ') + "1/2/91  " + " 9 ");
  std::vector<long> numbers;
  history.ReadNumbers(2, 6, numbers);
  EXPECT_EQ(numbers, (std::vector<long>{7, 0, 0, 0, 0, 0}));
  EXPECT_EQ(history.DateField(2), "1/2/91  ");
  EXPECT_EQ(history.Record(3).substr(0, 5), std::string_view(" 9 \0\0", 5));
  EXPECT_EQ(history.Record(4), std::string_view(std::string(39, '\0')));
  EXPECT_EQ(history.Record(0).size(), 39u);
}

TEST(DrawHistory, LoadsTheCurrentLotteryAndNeverANameThatIsNotAPlainDosName) {
  testing::TempDir dir;
  DosFiles files(dir.path());
  dir.Write("LOTTO.ZEV", std::string(39, ' ') + std::string(39, ' '));
  dir.Write("OTHER.ZEV", std::string(39, ' '));
  Settings settings;
  settings.dataPrefix = "C:";
  settings.drawFileName = "LOTTO.ZEV";
  EXPECT_EQ(DrawHistory::Load(files, settings).RecordsHeld(), 2);
  for (const std::string name : {"../OTHER.ZEV", "SUB/OTHER.ZEV", "OTHER.ZEV/"}) {
    settings.drawFileName = name;
    EXPECT_EQ(DrawHistory::Load(files, settings).RecordsHeld(), 0) << name;
  }
  // The settings still hold the last refused name, "OTHER.ZEV/", so the path lookup must refuse it
  // as well.
  EXPECT_EQ(CurrentDrawFilePath(files, settings), std::nullopt);
}

}  // namespace
}  // namespace numora
