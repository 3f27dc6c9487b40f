/*
 * Reads and writes draw files made of fixed 39-byte records, the first a header and the rest
 * draws, oldest first. Opening checks the name and data prefix before the file is touched, and
 * reading the header weighs its stored count against the records really there, so later loops over
 * the draws can rely on it. A single whole record is overwritten in place; other changes build the
 * full file in memory and replace it, after which the records are reopened. Numbers and names go
 * through the field table, which fixes where each field lies.
 */
#include "common/drawfile.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <utility>

#include "common/number_text.h"
#include "platform/text_case.h"

namespace numora {
namespace {

// Field n stands at index n - 1. The fields touch without gaps, and the last ends at 31 + 8 = 39,
// the record length.
constexpr std::array<DrawFieldSpan, kDrawFieldCount> kFieldSpans = {{
    {0, 4}, {4, 3}, {7, 3}, {10, 3}, {13, 3}, {16, 3}, {19, 3}, {22, 3}, {25, 3}, {28, 3}, {31, 8},
}};

// The RecordFile position of a record number, or 0 (no record) when it lies outside its range.
std::uint32_t RecordPosition(long record) {
  // The test for less than 1 comes first, so a negative number never reaches the unsigned cast,
  // where it would turn into a huge one.
  if (record < 1 || static_cast<unsigned long>(record) > std::numeric_limits<std::uint32_t>::max()) {
    return 0;
  }
  return static_cast<std::uint32_t>(record);
}

}  // namespace

DrawFieldSpan FieldSpan(int field) {
  // The empty span makes Field give an empty text and SetField change nothing for a field that
  // does not exist.
  if (field < 1 || field > kDrawFieldCount) return {0, 0};
  return kFieldSpans[static_cast<std::size_t>(field - 1)];
}

// A new record is all blanks, while FromBytes fills up with zero bytes, so the two can be told
// apart.
DrawRecord::DrawRecord() : bytes_(kDrawRecordLength, ' ') {}

DrawRecord DrawRecord::FromBytes(std::string_view bytes) {
  DrawRecord record;
  // Longer input is cut to the record length, shorter or empty input filled up, so a record has
  // its full length whatever was read.
  record.bytes_.assign(bytes.substr(0, kDrawRecordLength));
  record.bytes_.resize(kDrawRecordLength, '\0');
  return record;
}

// The view points into the record and must not be used after the record changes or goes away.
std::string_view DrawRecord::Field(int field) const {
  const DrawFieldSpan span = FieldSpan(field);
  return std::string_view(bytes_).substr(static_cast<std::size_t>(span.offset),
                                         static_cast<std::size_t>(span.width));
}

void DrawRecord::SetField(int field, std::string_view text) {
  const DrawFieldSpan span = FieldSpan(field);
  // Cutting and padding to the exact width keeps the neighbouring fields in place: "12345" in a
  // three-character field is stored as "123", and "7" as a 7 with two blanks after it.
  std::string padded(text.substr(0, static_cast<std::size_t>(span.width)));
  padded.resize(static_cast<std::size_t>(span.width), ' ');
  bytes_.replace(static_cast<std::size_t>(span.offset), padded.size(), padded);
}

long DrawRecord::Number(int field) const { return WholeValue(Field(field)); }

void DrawRecord::SetNumber(int field, long value) { SetField(field, NumberText(value)); }

DrawHeader HeaderOf(const DrawRecord& record) {
  DrawHeader header;
  // The count is passed on as stored; ReadHeader judges it, because that needs the number of
  // records in the file.
  header.recordCount = record.Number(kCountField);
  const long drawSize = record.Number(kDrawSizeField);
  const long highest = record.Number(kHighestField);
  header.drawSize = std::clamp<long>(drawSize, 0, kMostNumberFields);
  header.highestNumber = std::clamp<long>(highest, 0, kMostHighestNumber);
  // Compared after clamping, so a caller still learns that the stored sizes were outside their
  // limits although it gets usable ones.
  header.outOfRange = header.drawSize != drawSize || header.highestNumber != highest;
  header.name = record.Field(kNameField);
  return header;
}

long TrustedRecordCount(long storedCount, const std::vector<bool>& recordHoldsData) {
  const long held = static_cast<long>(recordHoldsData.size());
  // A count is never believed beyond the records held: 50 stored with 20 held gives 20. An empty
  // file still gives 1, for the header.
  if (storedCount >= 1) return std::min({storedCount, std::max(held, 1L), kMaxRecordCount});
  long lastDraw = 0;
  // Without a usable count the last record holding data decides, searched from the end: if record
  // 7 is the last of 10 with data, the count is 7, blank records before it included. Record 1 is
  // the header and is not looked at.
  for (long record = std::min(held, kMaxRecordCount); record >= 2 && lastDraw == 0; --record) {
    if (recordHoldsData[static_cast<std::size_t>(record - 1)]) lastDraw = record;
  }
  return lastDraw >= 2 ? lastDraw : std::max(storedCount, 0L);
}

DrawRecord NewHeaderRecord(std::string_view drawSize, std::string_view highestNumber,
                           std::string_view name) {
  DrawRecord record;
  // The count includes the header itself, so 1 means a file without draws.
  record.SetField(kCountField, "1");
  record.SetField(kDrawSizeField, drawSize);
  record.SetField(kHighestField, highestNumber);
  record.SetField(kNameField, name);
  return record;
}

int NumberFieldCount(long drawSize) {
  // Clamped before the cast, so a very large draw size cannot be cut to some other int.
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
    // A single number field that reads as 0 makes the draw incomplete; with a draw size of 0 there
    // is nothing to check and the draw counts as complete.
    if (record.Number(field) == 0) return true;
  }
  return false;
}

