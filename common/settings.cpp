/*
 * Reads, checks and rewrites the settings file, and answers questions about single fields. Text
 * from the file goes through the sequential reader into numbered fields, while a separate scan of
 * the quotes finds text that those fields could not give back. Writing builds one complete line
 * and replaces the file, so changing a single field means reading everything first. No state is
 * kept between calls; each read or write goes to the file again.
 */
#include "common/settings.h"

#include <array>

#include "common/number_text.h"
#include "common/sequential_text.h"

namespace numora {
namespace {

using SettingsMember = std::string Settings::*;

// Position here is the field number less one. Numbered access and SettingsLine both follow this
// order, so moving an entry changes the file layout.
constexpr std::array<SettingsMember, kSettingsFieldCount> kFieldMembers = {
    &Settings::dataPrefix, &Settings::drawFileName, &Settings::highestNumber,
    &Settings::drawSize,   &Settings::pathText,     &Settings::colour,
    &Settings::displayName, &Settings::sound,       &Settings::help,
    &Settings::fileFunction, &Settings::unused,     &Settings::menuMarker,
};

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

// Whether every quote opens an item or closes it just before a separator: the reader drops
// what follows a closing quote and ends an open quote at the line end, so any other quote
// means a rewrite would not give back the text the file holds.
bool QuotesWellFormed(std::string_view text) {
  bool atItemStart = true, inQuote = false, justClosed = false;
  for (const char c : text) {
    if (c == '\x1A') break;  // the DOS end-of-file mark
    if (inQuote) {
      if (IsLineEnd(c)) return false;
      if (c == '"') inQuote = false, justClosed = true;
      continue;
    }
    const bool separator = c == ',' || IsLineEnd(c);
    if (justClosed) {
      // Blanks after a closing quote keep the scan waiting for a separator: "A" ,"B" passes, while
      // "A"x fails because the reader would drop the x.
      if (!separator && c != ' ') return false;
      justClosed = !separator;
      atItemStart = separator;
      continue;
    }
    if (c == '"') {
      if (!atItemStart) return false;
      inQuote = true;
    } else if (separator) {
      atItemStart = true;
    } else if (c != ' ') {
      atItemStart = false;
    }
  }
  return !inQuote;
}

MarkResult MarkMenu(const DosFiles& files, std::string_view marker) {
  SettingsRead read = ReadSettings(files);
  MarkResult result;
  result.state = read.state;
  if (read.state == SettingsState::kMissing) {
    result.error = dos_error::kFileNotFound;
    return result;
  }
  read.settings.menuMarker = marker;
  // An incomplete file comes back with all twelve fields, the absent ones as empty strings.
  result.error = WriteSettings(files, read.settings);
  result.written = result.error == dos_error::kNone;
  return result;
}

}  // namespace

std::string& Settings::Field(int number) {
  // Number 0 or 13 makes at() throw std::out_of_range; 0 becomes a huge index through the unsigned
  // cast.
  return this->*kFieldMembers.at(static_cast<std::size_t>(number - 1));
}

const std::string& Settings::Field(int number) const {
  return this->*kFieldMembers.at(static_cast<std::size_t>(number - 1));
}

SettingsRead ParseSettings(std::string_view text) {
  SettingsRead result;
  SequentialReader reader(text);
  int count = 0;
  while (auto field = reader.Next()) {
    // Counting goes on past the twelfth field without storing, so that a thirteenth shows up below
    // as damage.
    if (++count <= kSettingsFieldCount) result.settings.Field(count) = std::move(*field);
  }
  if (count > kSettingsFieldCount || !QuotesWellFormed(text)) {
    result.state = SettingsState::kDamaged;
  } else if (count < kSettingsFieldCount) {
    result.state = SettingsState::kIncomplete;
  } else {
    result.state = SettingsState::kRead;
  }
  return result;
}

std::string SettingsLine(const Settings& settings) {
  SequentialWriter writer;
  for (const SettingsMember member : kFieldMembers) writer.String(settings.*member);
  writer.EndLine();
  return writer.Text();
}

SettingsRead ReadSettings(const DosFiles& files) {
  const std::optional<std::string> text = files.ReadWhole(kSettingsFileName);
  if (!text) return SettingsRead{};
  return ParseSettings(*text);
}

int WriteSettings(const DosFiles& files, const Settings& settings) {
  const std::optional<std::string> old = files.ReadWhole(kSettingsFileName);
  // The backup must succeed before the replacement, since the old file is until then the sole
  // holder of the surplus text.
  if (old && ParseSettings(*old).state == SettingsState::kDamaged) {
    if (const int error = files.ReplaceWhole(kSettingsBackupName, *old); error != dos_error::kNone) return error;
  }
  return files.ReplaceWhole(kSettingsFileName, SettingsLine(settings));
}

MarkResult MarkOpen(const DosFiles& files) { return MarkMenu(files, kMenuOpen); }
MarkResult MarkClosed(const DosFiles& files) { return MarkMenu(files, kMenuClosed); }

bool ColourOn(const Settings& settings) { return NumericValue(settings.colour) == 1; }
// This compares text, not a number: "0" without the leading blank, or an empty field, counts as
// on.
bool SoundOn(const Settings& settings) { return settings.sound != " 0"; }
bool HelpScreensOn(const Settings& settings) { return settings.help == " 1"; }
bool MenuClosed(const Settings& settings) { return settings.menuMarker == kMenuClosed; }
bool MenuOpen(const Settings& settings) { return settings.menuMarker == kMenuOpen; }
long HighestNumber(const Settings& settings) { return WholeValue(settings.highestNumber); }
long DrawSize(const Settings& settings) { return WholeValue(settings.drawSize); }

// Changes the fields in memory only; they reach the file when the caller passes them to
// WriteSettings.
void SetCurrentLottery(Settings& settings, long drawSize, long highestNumber, std::string_view name) {
  settings.drawSize = NumberText(drawSize);
  settings.highestNumber = NumberText(highestNumber);
  settings.displayName = name;
}

}  // namespace numora
