#pragma once
// The player's number-set files and their index NUMFILS.DAT, both quoted sequential text files in
// the current directory. A number-set file holds the draws played for one drawing date, each
// number k stored as the character with code k + 64; the index lists the files in the order they
// were added, with the date each was created.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos_files.h"

namespace numora {

inline constexpr std::string_view kNumberSetIndexName = "NUMFILS.DAT";
inline constexpr int kIndexCapacity = 50;
inline constexpr int kDrawsPerFile = 17;  // the most the features put in one file
inline constexpr int kDrawTableSize = 20;  // the most a file is read for
inline constexpr int kMostDrawNumbers = 10;

struct IndexEntry {
  std::string fileName;
  std::string created;  // "mm-dd-yyyy" on the day the entry was added
};

struct NumberSetIndex {
  std::string countText = " 0";  // the count line exactly as read
  std::vector<IndexEntry> entries;  // as many as the count line promised and the file held

  long Count() const { return static_cast<long>(entries.size()); }
};

// Reads the index; a missing file is an empty index.
NumberSetIndex ReadNumberSetIndex(const DosFiles& files);
NumberSetIndex ParseNumberSetIndex(std::string_view bytes);
// The count line (in the one-blank number form, from the entries held) and every entry.
std::string NumberSetIndexBytes(const NumberSetIndex& index);

struct NumberSetFile {
  std::string dateText;            // the drawing date as the user typed it, "1/15/90"
  std::vector<std::string> draws;  // draw strings, one character a number
};

// What a number-set file holds, as far as it reads: at most the count on its first line and
// never more than 20 draws. A missing file holds nothing.
NumberSetFile ReadNumberSetFile(const DosFiles& files, std::string_view fileName);
NumberSetFile ParseNumberSetFile(std::string_view bytes);
std::string NumberSetFileBytes(const NumberSetFile& file);

// The draw size of a file: the length of its first draw string, at most 10; 0 without draws.
int DrawSizeOf(const NumberSetFile& file);

// The number k as the character with code k + 64, and back.
char EncodeNumber(long number);
long DecodeNumber(char code);
// A finished draw: its numbers in ascending order, coded.
std::string FinishDraw(std::vector<long> numbers);
// The numbers of a draw string, `size` of them; positions past the string's end read 0.
std::vector<long> DecodeDraw(std::string_view draw, int size);

// --- Drawing dates ---
struct MonthInfo {
  std::string_view abbreviation;  // the start of a number-set file name
  std::string_view shownName;     // as the dialog shows it (" September" carries a blank)
  int days;                       // February counts 29 here; the year decides later
};
// Month 1 to 12.
const MonthInfo& MonthOf(long month);
// Whether the day exists in that month of the year typed in two digits.
bool DayExists(long month, long day, long twoDigitYear);

// The file name: the month's abbreviation, then the day and the year as typed ("JA1590").
std::string NumberSetFileName(long month, std::string_view dayText, std::string_view yearText);
// "month/day/year" as typed.
std::string DrawingDateText(std::string_view monthText, std::string_view dayText, std::string_view yearText);

// --- Saving ---
enum class SaveOutcome { kSaved, kIndexFull, kWriteFailed };

// Writes the number-set file and then, unless it is already listed (`listed`), the index with
// one more entry created `today`; each goes to a temporary file renamed into place, so the index
// never names a file that was not written. A 51st entry is refused before anything is written.
// On success `index` holds what was written.
SaveOutcome SaveNumberSet(const DosFiles& files, bool listed, std::string_view fileName, const NumberSetFile& file,
                          std::string_view today, NumberSetIndex& index, int& dosError);

// Removes entry `number` (from 1) from the index, writes it, and deletes the entry's file; a
// file already gone is no obstacle. Returns a dos_error code.
int DeleteNumberSet(const DosFiles& files, NumberSetIndex& index, long number);

}  // namespace numora
