#include "common/program_frame.h"

#include <string>

namespace numora {

namespace {
constexpr std::uint8_t kLightGreyOnBlack = 0x07;
constexpr std::uint8_t kBlackOnLightGrey = 0x70;
}  // namespace

void ProgramFrame::UseColour(bool on) {
  if (on) {
    console.SetColour();
  } else {
    console.SetMonochrome();
  }
}

std::uint8_t ProgramFrame::Colour(int foreground, int background) const {
  return RuleColour(foreground, background, kColourNormal);
}

std::uint8_t ProgramFrame::Reverse(int foreground, int background) const {
  return RuleColour(foreground, background, kColourReverse);
}

std::uint8_t ProgramFrame::RuleColour(int foreground, int background, int mode) const {
  return RuleAttribute({foreground, background}, mode, ColourOn());
}

void ProgramFrame::SetTextColour(int foreground, int background, int mode) {
  const ColourPair pair = ApplyColourRule({foreground, background}, mode, ColourOn());
  console.SetTextColour(pair.foreground, pair.background);
}

ExitStatus OpenProgram(ProgramFrame& frame, const StartChecks& checks) {
  const int library = frame.console.OpenScreenLibrary(kScreenLibraryName);
  SettingsRead read = ReadSettings(frame.ctx.files);
  if (read.state == SettingsState::kMissing) return EndWithLine(frame, {kSettingsMissingMessage}, 1);
  frame.settings = std::move(read.settings);
  frame.UseColour(ColourOn(frame.settings));
  if (checks.closed && MenuClosed(frame.settings)) return EndWithLine(frame, *checks.closed, 0);
  if (checks.libraryNeeded && library != screen_result::kDone) {
    return EndWithLine(frame, {kLibraryMissingMessage}, 1);
  }
  return std::nullopt;
}

void ShowClosingLine(Console& console, std::string_view text, int column) {
  ClearScreen(console, kLightGreyOnBlack);
  console.PrintAt(std::string(kColumns, ' '), 0, 1, 1, kBlackOnLightGrey);
  console.PrintAt(text, 0, 1, column, kBlackOnLightGrey);
  console.Locate(2, 1);
  console.SetCursorVisible(true);
  console.SetTextColour(7, 0);
}

int EndWithLine(ProgramFrame& frame, ClosingText line, int status) {
  ShowClosingLine(frame.console, line.text, line.column);
  return status;
}

void StartProgram(ProgramFrame& frame, std::string_view programName) {
  frame.console.CloseScreenLibrary();
  frame.ctx.launcher.Start(programName);
  // Only a failed start comes back here: a sibling that is not installed, for one.
  PlayErrorTune(frame.ctx);
}

int ReturnToMenu(ProgramFrame& frame) {
  frame.console.SetDrawTarget(nullptr);
  frame.console.ShowScreen(0, 0, kReloadMenuScreen);
  frame.console.ShadowOff();
  StartProgram(frame, kMenuProgramName);
  return EndWithLine(frame, {kMenuStartFailedMessage}, 1);
}

}  // namespace numora
