#pragma once
// The player's number sets inside the main menu program: checking a file against a winning
// draw, deleting files, and filling a file with random or typed-in draws.
namespace numora {

struct MenuRun;

// Where a feature of the choose-draws menu goes when it ends.
enum class FeatureEnd { kMenuLoop, kChooseDrawsMenu };

void CheckMyDraws(MenuRun& run);
void DeleteNumberSets(MenuRun& run);
FeatureEnd RandomDraws(MenuRun& run);
FeatureEnd UserDraws(MenuRun& run);

}  // namespace numora
