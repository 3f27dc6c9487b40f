#pragma once
// The keyboard buffer on the real terminal: bytes from standard input through the key decoder.
#include <chrono>
#include <deque>
#include <vector>

#include "platform/key_decoder.h"
#include "platform/keyboard.h"
#include "platform/terminal.h"
#include "platform/terminal_display.h"

namespace numora {

class TerminalKeyboard : public Keyboard {
 public:
  TerminalKeyboard(Terminal& terminal, TerminalDisplay& display);
  void Flush() override;
  bool KeyWaiting() override;
  Key TakeKey() override;
  Key WaitKey() override;
  Key WaitKeyFor(std::chrono::milliseconds timeout) override;

 private:
  static std::chrono::milliseconds Now();
  // Takes in what the terminal has sent, waiting at most `timeout` (negative: no limit) for it.
  void Pump(std::chrono::milliseconds timeout);
  [[noreturn]] void EndOnLostTerminal();
  // Polling loops present too, but not more often than a screen refresh.
  void PresentWhilePolling();

  Terminal& terminal_;
  TerminalDisplay& display_;
  KeyDecoder decoder_;
  std::deque<Key> keys_;
  std::vector<Key> decoded_;
  std::chrono::milliseconds lastPollPresent_{0};
};

}  // namespace numora
