/*
 * Runs one file function per program start: the frame is opened, the function is picked from the
 * settings, and creation or the lottery list takes over before control goes back to the menu. One
 * FileManager object carries the settings, console and chosen function through these steps. The
 * data prefix is checked first, because both functions build file paths from it.
 */
#include "files/file_manager.h"

#include "common/drawfile.h"
#include "common/number_text.h"
#include "files/file_manager_run.h"
#include "files/lottery_list.h"
#include "files/new_lottery.h"

namespace numora {

namespace {

constexpr std::uint8_t kLightGreyOnBlack = 0x07;
constexpr std::string_view kDamagedPrefixMessage =
    " The data drive in AN-4.DAT is damaged: the main menu asks for it. Press a key. ";

void RunFunction(FileManager& fm) {
  if (fm.function == FileFunction::kCreate) {
    CreateLottery(fm);
  } else {
    ListSelectDelete(fm);
  }
}

}  // namespace

// The comparison is exact: 2 gives kDelete, while 3 or 1.5 matches nothing and gives kListOnly.
FileFunction FileFunctionOf(std::string_view field) {
  const double value = NumericValue(field);
  if (value == 0) return FileFunction::kSelect;
  if (value == 1) return FileFunction::kCreate;
  if (value == 2) return FileFunction::kDelete;
  return FileFunction::kListOnly;
}

void ClearScreen(FileManager& fm) {
  fm.console.SetTextColour(7, 0);
  ClearScreen(fm.console, kLightGreyOnBlack);
}

void ClearRow(FileManager& fm, int row, std::uint8_t attribute) {
  fm.console.PrintAt(std::string(kColumns, ' '), 0, row, 1, attribute);
}

bool RereadSettings(FileManager& fm, Settings& settings) {
  const SettingsRead read = ReadSettings(fm.ctx.files);
  // Only a missing file stops the caller, whose settings then keep their old contents.
  if (read.state == SettingsState::kMissing) {
    ShowProblem(fm, kSettingsMissingMessage);
    return false;
  }
  settings = read.settings;
  return true;
}

void ShowProblem(FileManager& fm, std::string_view message) {
  fm.console.SetCursorVisible(false);
  // The row is blanked first, so a shorter message leaves no tail of an earlier one.
  ClearRow(fm, 23, kLightGreyOnBlack);
  fm.console.PrintAt(message, 0, 23, 1, fm.Colour(12, 0));
  fm.ctx.keyboard.WaitKey();
}

int RunFileManager(Context& ctx) {
  FileManager fm(ctx);
  if (const ExitStatus stop = OpenProgram(fm, {ClosingText{kClosedMessage, 1}})) return *stop;
  fm.function = FileFunctionOf(fm.settings.fileFunction);
  if (DataPrefixInside(fm.ctx.files, fm.settings.dataPrefix)) {
    RunFunction(fm);
  } else {
    // Nothing is listed, created or deleted through it; the main menu asks for a drive.
    ClearScreen(fm);
    ShowProblem(fm, kDamagedPrefixMessage);
  }
  return ReturnToMenu(fm);
}

}  // namespace numora
