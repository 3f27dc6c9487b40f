/*
 * Edits one short value in place on the screen: each key read either ends the entry, erases, is
 * refused with a sound, or is appended to the buffer and printed. The buffer and the cursor move
 * together, so the cursor column is the start column plus the buffer's length. The rules passed in
 * decide which extra keys pass and how a refusal sounds.
 */
#include "common/field_entry.h"

#include "common/keys.h"

namespace numora {

namespace {

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The error tune for a full field or an empty Enter, unless the rules want the plain beep there.
void RefuseWithTune(Console& console, const FieldEntryRules& rules) {
  if (rules.plainBeepForEveryRefusal) {
    console.ctx.speaker.Beep();
  } else {
    PlayErrorTune(console.ctx);
  }
}

bool Refused(const FieldEntryRules& rules, const Key& key) {
  return key.size() == 1 && rules.alsoRefused.find(key[0]) != std::string_view::npos;
}

bool Accepted(const FieldEntryRules& rules, const Key& key) {
  return key.size() == 1 && rules.alsoAccepted.find(key[0]) != std::string_view::npos;
}

}  // namespace

bool FieldTypeAccepts(int type, const Key& key) {
  if (key.size() != 1) return false;
  const char c = key[0];
  switch (type) {
    case field_type::kLetters: return IsLetter(c) || c == ' ' || c == ',' || c == '.';
    case field_type::kNumeric: return IsDigit(c) || c == '.';
    case field_type::kText: return c >= ' ' && c <= 'z';
    // Type 4 and higher take digits; a type below 1 takes nothing.
    default: return type >= field_type::kDigitsOrLast && IsDigit(c);
  }
}

void FieldEntry(Console& console, int row, int column, int maxLength, int type, Key& key, std::string& buffer,
                const FieldEntryRules& rules) {
  buffer.clear();
  int position = column;
  console.SetCursorShape(2, 6);
  console.SetCursorVisible(true);
  console.Locate(row, position);
  for (;;) {
    key = console.ctx.keyboard.WaitKey();
    if (rules.upperCaseKeys) key = UpperKey(key);
    if (key == Key(1, kEsc)) return;
    if (key == Key(1, kEnter)) {
      if (!buffer.empty() || rules.emptyEnterReturns) return;
      if (type >= field_type::kDigitsOrLast && rules.lastOnEmptyEnter) {
        buffer = kLastEntry;
        return;
      }
      RefuseWithTune(console, rules);
      continue;
    }
    // On an empty buffer Backspace is tested below like other keys, so the cursor can't move left
    // of the start column.
    if (key == Key(1, kBackspace) && !buffer.empty()) {
      --position;
      console.Locate(row, position);
      console.Print(" ");
      console.Locate(row, position);
      buffer.pop_back();
      continue;
    }
    // Length is tested before type, so a full field gives this refusal even for a wrong character.
    if (static_cast<int>(buffer.size() + key.size()) > maxLength) {
      RefuseWithTune(console, rules);
      continue;
    }
    // alsoRefused wins over both the type and alsoAccepted. All three tests need a one-byte key,
    // so what passes moves the cursor one column.
    if (!(FieldTypeAccepts(type, key) || Accepted(rules, key)) || Refused(rules, key)) {
      console.ctx.speaker.Beep();
      continue;
    }
    buffer += key;
    console.Locate(row, position);
    console.Print(key);
    ++position;
    console.Locate(row, position);
  }
}

}  // namespace numora
