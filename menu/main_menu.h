#pragma once
// The main menu program ZEVMNU2: the hub every program of the suite starts and returns to.
#include "platform/context.h"

namespace numora {

// One run of the program, from start-up to the quit or to the start of another program.
int RunMainMenu(Context& ctx);

}  // namespace numora
