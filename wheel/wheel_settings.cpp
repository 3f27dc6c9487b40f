/*
 * Converts whl.dat between its text and an array of fields, and changes single fields by reading
 * the file, replacing one entry and writing the whole line back. The other fields therefore
 * survive an update.
 */
#include "wheel/wheel_settings.h"

#include <optional>

#include "common/sequential_text.h"

namespace numora {

WheelSettingsFields ParseWheelSettings(std::string_view text) {
  WheelSettingsFields fields;
  SequentialReader reader(text);
  for (std::string& field : fields) {
    std::optional<std::string> next = reader.Next();
    // A short file ends the loop early, and the remaining fields keep their empty strings.
    if (!next) break;
    field = std::move(*next);
  }
  return fields;
}

std::string WheelSettingsLine(const WheelSettingsFields& fields) {
  SequentialWriter writer;
  for (const std::string& field : fields) writer.String(field);
  writer.EndLine();
  return writer.Text();
}

WheelSettingsFields ReadWheelSettings(const DosFiles& files) {
  if (!files.Exists(kWheelSettingsFileName)) WriteWheelSettings(files, WheelSettingsFields{});
  const std::optional<std::string> text = files.ReadWhole(kWheelSettingsFileName);
  // Text that cannot be read counts as nine empty fields, so callers get no error from reading.
  return text ? ParseWheelSettings(*text) : WheelSettingsFields{};
}

int WriteWheelSettings(const DosFiles& files, const WheelSettingsFields& fields) {
  return files.ReplaceWhole(kWheelSettingsFileName, WheelSettingsLine(fields));
}

WheelSettingsUpdate UpdateWheelSettingsField(const DosFiles& files, int number, std::string_view value) {
  WheelSettingsUpdate update{ReadWheelSettings(files), dos_error::kNone};
  // The number counts from 1 and is not checked here; it must lie in 1 to 9.
  update.fields[static_cast<std::size_t>(number - 1)] = value;
  update.error = WriteWheelSettings(files, update.fields);
  return update;
}

}  // namespace numora
