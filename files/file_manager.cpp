#include "files/file_manager.h"

#include <cctype>

#include "common/closing_line.h"
#include "common/number_text.h"
#include "files/lottery_list.h"
#include "files/new_lottery.h"

namespace numora {

namespace {

constexpr std::uint8_t kLightGreyOnBlack = 0x07;

// The way the program stops without starting another one, as the DOS prompt would follow.
void StopWithLine(FileManager& fm, std::string_view line) { ShowClosingLine(fm.console, line, 1); }

void RunFunction(FileManager& fm) {
  if (fm.function == FileFunction::kCreate) {
    CreateLottery(fm);
  } else {
    ListSelectDelete(fm);
  }
}

}  // namespace

FileFunction FileFunctionOf(std::string_view field) {
  const double value = NumericValue(field);
  if (value == 0) return FileFunction::kSelect;
  if (value == 1) return FileFunction::kCreate;
  if (value == 2) return FileFunction::kDelete;
  return FileFunction::kListOnly;
}

std::uint8_t Colour(const FileManager& fm, int foreground, int background) {
  return RuleAttribute({foreground, background}, kColourNormal, fm.colourOn);
}

void SetTextColour(FileManager& fm, int foreground, int background) {
  const ColourPair pair = ApplyColourRule({foreground, background}, kColourNormal, fm.colourOn);
  fm.console.SetTextColour(pair.foreground, pair.background);
}

void ClearScreen(FileManager& fm) {
  fm.console.SetTextColour(7, 0);
  ClearScreen(fm.console, kLightGreyOnBlack);
}

void ClearRow(FileManager& fm, int row, std::uint8_t attribute) {
  fm.console.PrintAt(std::string(kColumns, ' '), 0, row, 1, attribute);
}

std::string UpperKey(FileManager& fm) {
  Key key = fm.ctx.keyboard.WaitKey();
  if (key.size() == 1) key[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
  return key;
}

bool RereadSettings(FileManager& fm, Settings& settings) {
  const SettingsRead read = ReadSettings(fm.ctx.files);
  if (read.state == SettingsState::kMissing) {
    ShowProblem(fm, kSettingsMissingMessage);
    return false;
  }
  settings = read.settings;
  return true;
}

void ShowProblem(FileManager& fm, std::string_view message) {
  fm.console.SetCursorVisible(false);
  ClearRow(fm, 23, kLightGreyOnBlack);
  fm.console.PrintAt(message, 0, 23, 1, Colour(fm, 12, 0));
  fm.ctx.keyboard.WaitKey();
}

int RunFileManager(Context& ctx) {
  FileManager fm(ctx);
  const int library = fm.console.OpenScreenLibrary(kScreenLibraryName);
  const SettingsRead read = ReadSettings(ctx.files);
  if (read.state == SettingsState::kMissing) {
    StopWithLine(fm, kSettingsMissingMessage);
    return 1;
  }
  fm.settings = read.settings;
  if (MenuClosed(fm.settings)) {
    StopWithLine(fm, kClosedMessage);
    return 0;
  }
  if (library != screen_result::kDone) {
    StopWithLine(fm, kLibraryMissingMessage);
    return 1;
  }
  fm.colourOn = ColourOn(fm.settings);
  if (fm.colourOn) {
    fm.console.SetColour();
  } else {
    fm.console.SetMonochrome();
  }
  fm.function = FileFunctionOf(fm.settings.fileFunction);
  RunFunction(fm);
  fm.console.SetDrawTarget(nullptr);
  fm.console.ShowScreen(0, 0, "RELOAD-MENU");
  fm.console.CloseScreenLibrary();
  ctx.launcher.Start(kMainMenuProgram);
  // Only a failed start comes back; with no menu to go to, say so and end.
  PlayErrorTune(ctx);
  StopWithLine(fm, kMenuStartFailedMessage);
  return 1;
}

}  // namespace numora