std::string StoredName(std::string_view nameField) {
  // Zero bytes are stripped like blanks because records that are short or absent in the file are
  // filled with them.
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

std::string_view DrawFileWriteFailure(int error) {
  switch (error) {
    case dos_error::kAccessDenied: return " The draw file is read-only: the change was not saved ";
    case dos_error::kDiskFull: return " The disk is full: the change was not saved ";
    default: return " The draw file cannot be written: the change was not saved ";
  }
}

bool DataPrefixInside(const DosFiles& files, std::string_view prefix) {
  // The prefix must be a drive A to D followed by plain folder names, each closed by a backslash:
  // "C:\DATA\" passes this part, "C:\DATA" does not, and "C:" alone has no folders to check.
  if (prefix.size() < 2 || prefix[1] != ':') return false;
  const char drive = UpperAscii(prefix[0]);
  if (drive < 'A' || drive > 'D') return false;
  std::string_view folders = prefix.substr(2);
  if (!folders.empty() && folders.front() == '\\') folders.remove_prefix(1);
  while (!folders.empty()) {
    const std::size_t end = folders.find('\\');
    if (end == std::string_view::npos || !IsPlainDosName(folders.substr(0, end))) return false;
    folders.remove_prefix(end + 1);
  }
  // A drive folder or a folder in it may be a link that leads out.
  std::error_code error;
  const std::filesystem::path root = std::filesystem::weakly_canonical(files.CurrentDirectory(), error);
  if (error) return false;
  const std::filesystem::path folder = std::filesystem::weakly_canonical(files.PrefixFolder(prefix), error);
  if (error) return false;
  // Compared component by component rather than as text, so a folder whose name merely starts with
  // the root's name does not count as inside it. The root itself does.
  const auto [rootEnd, folderAt] = std::mismatch(root.begin(), root.end(), folder.begin(), folder.end());
  return rootEnd == root.end();
}

std::optional<std::string> DrawFilePath(const DosFiles& files, std::string_view prefix, std::string_view name) {
  if (!IsPlainDosName(name) || !DataPrefixInside(files, prefix)) return std::nullopt;
  std::string path(prefix);
  path += name;
  return path;
}

std::optional<std::string> CurrentDrawFilePath(const DosFiles& files, const Settings& settings) {
  return DrawFilePath(files, settings.dataPrefix, settings.drawFileName);
}

// The DosFiles object is kept by pointer and must outlive the returned file. A refused path leaves
// that pointer null; a path that passes but cannot be opened keeps it, so ReplaceHistory can still
// write the file.
DrawFile DrawFile::Open(const DosFiles& files, std::string_view prefix, std::string_view name,
                        int* error, WhenMissing whenMissing) {
  DrawFile file;
  const std::optional<std::string> path = DrawFilePath(files, prefix, name);
  if (!path) {
    if (error) *error = dos_error::kFileNotFound;
    return file;
  }
  file.files_ = &files;
  file.dosName_ = *path;
  file.records_ = whenMissing == WhenMissing::kCreate
                      ? files.OpenRecords(file.dosName_, kDrawRecordLength, error)
                      : files.OpenExistingRecords(file.dosName_, kDrawRecordLength, error);
  return file;
}

DrawFile DrawFile::OpenCurrent(const DosFiles& files, const Settings& settings, int* error,
                               WhenMissing whenMissing) {
  return Open(files, settings.dataPrefix, settings.drawFileName, error, whenMissing);
}

long DrawFile::RecordsHeld() const { return static_cast<long>(records_.RecordCount()); }

DrawRecord DrawFile::Read(long record) const {
  const std::uint32_t position = RecordPosition(record);
  // A record number out of range or a file that is not open reads as zero bytes, so callers need
  // no separate failure path.
  if (position == 0 || !records_.IsOpen()) return DrawRecord::FromBytes({});
  return DrawRecord::FromBytes(records_.Read(position));
}

int DrawFile::Write(long record, const DrawRecord& bytes) {
  const std::uint32_t position = RecordPosition(record);
  if (position == 0) return dos_error::kWriteFault;
  if (!records_.IsOpen()) return dos_error::kAccessDenied;
  return records_.Write(position, bytes.Bytes());
}

// Writes several records as one change: the new contents are put together in memory and replace
// the file in one step, so a header and its draws do not get out of step. Only a single record
// already held whole is written in place.
int DrawFile::WriteTogether(const std::vector<RecordWrite>& writes) {
  if (writes.empty()) return dos_error::kNone;
  if (!records_.IsOpen() || files_ == nullptr) return dos_error::kAccessDenied;
  const long held = RecordsHeld();
  if (writes.size() == 1 && records_.HoldsWhole(RecordPosition(writes.front().record))) {
    const DrawRecord before = Read(writes.front().record);
    // The caller gets the error of this write, whatever the attempt to put the old bytes back
    // gives.
    const int error = Write(writes.front().record, writes.front().bytes);
    // The failed write may have left part of its record: put the old bytes back in place.
    if (error != dos_error::kNone) Write(writes.front().record, before);
    return error;
  }
  long last = held;
  // Every record number is checked before anything is written, and the highest sets the new file's
  // length.
  for (const RecordWrite& write : writes) {
    if (RecordPosition(write.record) == 0) return dos_error::kWriteFault;
    last = std::max(last, write.record);
  }
  std::string image;
  image.reserve(static_cast<std::size_t>(last) * kDrawRecordLength);
  // Records the file holds keep their bytes, a last one cut short included as it is read.
  for (long record = 1; record <= held; ++record) image += Read(record).Bytes();
  // Records between the old end and a new one become blanks: with 5 held and record 8 written, 6
  // and 7 are blank.
  image.resize(static_cast<std::size_t>(last) * kDrawRecordLength, ' ');
  // Applied in the order given, so the later of two writes to the same record wins.
  for (const RecordWrite& write : writes) {
    image.replace(static_cast<std::size_t>(write.record - 1) * kDrawRecordLength, kDrawRecordLength,
                  write.bytes.Bytes());
  }
  return ReplaceAll(image);
}

namespace {

// The bytes of a whole draw file: the header with its count, then the draws.
std::string HistoryBytes(DrawRecord header, const std::vector<DrawRecord>& draws) {
  // The stored count takes in the header: 10 draws are stored as 11.
  header.SetNumber(kCountField, static_cast<long>(draws.size()) + 1);
  std::string bytes = header.Bytes();
  bytes.reserve((draws.size() + 1) * kDrawRecordLength);
  for (const DrawRecord& draw : draws) bytes += draw.Bytes();
  return bytes;
}

}  // namespace

int WriteDrawHistory(const DosFiles& files, std::string_view dosName, DrawRecord header,
                     const std::vector<DrawRecord>& draws) {
  return files.ReplaceWhole(dosName, HistoryBytes(std::move(header), draws));
}

std::vector<DrawRecord> DrawFile::ReadDraws(const DrawHeader& header) const {
  std::vector<DrawRecord> draws;
  for (long draw = 1; draw <= header.DrawCount(); ++draw) draws.push_back(ReadDraw(draw));
  return draws;
}

int DrawFile::ReplaceHistory(const DrawRecord& header, const std::vector<DrawRecord>& draws) {
  // Tests the pointer rather than the open records, so a file that could not be opened can still
  // be given a history.
  if (files_ == nullptr) return dos_error::kAccessDenied;
  return ReplaceAll(HistoryBytes(header, draws));
}

// Callers must have checked files_ first. When the replacement fails the old records stay open;
// when only the reopening fails, the error comes back although the new contents are in place.
int DrawFile::ReplaceAll(const std::string& bytes) {
  if (const int error = files_->ReplaceWhole(dosName_, bytes); error != dos_error::kNone) return error;
  // The old descriptor still reads the replaced file: take the new one.
  int error = dos_error::kNone;
  records_ = files_->OpenExistingRecords(dosName_, kDrawRecordLength, &error);
  return error;
}

DrawHeader DrawFile::ReadHeader() const {
  DrawHeader header = HeaderOf(Read(1));
  const long held = RecordsHeld();
  // The usual case ends here without reading any draw.
  if (header.recordCount >= 1 && header.recordCount <= held) return header;
  std::vector<bool> holdsData(static_cast<std::size_t>(std::min(held, kMaxRecordCount)));
  // Only a count below 1 needs the records searched; for one beyond the file's end, the number of
  // records held is enough, so the flags stay false.
  if (header.recordCount < 1) {
    for (long record = 2; record <= static_cast<long>(holdsData.size()); ++record) {
      const DrawRecord bytes = Read(record);
      // The length 2 is needed, as a plain literal would end at its zero byte and leave only the
      // blank to skip.
      holdsData[static_cast<std::size_t>(record - 1)] =
          bytes.Bytes().find_first_not_of(std::string_view(" \0", 2)) != std::string::npos;
    }
  }
  header.recordCount = TrustedRecordCount(header.recordCount, holdsData);
  return header;
}

DrawHeader DrawFile::ReadHeaderRepairingCount() {
  DrawRecord record = Read(1);
  DrawHeader header = ReadHeader();
  if (header.recordCount == 0) {
    // Works on the record as stored, not on the clamped header values, so the other header fields
    // are written back unchanged.
    record.SetField(kCountField, " 1");
    Write(1, record);
    header.recordCount = 1;
  }
  return header;
}

int DrawFile::WriteRecordCount(long recordCount) {
  // Records are written whole, so the header is read first to keep its other fields.
  DrawRecord header = Read(1);
  header.SetNumber(kCountField, recordCount);
  return Write(1, header);
}

std::string DrawFile::LatestDrawDate(const DrawHeader& header) const {
  if (header.DrawCount() < 1) return std::string(kNoDrawsDate);
  // The header is record 1 and is counted, so the count is also the record number of the latest
  // draw.
  return std::string(Read(header.recordCount).Field(kDateField));
}

}  // namespace numora
