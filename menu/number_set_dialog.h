#pragma once
// The dialog that starts a new number-set file, and the save of the file being filled.
#include <string>
#include <string_view>

#include "menu/menu_state.h"

namespace numora {

struct NewNumberSet {
  bool cancelled = true;
  std::string fileName;
  std::string dateText;
  bool listed = false;  // the name is already in the index: the save replaces that file
  int drawSize = 0;
};
// The dialog for a new file: the drawing date, the duplicate question, the draw size. The caller
// has drawn the feature screen.
NewNumberSet NewNumberSetDialog(MenuRun& run);
// Saves the run's current file under `fileName`; a refusal or a failed write is shown and
// waits for a key.
void SaveCurrentNumberSet(MenuRun& run, bool listed, std::string_view fileName);

}  // namespace numora
