/*
 * Holds a whole draw file in one string and hands out records and fields as views into it, so
 * going through the history needs no further file reads. The string is kept at a whole number of
 * records, which lets record positions be worked out by plain multiplication.
 */
#include "common/draw_history.h"

#include <optional>

#include "common/drawfile.h"
#include "common/number_text.h"

namespace numora {

namespace {

// Static storage, so the view Record gives for a record outside the file stays valid.
constexpr char kZeroRecord[kDrawRecordLength] = {};

}  // namespace

DrawHistory::DrawHistory(std::string bytes) : bytes_(std::move(bytes)) {
  const auto length = static_cast<std::size_t>(kDrawRecordLength);
  // Rounds up to whole records of 39 bytes: 100 bytes become 117, three records; an empty string
  // stays empty.
  bytes_.resize((bytes_.size() + length - 1) / length * length, '\0');
}

DrawHistory DrawHistory::Load(const DosFiles& files, const Settings& settings) {
  const std::optional<std::string> path = CurrentDrawFilePath(files, settings);
  if (!path) return {};
  std::optional<std::string> bytes = files.ReadWhole(*path);
  return bytes ? DrawHistory(std::move(*bytes)) : DrawHistory();
}

// The view points into this object's bytes, so it must not outlive the history.
std::string_view DrawHistory::Record(long record) const {
  const auto length = static_cast<std::size_t>(kDrawRecordLength);
  if (record < 1 || record > RecordsHeld()) return {kZeroRecord, length};
  return std::string_view(bytes_).substr(static_cast<std::size_t>(record - 1) * length, length);
}

long DrawHistory::RecordsHeld() const {
  return static_cast<long>(bytes_.size() / static_cast<std::size_t>(kDrawRecordLength));
}

void DrawHistory::ReadNumbers(long record, long drawSize, std::vector<long>& numbers) const {
  const std::string_view bytes = Record(record);
  numbers.clear();
  for (int field = 1; field <= NumberFieldCount(drawSize); ++field) {
    const DrawFieldSpan span = FieldSpan(field);
    numbers.push_back(
        DrawFieldNumber(bytes.substr(static_cast<std::size_t>(span.offset), static_cast<std::size_t>(span.width))));
  }
}

std::string_view DrawHistory::DateField(long record) const {
  const DrawFieldSpan span = FieldSpan(kDateField);
  return Record(record).substr(static_cast<std::size_t>(span.offset), static_cast<std::size_t>(span.width));
}

long DrawFieldNumber(std::string_view field) {
  std::size_t i = 0;
  while (i < field.size() && field[i] == ' ') ++i;
  long value = 0;
  const std::size_t firstDigit = i;
  while (i < field.size() && field[i] >= '0' && field[i] <= '9') value = value * 10 + (field[i++] - '0');
  const std::size_t afterDigits = i;
  while (i < field.size() && field[i] == ' ') ++i;
  // At least one digit must be found and only blanks may follow: " 7 " gives 7 here, while a blank
  // field, "1 2" or one with zero bytes goes to WholeValue.
  if (afterDigits > firstDigit && i == field.size()) return value;
  return WholeValue(field);
}

}  // namespace numora
