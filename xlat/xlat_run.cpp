#include <cctype>

#include "common/closing_line.h"
#include "common/field_entry.h"
#include "common/furniture.h"
#include "xlat/xlat.h"

namespace numora::xlat {

namespace {

constexpr std::uint8_t kLightGreyOnBlack = 0x07;
constexpr int kFieldForeground = 15, kFieldBackground = 1;

void StopWithLine(Xlat& x, std::string_view line) { ShowClosingLine(x.console, line, 1); }

void ShowHelp(Xlat& x) {
  DrawFrame(x, " Translate Files ");
  x.console.ShowScreen(0, 0, kHelpScreen);
  x.console.SetCursorVisible(false);
  x.ctx.keyboard.WaitKey();
}

// Key 1, 2 or 3 of the menu; Esc ends the program.
void MenuLoop(Xlat& x) {
  for (;;) {
    DrawFrame(x, " Translate Files ");
    x.console.ShowScreen(0, 0, kMenuScreen);
    x.console.SetCursorVisible(false);
    for (bool again = true; again;) {
      again = false;
      const Key key = UpperKey(x);
      if (key == Key(1, kEsc)) return;
      if (key == "1" || key == Key(1, kEnter)) {
        ImportResults(x);
      } else if (key == "2") {
        ExportCurrentHistory(x);
      } else if (key == "3") {
        ExportWheelList(x);
      } else if (key == "?") {
        ShowHelp(x);
      } else {
        PlayErrorTune(x.ctx);
        again = true;
      }
    }
  }
}

}  // namespace

std::uint8_t Colour(const Xlat& x, int foreground, int background) {
  return RuleAttribute({foreground, background}, kColourNormal, x.colourOn);
}

void DrawFrame(Xlat& x, std::string_view title) {
  x.console.SetTextColour(7, 0);
  ClearScreen(x.console, kLightGreyOnBlack);
  std::string name = x.settings.displayName;
  DrawCurrentFileBox(x.console, name, x.colourOn);
  DrawTitleBox(x.console, title, x.colourOn);
}

void PrintText(Xlat& x, int row, int column, std::string_view text, int foreground, int background) {
  const auto room = static_cast<std::size_t>(kColumns - column + 1);
  x.console.PrintAt(text.substr(0, room), 0, row, column, Colour(x, foreground, background));
}

void ClearRow(Xlat& x, int row) { x.console.PrintAt(std::string(kColumns, ' '), 0, row, 1, kLightGreyOnBlack); }

void ShowHints(Xlat& x, bool enterContinues) {
  ClearRow(x, 25);
  PrintText(x, 25, 2, " <Esc> = menu ", 0, 7);
  if (enterContinues) PrintText(x, 25, 59, " <Enter> = continue ", 0, 7);
}

Key UpperKey(Xlat& x) {
  Key key = x.ctx.keyboard.WaitKey();
  if (key.size() == 1) key[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
  return key;
}

void ShowProblem(Xlat& x, std::string_view message) {
  PlayErrorTune(x.ctx);
  ShowDone(x, message);
}

void ShowDone(Xlat& x, std::string_view message) {
  x.console.SetCursorVisible(false);
  ClearRow(x, 23);
  PrintText(x, 23, 2, message, 14, 0);
  ShowHints(x, true);
  x.ctx.keyboard.WaitKey();
}

bool AskYesNo(Xlat& x, std::string_view question) {
  x.console.SetCursorVisible(false);
  ClearRow(x, 24);
  PrintText(x, 24, 2, question, 14, 0);
  for (;;) {
    const Key key = UpperKey(x);
    if (key == "Y") return true;
    if (key == "N" || key == Key(1, kEsc)) return false;
    PlayErrorTune(x.ctx);
  }
}

bool EnterField(Xlat& x, int row, int column, int maxLength, int type, std::string& text) {
  const std::uint8_t attribute = Colour(x, kFieldForeground, kFieldBackground);
  x.console.SetCursorVisible(true);
  for (;;) {
    std::string shown = text;
    shown.resize(static_cast<std::size_t>(maxLength), ' ');
    x.console.PrintAt(shown, 0, row, column, attribute);
    x.console.Locate(row, column + static_cast<int>(text.size()));
    const Key key = UpperKey(x);
    if (key == Key(1, kEsc)) {
      x.console.SetCursorVisible(false);
      return false;
    }
    if (key == Key(1, kEnter) && !text.empty()) {
      x.console.SetCursorVisible(false);
      return true;
    }
    if (key == Key(1, kBackspace) && !text.empty()) {
      text.pop_back();
    } else if (key != "\"" && FieldTypeAccepts(type, key) && static_cast<int>(text.size()) < maxLength) {
      text += key;
    } else {
      x.ctx.speaker.Beep();
    }
  }
}

int RunXlat(Context& ctx) {
  Xlat x(ctx);
  const int library = x.console.OpenScreenLibrary(kScreenLibraryName);
  const SettingsRead read = ReadSettings(ctx.files);
  if (read.state == SettingsState::kMissing) {
    StopWithLine(x, kSettingsMissingMessage);
    return 1;
  }
  x.settings = read.settings;
  if (MenuClosed(x.settings)) {
    StopWithLine(x, kClosedMessage);
    return 0;
  }
  if (library != screen_result::kDone) {
    StopWithLine(x, kLibraryMissingMessage);
    return 1;
  }
  x.colourOn = ColourOn(x.settings);
  if (x.colourOn) {
    x.console.SetColour();
  } else {
    x.console.SetMonochrome();
  }
  if (HelpScreensOn(x.settings)) ShowHelp(x);
  MenuLoop(x);
  x.console.SetDrawTarget(nullptr);
  x.console.ShowScreen(0, 0, "RELOAD-MENU");
  x.console.CloseScreenLibrary();
  ctx.launcher.Start(kMainMenuProgram);
  // Only a failed start comes back; with no menu to go to, say so and end.
  PlayErrorTune(ctx);
  StopWithLine(x, kMenuStartFailedMessage);
  return 1;
}

}  // namespace numora::xlat
