/*
 * Converts tests between fixed-width record bytes and texts, and computes the statistics over
 * them. Record bytes read from a calculation file go through ParseTestRecord to AddTest, which
 * builds the totals that PooledAverage and MeanStatistic then divide. A new test goes the other
 * way, from Statistic through StatisticText to TestRecordBytes. The name of the current file is
 * kept apart, in the first record of config.dat, which is opened afresh for each read or write.
 */
#include "calc/calc_file.h"

#include <cmath>

#include "common/number_text.h"

namespace numora {

namespace {

std::string Padded(std::string_view text, std::size_t width) {
  std::string field(text.substr(0, width));
  field.resize(width, ' ');
  return field;
}

// A field's text without blanks or the zero bytes of a record past the end.
std::string FieldText(std::string_view bytes) {
  const std::size_t first = bytes.find_first_not_of(std::string_view(" \0", 2));
  if (first == std::string_view::npos) return {};
  const std::size_t last = bytes.find_last_not_of(std::string_view(" \0", 2));
  return std::string(bytes.substr(first, last - first + 1));
}

}  // namespace

std::string TestRecordBytes(const TestTexts& test) {
  return Padded(test.wins, 2) + Padded(test.hotSet, 3) + Padded(test.statistic, 8);
}

TestTexts ParseTestRecord(std::string_view bytes) {
  // Padding to 13 bytes first keeps substr(5, 8) inside the view even for empty input; record must
  // outlive view, which only points into it.
  std::string record = Padded(bytes, kTestRecordLength);
  const std::string_view view(record);
  return {FieldText(view.substr(0, 2)), FieldText(view.substr(2, 3)), FieldText(view.substr(5, 8))};
}

long TestCount(std::uintmax_t fileLength) {
  // Adding 6 before the whole division rounds to the nearest: 19 bytes give 25 / 13 = 1 test, 20
  // bytes give 26 / 13 = 2.
  return static_cast<long>((fileLength + kTestRecordLength / 2) / kTestRecordLength);
}

double ExpectedWins(const Lottery& lottery, double hotSet) {
  if (lottery.highest == 0) return 0;
  return lottery.drawSize * hotSet / lottery.highest;
}

double Statistic(const Lottery& lottery, double wins, double hotSet) {
  if (hotSet == 0) return 0;
  // With 6 of 49 drawn, 3 wins from a hot set of 10 give (3 - 60 / 49) / 10, about 0.178.
  return (wins - ExpectedWins(lottery, hotSet)) / hotSet;
}

std::string StatisticText(double statistic) { return FormatPicture(kStatisticPicture, statistic); }

void AddTest(TestTotals& totals, const Lottery& lottery, const TestTexts& test) {
  const double hotSet = static_cast<double>(WholeValue(test.hotSet));
  totals.statistics += NumericValue(test.statistic);
  totals.actual = RoundHalfEven(static_cast<double>(totals.actual) + NumericValue(test.wins));
  totals.expected += ExpectedWins(lottery, hotSet);
  totals.hotSets += static_cast<long>(hotSet);
}

double PooledAverage(const TestTotals& totals) {
  if (totals.hotSets == 0) return 0;
  return (static_cast<double>(totals.actual) - totals.expected) / static_cast<double>(totals.hotSets);
}

double MeanStatistic(const TestTotals& totals, long count) {
  if (count == 0) return 0;
  return totals.statistics / static_cast<double>(count);
}

std::string ReadCurrentName(const DosFiles& files) {
  if (!files.Exists(kConfigFileName)) return {};
  const RecordFile config = files.OpenRecords(kConfigFileName, kConfigRecordLength);
  if (!config.IsOpen() || config.RecordCount() == 0) return {};
  return FieldText(config.Read(1));
}

int WriteCurrentName(const DosFiles& files, std::string_view name) {
  int error = dos_error::kNone;
  RecordFile config = files.OpenRecords(kConfigFileName, kConfigRecordLength, &error);
  if (error != dos_error::kNone) return error;
  return config.Write(1, name);
}

bool UsableCalcName(std::string_view name) { return IsPlainDosName(name); }

std::string BackupName(std::string_view name) {
  const std::size_t dot = name.find('.');
  return std::string(name.substr(0, dot)) + ".BAK";
}

}  // namespace numora
