/*
 * Small steps that share one run state: key matching, colours, settings, the current lottery's
 * header, off-screen drawing and program starts. Settings change in memory and reach the disk only
 * through SaveSettings, which StartProgram calls after CommitColour has moved a toggled colour in.
 * ReadLotteryHeader picks its draw file by the settings held and then updates them.
 */
#include "menu/menu_run.h"

#include "common/furniture.h"
#include "common/number_text.h"

namespace numora {

namespace {

// Blanks and zero bytes around a header name: a never-written header is all zero bytes.
std::string HeaderName(std::string_view field) {
  // A field of nothing but blanks and zero bytes shrinks to an empty name, for which ShownName has
  // a substitute; blanks inside a name stay.
  const auto blank = [](char c) { return c == ' ' || c == '\0'; };
  while (!field.empty() && blank(field.front())) field.remove_prefix(1);
  while (!field.empty() && blank(field.back())) field.remove_suffix(1);
  return std::string(field);
}

}  // namespace

Key UpperKey(Key key) {
  // Keys of more than one character pass through unchanged, and IsKey never matches them.
  if (key.size() == 1 && key[0] >= 'a' && key[0] <= 'z') key[0] = static_cast<char>(key[0] - 'a' + 'A');
  return key;
}

bool IsKey(const Key& key, char c) { return key.size() == 1 && key[0] == c; }

Key ReadKey(MenuRun& run) { return run.ctx.keyboard.WaitKey(); }

std::uint8_t PairAttribute(const MenuRun& run, int foreground, int background, int mode) {
  return RuleAttribute({foreground, background}, mode, run.colourOn);
}

void SetPair(MenuRun& run, int foreground, int background, int mode) {
  const ColourPair pair = ApplyColourRule({foreground, background}, mode, run.colourOn);
  run.console.SetTextColour(pair.foreground, pair.background);
}

void ApplyColourSetting(MenuRun& run, std::string_view colourField) {
  // PairAttribute and SetPair go by this flag, the console by its own mode, so both change
  // together.
  run.colourOn = SettingOn(colourField);
  if (run.colourOn) {
    run.console.SetColour();
  } else {
    run.console.SetMonochrome();
  }
}

void SaveSettings(MenuRun& run) {
  const int error = WriteSettings(run.ctx.files, run.settings);
  if (error == dos_error::kNone) return;
  PlayErrorTune(run.ctx);
  run.console.PrintAt(" Cannot write AN-4.DAT (DOS error " + std::to_string(error) + "): settings not saved ", 0,
                      kRows, 1, PairAttribute(run, 15, 4, kColourReverse));
}

void CommitColour(MenuRun& run) {
  if (!run.pendingColour) return;
  run.settings.colour = *run.pendingColour;
  run.pendingColour.reset();
}

void RereadSettings(MenuRun& run) {
  SettingsRead read = ReadSettings(run.ctx.files);
  // In every other state the fields read replace those held, unsaved changes included;
  // pendingColour is separate and survives.
  if (read.state == SettingsState::kMissing) return;
  run.settings = std::move(read.settings);
}

DrawHeader ReadLotteryHeader(MenuRun& run, bool repairCount) {
  run.drawFile = DrawFile::OpenCurrent(run.ctx.files, run.settings);
  const DrawHeader header = repairCount ? run.drawFile.ReadHeaderRepairingCount() : run.drawFile.ReadHeader();
  CurrentLottery& lottery = run.lottery;
  lottery.recordCount = header.recordCount;
  lottery.drawSize = header.drawSize;
  lottery.highestNumber = header.highestNumber;
  lottery.name = HeaderName(header.name);
  // Changes the settings in memory only; the file follows at the next SaveSettings.
  SetCurrentLottery(run.settings, lottery.drawSize, lottery.highestNumber, lottery.name);
  return header;
}

std::string ShownName(const CurrentLottery& lottery) {
  return lottery.name.empty() ? std::string(kNoFileName) : lottery.name;
}

int DrawOnPage(MenuRun& run, int number) {
  run.console.SetDrawTarget(&run.page);
  const int result = run.console.ShowScreenByNumber(0, 0, number);
  // Without this reset later output would still go to the page, so the result is held until it is
  // done.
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

void StartProgram(MenuRun& run, std::string_view programName) {
  // Comes before the save, which would otherwise write the old colour. A failed save does not stop
  // the start.
  CommitColour(run);
  SaveSettings(run);
  run.drawFile.Close();
  ShowLoadingScreen(run.console);
  run.console.ShadowOff();
  run.console.CloseScreenLibrary();
  run.ctx.launcher.Start(programName);
  // Only a failed start comes back here: a sibling that is not installed, for one.
  PlayErrorTune(run.ctx);
  // The library was closed for the start and the menu needs its screens again; the draw file stays
  // closed.
  run.console.OpenScreenLibrary(kScreenLibraryName);
}

bool ProgramPresent(const MenuRun& run, std::string_view exeName) {
  return run.ctx.launcher.IsInstalled(exeName) || run.ctx.files.ProgramPresent(exeName);
}

void PlaySelectionChime(MenuRun& run) {
  if (SoundOn(run.settings)) run.ctx.speaker.Play(kSelectionChime);
}

}  // namespace numora
