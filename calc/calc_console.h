#pragma once
// The calculator's own console operations, beside the shared console layer: counting and listing
// files by pattern, sorting a name table, the pick list over a grid of names, the one-line field
// editor, a file's size and a number text through a picture.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/console.h"

namespace numora {

// Every name in a file table is held in this many characters, zero bytes after the name.
inline constexpr std::size_t kFileNameWidth = 12;

// The number of files matching the pattern in the current directory. Here and in ReadFileNames
// only names a DOS directory could hold (8.3, no blanks) count.
int CountFiles(Console& console, std::string_view pattern);

// `table[0]` holds the pattern; elements 1 to table.size() - 1 get the matching names, each as a
// 12-character text (name, then zero bytes), as many as there are room and files.
// Returns how many were filled.
int ReadFileNames(Console& console, std::vector<std::string>& table);

// Sorts elements 1 to `count` of the table (element 0 holds the pattern and stays) by their
// bytes: ascending with order 0, descending with any other value.
void SortStrings(std::vector<std::string>& table, int count, int order);

// The layout of a pick list: rows x columns of items, columns item width + gap apart.
struct PickGrid {
  int rows = 9;
  int columns = 5;
  int gap = 4;
  int top = 7;   // screen row of the first item
  int left = 5;  // screen column of the first item
};

struct PickResult {
  // The character code of the key that ended the list, or the negative of an extended key's
  // scan code (any extended key but the four arrows).
  int key = 0;
  int chosen = 0;  // the current item, from 1; 0 when there were no items
};

// Shows `items` (from element 0, the first item) column by column in the grid, the current item
// in the bar attribute, starting on item `first` (from 1). Up and Down move by one item, Left and
// Right by one column; the grid scrolls by one column when the current item leaves it.
PickResult PickList(Console& console, const std::vector<std::string>& items, int first, std::uint8_t itemAttribute,
                    std::uint8_t barAttribute, const PickGrid& grid);

struct EditOptions {
  // Only characters of a DOS file name (letters, digits and _-$~!#%&) are taken; the rest play
  // the error tune.
  bool dosNameOnly = false;
};

struct EditResult {
  // The key that ended the edit: the character typed in the last position, Enter, Esc or another
  // control key by its code, an extended key as the negative of its scan code.
  int key = 0;
  int length = 0;  // of the text without trailing blanks
};

// A one-line editor over `text` at (row, column); the text's length is the field's width and
// the edit starts in its first position. The field shows in `editAttribute` while it is edited
// and in `doneAttribute` once it has ended. Typed characters overwrite; Backspace steps back and
// blanks the character before the cursor.
EditResult EditField(Console& console, int column, int row, std::uint8_t editAttribute, std::uint8_t doneAttribute,
                     const EditOptions& options, std::string& text);

// The file's length in bytes; 0 when there is no such file.
std::uint32_t FileSize(Console& console, std::string_view fileName);

// The numeric value of `number` formatted by the picture, as the calculator's lines print it.
std::string FormatNumber(std::string_view number, std::string_view picture);

// Whether the character may stand in a calculation file's name: letters, digits and _-$~!#%&.
bool IsCalcNameCharacter(char c);

}  // namespace numora
