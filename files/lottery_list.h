#pragma once
// The lottery list of the data drive, and the functions that work on it: select the current
// lottery, delete a lottery file (and, for any other function, the list alone).
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "common/console.h"
#include "common/drawfile.h"
#include "files/file_manager_run.h"

namespace numora {

inline constexpr int kMostListedFiles = 60;
inline constexpr int kListRows = 15;  // entries per column; four columns
inline constexpr std::string_view kActiveFileMessage =
    "Cannot delete ACTIVE file. Select a new file and then delete this one.";

struct FoundNames {
  std::vector<std::string> names;  // in the order found
  int beyond = 0;                  // found but not kept
};

// The draw file names found for prefix + "*.ZEV", each cut at its first zero byte and trimmed of
// trailing blanks, at most `most` of them. Names that are not plain DOS names are left out: the
// search cuts long names short, and such a name could open or delete some other file.
FoundNames FindLotteryNames(Console& console, std::string_view prefix,
                            std::size_t most = std::numeric_limits<std::size_t>::max());

// Ascending character-code order: bubble passes from the end of the list towards its front,
// until a pass makes no swap.
void SortLotteryNames(std::vector<std::string>& names);

struct ScreenPlace {
  int row;
  int column;
};
// Where list entry 1 to 60 stands: four columns of 15, 17 columns apart.
ScreenPlace EntryPlace(int entry);

// A file name without its last four characters (the dot and the extension).
std::string ListDisplayName(std::string_view fileName);

// The header as the information line tells it: " NAME drawing 6 from 49  with 120 drawings."
std::string InformationText(const DrawHeader& header);

// Functions other than create: list, choose, then select or delete.
void ListSelectDelete(FileManager& fm);

}  // namespace numora
