#pragma once
// Check my draws: a number-set file checked against a winning draw typed in.
namespace numora {

struct MenuRun;

void CheckMyDraws(MenuRun& run);

}  // namespace numora
