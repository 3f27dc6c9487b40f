#pragma once
// A working directory for one run of the winning-draw editor: the settings, a draw history file
// of the wanted draws, the built screen library, and key helpers.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/drawfile.h"
#include "editor/editor.h"
#include "tests/harness/harness.h"

namespace numora::editor_test {

using testing::Harness;
using testing::RunResult;
using testing::ScreenDump;

inline constexpr std::string_view kDrawFile = "LOTTO.ZEV";
inline constexpr unsigned char kAltD = 32;
inline constexpr unsigned char kAltI = 23;

struct SettingsValues {
  std::string marker = "OPEN";
  std::string colour = " 1";
  std::string drawSize = " 6";
  std::string highest = " 49";
};

inline std::string SettingsText(const SettingsValues& values) {
  return "\"C:\",\"" + std::string(kDrawFile) + "\",\"" + values.highest + "\",\"" + values.drawSize +
         "\",\"\\\",\"" + values.colour + "\",\"PICK6\",\" 1\",\" 1\",\" 0\",\"\",\"" + values.marker + "\"\r\n";
}

// A 39-byte record from its field texts, each padded with blanks; missing fields blank.
inline std::string RecordBytes(const std::vector<std::string>& fields) {
  std::string bytes;
  int field = 1;
  for (const std::string& text : fields) {
    std::string padded = text;
    padded.resize(static_cast<std::size_t>(FieldSpan(field++).width), ' ');
    bytes += padded;
  }
  bytes.resize(kDrawRecordLength, ' ');
  return bytes;
}

inline std::string HeaderBytes(long count, std::string_view name = "lotto6") {
  return RecordBytes({" " + std::to_string(count), " 6", " 49", "", "", "", "", "", "", "", std::string(name)});
}

// A draw as the editor writes it: the number texts, blank fields up to 10, the date.
inline std::string DrawBytes(const std::vector<long>& numbers, std::string_view date) {
  std::vector<std::string> fields;
  for (const long n : numbers) fields.push_back(" " + std::to_string(n));
  fields.resize(10);
  fields.push_back(std::string(date));
  return RecordBytes(fields);
}

// Draw d of a made-up history: six different numbers and a date of its own.
inline std::vector<long> SampleNumbers(long d) {
  std::vector<long> numbers;
  for (long k = 0; k < 6; ++k) numbers.push_back((d + 7 * k) % 49 + 1);
  return numbers;
}

inline std::string SampleDate(long d) {
  char text[16];
  std::snprintf(text, sizeof text, "%02ld/%02ld/90", d % 12 + 1, d % 28 + 1);
  return text;
}

inline std::string HistoryBytes(long draws) {
  std::string bytes = HeaderBytes(draws + 1);
  for (long d = 1; d <= draws; ++d) bytes += DrawBytes(SampleNumbers(d), SampleDate(d));
  return bytes;
}

// Screen text that shows nothing: blanks, or the zero bytes a cleared list area leaves.
inline bool Blank(std::string_view text) { return text.find_first_not_of(std::string_view(" \0", 2)) == std::string_view::npos; }

struct EditorRunFixture {
  explicit EditorRunFixture(long draws = 0, const SettingsValues& values = {}) {
    h.dir.Write("AN-4.DAT", SettingsText(values));
    WriteDrawFile(HistoryBytes(draws));
    h.InstallScreenLibrary();
  }
  void WriteDrawFile(std::string_view bytes) { h.dir.Write(std::string(kDrawFile), bytes); }
  std::string FileBytes() const { return h.dir.Read(std::string(kDrawFile)); }
  // Record n (from 1) of the draw file as stored.
  std::string Record(long n) const { return FileBytes().substr(static_cast<std::size_t>((n - 1) * kDrawRecordLength), kDrawRecordLength); }
  std::string CountField() const { return FileBytes().substr(0, 4); }

  void Keys(std::string_view text) { h.keys.TypeText(text); }
  void Key(char c) { h.keys.Type(numora::Key(1, c)); }
  void Enter() { Key(kEnter); }
  void Esc() { Key(kEsc); }
  void Extended(unsigned char scanCode, int times = 1) {
    for (int i = 0; i < times; ++i) h.keys.TypeExtended(scanCode);
  }
  RunResult Run() { return h.Run(RunEditor); }

  int ErrorTunes() const {
    int count = 0;
    for (const auto& tune : h.speaker.tunes) count += tune == "MS O4 L64 E P64  E";
    return count;
  }

  Harness h;
};

}  // namespace numora::editor_test
