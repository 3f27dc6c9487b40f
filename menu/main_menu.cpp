// Start-up and the menu loop of the main menu program.
#include "menu/main_menu.h"

#include "common/binomial.h"
#include "common/number_text.h"
#include "common/program_frame.h"
#include "menu/feature_menus.h"
#include "menu/lottery_files_menu.h"
#include "menu/main_menu_procedure.h"
#include "menu/menu_steps.h"
#include "menu/check_draws.h"
#include "menu/delete_number_sets.h"
#include "menu/odds.h"

namespace numora {

namespace {

constexpr std::string_view kClosedMessage = "   Type ZEVX to run Numora Expert Edition ";
constexpr int kClosedMessageColumn = 10;
constexpr std::uint8_t kBlankScreen = 0x07;

// A prefix that leads outside the working folder is damaged settings: the drive prompt, as for a
// drive without lottery files.
bool DataOnDrive(const MenuRun& run) {
  if (!DataPrefixInside(run.ctx.files, run.settings.dataPrefix)) return false;
  return run.ctx.files.Search(run.settings.dataPrefix + std::string(kDrawFilePattern)).Next().has_value();
}

void ReadCurrentLotteryAtStart(MenuRun& run) {
  const DrawHeader header = ReadLotteryHeader(run, true);
  run.lottery.latestDate = run.drawFile.LatestDrawDate(header);
}

std::string OddsTextOf(const CurrentLottery& lottery) {
  // No lottery selected: nothing to compute.
  if (lottery.highestNumber <= 0) return "0";
  return ShownOddsText(lottery.drawSize, lottery.highestNumber, kShownOddsWidth);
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
    case 5: CheckMyDraws(run); return std::nullopt;
    case 6: DeleteNumberSets(run); return std::nullopt;
    default: return std::nullopt;
  }
}

// Opens the program, offers the drive selection when the data drive holds no lottery, reads the
// current lottery's header into the settings and works out its odds.
ExitStatus StartUp(MenuRun& run) {
  if (const ExitStatus stop = OpenProgram(run, {ClosingText{kClosedMessage, kClosedMessageColumn}})) {
    return stop;
  }
  run.revealDelay = static_cast<int>(RoundHalfEven(run.console.MachineSpeed().delay * 0.8));
  run.console.EnableBlink();
  // Offered once: whatever the user picks, start-up goes on with the prefix as it then stands.
  // The screen is cleared first: it still holds what the program before left.
  if (!DataOnDrive(run)) {
    ClearScreen(run.console, kBlankScreen);
    DriveSelection(run, true);
  }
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
    const MainMenuOutcome outcome = MainMenuProcedure(run);
    if (outcome.end) return *outcome.end;
    ReadLotteryHeader(run, false);
    PlaySelectionChime(run);
    if (const ExitStatus stop = Dispatch(run, WholeValue(outcome.choice))) return *stop;
  }
}

}  // namespace numora
