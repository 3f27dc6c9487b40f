#pragma once
// The field entry: the small line editor through which short values (a month, a day, a file
// number, a lottery name) are typed into a fixed place on the screen. It filters keys by a field
// type, limits the length, erases with Backspace and ends on Enter or Esc.
#include <string>
#include <string_view>

#include "common/console.h"
#include "platform/keyboard.h"

namespace numora {

// Field types: which characters a field takes.
namespace field_type {
inline constexpr int kLetters = 1;       // A-Z, a-z, blank, comma, full stop
inline constexpr int kNumeric = 2;       // 0-9 and the full stop
inline constexpr int kText = 3;          // every character from blank (32) to "z" (122)
inline constexpr int kDigitsOrLast = 4;  // 0-9; Enter on an empty field gives "last" (so does any higher type)
}  // namespace field_type

// The text an empty type-4 field gives on Enter.
inline constexpr std::string_view kLastEntry = "last";

// How one program's field entry differs from the main menu's.
struct FieldEntryRules {
  bool upperCaseKeys = false;        // each key is upper-cased before it is tested
  bool plainBeepForEveryRefusal = false;  // a full field and an empty Enter beep too, no error tune
  bool lastOnEmptyEnter = true;      // type 4 and higher give "last"; off, the empty Enter is refused
  std::string_view alsoRefused{};    // characters refused although the type takes them
  std::string_view alsoAccepted{};   // characters taken although the type refuses them
  bool emptyEnterReturns = false;    // Enter on an empty field ends it with the empty text
};

// The main menu program's field entry.
inline constexpr FieldEntryRules kMenuFieldEntry{};
// The file manager's: keys upper-cased, every refusal the plain beep, no "last".
inline constexpr FieldEntryRules kFileManagerFieldEntry{true, true, false, {}};
// The wheel's: every refusal the plain beep, Enter always ends the field (empty is a value there).
inline constexpr FieldEntryRules kWheelFieldEntry{false, true, false, {}, {}, true};

// Whether the field type takes the key; an extended key never passes.
bool FieldTypeAccepts(int type, const Key& key);

// Reads keys until Esc, Enter with something typed, or (type 4 and higher, or when the rules
// say so) Enter on an empty field. Typed characters appear at (row, column) on in the console's text colour. On return
// `key` is the last key read (Enter or Esc) and `buffer` holds what was accepted; callers test
// the key for Esc first, since Esc keeps what was typed.
void FieldEntry(Console& console, int row, int column, int maxLength, int type, Key& key, std::string& buffer,
                const FieldEntryRules& rules = kMenuFieldEntry);

}  // namespace numora
