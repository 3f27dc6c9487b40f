#pragma once
// Deleting number-set files and their index entries.
namespace numora {

struct MenuRun;

void DeleteNumberSets(MenuRun& run);

}  // namespace numora
