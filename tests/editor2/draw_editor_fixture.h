#pragma once
// A working directory for one run of the draw editor ZEV-EDT2: the settings of an open suite, a
// 6/49 lottery drawn on Wednesdays and Saturdays, the built screen library, and key helpers.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/draw_date.h"
#include "common/drawfile.h"
#include "editor2/draw_editor.h"
#include "editor2/draw_editor_state.h"
#include "tests/harness/fixtures.h"
#include "tests/harness/harness.h"

namespace numora::editor2_test {

using testing::FixtureDraw;
using testing::Harness;
using testing::RunResult;
using testing::ScreenDump;

inline constexpr std::string_view kDrawFile = "LOTTO.ZEV";
inline constexpr std::string_view kSettings =
    "\"C:\",\"LOTTO.ZEV\",\" 49\",\" 6\",\"\\\",\" 1\",\"LOTTO\",\" 1\",\" 1\",\" 0\",\"\",\"OPEN\"\r\n";

// Draw d (from 1) of a made-up history: six different numbers in ascending order.
inline std::vector<long> SampleNumbers(long d) {
  std::vector<long> numbers;
  for (long k = 0; k < 6; ++k) numbers.push_back((d + 7 * k) % 49 + 1);
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

// `count` draws on Wednesdays and Saturdays, the latest on Saturday 19 December 2026.
inline std::vector<FixtureDraw> TwiceWeekly(long count) {
  std::vector<long> days;
  for (long day = DayNumber({2026, 12, 19}); static_cast<long>(days.size()) < count; --day) {
    const int weekday = Weekday(DateOfDayNumber(day));
    if (weekday == 3 || weekday == 6) days.push_back(day);
  }
  std::reverse(days.begin(), days.end());
  std::vector<FixtureDraw> draws;
  for (std::size_t i = 0; i < days.size(); ++i) {
    draws.push_back({SampleNumbers(static_cast<long>(i) + 1), StoredDateText(DateOfDayNumber(days[i]))});
  }
  return draws;
}

inline std::string LotteryBytes(const std::vector<FixtureDraw>& draws) {
  return testing::DrawHistoryBytes(6, 49, "lotto", draws);
}

// The 39 bytes of a draw as the editor stores it.
inline std::string StoredDraw(const std::vector<long>& numbers, std::string_view date) {
  return LotteryBytes({{numbers, std::string(date)}}).substr(kDrawRecordLength);
}

// The draw number a list row shows, 0 for none; `marked` tells whether the row is selected.
inline long DrawOnRow(const std::string& row, bool* marked = nullptr) {
  if (marked) *marked = row.rfind(" ►", 0) == 0;
  const std::size_t dot = row.find('.');
  return dot == std::string::npos || dot < 4 ? 0 : std::stol(row.substr(dot - 4, 4));
}

inline long SelectedDraw(const Harness& h) {
  for (const std::string& row : h.TextRows(kListTop, kListTop + kListLines - 1)) {
    bool marked = false;
    const long draw = DrawOnRow(row, &marked);
    if (marked) return draw;
  }
  return 0;
}

struct DrawEditorFixture {
  explicit DrawEditorFixture(long draws = 20) : DrawEditorFixture(TwiceWeekly(draws)) {}
  explicit DrawEditorFixture(const std::vector<FixtureDraw>& draws) {
    h.dir.Write("AN-4.DAT", std::string(kSettings));
    WriteDrawFile(LotteryBytes(draws));
    h.InstallScreenLibrary();
  }
  void WriteDrawFile(std::string_view bytes) { h.dir.Write(std::string(kDrawFile), bytes); }
  std::string FileBytes() const { return h.dir.Read(std::string(kDrawFile)); }
  // Record n (from 1) as stored.
  std::string Record(long n) const {
    return FileBytes().substr(static_cast<std::size_t>((n - 1) * kDrawRecordLength), kDrawRecordLength);
  }
  long RecordsHeld() const { return static_cast<long>(FileBytes().size()) / kDrawRecordLength; }
  std::string CountField() const { return FileBytes().substr(0, 4); }

  void Keys(std::string_view text) { h.keys.TypeText(text); }
  void Enter() { h.keys.Type(Key(1, kEnter)); }
  void Esc() { h.keys.Type(Key(1, kEsc)); }
  void Backspace(int times = 1) {
    for (int i = 0; i < times; ++i) h.keys.Type(Key(1, kBackspace));
  }
  void Extended(unsigned char scanCode, int times = 1) {
    for (int i = 0; i < times; ++i) h.keys.TypeExtended(scanCode);
  }
  RunResult Run() { return h.Run(RunDrawEditor); }

  int ErrorTunes() const {
    return static_cast<int>(std::count(h.speaker.tunes.begin(), h.speaker.tunes.end(), "MS O4 L64 E P64  E"));
  }
  // The message row as a reader sees it.
  std::string Message() const { return h.TextRows(24, 24).front(); }
  std::string EntryLine() const { return h.TextRows(23, 23).front(); }

  Harness h;
};

}  // namespace numora::editor2_test
