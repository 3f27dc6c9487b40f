/*
 * Lists files, sorts their names, lets the user pick one from a scrolling grid, and edits text in
 * a fixed-width field. The name table keeps its search pattern in entry 0 and its names from entry
 * 1 on, so reading and sorting both leave entry 0 alone, while the grid shows its items from index
 * 0 and numbers them from 1. Picking and editing both loop on the keyboard and report the closing
 * key the same way: a character as its positive code, an extended key as its negated scan code.
 */
#include "calc/calc_console.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <system_error>

#include "common/number_text.h"

namespace numora {

namespace {

// Names are padded with NULs in the table; they are drawn as blanks.
std::string ShownItem(std::string text) {
  std::replace(text.begin(), text.end(), '\0', ' ');
  return text;
}

int ItemWidth(const std::vector<std::string>& items) {
  std::size_t width = 0;
  for (const std::string& item : items) width = std::max(width, item.size());
  return static_cast<int>(width);
}

// The first grid column shown, moved by as little as keeps the current item's column in view.
int ScrolledColumn(int scroll, int itemColumn, int columns) {
  if (itemColumn < scroll) return itemColumn;
  // With 4 columns shown from column 0, an item in column 5 gives 5 - 4 + 1 = 2, so columns 2 to 5
  // are shown.
  if (itemColumn >= scroll + columns) return itemColumn - columns + 1;
  return scroll;
}

void DrawPickGrid(Console& console, const std::vector<std::string>& items, int current, int scroll, int width,
                  std::uint8_t itemAttribute, std::uint8_t barAttribute, const PickGrid& grid) {
  const int count = static_cast<int>(items.size());
  for (int column = 0; column < grid.columns; ++column) {
    for (int row = 0; row < grid.rows; ++row) {
      // Items run down each column first: with 10 rows and a scroll of 1, row 2 of the first
      // column shown is item 1 * 10 + 2 + 1 = 13.
      const int item = (scroll + column) * grid.rows + row + 1;
      const int screenRow = grid.top + row;
      const int screenColumn = grid.left + column * (width + grid.gap);
      if (item > count) {
        // Blanks wipe what an earlier scroll position left in this cell.
        console.PrintAt(std::string(static_cast<std::size_t>(width), ' '), 0, screenRow, screenColumn, itemAttribute);
        continue;
      }
      std::string text = ShownItem(items[static_cast<std::size_t>(item - 1)]);
      text.resize(static_cast<std::size_t>(width), ' ');
      console.PrintAt(text, 0, screenRow, screenColumn, item == current ? barAttribute : itemAttribute);
    }
  }
}

// Only a name DOS could hold is listed: a longer one would be cut to another file's name.
std::optional<FoundFile> NextDosFile(DirectorySearch& search) {
  for (std::optional<FoundFile> found = search.Next(); found; found = search.Next()) {
    if (IsPlainDosName(found->name)) return found;
  }
  return std::nullopt;
}

}  // namespace

int CountFiles(Console& console, std::string_view pattern) {
  DirectorySearch search = console.ctx.files.Search(pattern);
  int count = 0;
  while (NextDosFile(search)) ++count;
  return count;
}

int ReadFileNames(Console& console, std::vector<std::string>& table) {
  if (table.empty()) return 0;
  DirectorySearch search = console.ctx.files.Search(table[0]);
  std::size_t filled = 0;
  // Entry 0 takes one place, so a table of 5 entries holds at most 4 names; further files are left
  // out.
  while (filled + 1 < table.size()) {
    const std::optional<FoundFile> found = NextDosFile(search);
    if (!found) break;
    std::string name = found->name.substr(0, kFileNameWidth);
    // NUL sorts below every other character, so a short name comes before a longer one that begins
    // with it.
    name.resize(kFileNameWidth, '\0');
    table[++filled] = std::move(name);
  }
  return static_cast<int>(filled);
}

void SortStrings(std::vector<std::string>& table, int count, int order) {
  // A count of 3 sorts entries 1 to 3. A negative count sorts nothing, and one beyond the table
  // stops at its end.
  const auto last = std::min<std::size_t>(static_cast<std::size_t>(std::max(count, 0)) + 1, table.size());
  if (last <= 1) return;
  const auto begin = table.begin() + 1;
  const auto end = table.begin() + static_cast<std::ptrdiff_t>(last);
  // std::string compares its characters as unsigned bytes: the character order of the PC.
  if (order == 0) {
    std::sort(begin, end);
  } else {
    std::sort(begin, end, std::greater<>());
  }
}

PickResult PickList(Console& console, const std::vector<std::string>& items, int first, std::uint8_t itemAttribute,
                    std::uint8_t barAttribute, const PickGrid& grid) {
  const int count = static_cast<int>(items.size());
  const int width = ItemWidth(items);
  const int rows = std::max(grid.rows, 1);
  // An empty list has current item 0; it is handled apart because std::clamp needs its low bound
  // not to exceed its high one.
  int current = count == 0 ? 0 : std::clamp(first, 1, count);
  int scroll = count == 0 ? 0 : ScrolledColumn(0, (current - 1) / rows, grid.columns);
  for (;;) {
    DrawPickGrid(console, items, current, scroll, width, itemAttribute, barAttribute, grid);
    const Key key = console.ctx.keyboard.WaitKey();
    if (!IsExtended(key)) return {static_cast<unsigned char>(key.empty() ? 0 : key[0]), current};
    const auto scanCode = static_cast<unsigned char>(key[1]);
    if (count == 0) {
      if (scanCode == scan::kUp || scanCode == scan::kDown || scanCode == scan::kLeft || scanCode == scan::kRight) {
        continue;
      }
      return {-scanCode, 0};
    }
    switch (scanCode) {
      case scan::kUp: current = std::max(current - 1, 1); break;
      case scan::kDown: current = std::min(current + 1, count); break;
      case scan::kLeft: current = std::max(current - rows, 1); break;
      // Left and right move by a whole column and stop at the ends: with 25 items in 10 rows,
      // right from item 18 goes to 25, not 28.
      case scan::kRight: current = std::min(current + rows, count); break;
      default: return {-scanCode, current};
    }
    scroll = ScrolledColumn(scroll, (current - 1) / rows, grid.columns);
  }
}

bool IsCalcNameCharacter(char c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
  return std::string_view("_-$~!#%&").find(c) != std::string_view::npos;
}

// The size of the text on entry is the field's width and stays fixed, as typing overwrites cells
// in place.
EditResult EditField(Console& console, int column, int row, std::uint8_t editAttribute, std::uint8_t doneAttribute,
                     const EditOptions& options, std::string& text) {
  const int width = static_cast<int>(text.size());
  int position = 0;
  int key = kEnter;
  for (;;) {
    console.PrintAt(text, 0, row, column, editAttribute);
    if (width == 0) break;
    console.Locate(row, column + position);
    console.SetCursorVisible(true);
    const Key typed = console.ctx.keyboard.WaitKey();
    if (typed.empty()) continue;
    if (IsExtended(typed)) {
      key = -static_cast<unsigned char>(typed[1]);
      break;
    }
    const char c = typed[0];
    if (c == kBackspace) {
      // Only the cell stepped back to is blanked; the text after it does not move left.
      if (position > 0) text[static_cast<std::size_t>(--position)] = ' ';
      continue;
    }
    // The cast matters where char is signed: characters above 127 would otherwise be negative and
    // end the edit as control codes.
    if (static_cast<unsigned char>(c) < 32) {
      key = static_cast<unsigned char>(c);
      break;
    }
    if (options.dosNameOnly && !IsCalcNameCharacter(c)) {
      PlayErrorTune(console.ctx);
      continue;
    }
    text[static_cast<std::size_t>(position)] = c;
    // Filling the last cell ends the edit with that character as the key, which keeps the position
    // inside the text.
    if (position == width - 1) {
      key = static_cast<unsigned char>(c);
      break;
    }
    ++position;
  }
  console.SetCursorVisible(false);
  console.PrintAt(text, 0, row, column, doneAttribute);
  // The length runs to the last non-blank, so blanks inside the text count: "AB C  " gives 4.
  const std::size_t end = text.find_last_not_of(' ');
  return {key, end == std::string::npos ? 0 : static_cast<int>(end + 1)};
}

std::uint32_t FileSize(Console& console, std::string_view fileName) {
  std::error_code error;
  const auto size = std::filesystem::file_size(console.ctx.files.HostPath(fileName), error);
  // A file whose size cannot be read reports 0, just as an empty one does.
  if (error) return 0;
  return static_cast<std::uint32_t>(std::min<std::uintmax_t>(size, UINT32_MAX));
}

std::string FormatNumber(std::string_view number, std::string_view picture) {
  return FormatPicture(picture, NumericValue(number));
}

}  // namespace numora
