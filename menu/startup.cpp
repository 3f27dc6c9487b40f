// Start-up and the menu loop of the main menu program.
#include "common/closing_line.h"
#include "common/number_text.h"
#include "menu/main_menu.h"
#include "menu/menu_run.h"
#include "common/binomial.h"

namespace numora {

namespace {

constexpr std::string_view kClosedMessage = "   Type ZEVX to run Numora Expert Edition ";
constexpr int kClosedMessageColumn = 10;

bool DataOnDrive(const MenuRun& run) {
  return run.ctx.files.Search(run.settings.dataPrefix + std::string(kDrawFilePattern)).Next().has_value();
}

void ReadCurrentLotteryAtStart(MenuRun& run) {
  const DrawHeader header = ReadLotteryHeader(run, true);
  run.lottery.latestDate = run.drawFile.LatestDrawDate(header);
}

std::string OddsTextOf(const CurrentLottery& lottery) {
  // No lottery selected: nothing to compute.
  if (lottery.highestNumber <= 0) return "0";
  // The number text's sign blank, then the count.
  return " " + CountWithCommas(Binomial(lottery.highestNumber, lottery.drawSize));
}

// Menu loop step 4; false when the program ends.
bool Dispatch(MenuRun& run, long choice, int& exitStatus) {
  switch (choice) {
    case 1:
      if (const std::optional<int> function = LotteryFilesMenu(run)) {
        run.settings.fileFunction = NumberText(static_cast<long>(*function));
        StartProgram(run, "ZEV-FLS");
      }
      return true;
    case 2: return AnalysisMenu(run, exitStatus);
    case 3: EditorMenu(run); return true;
    case 4: ChooseDrawsMenu(run); return true;
    // Checking (5) and deleting (6) the player's number sets are not here yet: back to the menu.
    default: return true;
  }
}

}  // namespace

bool StartUp(MenuRun& run, int& exitStatus) {
  Console& console = run.console;
  console.OpenScreenLibrary(kScreenLibraryName);
  run.revealDelay = static_cast<int>(RoundHalfEven(console.MachineSpeed().delay * 0.8));
  console.EnableBlink();

  SettingsRead read = ReadSettings(run.ctx.files);
  if (read.state == SettingsState::kMissing) {
    ShowClosingLine(console, kSettingsMissingMessage, 1);
    exitStatus = 1;
    return false;
  }
  run.settings = std::move(read.settings);
  ApplyColourSetting(run, run.settings.colour);
  if (MenuClosed(run.settings)) {
    ShowClosingLine(console, kClosedMessage, kClosedMessageColumn);
    exitStatus = 0;
    return false;
  }

  // Offered once: whatever the user picks, start-up goes on with the prefix as it then stands.
  if (!DataOnDrive(run)) DriveSelection(run, true);
  ReadCurrentLotteryAtStart(run);
  SaveSettings(run);
  SetPair(run, 7, 1, kColourNormal);
  run.lottery.oddsText = OddsTextOf(run.lottery);
  run.drawFile.Close();
  return true;
}

int RunMainMenu(Context& ctx) {
  MenuRun run(ctx);
  int exitStatus = 0;
  if (!StartUp(run, exitStatus)) return exitStatus;
  while (true) {
    const std::optional<std::string> choice = MainMenuProcedure(run);
    if (!choice) return 0;
    ReadLotteryHeader(run, false);
    PlaySelectionChime(run);
    if (!Dispatch(run, WholeValue(*choice), exitStatus)) return exitStatus;
  }
}

}  // namespace numora
