#pragma once
// The BIOS keyboard buffer. A key is text exactly as the programs compare it: one character for
// an ordinary key, or a zero byte followed by the scan code for an extended key.
#include <chrono>
#include <string>

namespace numora {

using Key = std::string;

inline constexpr char kEnter = 13;
inline constexpr char kBackspace = 8;
inline constexpr char kTab = 9;
inline constexpr char kEsc = 27;

// Scan codes of the extended keys.
namespace scan {
inline constexpr unsigned char kF1 = 59, kF10 = 68, kF11 = 133, kF12 = 134;
inline constexpr unsigned char kHome = 71, kUp = 72, kPgUp = 73, kLeft = 75, kRight = 77;
inline constexpr unsigned char kEnd = 79, kDown = 80, kPgDn = 81, kIns = 82, kDel = 83;
}  // namespace scan

inline Key ExtendedKey(unsigned char scanCode) { return Key{'\0', static_cast<char>(scanCode)}; }
inline bool IsExtended(const Key& key) { return key.size() == 2 && key[0] == '\0'; }

class Keyboard {
 public:
  virtual ~Keyboard() = default;
  // Throw away every key waiting in the buffer.
  virtual void Flush() = 0;
  // Whether a key is waiting; never waits.
  virtual bool KeyWaiting() = 0;
  // The next key, or "" when none is waiting; never waits.
  virtual Key TakeKey() = 0;
  // Waits for the next key; the screen is presented first.
  virtual Key WaitKey() = 0;
  // Waits at most `timeout` for a key; "" when none came. The screen is presented first.
  virtual Key WaitKeyFor(std::chrono::milliseconds timeout) = 0;
};

}  // namespace numora
