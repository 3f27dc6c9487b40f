// The lottery-file functions menu, its sub-menu and help, and the drive selection.
#include "common/keys.h"
#include "common/reveal.h"
#include "menu/lottery_files_menu.h"
#include "menu/menu_steps.h"

namespace numora {

namespace {

constexpr int kLotteryFilesHelpScreen = 8;
constexpr int kLotteryFilesScreen = 9;
constexpr int kLotteryFilesSubMenuScreen = 10;
constexpr int kDriveSelectionScreen = 15;
// The function asked of the file manager: select, create, delete; 9 after Esc in the sub-menu.
constexpr int kSelectLottery = 0;
constexpr int kNoFunction = 9;

// Takes capital letters only, so callers must convert the key first. The length test rules out
// keys reported as more than one character.
bool IsDriveLetter(const Key& key) { return key.size() == 1 && key[0] >= 'A' && key[0] <= 'D'; }

void ShowLotteryFilesHelp(MenuRun& run) {
  DrawOnPage(run, kLotteryFilesHelpScreen);
  RevealSlideIn(run.ctx, run.page, run.revealDelay);
  run.ctx.keyboard.WaitKey();
}

// Item 3 is painted in only when its program was found. LotteryFilesMenu uses the same flag to
// accept key 3, so the line and the key agree.
void ShowLotteryFilesMenu(MenuRun& run, bool translatePresent) {
  DrawOnPage(run, kLotteryFilesScreen);
  RevealWipeLeftToRight(run.ctx, run.page, run.revealDelay);
  if (!translatePresent) return;
  const std::uint8_t attribute = run.RuleColour(15, 3, kColourNormal);
  run.console.PrintAt("           3   Translate files to/from other programs ", 0, 15, 12, attribute);
  run.console.PrintAt(std::string(54, ' '), 0, 16, 12, attribute);
}

// kStartFailed is separate from kBack because it leaves the whole lottery-files menu, while kBack
// only draws that menu again.
enum class SubMenuEnd { kFunction, kBack, kStartFailed };

// The sub-menu; on kFunction `function` holds the file manager's function.
SubMenuEnd LotteryFilesSubMenu(MenuRun& run, int& function) {
  DrawOnPage(run, kLotteryFilesSubMenuScreen);
  RevealWipeRightToLeft(run.ctx, run.page, run.revealDelay);
  // Searched once per visit. Without the program, key 4 is treated like any wrong key.
  const bool rewindPresent = ProgramPresent(run, "ZEV-RWND.EXE");
  while (true) {
    Key key = run.ctx.keyboard.WaitKey();
    if (IsKey(key, kEnter)) key = "1";
    if (IsKey(key, kEsc)) {
      function = kNoFunction;
      return SubMenuEnd::kBack;
    }
    if (key.size() == 1 && key[0] >= '1' && key[0] <= '3') {
      // Turns the key into the function number: 1 gives 0 for select, 2 gives 1 for create and 3
      // gives 2 for delete.
      function = key[0] - '1';
      return SubMenuEnd::kFunction;
    }
    if (IsKey(key, '4') && rewindPresent) {
      StartFromMenu(run, "ZEV-RWND");
      return SubMenuEnd::kStartFailed;
    }
    PlayErrorTune(run.ctx);
  }
}

}  // namespace

// Returns the key that ended the selection. Esc and Enter leave the data prefix as it was, and a
// letter from A to D replaces it.
Key DriveSelection(MenuRun& run, bool noData) {
  DrawOnPage(run, kDriveSelectionScreen);
  RevealWipeRightToLeft(run.ctx, run.page, run.revealDelay);
  run.SetTextColour(12, 0, kColourReverse);
  run.console.Locate(4, 42);
  run.console.Print(noData ? " No data on drive " : run.settings.dataPrefix);
  run.SetTextColour(7, 1, kColourReverse);
  // Drops keys pressed while the screen was being revealed, so none of them picks a drive by
  // accident.
  run.ctx.keyboard.Flush();
  while (true) {
    const Key key = UpperKey(run.ctx.keyboard.WaitKey());
    if (IsKey(key, kEsc) || IsKey(key, kEnter)) return key;
    if (IsDriveLetter(key)) {
      // Key B, for instance, makes the prefix "B:".
      run.settings.dataPrefix = key + ":";
      return key;
    }
    run.ctx.speaker.Beep();
  }
}

// A value is the function to ask of the file manager, and an empty result means none is to be run.
// Both ways out keep the path text set below.
std::optional<int> LotteryFilesMenu(MenuRun& run) {
  // Every way out leaves the path text as the file manager expects it.
  run.settings.pathText = "\\";
  while (true) {
    // Looked up again each time the menu is drawn, so returning from the help or a sub-menu picks
    // up a change.
    const bool translatePresent = ProgramPresent(run, "ZEV-XLAT.EXE");
    ShowLotteryFilesMenu(run, translatePresent);
    bool again = false;
    // Setting again leaves this loop to redraw the menu. A wrong key only plays the tune, and the
    // screen stays.
    while (!again) {
      Key key = run.ctx.keyboard.WaitKey();
      if (IsKey(key, kEnter)) key = "1";
      if (IsKey(key, '?')) {
        ShowLotteryFilesHelp(run);
        again = true;
      } else if (IsKey(key, kEsc)) {
        // The main menu reads the file again, so the path text is written now.
        SaveSettings(run);
        return std::nullopt;
      } else if (IsKey(key, '1')) {
        int function = kNoFunction;
        const SubMenuEnd end = LotteryFilesSubMenu(run, function);
        if (end == SubMenuEnd::kFunction) return function;
        if (end == SubMenuEnd::kStartFailed) return std::nullopt;
        again = true;
      } else if (IsKey(key, '2')) {
        // Enter counts as a choice here as well: it keeps the current drive and goes on to
        // selecting a lottery, just as a drive letter does.
        if (!IsKey(DriveSelection(run, false), kEsc)) return kSelectLottery;
        again = true;
      } else if (IsKey(key, '3') && translatePresent) {
        StartFromMenu(run, "ZEV-XLAT");
        return std::nullopt;
      } else {
        PlayErrorTune(run.ctx);
      }
    }
  }
}

}  // namespace numora
