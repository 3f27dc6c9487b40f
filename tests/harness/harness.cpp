/*
 * Runs a program's main function inside the test process, with doubles in place of the devices.
 * The fake clock ties them together: readings, polls and pauses move it on and scripted keys fall
 * due by it, so timed loops end without real waiting. A program start or a used-up key script
 * leaves the program as an exception, which Run turns into a RunResult. A cut write passes through
 * Run and is caught by RunCutAt or by the test itself.
 */
#include "tests/harness/harness.h"

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/cp437.h"
#include "platform/text_case.h"

namespace numora::testing {

namespace {

std::string TwoDigits(int value) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

}  // namespace

// Gives the time before the tick is added, so the first reading is exactly the starting time. The
// value does not wrap at midnight.
double FakeClock::SecondsSinceMidnight() {
  const double reading = now_;
  now_ += tickPerReading;
  return reading;
}

// Drops the fraction and wraps after a day of 86400 seconds: 45296.7 gives 12:34:56. Unlike a
// reading in seconds, this does not move the clock.
std::string FakeClock::TimeText() {
  const long whole = static_cast<long>(std::floor(now_)) % 86400;
  return TwoDigits(static_cast<int>(whole / 3600)) + ":" + TwoDigits(static_cast<int>(whole / 60 % 60)) + ":" +
         TwoDigits(static_cast<int>(whole % 60));
}

std::string FakeClock::DateText() {
  return TwoDigits(month_) + "-" + TwoDigits(day_) + "-" + std::to_string(year_);
}

void FakeClock::Pause(double seconds) {
  // A zero or negative pause is ignored, so the clock cannot run backwards here.
  if (seconds <= 0) return;
  now_ += seconds;
  paused_ += seconds;
}

void ScriptedKeyboard::Type(const Key& key) { keys_.push_back({key, 0.0}); }

void ScriptedKeyboard::TypeText(std::string_view text) {
  for (char c : text) Type(Key(1, c));
}

void ScriptedKeyboard::TypeExtended(unsigned char scanCode) { Type(ExtendedKey(scanCode)); }

// The queue is not sorted and only its front is looked at, so a key with a later time holds back
// the keys added after it.
void ScriptedKeyboard::TypeAt(const Key& key, double atSeconds) { keys_.push_back({key, atSeconds}); }

bool ScriptedKeyboard::Ready() const { return !keys_.empty() && keys_.front().at <= clock_.Now(); }

// Drops the keys that are due by now and keeps those still to come, as emptying a real keyboard
// buffer would.
void ScriptedKeyboard::Flush() {
  while (Ready()) keys_.pop_front();
}

bool ScriptedKeyboard::KeyWaiting() {
  if (Ready()) return true;
  clock_.Advance(clock_.tickPerReading);  // a poll takes a moment of the fake clock
  return false;
}

Key ScriptedKeyboard::TakeKey() {
  // An empty poll returns an empty key and moves the clock on through KeyWaiting, so a loop
  // polling for a timed key reaches it.
  if (!KeyWaiting()) return {};
  Key key = keys_.front().key;
  keys_.pop_front();
  return key;
}

Key ScriptedKeyboard::WaitKey() {
  if (keys_.empty()) throw KeysExhausted{};
  // Jumps straight to the moment the key arrives.
  if (keys_.front().at > clock_.Now()) clock_.Advance(keys_.front().at - clock_.Now());
  Key key = keys_.front().key;
  keys_.pop_front();
  return key;
}

Key ScriptedKeyboard::WaitKeyFor(std::chrono::milliseconds timeout) {
  const double limit = clock_.Now() + static_cast<double>(timeout.count()) / 1000.0;
  // A key due exactly at the limit still counts. From 10.0 with 500 ms, a key at 10.5 is returned,
  // while one at 10.6 gives an empty key and leaves the clock at 10.5. An empty script times out
  // here instead of throwing.
  if (!keys_.empty() && keys_.front().at <= limit) return WaitKey();
  clock_.Advance(limit - clock_.Now());
  return {};
}

std::string RecordingPrinter::AllText() const {
  std::string all;
  for (const auto& report : reports) all += report;
  return all + current;
}

int RecordingLauncher::Start(std::string_view programName) {
  for (const auto& name : missing) {
    if (name == programName) {
      failedStarts.emplace_back(programName);
      return 2;
    }
  }
  // A successful start does not return to the calling program, so it unwinds the run.
  throw ProgramStarted{std::string(programName)};
}

bool RecordingLauncher::IsInstalled(std::string_view programName) const {
  // The ending is taken off the name asked for only, so entries in `installed` are written without
  // it.
  if (EndsWithIgnoringCase(programName, ".EXE")) programName.remove_suffix(4);
  for (const auto& name : installed) {
    if (EqualsIgnoringCase(name, programName)) return true;
  }
  return false;
}

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "numora-test-XXXXXX").string();
  // mkdtemp replaces the six X characters in place, so the pattern then holds the real folder
  // name.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  path_ = pattern;
}

