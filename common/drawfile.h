#pragma once
// The draw history file of a lottery: 39-byte records of eleven left-aligned, blank-padded text
// fields. Record 1 is the header (record count, draw size, highest number, display name);
// records 2 to the count are the draws, oldest first.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/settings.h"
#include "platform/dos_files.h"

namespace numora {

inline constexpr int kDrawRecordLength = 39;
inline constexpr int kDrawFieldCount = 11;
// Header fields.
inline constexpr int kCountField = 1;
inline constexpr int kDrawSizeField = 2;
inline constexpr int kHighestField = 3;
inline constexpr int kNameField = 11;
// Draw fields: the numbers from field 1, the date in field 11.
inline constexpr int kDateField = 11;
inline constexpr int kMostNumberFields = 10;
// A count of four digits would not fit field 1 with its sign blank, so 998 draws at most.
inline constexpr long kMaxRecordCount = 999;
inline constexpr std::string_view kNoFileName = "No File";
inline constexpr std::string_view kNoDrawsDate = "NONE";
inline constexpr std::string_view kDrawFilePattern = "*.ZEV";

struct DrawFieldSpan {
  int offset;
  int width;
};
// Where field 1 to 11 lies in a record; any other number gives an empty span.
DrawFieldSpan FieldSpan(int field);

// One record's 39 bytes.
class DrawRecord {
 public:
  // A blanked record: all eleven fields blank.
  DrawRecord();
  // Bytes as read: cut to 39, or filled up with zero bytes as a read past the end gives them.
  static DrawRecord FromBytes(std::string_view bytes);

  // The field's bytes as stored, padding included.
  std::string_view Field(int field) const;
  // Left-aligned, padded with blanks, cut to the field's width.
  void SetField(int field, std::string_view text);
  // The numeric value of the field rounded to a whole number; blank, zero bytes or not a
  // number read 0.
  long Number(int field) const;
  // The number text (" 5") left-aligned in the field: " 5 " in three bytes, " 5  " in field 1.
  void SetNumber(int field, long value);

  const std::string& Bytes() const { return bytes_; }
  bool operator==(const DrawRecord&) const = default;

 private:
  std::string bytes_;
};

struct DrawHeader {
  long recordCount = 0;   // records in use including the header, trusted as stored
  long drawSize = 0;
  long highestNumber = 0;
  std::string name;       // field 11 as stored, all 8 bytes
  long DrawCount() const { return recordCount - 1; }  // -1 for an unrepaired zero count
};

DrawHeader HeaderOf(const DrawRecord& record);
// The header of a new lottery as the file manager writes it: "1" as the count, the typed
// answers and the name.
DrawRecord NewHeaderRecord(std::string_view drawSize, std::string_view highestNumber,
                           std::string_view name);

// The number fields a draw of this size uses: the size held to 0..10, since field 11 is the
// date whatever a damaged header says.
int NumberFieldCount(long drawSize);
// The drawn numbers, fields 1 to the draw size.
std::vector<long> DrawNumbers(const DrawRecord& record, long drawSize);
// A draw with a number field that reads 0 (blank, or never filled).
bool DrawIncomplete(const DrawRecord& record, long drawSize);
// Field 11 without the blanks and zero bytes around it (a never-written header is all zero
// bytes); empty when it holds no name.
std::string StoredName(std::string_view nameField);
// The name every program shows: the stored name, "No File" when there is none.
std::string DisplayName(std::string_view nameField);
// Whether a file of this record count can take one more draw.
bool RoomForAnotherDraw(long recordCount);

// Where a lottery's draw file is: prefix + name. nullopt for a name that is not a plain DOS
// name: it could point anywhere, so it is never opened.
std::optional<std::string> DrawFilePath(std::string_view prefix, std::string_view name);
// The current lottery's file: settings field 1 followed by field 2.
std::optional<std::string> CurrentDrawFilePath(const Settings& settings);

class DrawFile {
 public:
  DrawFile() = default;
  // Opens prefix + name for reading and writing, creating an empty file when missing. A name
  // that is not a plain DOS name is not opened (it could point anywhere): the file then reads
  // as empty and refuses writes.
  static DrawFile Open(const DosFiles& files, std::string_view prefix, std::string_view name,
                       int* error = nullptr);
  // The current lottery's file: settings field 1 followed by field 2.
  static DrawFile OpenCurrent(const DosFiles& files, const Settings& settings, int* error = nullptr);

  bool IsOpen() const { return records_.IsOpen(); }
  // Record n from 1; records outside the file read as zero bytes.
  DrawRecord Read(long record) const;
  // Returns a dos_error code.
  int Write(long record, const DrawRecord& bytes);

  // The header as stored (the editor takes a zero count unchanged).
  DrawHeader ReadHeader() const;
  // The header, a zero count repaired to " 1" and written back, other fields as they are.
  DrawHeader ReadHeaderRepairingCount();
  // Draw number d is record d + 1.
  DrawRecord ReadDraw(long draw) const { return Read(draw + 1); }
  int WriteDraw(long draw, const DrawRecord& record) { return Write(draw + 1, record); }
  // Rewrites header field 1 alone with the number text of the count.
  int WriteRecordCount(long recordCount);
  // Field 11 of the latest draw, untrimmed, or "NONE" when the file holds no draw.
  std::string LatestDrawDate(const DrawHeader& header) const;

  void Close() { records_.Close(); }

 private:
  RecordFile records_;
};

}  // namespace numora
