#pragma once
// Drives a whole program in-process: scripted keys, a fake clock, a temporary working
// directory, and recording doubles for the speaker, printer and program starts.
#include <sys/resource.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/context.h"

namespace numora::testing {

// A clock that stands still until the program pauses or polls, then jumps at once.
class FakeClock : public Clock {
 public:
  explicit FakeClock(double secondsSinceMidnight = 12 * 3600.0) : now_(secondsSinceMidnight) {}
  double SecondsSinceMidnight() override;
  std::string TimeText() override;
  std::string DateText() override;
  void Pause(double seconds) override;

  double Now() const { return now_; }
  void Advance(double seconds) { now_ += seconds; }
  void SetDate(int year, int month, int day) { year_ = year, month_ = month, day_ = day; }
  double TotalPaused() const { return paused_; }
  // Each reading of the time also moves it on by this much, so a loop that waits for the clock ends.
  double tickPerReading = 0.001;

 private:
  double now_;
  double paused_ = 0;
  int year_ = 2026, month_ = 12, day_ = 22;
};

// Thrown to end a program run: the script ran out while the program waited for a key.
struct KeysExhausted {};
// Thrown by the recording launcher: the program started another one and so ends.
struct ProgramStarted {
  std::string name;
};

// Keys the program will read, each available from a given time of the fake clock on.
class ScriptedKeyboard : public Keyboard {
 public:
  explicit ScriptedKeyboard(FakeClock& clock) : clock_(clock) {}
  // Adds keys typed at once (at any time).
  void Type(const Key& key);
  // Adds each character of `text` as one ordinary key.
  void TypeText(std::string_view text);
  void TypeExtended(unsigned char scanCode);
  // Adds a key that arrives only when the clock reaches `atSeconds`.
  void TypeAt(const Key& key, double atSeconds);
  std::size_t Remaining() const { return keys_.size(); }

  void Flush() override;
  bool KeyWaiting() override;
  Key TakeKey() override;
  Key WaitKey() override;
  Key WaitKeyFor(std::chrono::milliseconds timeout) override;

 private:
  struct Timed {
    Key key;
    double at;
  };
  bool Ready() const;
  FakeClock& clock_;
  std::deque<Timed> keys_;
};

class FakeDisplay : public Display {
 public:
  FakeDisplay() { video_.Clear(); }
  VideoMemory& Video() override { return video_; }
  void Present() override {
    ++presents;
    if (onPresent) onPresent();
  }
  int presents = 0;
  // Called at every present: a test can see what stood on the screen for a moment only.
  std::function<void()> onPresent;

 private:
  VideoMemory video_;
};

class RecordingSpeaker : public Speaker {
 public:
  void Play(std::string_view music) override { tunes.emplace_back(music); }
  void Beep() override { ++beeps; }
  std::vector<std::string> tunes;
  int beeps = 0;
};

class RecordingPrinter : public Printer {
 public:
  int Status() override { return status; }
  void Send(std::string_view text) override { current.append(text); }
  void EndReport() override {
    reports.push_back(current);
    current.clear();
    last = status == kPrinterReady ? ReportDestination{ReportDestination::Kind::kPrinter, printerName}
                                   : ReportDestination{ReportDestination::Kind::kReportFile, {}};
  }
  ReportDestination LastReportDestination() const override { return last; }
  // Everything sent, finished reports first.
  std::string AllText() const;
  int status = kPrinterReady;
  // The printer a report goes to while the status is ready; otherwise it goes to PRINTOUT.TXT.
  std::string printerName = "Office";
  ReportDestination last;
  std::string current;
  std::vector<std::string> reports;
};

class RecordingLauncher : public Launcher {
 public:
  int Start(std::string_view programName) override;
  // Whether the name is in `installed` (in any letter case, ".EXE" optional).
  bool IsInstalled(std::string_view programName) const override;
  // Names that fail to start (as a sibling that is not installed); Start returns 2 for them.
  std::vector<std::string> missing;
  // Programs installed with the suite besides the ones a test starts.
  std::vector<std::string> installed;
  std::vector<std::string> failedStarts;
};

// A temporary working directory, removed at the end of the test.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  void Write(const std::string& name, std::string_view bytes) const;
  std::string Read(const std::string& name) const;
  bool Exists(const std::string& name) const;

 private:
  std::filesystem::path path_;
};

// Cuts the n-th write of the file layer (counted from 1), as a kill at that moment would: the
// write does not happen and WriteCut unwinds the program.
class CutWriteAt : public WriteGate {
 public:
  explicit CutWriteAt(int n) : left_(n) {}
  void BeforeWrite() override {
    if (--left_ == 0) throw WriteCut();
  }

 private:
  int left_;
};

// A full disk while it lives: no file may grow past `bytes` (RLIMIT_FSIZE); a write beyond
// fails with "disk full" instead of raising SIGXFSZ.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    previous_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previous_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_{};
  void (*previous_)(int) = nullptr;
};

struct RunResult {
  std::optional<int> exitStatus;       // the run function returned
  std::optional<std::string> started;  // the program ended by starting this one
  bool keysExhausted = false;          // the program was still waiting for keys
};

// Everything a test needs to run one program.
class Harness {
 public:
  Harness();
  RunResult Run(ProgramMain program);
  // Runs the program with the n-th write of the file layer cut (CutWriteAt); true when the cut
  // came, false when the run ended before that write.
  bool RunCutAt(ProgramMain program, int n);
  // Copies the screen library the build made into the working directory.
  void InstallScreenLibrary() const;

  // Screen reading, rows and columns from 1.
  std::string Row(int row) const;  // the 80 characters of a row, code page 437 bytes
  std::string Text(int row, int column, int length) const;
  std::uint8_t Attr(int row, int column) const;
  std::uint8_t Char(int row, int column) const;
  // The whole screen as UTF-8 text with row numbers, for failure messages.
  std::string Dump() const;
  // Row text trimmed on the right.
  std::string TrimmedRow(int row) const;
  // Rows `first` to `last` as UTF-8 text, characters as they look (code page 437), blanks on
  // the right dropped: a screen test compares whole rows a reader can see.
  //   EXPECT_EQ(h.TextRows(7, 8), (std::vector<std::string>{"Rank  No.  ┌────┼", " 1     7   ┤▀▀"}));
  std::vector<std::string> TextRows(int first, int last) const;
  // The attributes of rows `first` to `last`, one character a cell: the legend's character for
  // the attribute, '?' for one the legend does not name.
  std::vector<std::string> AttrRows(int first, int last, const std::map<std::uint8_t, char>& legend) const;

  const VideoMemory& display_video() const { return const_cast<FakeDisplay&>(display).Video(); }

  TempDir dir;
  FakeClock clock;
  ScriptedKeyboard keys{clock};
  FakeDisplay display;
  RecordingSpeaker speaker;
  RecordingPrinter printer;
  RecordingLauncher launcher;
  DosFiles files{dir.path()};
  Context context{display, keys, clock, speaker, printer, files, launcher};
};

// The screen dump, as a gtest failure message: EXPECT_EQ(...) << ScreenDump(h);
std::string ScreenDump(const Harness& harness);

}  // namespace numora::testing
