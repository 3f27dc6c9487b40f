#pragma once
// Random draws and user draws: a number-set file filled with draws made at random or typed in.
namespace numora {

struct MenuRun;

// Where a feature of the choose-draws menu goes when it ends.
enum class FeatureEnd { kMenuLoop, kChooseDrawsMenu };

FeatureEnd RandomDraws(MenuRun& run);
FeatureEnd UserDraws(MenuRun& run);

}  // namespace numora
