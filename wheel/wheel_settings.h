#pragma once
// The wheel settings file whl.dat: one line of nine quoted fields that the wheel writes when the
// set size, the highest number or the colour mode changes. It never reads H, S or the colour
// from it at start; it reads it only to rewrite it with one field changed.
#include <array>
#include <string>
#include <string_view>

#include "platform/dos_files.h"

namespace numora {

inline constexpr std::string_view kWheelSettingsFileName = "whl.dat";
inline constexpr int kWheelSettingsFieldCount = 9;

using WheelSettingsFields = std::array<std::string, kWheelSettingsFieldCount>;

// The fields of the file's text as far as they go; missing ones are empty, extra ones dropped.
WheelSettingsFields ParseWheelSettings(std::string_view text);
// The file's one line: nine quoted fields, commas, CR LF.
std::string WheelSettingsLine(const WheelSettingsFields& fields);

// The file's fields. A missing file is first created with nine empty fields.
WheelSettingsFields ReadWheelSettings(const DosFiles& files);
// Replaces the file as a whole; returns a dos_error code (the old file is kept on failure).
int WriteWheelSettings(const DosFiles& files, const WheelSettingsFields& fields);
// Reads the file, sets field `number` (1 to 9) and writes all nine back; returns the fields
// written and the dos_error code of the write.
struct WheelSettingsUpdate {
  WheelSettingsFields fields;
  int error = dos_error::kNone;
};
WheelSettingsUpdate UpdateWheelSettingsField(const DosFiles& files, int number, std::string_view value);

}  // namespace numora
