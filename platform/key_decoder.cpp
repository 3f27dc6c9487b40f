#include "platform/key_decoder.h"

#include <array>
#include <cstdint>
#include <utility>

#include "platform/cp437.h"
#include "platform/text_case.h"
#include "platform/utf8.h"

namespace numora {

namespace {

using std::chrono::milliseconds;

// Scan codes of the letter keys on a QWERTY keyboard, A to Z.
constexpr std::array<unsigned char, 26> kLetterScanCodes = {
    30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50, 49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44,
};

inline constexpr unsigned char kBackTab = 15;  // Shift+Tab

// A key in a table: an extended key's scan code or an ordinary character.
struct TableKey {
  bool extended;
  unsigned char code;
};
constexpr TableKey Ext(unsigned char scanCode) { return {true, scanCode}; }
constexpr TableKey Chr(char c) { return {false, static_cast<unsigned char>(c)}; }

Key ToKey(TableKey key) {
  return key.extended ? ExtendedKey(key.code) : Key(1, static_cast<char>(key.code));
}

// "ESC [ n ~" of VT220, xterm, rxvt, the Linux console and tmux; rxvt ends the same numbers with
// '^', '$' or '@' while Ctrl, Shift or both are held. 1/4 and 7/8 are Home/End in both camps.
struct NumberedKey {
  int number;
  unsigned char scanCode;
};
constexpr NumberedKey kNumberedKeys[] = {
    {1, scan::kHome}, {2, scan::kIns},   {3, scan::kDel},  {4, scan::kEnd},   {5, scan::kPgUp},
    {6, scan::kPgDn}, {7, scan::kHome},  {8, scan::kEnd},  {11, 59},          {12, 60},
    {13, 61},         {14, 62},          {15, 63},         {17, 64},          {18, 65},
    {19, 66},         {20, 67},          {21, 68},         {23, scan::kF11},  {24, scan::kF12},
};

// Keys named by the final byte alone, in CSI ("ESC [ A", modified "ESC [ 1 ; 5 A") and SS3
// ("ESC O A") form; a to d are rxvt's Shift (CSI) and Ctrl (SS3) arrows.
struct FinalKey {
  char final;
  TableKey key;
};
constexpr FinalKey kCursorKeys[] = {
    {'A', Ext(scan::kUp)},   {'B', Ext(scan::kDown)}, {'C', Ext(scan::kRight)}, {'D', Ext(scan::kLeft)},
    {'H', Ext(scan::kHome)}, {'F', Ext(scan::kEnd)},  {'P', Ext(59)},           {'Q', Ext(60)},
    {'R', Ext(61)},          {'S', Ext(62)},          {'a', Ext(scan::kUp)},    {'b', Ext(scan::kDown)},
    {'c', Ext(scan::kRight)}, {'d', Ext(scan::kLeft)},
};
// The keypad in application mode (tmux and screen may leave it on): "ESC O p" is 0 and so on.
constexpr FinalKey kKeypadKeys[] = {
    {'M', Chr(kEnter)}, {'j', Chr('*')}, {'k', Chr('+')}, {'l', Chr(',')}, {'m', Chr('-')}, {'n', Chr('.')},
    {'o', Chr('/')},    {'X', Chr('=')}, {'p', Chr('0')}, {'q', Chr('1')}, {'r', Chr('2')}, {'s', Chr('3')},
    {'t', Chr('4')},    {'u', Chr('5')}, {'v', Chr('6')}, {'w', Chr('7')}, {'x', Chr('8')}, {'y', Chr('9')},
};

template <std::size_t N>
std::optional<Key> FindFinal(const FinalKey (&table)[N], char final) {
  for (const FinalKey& entry : table) {
    if (entry.final == final) return ToKey(entry.key);
  }
  return std::nullopt;
}

// What the bytes at the front of the pending input make.
struct Step {
  enum class Kind { kNeedMore, kKey, kDropped };
  Kind kind;
  std::size_t length = 0;  // bytes used up
  Key key;
};
Step NeedMore() { return {Step::Kind::kNeedMore, 0, {}}; }
Step Emit(std::size_t length, Key key) { return {Step::Kind::kKey, length, std::move(key)}; }
Step Dropped(std::size_t length) { return {Step::Kind::kDropped, length, {}}; }

unsigned char ByteAt(std::string_view s, std::size_t i) { return static_cast<unsigned char>(s[i]); }
bool IsParameter(unsigned char c) { return c >= 0x30 && c <= 0x3F; }
bool IsFinal(unsigned char c) { return c >= 0x40 && c <= 0x7E; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::optional<int> SmallNumber(std::string_view digits) {
  if (digits.empty() || digits.size() > 3) return std::nullopt;
  int value = 0;
  for (char c : digits) {
    if (!IsDigit(c)) return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

// Keys carry only digits and separators; '?', '<', '=' and '>' mark reports and mouse events.
bool PlainParameters(std::string_view parameters) {
  for (char c : parameters) {
    if (!IsDigit(c) && c != ';' && c != ':') return false;
  }
  return true;
}

// Shift, Ctrl and Alt as a key sequence carries them.
struct Modifiers {
  bool shift = false, ctrl = false, alt = false;
};

// xterm's modifier parameter: 1 plus Shift 1, Alt 2, Ctrl 4, Meta 8 (Meta counts as Alt).
Modifiers XtermModifiers(std::string_view parameter) {
  const std::optional<int> value = SmallNumber(parameter);
  if (!value || *value < 2 || *value > 16) return {};
  const int bits = *value - 1;
  return {(bits & 1) != 0, (bits & 4) != 0, (bits & 10) != 0};
}

// rxvt's ends of "ESC [ n ~": '^' Ctrl, '$' Shift, '@' Ctrl and Shift.
Modifiers RxvtModifiers(char final) { return {final == '$' || final == '@', final == '^' || final == '@', false}; }

// The second parameter of "ESC [ 1 ; 5 A" or "ESC [ 15 ; 3 ~".
std::string_view SecondParameter(std::string_view parameters) {
  const std::size_t separator = parameters.find_first_of(";:");
  if (separator == std::string_view::npos) return {};
  const std::string_view rest = parameters.substr(separator + 1);
  return rest.substr(0, rest.find_first_of(";:"));
}

// The PC gives Shift, Ctrl and Alt their own scan codes on the function keys, and Ctrl and Alt
// on the cursor and editing keys (Shift there gives the plain key). Alt wins over Ctrl, Ctrl
// over Shift, as the BIOS reads them.
struct ModifiedScanCodes {
  unsigned char plain, shift, ctrl, alt;
};
constexpr ModifiedScanCodes kModifiedScanCodes[] = {
    {59, 84, 94, 104},  {60, 85, 95, 105},  {61, 86, 96, 106},  {62, 87, 97, 107},   {63, 88, 98, 108},
    {64, 89, 99, 109},  {65, 90, 100, 110}, {66, 91, 101, 111}, {67, 92, 102, 112},  {68, 93, 103, 113},
    {scan::kF11, 135, 137, 139},             {scan::kF12, 136, 138, 140},
    {scan::kHome, scan::kHome, 119, 151},    {scan::kUp, scan::kUp, 141, 152},
    {scan::kPgUp, scan::kPgUp, 132, 153},    {scan::kLeft, scan::kLeft, 115, 155},
    {scan::kRight, scan::kRight, 116, 157},  {scan::kEnd, scan::kEnd, 117, 159},
    {scan::kDown, scan::kDown, 145, 160},    {scan::kPgDn, scan::kPgDn, 118, 161},
    {scan::kIns, scan::kIns, 146, 162},      {scan::kDel, scan::kDel, 147, 163},
};

Key WithModifiers(const Key& key, Modifiers modifiers) {
  if (!IsExtended(key)) return key;
  const auto plain = static_cast<unsigned char>(key[1]);
  for (const ModifiedScanCodes& codes : kModifiedScanCodes) {
    if (codes.plain != plain) continue;
    if (modifiers.alt) return ExtendedKey(codes.alt);
    if (modifiers.ctrl) return ExtendedKey(codes.ctrl);
    if (modifiers.shift) return ExtendedKey(codes.shift);
    return key;
  }
  return key;
}

std::optional<Key> CsiKey(std::string_view parameters, char final) {
  if (!PlainParameters(parameters)) return std::nullopt;
  // The first parameter names the key, the second carries the modifiers.
  const std::string_view first = parameters.substr(0, parameters.find_first_of(";:"));
  const Modifiers modifiers = XtermModifiers(SecondParameter(parameters));
  if (final == '~' || final == '^' || final == '$' || final == '@') {
    const std::optional<int> number = SmallNumber(first);
    const Modifiers held = final == '~' ? modifiers : RxvtModifiers(final);
    for (const NumberedKey& entry : kNumberedKeys) {
      if (number == entry.number) return WithModifiers(ExtendedKey(entry.scanCode), held);
    }
    return std::nullopt;
  }
  if (final == 'Z' && first.empty()) return ExtendedKey(kBackTab);
  // "ESC [ 12 ; 40 R" is a cursor position report, not F3.
  if (!first.empty() && first != "1") return std::nullopt;
  const std::optional<Key> key = FindFinal(kCursorKeys, final);
  if (!key) return std::nullopt;
  // rxvt's Shift+arrows end in a to d.
  const bool rxvtShift = final >= 'a' && final <= 'd';
  return WithModifiers(*key, rxvtShift ? Modifiers{true, false, false} : modifiers);
}

std::optional<Key> Ss3Key(std::string_view parameters, char final) {
  if (!PlainParameters(parameters)) return std::nullopt;
  if (auto key = FindFinal(kCursorKeys, final)) {
    // rxvt's Ctrl+arrows end in a to d; some terminals put the modifier alone before the final.
    const bool rxvtCtrl = final >= 'a' && final <= 'd';
    return WithModifiers(*key, rxvtCtrl ? Modifiers{false, true, false} : XtermModifiers(parameters));
  }
  return FindFinal(kKeypadKeys, final);
}

// rxvt ends Shift+key as "ESC [ 2 $", where '$' would otherwise be an intermediate byte.
bool IsRxvtShiftEnd(std::string_view s, std::size_t i) {
  if (s[i] != '$' || i == 2) return false;
  for (std::size_t j = 2; j < i; ++j) {
    if (!IsDigit(s[j])) return false;
  }
  return true;
}

Step AltO() { return Emit(2, *AltLetterKey('O')); }

// Pre: s starts with ESC and `introducer`, '[' (CSI) or 'O' (SS3).
Step ParseControlSequence(std::string_view s, bool settled, char introducer) {
  bool keyless = false;  // a byte no key's sequence has: the whole sequence is dropped
  for (std::size_t i = 2; i < s.size(); ++i) {
    const unsigned char c = ByteAt(s, i);
    // Alt+Shift+O followed by some other key, not a sequence at all.
    if (introducer == 'O' && i == 2 && !IsParameter(c) && !IsFinal(c)) return AltO();
    if (c == kEsc) return Dropped(i);  // the sequence broke off; a new one starts here
    if (IsFinal(c) || IsRxvtShiftEnd(s, i)) {
      const std::size_t length = i + 1;
      if (introducer == '[' && c == 'M' && i == 2) {
        // An X10 mouse report: three raw bytes follow.
        if (s.size() >= length + 3) return Dropped(length + 3);
        return settled ? Dropped(s.size()) : NeedMore();
      }
      if (keyless) return Dropped(length);
      const std::string_view parameters = s.substr(2, i - 2);
      const char final = static_cast<char>(c);
      const auto key = introducer == '[' ? CsiKey(parameters, final) : Ss3Key(parameters, final);
      return key ? Emit(length, *key) : Dropped(length);
    }
    if (!IsParameter(c)) keyless = true;
  }
  if (!settled) return NeedMore();
  return introducer == 'O' && s.size() == 2 ? AltO() : Dropped(s.size());
}

// Pre: s starts with ESC [ [ (the Linux console's F1 to F5).
Step ParseLinuxFunctionKey(std::string_view s, bool settled) {
  if (s.size() == 3) return settled ? Dropped(3) : NeedMore();
  const char c = s[3];
  if (c == kEsc) return Dropped(3);
  if (c >= 'A' && c <= 'E') return Emit(4, ExtendedKey(static_cast<unsigned char>(scan::kF1 + (c - 'A'))));
  return Dropped(4);
}

// Pre: s starts with ESC.
Step ParseEscape(std::string_view s, bool settled) {
  if (s.size() == 1) return settled ? Emit(1, Key(1, kEsc)) : NeedMore();
  const unsigned char next = ByteAt(s, 1);
  if (next == '[') {
    if (s.size() > 2 && s[2] == '[') return ParseLinuxFunctionKey(s, settled);
    return ParseControlSequence(s, settled, '[');
  }
  if (next == 'O') return ParseControlSequence(s, settled, 'O');
  if (auto alt = AltLetterKey(static_cast<char>(next))) return Emit(2, *alt);
  // Esc typed just before a control key (a second Esc included) or a character.
  if (next < 0x20 || next >= 0x80) return Emit(1, Key(1, kEsc));
  return Dropped(2);  // Alt with a digit, punctuation or Backspace: no key the programs know
}

// A byte with the meta bit set stands for Alt with the ASCII character below it.
Step MetaByte(unsigned char byte) {
  const auto alt = AltLetterKey(static_cast<char>(byte & 0x7F));
  return alt ? Emit(1, *alt) : Dropped(1);
}

// Pre: s starts with a byte of 0x80 or more.
Step ParseUtf8OrMeta(std::string_view s, bool settled) {
  const unsigned char lead = ByteAt(s, 0);
  const Utf8Front front = DecodeUtf8Front(s);
  if (front.status == Utf8Status::kIncomplete && !settled) return NeedMore();
  // A lead byte with nothing fitting after it was the meta bit, not UTF-8.
  if (front.status != Utf8Status::kWhole) return front.length <= 1 ? MetaByte(lead) : Dropped(front.length);
  const std::optional<unsigned char> code = UnicodeToCp437(front.codePoint);
  return code ? Emit(front.length, Key(1, static_cast<char>(*code))) : Dropped(front.length);
}

Step ParsePlainByte(unsigned char c) {
  if (c == 127 || c == 8) return Emit(1, Key(1, kBackspace));
  if (c == '\r' || c == '\n') return Emit(1, Key(1, kEnter));
  if (c == 0) return Dropped(1);  // Ctrl+Space: a lone zero byte is no key
  return Emit(1, Key(1, static_cast<char>(c)));
}

// Pre: s is not empty. With `settled` no more bytes will join s, so it never needs more.
Step ParseFront(std::string_view s, bool settled) {
  const unsigned char c = ByteAt(s, 0);
  if (c == kEsc) return ParseEscape(s, settled);
  if (c >= 0x80) return ParseUtf8OrMeta(s, settled);
  return ParsePlainByte(c);
}

}  // namespace

std::optional<Key> AltLetterKey(char letter) {
  const char upper = UpperAscii(letter);
  if (upper < 'A' || upper > 'Z') return std::nullopt;
  return ExtendedKey(kLetterScanCodes[static_cast<std::size_t>(upper - 'A')]);
}

void KeyDecoder::Feed(std::string_view bytes, milliseconds now, std::vector<Key>& out) {
  // What waited through a quiet time was complete, even if the caller did not settle it.
  if (QuietAt(now)) SettleAll(out);
  for (char byte : bytes) Take(byte, out);
  if (!bytes.empty()) lastByteAt_ = now;
}

void KeyDecoder::Settle(milliseconds now, std::vector<Key>& out) {
  if (QuietAt(now)) SettleAll(out);
}

std::optional<milliseconds> KeyDecoder::SettleDeadline() const {
  if (pending_.empty() && !skippingSequence_) return std::nullopt;
  constexpr milliseconds kLatest = milliseconds::max();
  return lastByteAt_ > kLatest - kEscQuietTime ? kLatest : lastByteAt_ + kEscQuietTime;
}

bool KeyDecoder::QuietAt(milliseconds now) const {
  if (now < lastByteAt_) return false;
  // Unsigned, so that no pair of outside times can overflow.
  const auto elapsed = static_cast<std::uint64_t>(now.count()) - static_cast<std::uint64_t>(lastByteAt_.count());
  return elapsed >= static_cast<std::uint64_t>(kEscQuietTime.count());
}

void KeyDecoder::Take(char byte, std::vector<Key>& out) {
  if (skippingSequence_) {
    if (byte != kEsc) {
      if (IsFinal(static_cast<unsigned char>(byte))) skippingSequence_ = false;
      return;
    }
    skippingSequence_ = false;
  }
  pending_.push_back(byte);
  Drain(false, out);
}

void KeyDecoder::Drain(bool settled, std::vector<Key>& out) {
  while (!pending_.empty()) {
    if (std::exchange(afterCr_, false) && pending_.front() == '\n') {
      pending_.erase(0, 1);
      continue;
    }
    const Step step = ParseFront(pending_, settled);
    if (step.kind == Step::Kind::kNeedMore) {
      if (pending_.size() >= kMaxPending) {
        pending_.clear();
        skippingSequence_ = true;
      }
      return;
    }
    if (step.kind == Step::Kind::kKey) out.push_back(step.key);
    afterCr_ = step.length == 1 && pending_.front() == '\r';
    pending_.erase(0, step.length);
  }
}

void KeyDecoder::SettleAll(std::vector<Key>& out) {
  Drain(true, out);
  skippingSequence_ = false;
  afterCr_ = false;
}

}  // namespace numora
