/*
 * Covers what a program does at its edges: opening, last words, short notices on a screen row and
 * the hand-over to another program. OpenProgram comes first, since it fills the frame's settings
 * and sets the colour flag that the attribute methods read. A check that fails there ends in
 * EndWithLine, which draws the last screen and passes back the exit status for the caller to
 * return. ReturnToMenu goes through StartProgram and ends the same way when the start comes back.
 */
#include "common/program_frame.h"

#include <array>
#include <string>
#include <utility>

#include "common/drawfile.h"

namespace numora {

namespace {
constexpr std::uint8_t kLightGreyOnBlack = 0x07;
constexpr std::uint8_t kBlackOnLightGrey = 0x70;
constexpr double kReportNoticeSeconds = 2.0;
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

void RemoveLeftovers(ProgramFrame& frame) {
  frame.ctx.files.RemoveStaleTemporaries("C:");
  const std::string& prefix = frame.settings.dataPrefix;
  // The prefix comes from the settings, so that folder is cleaned only when one is named and
  // DataPrefixInside accepts it.
  if (!prefix.empty() && DataPrefixInside(frame.ctx.files, prefix)) frame.ctx.files.RemoveStaleTemporaries(prefix);
}

ExitStatus OpenProgram(ProgramFrame& frame, const StartChecks& checks) {
  // The result is kept and judged only at the end, so a missing settings file or a closed suite is
  // reported ahead of a missing library.
  const int library = frame.console.OpenScreenLibrary(kScreenLibraryName);
  SettingsRead read = ReadSettings(frame.ctx.files);
  if (read.state == SettingsState::kMissing && checks.settingsNeeded) {
    return EndWithLine(frame, {kSettingsMissingMessage}, 1);
  }
  frame.settings = std::move(read.settings);
  // Must follow the move above, because the data prefix is read from frame.settings.
  RemoveLeftovers(frame);
  frame.UseColour(ColourOn(frame.settings));
  if (checks.closed && MenuClosed(frame.settings)) return EndWithLine(frame, *checks.closed, 0);
  if (checks.libraryNeeded && library != screen_result::kDone) {
    return EndWithLine(frame, {kLibraryMissingMessage}, 1);
  }
  return std::nullopt;
}

void TellWhereTheReportWent(ProgramFrame& frame) {
  const std::string text = ReportDestinationText(frame.ctx.printer.LastReportDestination());
  if (text.empty()) return;
  VideoMemory& video = frame.ctx.video();
  // Each cell is kept as character and attribute, column 1 at index 0, so that the row can be put
  // back as it was.
  std::array<std::pair<std::uint8_t, std::uint8_t>, kColumns> row{};
  for (int column = 1; column <= kColumns; ++column) {
    row[static_cast<std::size_t>(column - 1)] = {video.Char(kRows, column), video.Attr(kRows, column)};
  }
  std::string line = " " + text;
  // Pads a short text with blanks over the old row and cuts a long one; the last column is left
  // out.
  line.resize(kColumns - 1, ' ');
  frame.console.PrintAt(line, 0, kRows, 1, frame.RuleColour(15, 1, kColourReverse));
  frame.ctx.display.Present();
  frame.ctx.clock.Pause(kReportNoticeSeconds);
  for (int column = 1; column <= kColumns; ++column) {
    const auto& [character, attribute] = row[static_cast<std::size_t>(column - 1)];
    video.Put(kRows, column, character, attribute);
  }
}

void ShowClosingLine(Console& console, std::string_view text, int column) {
  // The order matters: clearing comes first or it would wipe the bar, and the full-width bar goes
  // down before the text or it would cover it.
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

namespace {

// Row 25 says for a moment that the program is not installed, then shows again what it held.
void SayNotInstalled(ProgramFrame& frame, std::string_view programName) {
  constexpr int kRow = 25;
  VideoMemory& video = frame.ctx.video();
  std::array<std::pair<std::uint8_t, std::uint8_t>, 80> saved{};
  for (int column = 1; column <= 80; ++column) {
    saved[static_cast<std::size_t>(column - 1)] = {video.Char(kRow, column), video.Attr(kRow, column)};
  }
  std::string line = " " + std::string(programName) + " is not installed ";
  line.resize(80, ' ');
  frame.console.PrintAt(line, 0, kRow, 1, frame.Reverse(14, 4));
  frame.ctx.clock.Pause(kNotInstalledSeconds);
  for (int column = 1; column <= 80; ++column) {
    const auto [character, attribute] = saved[static_cast<std::size_t>(column - 1)];
    video.Put(kRow, column, character, attribute);
  }
}

}  // namespace

void StartProgram(ProgramFrame& frame, std::string_view programName) {
  frame.console.CloseScreenLibrary();
  frame.ctx.launcher.Start(programName);
  // Only a failed start comes back here: a sibling that is not installed, for one.
  PlayErrorTune(frame.ctx);
  // Other failures are told by the tune alone.
  if (!frame.ctx.launcher.IsInstalled(programName)) SayNotInstalled(frame, programName);
}

int ReturnToMenu(ProgramFrame& frame) {
  frame.console.SetDrawTarget(nullptr);
  // Shown before StartProgram, which closes the screen library that this screen is taken from.
  frame.console.ShowScreen(0, 0, kReloadMenuScreen);
  frame.console.ShadowOff();
  StartProgram(frame, kMenuProgramName);
  return EndWithLine(frame, {kMenuStartFailedMessage}, 1);
}

}  // namespace numora
