#pragma once
// The main menu with its sub-menus, settings menu, odds screen and quit.
#include <optional>
#include <string>

#include "menu/menu_state.h"

namespace numora {

// The choice, or nullopt when the user quit.
std::optional<std::string> MainMenuProcedure(MenuRun& run);

}  // namespace numora
