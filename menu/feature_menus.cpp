// The menus the menu loop dispatches to: analysis, editor and choose-draws.
#include <array>

#include "common/keys.h"
#include "common/screen_elements.h"
#include "common/number_text.h"
#include "common/reveal.h"
#include "menu/feature_menus.h"
#include "menu/menu_steps.h"
#include "menu/choose_draws.h"

namespace numora {

namespace {

constexpr int kAnalysisHelpScreen = 1;

struct ProgramKey {
  char key;
  std::string_view program;
};

// Key 7 is taken whether or not ZEV-POSN.EXE is there: the search only decides its line.
constexpr std::array<ProgramKey, 7> kAnalysisPrograms = {{{'1', "ZEV-CCX"},
                                                          {'2', "ZEV-HMAP"},
                                                          {'3', "ZEV-DS"},
                                                          {'4', "ZEV-LINK"},
                                                          {'5', "ZEV-CMBO"},
                                                          {'6', "ZEV-FLOT"},
                                                          {'7', "ZEV-POSN"}}};

const ProgramKey* FindProgramKey(const Key& key) {
  for (const ProgramKey& entry : kAnalysisPrograms) {
    if (IsKey(key, entry.key)) return &entry;
  }
  return nullptr;
}

void ShowCurrentFileBox(MenuRun& run) {
  // The box rewrites the name it is given ("No File", upper case); a copy keeps that text out
  // of field 7, which the next program start writes to the settings file.
  std::string name = run.lottery.name;
  DrawCurrentFileBox(run.console, name, run.ColourOn());
}

// kEndProgram: the help screen could not be drawn; its result code is left on row 1.
enum class HelpOutcome { kGoOn, kBackToMenu, kEndProgram };

// The analysis help screen, when help screens are on: Enter goes on to the menu, Esc back.
HelpOutcome AnalysisHelp(MenuRun& run) {
  if (!HelpScreensOn(run.settings)) return HelpOutcome::kGoOn;
  const int result = DrawOnPage(run, kAnalysisHelpScreen);
  if (result != screen_result::kDone) {
    run.console.Locate(1, 1);
    run.console.Print(NumberText(static_cast<long>(result)));
    return HelpOutcome::kEndProgram;
  }
  RevealWipeLeftToRight(run.ctx, run.page, run.revealDelay);
  run.console.Locate(20, 5);
  while (true) {
    const Key key = run.ctx.keyboard.WaitKey();
    if (IsKey(key, kEsc)) return HelpOutcome::kBackToMenu;
    if (IsKey(key, kEnter)) return HelpOutcome::kGoOn;
    PlayErrorTune(run.ctx);
  }
}

void ShowAnalysisMenu(MenuRun& run, bool positionAnalysisPresent) {
  run.console.ShowScreen(0, 0, "ANALYSISMENU");
  ShowCurrentFileBox(run);
  if (!positionAnalysisPresent) return;
  run.console.PrintAt("     Draw Position Analysis         ", 0, 22, 25, run.RuleColour(14, 4, kColourNormal));
  run.console.PrintAt("  7", 0, 22, 25, run.RuleColour(15, 4, kColourNormal));
}

}  // namespace

ExitStatus AnalysisMenu(MenuRun& run) {
  run.console.SetCursorVisible(false);
  const HelpOutcome help = AnalysisHelp(run);
  if (help == HelpOutcome::kEndProgram) return 1;
  if (help == HelpOutcome::kBackToMenu) return std::nullopt;
  ShowAnalysisMenu(run, ProgramPresent(run, "ZEV-POSN.EXE"));
  while (true) {
    Key key = run.ctx.keyboard.WaitKey();
    if (IsKey(key, kEnter)) key = "1";
    if (IsKey(key, kEsc)) return std::nullopt;
    if (const ProgramKey* entry = FindProgramKey(key)) {
      StartFromMenu(run, entry->program);
      return std::nullopt;
    }
    PlayErrorTune(run.ctx);
  }
}

void EditorMenu(MenuRun& run) {
  run.SetTextColour(0, 0, kColourNormal);
  DrawOnPage(run, "EDITOR-MENU");
  RevealDissolve(run.ctx, run.page, run.revealDelay);
  ShowCurrentFileBox(run);
  while (true) {
    const Key key = run.ctx.keyboard.WaitKey();
    if (IsKey(key, kEsc)) return;
    if (IsKey(key, '1')) return StartFromMenu(run, "ZEV-EDT2");
    if (IsKey(key, '2')) return StartFromMenu(run, "ZEV-EDIT");
    PlayErrorTune(run.ctx);
  }
}

void ChooseDrawsMenu(MenuRun& run) {
  // The draws features end in the menu loop or back here.
  FeatureEnd end = FeatureEnd::kChooseDrawsMenu;
  while (end == FeatureEnd::kChooseDrawsMenu) {
    run.featureTitle = " CHOOSE DRAWS ";
    run.console.ShowScreen(0, 0, "MNCHOOS");
    Key key = run.ctx.keyboard.WaitKey();
    run.SetTextColour(7, 0, kColourNormal);
    while (!IsKey(key, kEsc) && !IsKey(key, kEnter) && !IsKey(key, '1') && !IsKey(key, '2')) {
      PlayErrorTune(run.ctx);
      key = run.ctx.keyboard.WaitKey();
    }
    if (IsKey(key, kEsc)) return;
    end = IsKey(key, '2') ? RandomDraws(run) : UserDraws(run);
  }
}

}  // namespace numora