TempDir::~TempDir() {
  // The calls that take an error code do not throw, which matters in a destructor. Owner rights
  // come first because a test may have made the folder read-only.
  std::error_code ignored;
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(path_, ignored);
}

void TempDir::Write(const std::string& name, std::string_view bytes) const {
  std::filesystem::create_directories((path_ / name).parent_path());
  std::ofstream out(path_ / name, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A missing file reads as an empty string, so a test that must tell the two apart also asks
// Exists.
std::string TempDir::Read(const std::string& name) const {
  std::ifstream in(path_ / name, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

bool TempDir::Exists(const std::string& name) const { return std::filesystem::exists(path_ / name); }

Harness::Harness() = default;

void Harness::InstallScreenLibrary() const {
  std::filesystem::copy_file(std::filesystem::path(NUMORA_BINARY_DIR) / "ANFIL.SLB", dir.path() / "ANFIL.SLB",
                             std::filesystem::copy_options::overwrite_existing);
}

RunResult Harness::Run(ProgramMain program) {
  RunResult result;
  try {
    result.exitStatus = program(context);
  } catch (const ProgramStarted& started) {
    result.started = started.name;
  } catch (const KeysExhausted&) {
    result.keysExhausted = true;
  }
  return result;
}

bool Harness::RunCutAt(ProgramMain program, int n) {
  CutWriteAt gate(n);
  files.SetWriteGate(&gate);
  bool cut = false;
  try {
    Run(program);
  } catch (const WriteCut&) {
    cut = true;
  }
  // The gate lives on this stack frame, so the file layer must let go of it before the return.
  files.SetWriteGate(nullptr);
  return cut;
}

std::string Harness::Row(int row) const { return Text(row, 1, kColumns); }

// Stops at the right edge instead of running on into the next row, so the text can be shorter than
// `length`.
std::string Harness::Text(int row, int column, int length) const {
  std::string text;
  for (int c = column; c < column + length && c <= kColumns; ++c) {
    text += static_cast<char>(display_video().Char(row, c));
  }
  return text;
}

std::uint8_t Harness::Attr(int row, int column) const { return display_video().Attr(row, column); }
std::uint8_t Harness::Char(int row, int column) const { return display_video().Char(row, column); }

std::string Harness::TrimmedRow(int row) const {
  std::string text = Row(row);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\0')) text.pop_back();
  return text;
}

std::vector<std::string> Harness::TextRows(int first, int last) const {
  std::vector<std::string> rows;
  for (int r = first; r <= last; ++r) {
    std::string text = Row(r);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    rows.push_back(Cp437ToUtf8(text));
  }
  return rows;
}

std::vector<std::string> Harness::AttrRows(int first, int last, const std::map<std::uint8_t, char>& legend) const {
  std::vector<std::string> rows;
  for (int r = first; r <= last; ++r) {
    std::string cells;
    for (int c = 1; c <= kColumns; ++c) {
      const auto found = legend.find(Attr(r, c));
      cells += found == legend.end() ? '?' : found->second;
    }
    rows.push_back(std::move(cells));
  }
  return rows;
}

std::string Harness::Dump() const {
  // Five blanks match the width of the row labels, so the last digit of each column number stands
  // over its column.
  std::string out = "     ";
  for (int c = 1; c <= kColumns; ++c) out += static_cast<char>('0' + c % 10);
  out += "\n";
  for (int r = 1; r <= kRows; ++r) {
    char label[8];
    std::snprintf(label, sizeof label, "%3d |", r);
    out += label + Cp437ToUtf8(Row(r)) + "|\n";
  }
  const auto& cursor = display_video().cursor;
  out += "cursor at " + std::to_string(cursor.row) + "," + std::to_string(cursor.column) +
         (cursor.visible ? " shown\n" : " hidden\n");
  return out;
}

std::string ScreenDump(const Harness& harness) { return "\nScreen:\n" + harness.Dump(); }

}  // namespace numora::testing
