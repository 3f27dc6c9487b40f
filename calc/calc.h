#pragma once
// The selection-technique calculator ZEV-CALC: for every drawing the player records how many
// numbers of a hot set were among the winning numbers; each test is kept in a calculation file
// with its statistic, and the totals show whether the way of picking numbers beats chance.
#include "platform/context.h"

namespace numora {

int RunCalculator(Context& ctx);

}  // namespace numora
