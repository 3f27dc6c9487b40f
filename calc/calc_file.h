#pragma once
// Calculation files and config.dat. A calculation file is a random-access file of 13-byte
// records, one per test: the winning numbers w (2 bytes), the hot set size h (3 bytes) and the
// statistic s as "###.###" (8 bytes), each left-aligned and blank-padded text. config.dat holds,
// in its first 12-byte record, the name of the calculation file last used.
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos_files.h"

namespace numora {

inline constexpr int kTestRecordLength = 13;
inline constexpr int kConfigRecordLength = 12;
inline constexpr std::string_view kConfigFileName = "config.dat";
inline constexpr std::string_view kCalcExtension = ".CLC";
inline constexpr std::string_view kStatisticPicture = "###.###";

// One test as the file holds it: the three texts, blanks trimmed.
struct TestTexts {
  std::string wins;
  std::string hotSet;
  std::string statistic;
};

// The 13 bytes of a test record.
std::string TestRecordBytes(const TestTexts& test);
// The texts of a record's bytes (zero bytes of a record past the end read as empty texts).
TestTexts ParseTestRecord(std::string_view bytes);

// The tests a file of this length holds: the length over 13, rounded to the nearest whole.
long TestCount(std::uintmax_t fileLength);

// The lottery a statistic is taken against: d numbers drawn from 1 to N.
struct Lottery {
  double drawSize = 0;  // d
  double highest = 0;   // N
};

// The wins a hot set of h numbers can expect by chance: d x h / N (0 when N is 0).
double ExpectedWins(const Lottery& lottery, double hotSet);
// (w - e) / h, for a hot set of at least one number.
double Statistic(const Lottery& lottery, double wins, double hotSet);
// The statistic as stored: "###.###".
std::string StatisticText(double statistic);

// The sums over the tests of a file, every statistic taken from its stored text.
struct TestTotals {
  double statistics = 0;  // S
  long actual = 0;        // TA, a whole number after each addition
  double expected = 0;    // TE
  long hotSets = 0;       // TH
};

void AddTest(TestTotals& totals, const Lottery& lottery, const TestTexts& test);
// (TA - TE) / TH, the pooled average after a new test; 0 without any hot set numbers.
double PooledAverage(const TestTotals& totals);
// S / count, 0 without tests.
double MeanStatistic(const TestTotals& totals, long count);

// The name record 1 of config.dat holds, blanks trimmed ("" when there is none).
std::string ReadCurrentName(const DosFiles& files);
// Writes the name into record 1 of config.dat; returns a dos_error code.
int WriteCurrentName(const DosFiles& files, std::string_view name);

// Whether a name can be a calculation file of the current directory: a plain DOS name.
bool UsableCalcName(std::string_view name);

// The backup name of a calculation file: "ABC.CLC" gives "ABC.BAK".
std::string BackupName(std::string_view name);

}  // namespace numora
