#include "common/drawfile.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "common/number_text.h"

namespace numora {
namespace {

constexpr std::array<DrawFieldSpan, kDrawFieldCount> kFieldSpans = {{
    {0, 4}, {4, 3}, {7, 3}, {10, 3}, {13, 3}, {16, 3}, {19, 3}, {22, 3}, {25, 3}, {28, 3}, {31, 8},
}};

// The RecordFile position of a record number, or 0 (no record) when it lies outside its range.
std::uint32_t RecordPosition(long record) {
  if (record < 1 || static_cast<unsigned long>(record) > std::numeric_limits<std::uint32_t>::max()) {
    return 0;
  }
  return static_cast<std::uint32_t>(record);
}

}  // namespace

DrawFieldSpan FieldSpan(int field) {
  if (field < 1 || field > kDrawFieldCount) return {0, 0};
  return kFieldSpans[static_cast<std::size_t>(field - 1)];
}

DrawRecord::DrawRecord() : bytes_(kDrawRecordLength, ' ') {}

DrawRecord DrawRecord::FromBytes(std::string_view bytes) {
  DrawRecord record;
  record.bytes_.assign(bytes.substr(0, kDrawRecordLength));
  record.bytes_.resize(kDrawRecordLength, '\0');
  return record;
}

std::string_view DrawRecord::Field(int field) const {
  const DrawFieldSpan span = FieldSpan(field);
  return std::string_view(bytes_).substr(static_cast<std::size_t>(span.offset),
                                         static_cast<std::size_t>(span.width));
}

void DrawRecord::SetField(int field, std::string_view text) {
  const DrawFieldSpan span = FieldSpan(field);
  std::string padded(text.substr(0, static_cast<std::size_t>(span.width)));
  padded.resize(static_cast<std::size_t>(span.width), ' ');
  bytes_.replace(static_cast<std::size_t>(span.offset), padded.size(), padded);
}

long DrawRecord::Number(int field) const { return WholeValue(Field(field)); }

void DrawRecord::SetNumber(int field, long value) { SetField(field, NumberText(value)); }

DrawHeader HeaderOf(const DrawRecord& record) {
  DrawHeader header;
  header.recordCount = record.Number(kCountField);
  header.drawSize = record.Number(kDrawSizeField);
  header.highestNumber = record.Number(kHighestField);
  header.name = record.Field(kNameField);
  return header;
}

DrawRecord NewHeaderRecord(std::string_view drawSize, std::string_view highestNumber,
                           std::string_view name) {
  DrawRecord record;
  record.SetField(kCountField, "1");
  record.SetField(kDrawSizeField, drawSize);
  record.SetField(kHighestField, highestNumber);
  record.SetField(kNameField, name);
  return record;
}

int NumberFieldCount(long drawSize) {
  return static_cast<int>(std::clamp<long>(drawSize, 0, kMostNumberFields));
}

std::vector<long> DrawNumbers(const DrawRecord& record, long drawSize) {
  std::vector<long> numbers;
  for (int field = 1; field <= NumberFieldCount(drawSize); ++field) {
    numbers.push_back(record.Number(field));
  }
  return numbers;
}

bool DrawIncomplete(const DrawRecord& record, long drawSize) {
  for (int field = 1; field <= NumberFieldCount(drawSize); ++field) {
    if (record.Number(field) == 0) return true;
  }
  return false;
}

std::string StoredName(std::string_view nameField) {
  const auto blank = [](char c) { return c == ' ' || c == '\0'; };
  while (!nameField.empty() && blank(nameField.front())) nameField.remove_prefix(1);
  while (!nameField.empty() && blank(nameField.back())) nameField.remove_suffix(1);
  return std::string(nameField);
}

std::string DisplayName(std::string_view nameField) {
  std::string name = StoredName(nameField);
  return name.empty() ? std::string(kNoFileName) : name;
}

bool RoomForAnotherDraw(long recordCount) { return recordCount < kMaxRecordCount; }

std::optional<std::string> DrawFilePath(std::string_view prefix, std::string_view name) {
  if (!IsPlainDosName(name)) return std::nullopt;
  std::string path(prefix);
  path += name;
  return path;
}

std::optional<std::string> CurrentDrawFilePath(const Settings& settings) {
  return DrawFilePath(settings.dataPrefix, settings.drawFileName);
}

DrawFile DrawFile::Open(const DosFiles& files, std::string_view prefix, std::string_view name,
                        int* error) {
  DrawFile file;
  const std::optional<std::string> path = DrawFilePath(prefix, name);
  if (!path) {
    if (error) *error = dos_error::kFileNotFound;
    return file;
  }
  file.records_ = files.OpenRecords(*path, kDrawRecordLength, error);
  return file;
}

DrawFile DrawFile::OpenCurrent(const DosFiles& files, const Settings& settings, int* error) {
  return Open(files, settings.dataPrefix, settings.drawFileName, error);
}

DrawRecord DrawFile::Read(long record) const {
  const std::uint32_t position = RecordPosition(record);
  if (position == 0 || !records_.IsOpen()) return DrawRecord::FromBytes({});
  return DrawRecord::FromBytes(records_.Read(position));
}

int DrawFile::Write(long record, const DrawRecord& bytes) {
  const std::uint32_t position = RecordPosition(record);
  if (position == 0) return dos_error::kWriteFault;
  if (!records_.IsOpen()) return dos_error::kAccessDenied;
  return records_.Write(position, bytes.Bytes());
}

DrawHeader DrawFile::ReadHeader() const { return HeaderOf(Read(1)); }

DrawHeader DrawFile::ReadHeaderRepairingCount() {
  DrawRecord record = Read(1);
  DrawHeader header = HeaderOf(record);
  if (header.recordCount == 0) {
    record.SetField(kCountField, " 1");
    Write(1, record);
    header.recordCount = 1;
  }
  return header;
}

int DrawFile::WriteRecordCount(long recordCount) {
  DrawRecord header = Read(1);
  header.SetNumber(kCountField, recordCount);
  return Write(1, header);
}

std::string DrawFile::LatestDrawDate(const DrawHeader& header) const {
  if (header.DrawCount() < 1) return std::string(kNoDrawsDate);
  return std::string(Read(header.recordCount).Field(kDateField));
}

}  // namespace numora
