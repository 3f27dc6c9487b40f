#pragma once
// The shared settings file AN-4.DAT: one line of twelve quoted text fields that carries what
// the programs must know about each other from one program start to the next.
#include <string>
#include <string_view>

#include "platform/dos_files.h"

namespace numora {

inline constexpr std::string_view kSettingsFileName = "AN-4.DAT";
// Where the text of a damaged settings file is kept when the file is first rewritten.
inline constexpr std::string_view kSettingsBackupName = "AN-4.BAK";
inline constexpr int kSettingsFieldCount = 12;
// The menu marker's two values.
inline constexpr std::string_view kMenuOpen = "OPEN";
inline constexpr std::string_view kMenuClosed = "CLOSED";
// The one line a program shows before it stops for want of the settings file.
inline constexpr std::string_view kSettingsMissingMessage = " The settings file AN-4.DAT is missing ";
// The line a program stops with when the settings it must leave behind could not be written.
inline constexpr std::string_view kSettingsNotWrittenMessage = " The settings file AN-4.DAT could not be written ";

// The twelve fields exactly as the file holds them, field 1 to field 12 in order.
struct Settings {
  std::string dataPrefix;     // 1: put directly in front of draw file names and "*.ZEV"
  std::string drawFileName;   // 2: the current lottery's draw history file
  std::string highestNumber;  // 3: " 49"
  std::string drawSize;       // 4: " 6"
  std::string pathText;       // 5: carried unchanged
  std::string colour;         // 6: numeric value 1 means colour
  std::string displayName;    // 7: the current lottery's name
  std::string sound;          // 8: " 0" alone means off
  std::string help;           // 9: " 1" = help screens shown
  std::string fileFunction;   // 10: " 0" select, " 1" create, " 2" delete
  std::string unused;         // 11: written back exactly as read
  std::string menuMarker;     // 12: "OPEN" or "CLOSED"

  // Field 1 to 12 by number, as every program names them.
  std::string& Field(int number);
  const std::string& Field(int number) const;
};

enum class SettingsState {
  kRead,        // twelve well-formed fields
  kIncomplete,  // fewer than twelve (an empty file too): the rest are empty; a rewrite loses nothing
  kDamaged,     // a stray quote or more than twelve fields: a rewrite would lose some of the text
  kMissing,     // no settings file (or it cannot be read): all fields empty
};

struct SettingsRead {
  SettingsState state = SettingsState::kMissing;
  Settings settings;
};

// The fields of a settings file's text, as far as they go.
SettingsRead ParseSettings(std::string_view text);
// The file's one line: twelve quoted fields, commas, CR LF.
std::string SettingsLine(const Settings& settings);

SettingsRead ReadSettings(const DosFiles& files);
// Replaces the file as a whole; returns a dos_error code (the old file is kept on failure). A
// damaged file holds text the twelve fields cannot carry: it is first kept as AN-4.BAK, and when
// that cannot be written the file is not replaced.
int WriteSettings(const DosFiles& files, const Settings& settings);

struct MarkResult {
  SettingsState state = SettingsState::kMissing;  // as the file was read
  int error = dos_error::kNone;                    // of the write; kFileNotFound when missing
  bool written = false;
};
// Read, set the menu marker, write back (a damaged file as WriteSettings keeps it). A missing
// file is not created; the result tells the caller.
MarkResult MarkOpen(const DosFiles& files);
MarkResult MarkClosed(const DosFiles& files);

// The field tests every program makes.
bool ColourOn(const Settings& settings);        // field 6 has the numeric value 1
bool SoundOn(const Settings& settings);         // field 8 is anything but exactly " 0"
bool HelpScreensOn(const Settings& settings);   // field 9 is exactly " 1" (main menu, dry spells)
bool MenuClosed(const Settings& settings);      // field 12 is exactly "CLOSED"
bool MenuOpen(const Settings& settings);        // field 12 is exactly "OPEN"
long HighestNumber(const Settings& settings);   // field 3, numeric value rounded
long DrawSize(const Settings& settings);        // field 4, numeric value rounded

// The current lottery's values as the main menu copies them from the header: fields 4 and 3
// as number texts (" 7", " 47"), field 7 the name.
void SetCurrentLottery(Settings& settings, long drawSize, long highestNumber, std::string_view name);

}  // namespace numora
