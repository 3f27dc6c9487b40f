/*
 * Converts the number-set index and the number-set files between their text form and memory, and
 * saves and deletes sets on disk. Reading tolerates missing or short files and keeps what is
 * there. Saving and deleting work on a copy of the index and hand it to the caller only once the
 * disk writes it depends on have succeeded. The order of those writes differs: a save writes the
 * set before the index, a delete writes the index first.
 */
#include "menu/number_sets.h"

#include <algorithm>

#include "common/draw_date.h"
#include "common/number_text.h"
#include "common/sequential_text.h"
#include "platform/dos_names.h"

namespace numora {

namespace {

// Indexed by month minus 1. The two letters begin the file names, so changing them would stop new
// names from matching files already listed. February has 29 because the year is not considered
// here; DayExists decides that.
constexpr std::array<MonthInfo, 12> kMonths = {{{"JA", "January", 31},
                                                {"FB", "February", 29},
                                                {"MR", "March", 31},
                                                {"AP", "April", 30},
                                                {"MY", "May", 31},
                                                {"JN", "June", 30},
                                                {"JL", "July", 31},
                                                {"AU", "August", 31},
                                                {"SP", " September", 30},
                                                {"OC", "October", 31},
                                                {"NV", " November", 30},
                                                {"DC", "December", 31}}};

// Each number is stored as one character, 64 above its value: 1 becomes 'A' and 49 becomes 'q'.
constexpr int kCharacterOffset = 64;

}  // namespace

NumberSetIndex ParseNumberSetIndex(std::string_view bytes) {
  NumberSetIndex index;
  SequentialReader reader(bytes);
  const std::optional<std::string> count = reader.Next();
  if (!count) return index;
  index.countText = *count;
  const long promised = WholeValue(*count);
  // The stored count is only an upper limit. If it says 10 and the text ends after 7 names, 7
  // entries are kept; a zero or negative count gives none.
  for (long i = 0; i < promised; ++i) {
    std::optional<std::string> name = reader.Next();
    if (!name) break;
    std::optional<std::string> created = reader.Next();
    // A name at the very end without a date is still kept, with an empty date.
    index.entries.push_back({std::move(*name), created.value_or("")});
  }
  return index;
}

NumberSetIndex ReadNumberSetIndex(const DosFiles& files) {
  const std::optional<std::string> bytes = files.ReadWhole(kNumberSetIndexName);
  // An index that cannot be read counts as an empty one.
  return bytes ? ParseNumberSetIndex(*bytes) : NumberSetIndex{};
}

std::string NumberSetIndexBytes(const NumberSetIndex& index) {
  SequentialWriter writer;
  // The count is taken from the entries and not from countText, so the written number matches the
  // lines that follow. It is written as a string here, while a number-set file has its count
  // written as a number.
  writer.String(NumberText(index.Count()));
  writer.EndLine();
  for (const IndexEntry& entry : index.entries) {
    writer.String(entry.fileName);
    writer.String(entry.created);
    writer.EndLine();
  }
  return writer.Text();
}

NumberSetFile ParseNumberSetFile(std::string_view bytes) {
  NumberSetFile file;
  SequentialReader reader(bytes);
  const std::optional<std::string> count = reader.Next();
  if (!count) return file;
  file.dateText = reader.Next().value_or("");
  // The file holds its count, the date and then the draws. The count is capped at the table size,
  // and the loop also stops when the text runs out.
  const long promised = std::min<long>(WholeValue(*count), kDrawTableSize);
  for (long i = 0; i < promised; ++i) {
    std::optional<std::string> draw = reader.Next();
    if (!draw) break;
    file.draws.push_back(std::move(*draw));
  }
  return file;
}

NumberSetFile ReadNumberSetFile(const DosFiles& files, std::string_view fileName) {
  const std::optional<std::string> bytes = files.ReadWhole(fileName);
  return bytes ? ParseNumberSetFile(*bytes) : NumberSetFile{};
}

std::string NumberSetFileBytes(const NumberSetFile& file) {
  SequentialWriter writer;
  writer.Number(static_cast<long>(file.draws.size()));
  writer.String(file.dateText);
  writer.EndLine();
  for (const std::string& draw : file.draws) {
    writer.String(draw);
    writer.EndLine();
  }
  return writer.Text();
}

// The first draw stands for the whole file: one character is one number, so its length is the
// size, limited to kMostDrawNumbers.
int DrawSizeOf(const NumberSetFile& file) {
  if (file.draws.empty()) return 0;
  return static_cast<int>(std::min<std::size_t>(file.draws.front().size(), kMostDrawNumbers));
}

char EncodeNumber(long number) { return static_cast<char>(number + kCharacterOffset); }

// The step through unsigned char keeps codes above 127 positive: 70 is stored as 134 and comes
// back as 70 even where char is signed.
long DecodeNumber(char code) { return static_cast<long>(static_cast<unsigned char>(code)) - kCharacterOffset; }

// Takes its own copy, so sorting leaves the caller's order alone. The numbers 7, 3 and 12 become
// "CGL".
std::string FinishDraw(std::vector<long> numbers) {
  std::sort(numbers.begin(), numbers.end());
  std::string draw;
  for (const long number : numbers) draw += EncodeNumber(number);
  return draw;
}

std::vector<long> DecodeDraw(std::string_view draw, int size) {
  // The result has exactly the requested length; places beyond the end of the draw stay 0, and a
  // negative size gives an empty list.
  std::vector<long> numbers(static_cast<std::size_t>(std::max(size, 0)), 0);
  for (std::size_t j = 0; j < numbers.size() && j < draw.size(); ++j) numbers[j] = DecodeNumber(draw[j]);
  return numbers;
}

// The month is forced into 1 to 12, so the table is not read outside its bounds: 0 gives January
// and 13 gives December.
const MonthInfo& MonthOf(long month) { return kMonths[static_cast<std::size_t>(std::clamp(month, 1L, 12L) - 1)]; }

bool DayExists(long month, long day, long twoDigitYear) {
  // The ranges are tested first, so only small values reach the conversions to int and the
  // calendar check.
  if (month < 1 || month > 12 || day < 1 || day > 31 || twoDigitYear < 0 || twoDigitYear > 99) return false;
  const int year = FullYear(static_cast<int>(twoDigitYear));
  return IsCalendarDate(DrawDate{year, static_cast<int>(month), static_cast<int>(day)});
}

// Day and year are joined as given, without padding, so "5" and "05" make different names. No
// extension is added.
std::string NumberSetFileName(long month, std::string_view dayText, std::string_view yearText) {
  return std::string(MonthOf(month).abbreviation) + std::string(dayText) + std::string(yearText);
}

std::string DrawingDateText(std::string_view monthText, std::string_view dayText, std::string_view yearText) {
  return std::string(monthText) + "/" + std::string(dayText) + "/" + std::string(yearText);
}

SaveOutcome SaveNumberSet(const DosFiles& files, bool listed, std::string_view fileName, const NumberSetFile& file,
                          std::string_view today, NumberSetIndex& index, int& dosError) {
  dosError = dos_error::kNone;
  // The index is read again from disk, so the capacity test and the new entry rest on its present
  // contents, not on the caller's copy.
  NumberSetIndex updated = ReadNumberSetIndex(files);
  if (!listed && updated.Count() >= kIndexCapacity) return SaveOutcome::kIndexFull;
  // The set is written before the index, so a failure here leaves no entry for a file that was not
  // written. If the index write fails instead, the set is on disk but unlisted.
  dosError = files.ReplaceWhole(fileName, NumberSetFileBytes(file));
  if (dosError != dos_error::kNone) return SaveOutcome::kWriteFailed;
  // A listed file is replaced without touching the index, so its entry keeps the first creation
  // date.
  if (!listed) {
    updated.entries.push_back({std::string(fileName), std::string(today)});
    updated.countText = NumberText(updated.Count());
    dosError = files.ReplaceWhole(kNumberSetIndexName, NumberSetIndexBytes(updated));
    if (dosError != dos_error::kNone) return SaveOutcome::kWriteFailed;
  }
  index = std::move(updated);
  return SaveOutcome::kSaved;
}

int DeleteNumberSet(const DosFiles& files, NumberSetIndex& index, long number) {
  // A number outside the list changes nothing and is not reported as an error.
  if (number < 1 || number > index.Count()) return dos_error::kNone;
  NumberSetIndex updated = index;
  const auto entry = updated.entries.begin() + (number - 1);
  // Copied out first, because erasing the entry invalidates the iterator and the name is still
  // needed for the deletion.
  const std::string fileName = entry->fileName;
  updated.entries.erase(entry);
  updated.countText = NumberText(updated.Count());
  // The index first: cut short in between, a file is left over but no entry names a lost file.
  if (const int error = files.ReplaceWhole(kNumberSetIndexName, NumberSetIndexBytes(updated));
      error != dos_error::kNone) {
    return error;
  }
  index = std::move(updated);
  // A file already gone leaves only its entry to remove.
  if (!IsPlainDosName(fileName) || !files.Exists(fileName)) return dos_error::kNone;
  // An error from here means that the entry is already gone from both the disk index and the
  // caller's copy, while the file may remain.
  return files.Delete(fileName);
}

}  // namespace numora
