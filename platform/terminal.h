#pragma once
// The Linux terminal the suite runs in: raw mode for as long as the chain of programs runs, and
// restored on every way out (normal end, a failed start of another program, signals, crashes).
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "platform/shared_screen.h"

namespace numora {

class Terminal {
 public:
  // Pre: standard input and output are terminals (see StandardStreamsAreTerminals).
  explicit Terminal(SharedScreen& shared);
  ~Terminal();
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;

  static bool StandardStreamsAreTerminals();

  // Columns and rows of the window.
  struct Size {
    int columns, rows;
  };
  Size WindowSize() const;

  void Write(std::string_view bytes) const;

  enum class Wait { kInput, kResized, kTimeout, kClosed };
  // Blocks until input is waiting, the window changed (or the suite was resumed), or the
  // timeout passed; a negative timeout waits without limit. kClosed: the terminal hung up.
  Wait WaitForInput(std::chrono::milliseconds timeout) const;
  // Blocks until the window changes or the timeout passes; input is left waiting.
  void WaitForResize(std::chrono::milliseconds timeout) const;
  // Reads what input is waiting, without blocking; nullopt when the terminal hung up.
  std::optional<std::string> ReadInput() const;

  // Throws away what was typed and not yet read.
  void DiscardInput() const;

  // Puts the terminal back as the chain's first program found it. Called once at the end; after
  // an abnormal end the cursor is also put below the picture, so the prompt starts on a clean line.
  enum class Ending { kNormal, kAbnormal };
  void Restore(Ending ending = Ending::kNormal);

 private:
  SharedScreen& shared_;
  bool restored_ = false;
};

}  // namespace numora
