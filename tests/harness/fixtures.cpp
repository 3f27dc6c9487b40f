/*
 * Builds settings and draw histories in memory, so tests need no sample files. A history is a
 * header record followed by one record for each draw, and the count in the header takes in the
 * header itself. One builder writes the draws it is given; the other makes them up by formula, and
 * its byte form joins the same records.
 */
#include "tests/harness/fixtures.h"

namespace numora::testing {

Settings OpenSuiteSettings(std::string_view drawFile) {
  Settings settings;
  settings.dataPrefix = "C:";
  settings.drawFileName = std::string(drawFile);
  settings.colour = "1";
  settings.sound = " 1";
  settings.help = " 0";
  settings.fileFunction = " 0";
  settings.menuMarker = std::string(kMenuOpen);
  return settings;
}

std::string DrawHistoryBytes(long drawSize, long highest, std::string_view name, const std::vector<FixtureDraw>& draws) {
  DrawRecord header;
  // Three draws give a count of 4, and an empty list gives 1.
  header.SetNumber(kCountField, static_cast<long>(draws.size()) + 1);
  header.SetNumber(kDrawSizeField, drawSize);
  header.SetNumber(kHighestField, highest);
  header.SetField(kNameField, name);
  std::string bytes = header.Bytes();
  for (const FixtureDraw& draw : draws) {
    DrawRecord record;
    for (std::size_t i = 0; i < draw.numbers.size(); ++i) record.SetNumber(static_cast<int>(i) + 1, draw.numbers[i]);
    record.SetField(kDateField, draw.date);
    bytes += record.Bytes();
  }
  return bytes;
}

std::vector<DrawRecord> DrawHistoryRecords(long draws, long drawSize, long highest, std::string_view name,
                                           long numbersUpTo, std::string_view date) {
  std::vector<DrawRecord> records;
  DrawRecord header;
  header.SetNumber(kCountField, draws + 1);
  header.SetNumber(kDrawSizeField, drawSize);
  header.SetNumber(kHighestField, highest);
  header.SetField(kNameField, name);
  records.push_back(header);
  for (long draw = 1; draw <= draws; ++draw) {
    DrawRecord record;
    // With 6 of 49, draw 1 gets 8 to 13, draw 7 gets 44 to 49 and draw 8 wraps to 1 to 6. Numbers
    // within a draw differ as long as drawSize is at most numbersUpTo, which must not be zero.
    for (int field = 1; field <= drawSize; ++field) record.SetNumber(field, (draw * drawSize + field) % numbersUpTo + 1);
    record.SetField(kDateField, date);
    records.push_back(record);
  }
  return records;
}

std::string DrawHistoryBytes(long draws, long drawSize, long highest, std::string_view name) {
  std::string bytes;
  for (const DrawRecord& record : DrawHistoryRecords(draws, drawSize, highest, name, highest)) bytes += record.Bytes();
  return bytes;
}

}  // namespace numora::testing
