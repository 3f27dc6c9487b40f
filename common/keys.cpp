/*
 * Compares and capitalises keys held as byte strings, where one byte is an ordinary key and the
 * second byte of an extended key is its scan code.
 */
#include "common/keys.h"

#include "platform/key_decoder.h"
#include "platform/text_case.h"

namespace numora {

bool IsKey(const Key& key, char c) { return key.size() == 1 && key[0] == c; }

Key UpperKey(Key key) {
  if (key.size() == 1) key[0] = UpperAscii(key[0]);
  return key;
}

Key UpperKeyBytes(Key key) { return UpperCase(key); }

Key ReadUpperKey(Keyboard& keyboard) { return UpperKey(keyboard.WaitKey()); }

unsigned char AltLetterScan(char letter) {
  const std::optional<Key> key = AltLetterKey(letter);
  // A character without an Alt key gives 0 instead of a scan code.
  return key ? static_cast<unsigned char>((*key)[1]) : 0;
}

bool IsExtendedScan(const Key& key, unsigned char scanCode) {
  return IsExtended(key) && static_cast<unsigned char>(key[1]) == scanCode;
}

bool PolledKeyIs(Keyboard& keyboard, char c) { return IsKey(keyboard.TakeKey(), c); }

}  // namespace numora
