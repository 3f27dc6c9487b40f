#pragma once
// The wheeling program ZEV-WHL: key numbers and a pool are combined into sets to buy, spread
// evenly over all combinations of the pool; the list can be viewed, printed and checked.
#include "platform/context.h"

namespace numora {

int RunWheel(Context& ctx);

}  // namespace numora
