/*
 * Checks the sample lottery files in the shipped folder in two ways. The first test cuts them into
 * fixed-length records, takes draw size, highest number and record count from record 1, and holds
 * the later records to those figures. The second runs the convert_history program on the CSV
 * histories and compares its output with the same samples. Both read files whole through
 * FileBytes, so a difference of one byte counts.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "common/drawfile.h"

namespace numora {
namespace {

// Binary mode keeps line-end bytes as they are, which matters because records are cut by byte
// position. A file that cannot be opened gives an empty string, not an error.
std::string FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// --- The sample lotteries the suite ships -----------------------------------------------------

struct SampleFile {
  std::string name;
  std::string bytes;
};

std::vector<SampleFile> ShippedSamples() {
  std::vector<SampleFile> samples;
  for (const auto& entry : std::filesystem::directory_iterator(NUMORA_SOURCE_DIR "/shipped")) {
    // The comparison is case-sensitive, so a file ending in ".zev" is passed over and not counted.
    if (entry.path().extension() != ".ZEV") continue;
    samples.push_back({entry.path().filename().string(), FileBytes(entry.path())});
  }
  return samples;
}

// "MM/DD/YY" of this century as a number that grows with the date.
int DateOrder(std::string_view date) {
  // The digit pairs start at 0, 3 and 6, between the slashes: "12/31/99" gives 99 * 10000 + 12 *
  // 100 + 31 = 991231. The length is not checked, so the date needs all eight characters.
  const auto two = [&](std::size_t at) { return (date[at] - '0') * 10 + (date[at + 1] - '0'); };
  return two(6) * 10000 + two(0) * 100 + two(3);
}

TEST(ShippedSamples, AreWholeFilesOfSoundDrawsOldestFirst) {
  constexpr auto kLength = static_cast<std::size_t>(kDrawRecordLength);
  const auto samples = ShippedSamples();
  ASSERT_EQ(samples.size(), 3u);
  for (const auto& [name, bytes] : samples) {
    SCOPED_TRACE(name);
    ASSERT_EQ(bytes.size() % kLength, 0u);
    const std::size_t count = bytes.size() / kLength;
    const DrawHeader header = HeaderOf(DrawRecord::FromBytes(bytes.substr(0, kLength)));
    // The count includes the header record itself, so a header saying 101 stands for 100 draws.
    EXPECT_EQ(static_cast<std::size_t>(header.recordCount), count);
    // The file manager's naming: code, draw size, "-", highest number.
    EXPECT_EQ(name.substr(2), std::to_string(header.drawSize) + "-" +
                                  std::to_string(header.highestNumber) + ".ZEV");
    EXPECT_NE(DisplayName(header.name), kNoFileName);
    int previousDate = 0;
    for (std::size_t record = 2; record <= count; ++record) {
      const auto draw = DrawRecord::FromBytes(bytes.substr((record - 1) * kLength, kLength));
      const auto numbers = DrawNumbers(draw, header.drawSize);
      // The set drops duplicates and sorts, so equal sizes prove the numbers distinct and its two
      // ends are the lowest and the highest.
      const std::set<long> distinct(numbers.begin(), numbers.end());
      ASSERT_EQ(distinct.size(), numbers.size()) << "record " << record;
      ASSERT_TRUE(*distinct.begin() >= 1 && *distinct.rbegin() <= header.highestNumber)
          << "record " << record;
      // Two draws of the same date pass and only a step back fails; the starting value 0 lets the
      // first draw through.
      const int date = DateOrder(draw.Field(kDateField));
      ASSERT_GE(date, previousDate) << "record " << record;
      previousDate = date;
    }
  }
}

// The samples are what the converter makes of the shared histories today.
TEST(ShippedSamples, AreRemadeByTheConverterByteForByte) {
  if (std::string_view(NUMORA_HISTORY_DIR).empty()) GTEST_SKIP() << "the published histories are not beside the sources";
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "numora-convert-test";
  std::filesystem::create_directories(folder);
  const struct {
    const char* csv;
    const char* zev;
    const char* name;
  } samples[] = {{"canada_lotto649_history.csv", "CA6-49.ZEV", "CAN 6/49"},
                 {"ny_lotto659_history.csv", "NY6-59.ZEV", "NY 6/59"},
                 {"ny_take5_539_history.csv", "NY5-39.ZEV", "NY 5/39"}};
  for (const auto& sample : samples) {
    SCOPED_TRACE(sample.zev);
    const auto out = folder / sample.zev;
    // The single quotes keep a name such as "CAN 6/49", or a folder with blanks, together as one
    // shell argument.
    const std::string command = std::string("'") + NUMORA_BINARY_DIR + "/tools/convert_history' '" +
                                NUMORA_HISTORY_DIR + "/" + sample.csv + "' '" +
                                out.string() + "' '" + sample.name + "' >/dev/null";
    // The exit status comes first, so a failed run is reported with its command and not as a
    // difference in bytes.
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    EXPECT_EQ(FileBytes(out), FileBytes(std::filesystem::path(NUMORA_SOURCE_DIR) / "shipped" / sample.zev));
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace numora
