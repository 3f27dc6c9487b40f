#pragma once
// The current lottery's draw records, read from the draw file in one go: a program that goes
// through the whole history (the dry-spell scan takes up to a thousand records) reads it here
// rather than one record at a time through DrawFile.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/settings.h"
#include "platform/dos_files.h"

namespace numora {

class DrawHistory {
 public:
  DrawHistory() = default;
  // The file's bytes; a last record cut short is filled up with zero bytes.
  explicit DrawHistory(std::string bytes);
  // The current lottery's file (CurrentDrawFilePath); a name that is not a plain DOS name, or
  // a file that cannot be read, gives an empty history.
  static DrawHistory Load(const DosFiles& files, const Settings& settings);

  // Record n from 1: its 39 bytes, or zero bytes where the file has none, as a read past the
  // end gives them.
  std::string_view Record(long record) const;
  // How many records the file holds, a last one cut short included.
  long RecordsHeld() const;
  // Fields 1 to the draw size (held to 0..10) of a record as numbers; `numbers` is refilled.
  void ReadNumbers(long record, long drawSize, std::vector<long>& numbers) const;
  // Field 11 of a record as stored.
  std::string_view DateField(long record) const;

 private:
  std::string bytes_;
};

// A number field's value as every reader takes it. Fields of plain digits between blanks, as
// the editor writes them, are read directly; anything else goes through the full reading.
long DrawFieldNumber(std::string_view field);

}  // namespace numora
