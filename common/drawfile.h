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
inline constexpr long kMostDraws = kMaxRecordCount - 1;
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

// What a record can hold: two digits for a number, the ten number fields for a draw.
inline constexpr long kMostHighestNumber = 99;

struct DrawHeader {
  long recordCount = 0;   // records in use including the header, bounded by the records held
  long drawSize = 0;      // held to 0..10
  long highestNumber = 0; // held to 0..99
  std::string name;       // field 11 as stored, all 8 bytes
  // The stored draw size or highest number lay outside what a record can hold.
  bool outOfRange = false;
  long DrawCount() const { return recordCount - 1; }  // -1 for an unrepaired zero count
};

// The one-line notice a program shows for a header with values out of range.
inline constexpr std::string_view kHeaderOutOfRangeNotice =
    " The lottery's draw size or highest number is out of range and was held to fit ";

// The header as stored, the draw size and highest number held to what a record can hold; the
// count as stored.
DrawHeader HeaderOf(const DrawRecord& record);
// The record count a reader may trust: the stored count when it reads 1 or more and the file
// holds that many records; fewer records than that bound it; a count that reads as no number of
// at least 1 while the file holds draws is taken from the draws held (blank records left behind
// at the end by deletions do not count). 0 when the file holds no draw and the count reads 0.
long TrustedRecordCount(long storedCount, const std::vector<bool>& recordHoldsData);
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

// Whether a data prefix (settings field 1) keeps the draw files inside the suite's working
// folder: a drive letter A to D and a colon, then folder names (plain DOS names) each ended by a
// backslash ("C:", "D:\LOTTO\"), reaching a folder that, links followed, lies inside the working
// folder. Any other prefix ("/x/", "..\", "C:..\") is damaged settings: nothing is read or
// written through it.
bool DataPrefixInside(const DosFiles& files, std::string_view prefix);

// Writes a whole draw file: `header` with its count set to the draws + 1, then the draws, to a
// temporary file renamed into place (so a kill leaves the old file or the new one). Returns a
// dos_error code.
int WriteDrawHistory(const DosFiles& files, std::string_view dosName, DrawRecord header,
                     const std::vector<DrawRecord>& draws);

// The one-line notice of a change that could not be written (a dos_error code): the file is as
// it was. A notice carries its own blanks at both ends.
std::string_view DrawFileWriteFailure(int error);
// The notice of a change asked for while no lottery is current (settings field 2 empty).
inline constexpr std::string_view kNoLotterySelectedNotice =
    " No lottery file is selected: choose one with 1, 1, 1 in the main menu ";

// Whether opening a missing draw file creates it. Readers never create: a missing file reads as
// an empty lottery and stays missing.
enum class WhenMissing { kLeaveMissing, kCreate };

// One record write of a change.
struct RecordWrite {
  long record;
  DrawRecord bytes;
};

// Where a lottery's draw file is: prefix + name. nullopt for a name that is not a plain DOS
// name or a prefix that leads outside (DataPrefixInside): it is never opened.
std::optional<std::string> DrawFilePath(const DosFiles& files, std::string_view prefix, std::string_view name);
// The current lottery's file: settings field 1 followed by field 2.
std::optional<std::string> CurrentDrawFilePath(const DosFiles& files, const Settings& settings);

class DrawFile {
 public:
  DrawFile() = default;
  // Opens prefix + name for reading and writing. A path DrawFilePath refuses is not opened: the
  // file then reads as empty and refuses writes.
  static DrawFile Open(const DosFiles& files, std::string_view prefix, std::string_view name,
                       int* error = nullptr, WhenMissing whenMissing = WhenMissing::kLeaveMissing);
  // The current lottery's file: settings field 1 followed by field 2.
  static DrawFile OpenCurrent(const DosFiles& files, const Settings& settings, int* error = nullptr,
                              WhenMissing whenMissing = WhenMissing::kLeaveMissing);

  bool IsOpen() const { return records_.IsOpen(); }
  // Record n from 1; records outside the file read as zero bytes.
  DrawRecord Read(long record) const;
  // Returns a dos_error code.
  int Write(long record, const DrawRecord& bytes);
  // The records of one change, all or none: one record that lies inside the file is written in
  // place; anything more (records moved, the file extended) writes the whole history to a
  // temporary file renamed into place, so a kill at any moment leaves the old history or the
  // new one. On failure the file is exactly as before. Returns a dos_error code.
  int WriteTogether(const std::vector<RecordWrite>& writes);
  // Records the file holds (a last one cut short counts).
  long RecordsHeld() const;
  // Draws 1 to the header's count, as stored.
  std::vector<DrawRecord> ReadDraws(const DrawHeader& header) const;
  // The file replaced whole by `header` and `draws` (WriteDrawHistory), and opened again.
  int ReplaceHistory(const DrawRecord& header, const std::vector<DrawRecord>& draws);
  // The DOS name the file was opened by (prefix and name); empty when none was opened.
  const std::string& DosName() const { return dosName_; }

  // The header with its count made trustworthy (TrustedRecordCount); the editor takes a zero
  // count unchanged.
  DrawHeader ReadHeader() const;
  // The header, a zero count of a file without draws repaired to " 1" and written back, other
  // fields as they are.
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
  int ReplaceAll(const std::string& bytes);
  const DosFiles* files_ = nullptr;
  std::string dosName_;
  RecordFile records_;
};

}  // namespace numora
