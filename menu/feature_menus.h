#pragma once
// The menus the menu loop dispatches to: analysis, editor and choose-draws.
#include <optional>
#include <string>

#include "menu/menu_state.h"

namespace numora {

// The analysis menu; an exit status when the program ends (its help screen failed).
ExitStatus AnalysisMenu(MenuRun& run);
void EditorMenu(MenuRun& run);
void ChooseDrawsMenu(MenuRun& run);

}  // namespace numora
