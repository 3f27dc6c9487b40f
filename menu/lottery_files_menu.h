#pragma once
// The lottery-file functions menu and the drive selection.
#include <optional>
#include <string>

#include "menu/menu_state.h"

namespace numora {

// The drive selection; returns the key that ended it (Esc, Enter or a drive letter).
Key DriveSelection(MenuRun& run, bool noData);
// The file manager's function (0, 1, 2), or nullopt when the user backed out or a started
// program failed to start.
std::optional<int> LotteryFilesMenu(MenuRun& run);

}  // namespace numora
