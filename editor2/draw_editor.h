#pragma once
#include "platform/context.h"

namespace numora {

// The draw editor ZEV-EDT2: the current lottery's draws as a list, new draws and changes typed
// as digits, deletions asked first, the last change undone; back to the main menu on Esc.
int RunDrawEditor(Context& ctx);

}  // namespace numora
