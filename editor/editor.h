#pragma once
// The winning-draw editor ZEV-EDIT: the draw history of the current lottery as a paged list in
// which every number and date can be corrected and draws added, inserted and deleted.
#include "platform/context.h"

namespace numora {

int RunEditor(Context& ctx);

}  // namespace numora
