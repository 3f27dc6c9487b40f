#pragma once
// The key tests every program makes: a key against a character, letters in capitals, Alt with a
// letter by name, and the poll that takes a waiting key without waiting.
#include "platform/keyboard.h"

namespace numora {

// Whether the key is the one ordinary key `c`.
bool IsKey(const Key& key, char c);

// Letters a to z of an ordinary key in capitals; other keys as they are.
Key UpperKey(Key key);
// Every byte a to z of the key in capitals, the scan code of an extended key too.
Key UpperKeyBytes(Key key);
// Waits for one key (the screen is presented first), a letter in capitals.
Key ReadUpperKey(Keyboard& keyboard);

// Alt with an ASCII letter of either case: the letter's scan code (Alt+D is 32).
unsigned char AltLetterScan(char letter);
// Whether the key is the extended key with this scan code.
bool IsExtendedScan(const Key& key, unsigned char scanCode);

// Takes one waiting key, if there is one, without waiting; true when it is `c`. Any other key
// is taken and dropped, as a poll in a long loop does.
bool PolledKeyIs(Keyboard& keyboard, char c);

}  // namespace numora
