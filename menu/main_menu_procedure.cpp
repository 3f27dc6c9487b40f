// The main menu procedure: the main menu screen with the current lottery, its sub-menus, the
// settings menu, the odds screen, the quit dialog and the quit procedure.
#include <algorithm>
#include <array>
#include <span>

#include "common/keys.h"
#include "common/program_frame.h"
#include "common/screen_elements.h"
#include "common/setting_lines.h"
#include "common/number_text.h"
#include "common/reveal.h"
#include "menu/main_menu_procedure.h"
#include "menu/menu_steps.h"

namespace numora {

namespace {

constexpr std::string_view kGoodLuck = " G O O D  L U C K ! ";
constexpr std::string_view kGoodBye = "  Type <ZEV> to run this program the next time ";
// The frame columns of the CURRENT LOTTERY box.
constexpr int kLotteryBoxLeft = 60;
constexpr int kLotteryBoxRight = 80;
// Each step of the banner's sweeps stays this long on the screen, so that the user sees it.
constexpr double kSweepStepSeconds = 0.02;

// A sub-menu key gives a choice for the menu loop or starts a program.
struct SubMenuKey {
  char key;
  std::string_view choice;
  std::string_view program;
};

constexpr std::array<SubMenuKey, 3> kSubMenu1 = {{{'1', "1", {}}, {'2', "2", {}}, {'3', "3", {}}}};
constexpr std::array<SubMenuKey, 2> kSubMenu2 = {{{'1', {}, "ZEV-ANLZ"}, {'2', {}, "ZEV-CALC"}}};
constexpr std::array<SubMenuKey, 3> kSubMenu3 = {{{'1', "4", {}}, {'2', "6", {}}, {'3', "5", {}}}};

void PrintItem(MenuRun& run, std::string_view text, int row, int column, int foreground, int background,
               int mode) {
  run.console.PrintAt(text, 0, row, column, run.RuleColour(foreground, background, mode));
}

void PrintAtCursor(MenuRun& run, std::string_view text, int row, int column, int foreground, int background,
                   int mode) {
  run.console.Locate(row, column);
  run.SetTextColour(foreground, background, mode);
  run.console.Print(text);
}

std::string DriveText(const MenuRun& run) { return " Drive " + run.settings.dataPrefix + " "; }

int HalfLength(std::string_view text) { return static_cast<int>(text.size()) / 2; }

// The main menu screen: split open the first time in a run, directly every later time.
void ShowMainMenuScreen(MenuRun& run) {
  if (run.mainMenuShown) {
    run.console.ShowScreen(0, 0, "MAINMENU");
    return;
  }
  run.mainMenuShown = true;
  DrawOnPage(run, "MAINMENU");
  RevealSplitOpen(run.ctx, run.page, run.revealDelay);
}

// The current lottery over the main menu screen: drive, name, draws, latest date, odds.
// Texts of any length (a long prefix, a hand-made header) stop at the box's right frame.
void PrintLotteryInformation(MenuRun& run) {
  const CurrentLottery& lottery = run.lottery;
  const auto inBox = [](std::string_view text, int column) {
    return std::string(text.substr(0, static_cast<std::size_t>(kLotteryBoxRight - column)));
  };
  PrintItem(run, inBox(DriveText(run), 65), 12, 65, 14, 4, kColourReverse);
  PrintItem(run, inBox(DisplayName(lottery.name), 62), 13, 62, 10, 4, kColourNormal);
  PrintItem(run, inBox(NumberText(lottery.DrawCount()), 62), 14, 62, 3, 4, kColourNormal);
  PrintItem(run, inBox(lottery.latestDate, 71), 15, 71, 3, 4, kColourNormal);
  PrintAtCursor(run, inBox(NumberItem(lottery.drawSize), 72), 16, 72, 3, 4, kColourReverse);
  PrintAtCursor(run, inBox(NumberItem(lottery.highestNumber), 72), 17, 72, 3, 4, kColourReverse);
  const std::string& odds = lottery.oddsText;
  const int oddsColumn = std::max(kLotteryBoxLeft + 1, 69 - HalfLength(odds));
  PrintAtCursor(run, inBox(odds + " ", oddsColumn), 21, oddsColumn, 0, 4, kColourReverse);
  run.SetTextColour(7, 1, kColourNormal);
}

// The odds screen of key L, over whatever menu is shown.
void ShowOddsScreen(MenuRun& run) {
  const CurrentLottery& lottery = run.lottery;
  SetDarkShadow(run);
  run.console.ShowScreen(0, 0, "percenttable");
  run.console.ShadowOff();
  const std::string name = DisplayName(lottery.name);
  const int nameColumn = 40 - static_cast<int>(RoundHalfEven(static_cast<double>(name.size()) / 2.0));
  const std::string& odds = lottery.oddsText;
  PrintItem(run, DriveText(run), 9, 35, 14, 4, kColourReverse);
  PrintItem(run, name, 10, nameColumn, 10, 4, kColourNormal);
  PrintItem(run, NumberText(lottery.DrawCount()), 11, 33, 3, 4, kColourNormal);
  PrintItem(run, lottery.latestDate, 12, 41, 3, 4, kColourNormal);
  PrintItem(run, NumberItem(lottery.drawSize), 13, 44, 3, 4, kColourReverse);
  PrintItem(run, NumberItem(lottery.highestNumber), 14, 43, 3, 4, kColourReverse);
  PrintItem(run, "1/" + std::string(TrimBlanks(odds)), 15, 39 - HalfLength(odds), 0, 4, kColourReverse);
}

void ShowOddsAndWait(MenuRun& run) {
  ShowOddsScreen(run);
  run.ctx.keyboard.WaitKey();
}

// Leaving the procedure with a choice saves the settings, a toggled colour included.
std::string LeaveWithChoice(MenuRun& run, std::string_view choice) {
  CommitColour(run);
  SaveSettings(run);
  run.SetTextColour(7, 1, kColourNormal);
  return std::string(choice);
}

// The main menu's key line stays below a sub-menu: it says which keys the sub-menu takes instead,
// in the line's own colour, so that Esc is not taken for quitting.
void ShowSubMenuKeyLine(MenuRun& run, std::size_t keyCount) {
  std::string line = "  1 - " + std::to_string(keyCount) + " = choose    L = odds    <Esc> = main menu";
  line.resize(kColumns, ' ');
  run.console.PrintAt(line, 0, kRows, 1, run.ctx.video().Attr(kRows, 1));
}

void ShowSubMenuScreen(MenuRun& run, std::string_view screen, std::size_t keyCount) {
  run.console.ShowScreen(0, 0, screen);
  ShowSubMenuKeyLine(run, keyCount);
  if (screen != "MAIN1") return;
  run.console.SetCursorVisible(false);
  PrintItem(run, "(" + std::to_string(run.lottery.DrawCount()) + ")", 14, 44, 14, 1, kColourNormal);
}

// A sub-menu: the choice its key gives, or nullopt to show the main menu again (after Esc, or
// after a program that failed to start).
std::optional<std::string> SubMenu(MenuRun& run, std::string_view screen, std::span<const SubMenuKey> keys) {
  while (true) {
    ShowSubMenuScreen(run, screen, keys.size());
    const Key key = UpperKey(run.ctx.keyboard.WaitKey());
    if (IsKey(key, kEsc)) return std::nullopt;
    if (IsKey(key, 'L')) {
      ShowOddsAndWait(run);
      continue;
    }
    const SubMenuKey* entry = nullptr;
    for (const SubMenuKey& candidate : keys) {
      if (IsKey(key, candidate.key)) entry = &candidate;
    }
    if (entry == nullptr) {
      PlayErrorTune(run.ctx);
    } else if (!entry->choice.empty()) {
      return LeaveWithChoice(run, entry->choice);
    } else {
      StartFromMenu(run, entry->program);
      return std::nullopt;
    }
  }
}

// --- Settings menu ---

std::string ToggledSetting(std::string_view field) { return SettingOn(field) ? " 0" : " 1"; }

void ShowSettingsScreen(MenuRun& run) {
  const int result = run.console.ShowScreen(0, 0, "MENU6");
  if (result == screen_result::kDone) return;
  PlayErrorTune(run.ctx);
  run.console.Locate(10, 1);
  run.console.Print(NumberText(static_cast<long>(result)));
  run.ctx.keyboard.WaitKey();
}

void ShowSettingLines(MenuRun& run) {
  ShowColourIndicator(run.console, run.ColourOn());
  ShowHelpIndicator(run.console, SettingOn(run.settings.help), run.ColourOn());
  ShowSoundIndicator(run.console, SettingOn(run.settings.sound), run.ColourOn());
}

// The new colour shows at once but reaches the file only with the next choice or program start.
void ToggleColour(MenuRun& run) {
  const std::string next = SettingOn(run.pendingColour.value_or(run.settings.colour)) ? "0" : "1";
  run.pendingColour = next;
  run.UseColour(SettingOn(next));
}

void SettingsMenu(MenuRun& run) {
  bool showScreen = true;
  while (true) {
    if (showScreen) ShowSettingsScreen(run);
    ShowSettingLines(run);
    const Key key = UpperKey(run.ctx.keyboard.WaitKey());
    showScreen = false;
    if (IsKey(key, '1')) {
      run.settings.help = ToggledSetting(run.settings.help);
      SaveSettings(run);
    } else if (IsKey(key, '2')) {
      run.settings.sound = ToggledSetting(run.settings.sound);
      SaveSettings(run);
    } else if (IsKey(key, '3')) {
      ToggleColour(run);
      showScreen = true;
    } else if (IsKey(key, kEsc)) {
      return;
    } else if (IsKey(key, 'L')) {
      ShowOddsAndWait(run);
      showScreen = true;
    } else {
      PlayErrorTune(run.ctx);
    }
  }
}

// --- Quit ---

bool QuitConfirmed(MenuRun& run) {
  SetDarkShadow(run);
  run.console.ShowScreen(0, 0, "QUIT-ZEV");
  run.console.ShadowOff();
  return IsKey(UpperKey(run.ctx.keyboard.WaitKey()), 'Y');
}

// A highlight runs along the banner: each character lit in turn, the one before put back.
void SweepBanner(MenuRun& run, int foreground, int mode) {
  const std::uint8_t lit = run.RuleColour(foreground, 4, mode);
  const std::uint8_t plain = run.RuleColour(7, 4, kColourReverse);
  for (int i = 2; i <= static_cast<int>(kGoodLuck.size()); ++i) {
    const auto at = static_cast<std::size_t>(i);
    run.console.PrintAt(kGoodLuck.substr(at - 1, 1), 0, 11, 31 + i, lit);
    run.console.PrintAt(kGoodLuck.substr(at - 2, 1), 0, 11, 30 + i, plain);
    run.ctx.display.Present();
    run.ctx.clock.Pause(kSweepStepSeconds);
  }
}

// Marks the suite closed and says good-bye; the exit status. A suite that could not be marked
// closed is not left as if it were: the line says so and the status is 1.
int QuitProcedure(MenuRun& run) {
  run.SetTextColour(0, 0, kColourNormal);
  const MarkResult marked = MarkClosed(run.ctx.files);
  if (!marked.written) {
    PlayErrorTune(run.ctx);
    return EndWithLine(run, {kSettingsNotWrittenMessage}, 1);
  }
  run.console.PrintAt(kGoodLuck, 0, 11, 32, run.RuleColour(7, 4, kColourReverse));
  SweepBanner(run, 14, kColourNormal);
  SweepBanner(run, 15, kColourNormal);
  return EndWithLine(run, {kGoodBye, 15}, 0);
}

// --- Keys of the main menu ---

// The next main menu key, the buffer emptied first: a single-character key, Enter as 1;
// extended keys are refused.
Key WaitMainMenuKey(MenuRun& run) {
  while (true) {
    run.ctx.keyboard.Flush();
    const Key key = run.ctx.keyboard.WaitKey();
    if (IsKey(key, kEnter)) return "1";
    if (!IsExtended(key)) return key;
    PlayErrorTune(run.ctx);
  }
}

enum class KeyOutcome { kChoice, kShowMenuAgain, kRefused };

struct MainKeyResult {
  KeyOutcome outcome;
  std::string choice;
};

MainKeyResult FromSubMenu(std::optional<std::string> choice) {
  if (choice) return {KeyOutcome::kChoice, std::move(*choice)};
  return {KeyOutcome::kShowMenuAgain, {}};
}

MainKeyResult StartFromMainMenu(MenuRun& run, std::string_view program) {
  StartFromMenu(run, program);
  return {KeyOutcome::kShowMenuAgain, {}};
}

// What a main menu key does: a sub-menu, a program started, the settings menu, or the error tune.
MainKeyResult DispatchMainMenuKey(MenuRun& run, const Key& key) {
  run.console.Locate(19, 24);
  run.console.SetCursorVisible(false);
  if (IsKey(key, '1')) return FromSubMenu(SubMenu(run, "MAIN1", kSubMenu1));
  if (IsKey(key, '2')) return FromSubMenu(SubMenu(run, "MAIN2", kSubMenu2));
  if (IsKey(key, '3')) {
    if (ProgramPresent(run, "ZEV-USER.EXE")) return StartFromMainMenu(run, "ZEV-USER");
    return FromSubMenu(SubMenu(run, "MAIN3", kSubMenu3));
  }
  if (IsKey(key, '4')) return StartFromMainMenu(run, "ZEV-WHL");
  if (IsKey(key, '5')) {
    SettingsMenu(run);
    return {KeyOutcome::kShowMenuAgain, {}};
  }
  PlayErrorTune(run.ctx);
  return {KeyOutcome::kRefused, {}};
}

}  // namespace

MainMenuOutcome MainMenuProcedure(MenuRun& run) {
  run.console.SetCursorVisible(false);
  RereadSettings(run);
  ShowMainMenuScreen(run);
  while (true) {
    PrintLotteryInformation(run);
    const Key key = WaitMainMenuKey(run);
    if (IsKey(key, kEsc)) {
      if (QuitConfirmed(run)) return {{}, QuitProcedure(run)};
      ShowMainMenuScreen(run);
      continue;
    }
    MainKeyResult result = DispatchMainMenuKey(run, key);
    if (result.outcome == KeyOutcome::kChoice) return {std::move(result.choice), std::nullopt};
    if (result.outcome == KeyOutcome::kShowMenuAgain) ShowMainMenuScreen(run);
  }
}

}  // namespace numora
