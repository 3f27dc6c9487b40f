#pragma once
// The main menu with its sub-menus, settings menu, odds screen and quit.
#include <optional>
#include <string>

#include "menu/menu_state.h"

namespace numora {

// What the procedure ends with: the user's choice, or, after the quit, the end of the program.
struct MainMenuOutcome {
  std::string choice;
  ExitStatus end;  // set when the user quit: the program's exit status
};
MainMenuOutcome MainMenuProcedure(MenuRun& run);

}  // namespace numora
