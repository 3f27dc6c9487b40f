/*
 * Saves and rereads the settings, loads the current lottery's header into the run, draws on the
 * off-screen page and starts other programs. The settings held in the run link these steps: a
 * toggled colour waits outside them until CommitColour, the header read copies the lottery into
 * them, and StartFromMenu goes on only when SaveSettings reports success.
 */
#include "menu/menu_steps.h"

#include "common/screen_elements.h"
#include "common/number_text.h"

namespace numora {

bool SaveSettings(MenuRun& run) {
  const int error = WriteSettings(run.ctx.files, run.settings);
  if (error == dos_error::kNone) return true;
  PlayErrorTune(run.ctx);
  run.console.PrintAt(" Cannot write AN-4.DAT (DOS error " + std::to_string(error) + "): settings not saved ", 0,
                      kRows, 1, run.Reverse(15, 4));
  return false;
}

void CommitColour(MenuRun& run) {
  if (!run.pendingColour) return;
  run.settings.colour = *run.pendingColour;
  run.pendingColour.reset();
}

void RereadSettings(MenuRun& run) {
  SettingsRead read = ReadSettings(run.ctx.files);
  if (read.state == SettingsState::kMissing) return;
  run.settings = std::move(read.settings);
}

DrawHeader ReadLotteryHeader(MenuRun& run, bool repairCount) {
  // The settings held choose the file, so they must be up to date before this call.
  run.drawFile = DrawFile::OpenCurrent(run.ctx.files, run.settings);
  const DrawHeader header = repairCount ? run.drawFile.ReadHeaderRepairingCount() : run.drawFile.ReadHeader();
  CurrentLottery& lottery = run.lottery;
  lottery.recordCount = header.recordCount;
  lottery.drawSize = header.drawSize;
  lottery.highestNumber = header.highestNumber;
  lottery.name = StoredName(header.name);
  SetCurrentLottery(run.settings, lottery.drawSize, lottery.highestNumber, lottery.name);
  return header;
}

int DrawOnPage(MenuRun& run, int number) {
  run.console.SetDrawTarget(&run.page);
  const int result = run.console.ShowScreenByNumber(0, 0, number);
  run.console.SetDrawTarget(nullptr);
  return result;
}

int DrawOnPage(MenuRun& run, std::string_view name) {
  run.console.SetDrawTarget(&run.page);
  const int result = run.console.ShowScreen(0, 0, name);
  run.console.SetDrawTarget(nullptr);
  return result;
}

void SetDarkShadow(MenuRun& run) { run.console.SetShadow(0, static_cast<std::uint8_t>(MakeAttribute(8, 0))); }

void StartFromMenu(MenuRun& run, std::string_view programName) {
  CommitColour(run);
  // A failed save cancels the start; the key wait keeps the message on the bottom row readable
  // before the caller draws again.
  if (!SaveSettings(run)) {
    run.ctx.keyboard.WaitKey();
    return;
  }
  run.drawFile.Close();
  ShowLoadingScreen(run.console);
  run.console.ShadowOff();
  StartProgram(run, programName);
  // Reached only when StartProgram returns; the menu needs its library screens, while the draw
  // file stays closed until ReadLotteryHeader opens it again.
  run.console.OpenScreenLibrary(kScreenLibraryName);
}

bool ProgramPresent(const MenuRun& run, std::string_view exeName) {
  return run.ctx.launcher.IsInstalled(exeName);
}

void PlaySelectionChime(MenuRun& run) {
  if (SoundOn(run.settings)) run.ctx.speaker.Play(kSelectionChime);
}

}  // namespace numora
