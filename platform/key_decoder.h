#pragma once
// Turns the bytes a terminal sends into the keys the programs compare, as the BIOS would give
// them. Pure: bytes and the time they came in, keys out; no I/O and no clock, so the quiet time
// that tells a lone Esc from the start of a sequence can be tested to the millisecond.
#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/keyboard.h"

namespace numora {

// The key Alt gives with an ASCII letter of either case: the letter's scan code as an extended
// key (Alt+D is 0, 32). nullopt for anything but a letter.
std::optional<Key> AltLetterKey(char letter);

class KeyDecoder {
 public:
  // Feeds bytes read from the terminal at time `now`; every key they complete is appended to `out`.
  void Feed(std::string_view bytes, std::chrono::milliseconds now, std::vector<Key>& out);
  // No bytes came until `now`: a pending lone Esc (or an unfinished sequence) is settled after the quiet time.
  void Settle(std::chrono::milliseconds now, std::vector<Key>& out);
  // When Settle must be called at the latest (for the poll timeout), or nullopt when nothing is pending.
  std::optional<std::chrono::milliseconds> SettleDeadline() const;
  // Bytes held back for an unfinished sequence; never more than kMaxPending.
  std::size_t PendingBytes() const { return pending_.size(); }

  static constexpr std::chrono::milliseconds kEscQuietTime{25};
  // Longer than any key's sequence; a longer one is skipped to its end without being kept.
  static constexpr std::size_t kMaxPending = 32;

 private:
  bool QuietAt(std::chrono::milliseconds now) const;
  void Take(char byte, std::vector<Key>& out);
  void Drain(bool settled, std::vector<Key>& out);
  void SettleAll(std::vector<Key>& out);

  std::string pending_;
  std::chrono::milliseconds lastByteAt_{0};
  // A sequence outgrew kMaxPending: its bytes are dropped up to its final byte.
  bool skippingSequence_ = false;
  // The last byte was a CR that gave Enter, so an LF right after it belongs to the same Enter.
  bool afterCr_ = false;
};

}  // namespace numora
