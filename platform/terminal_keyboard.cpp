/*
 * Turns terminal bytes into queued keys and keeps the picture current while a program waits for
 * one. Pump is the one place that reads: it feeds the decoder, settles it and moves finished keys
 * into keys_, from which the taking methods pop the front. The blocking waits present once before
 * they wait, while polling presents at a limited rate.
 */
#include "platform/terminal_keyboard.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace numora {

namespace {
constexpr std::chrono::milliseconds kPollPresentInterval{16};
}

TerminalKeyboard::TerminalKeyboard(Terminal& terminal, TerminalDisplay& display)
    : terminal_(terminal), display_(display) {}

std::chrono::milliseconds TerminalKeyboard::Now() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
}

void TerminalKeyboard::Pump(std::chrono::milliseconds timeout) {
  // The wait is cut short at the decoder's deadline, so that Settle below runs on time even if no
  // byte follows. With no limit and 30 ms to go it waits 30 ms; with the deadline 5 ms past it
  // only polls.
  if (const auto deadline = decoder_.SettleDeadline()) {
    const auto untilSettle = *deadline - Now();
    if (timeout.count() < 0 || untilSettle < timeout) timeout = std::max(untilSettle, std::chrono::milliseconds(0));
  }
  switch (terminal_.WaitForInput(timeout)) {
    case Terminal::Wait::kInput:
      if (const auto bytes = terminal_.ReadInput()) {
        decoder_.Feed(*bytes, Now(), decoded_);
      } else {
        EndOnLostTerminal();
      }
      break;
    case Terminal::Wait::kResized:
      display_.Invalidate();
      display_.Present();
      break;
    case Terminal::Wait::kClosed:
      EndOnLostTerminal();
    case Terminal::Wait::kTimeout:
      break;
  }
  decoder_.Settle(Now(), decoded_);
  for (auto& key : decoded_) keys_.push_back(std::move(key));
  decoded_.clear();
}

void TerminalKeyboard::EndOnLostTerminal() {
  // Nobody is left to type: end as DOS would on a lost console.
  terminal_.Restore();
  std::exit(1);
}

void TerminalKeyboard::PresentWhilePolling() {
  const auto now = Now();
  if (now - lastPollPresent_ < kPollPresentInterval) return;
  lastPollPresent_ = now;
  display_.Present();
}

void TerminalKeyboard::Flush() {
  // Pumping first brings in bytes still waiting at the terminal, so the keys decoded from them are
  // dropped too.
  Pump(std::chrono::milliseconds(0));
  keys_.clear();
}

bool TerminalKeyboard::KeyWaiting() {
  if (keys_.empty()) Pump(std::chrono::milliseconds(0));
  if (keys_.empty()) PresentWhilePolling();
  return !keys_.empty();
}

Key TerminalKeyboard::TakeKey() {
  if (!KeyWaiting()) return {};
  Key key = std::move(keys_.front());
  keys_.pop_front();
  return key;
}

Key TerminalKeyboard::WaitKey() {
  display_.Present();
  while (keys_.empty()) Pump(std::chrono::milliseconds(-1));
  Key key = std::move(keys_.front());
  keys_.pop_front();
  return key;
}

Key TerminalKeyboard::WaitKeyFor(std::chrono::milliseconds timeout) {
  display_.Present();
  const auto until = Now() + timeout;
  while (keys_.empty()) {
    // The time left is worked out anew each round, because Pump may return early without a key,
    // for example after a resize.
    const auto left = until - Now();
    if (left.count() <= 0) return {};
    Pump(left);
  }
  Key key = std::move(keys_.front());
  keys_.pop_front();
  return key;
}

}  // namespace numora
