// Start-up and the menu loop of the main menu program.
#include "menu/main_menu.h"

#include "common/number_text.h"
#include "common/program_frame.h"
#include "menu/feature_menus.h"
#include "menu/lottery_files_menu.h"
#include "menu/main_menu_procedure.h"
#include "menu/menu_steps.h"
#include "menu/odds.h"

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
  return OddsText(OddsValue(lottery.drawSize, lottery.highestNumber));
}

// The feature a choice of the main menu procedure names; an exit status when the program ends.
ExitStatus Dispatch(MenuRun& run, long choice) {
  switch (choice) {
    case 1:
      if (const std::optional<int> function = LotteryFilesMenu(run)) {
        run.settings.fileFunction = NumberText(static_cast<long>(*function));
        StartFromMenu(run, "ZEV-FLS");
      }
      return std::nullopt;
    case 2: return AnalysisMenu(run);
    case 3: EditorMenu(run); return std::nullopt;
    case 4: ChooseDrawsMenu(run); return std::nullopt;
    // Checking (5) and deleting (6) the player's number sets are not here yet: back to the menu.
    default: return std::nullopt;
  }
}

// Opens the program, offers the drive selection when the data drive holds no lottery, reads the
// current lottery's header into the settings and works out its odds.
ExitStatus StartUp(MenuRun& run) {
  if (const ExitStatus stop = OpenProgram(run, {ClosingText{kClosedMessage, kClosedMessageColumn}, false})) {
    return stop;
  }
  run.revealDelay = static_cast<int>(RoundHalfEven(run.console.MachineSpeed().delay * 0.8));
  run.console.EnableBlink();
  // Offered once: whatever the user picks, start-up goes on with the prefix as it then stands.
  if (!DataOnDrive(run)) DriveSelection(run, true);
  ReadCurrentLotteryAtStart(run);
  SaveSettings(run);
  run.SetTextColour(7, 1);
  run.lottery.oddsText = OddsTextOf(run.lottery);
  run.drawFile.Close();
  return std::nullopt;
}

}  // namespace

int RunMainMenu(Context& ctx) {
  MenuRun run(ctx);
  if (const ExitStatus stop = StartUp(run)) return *stop;
  while (true) {
    const std::optional<std::string> choice = MainMenuProcedure(run);
    if (!choice) return 0;
    ReadLotteryHeader(run, false);
    PlaySelectionChime(run);
    if (const ExitStatus stop = Dispatch(run, WholeValue(*choice))) return *stop;
  }
}

}  // namespace numora
