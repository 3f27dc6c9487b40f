/*
 * Runs the menu of the translation program and supplies the screen parts its functions share.
 * RunXlat opens the program, shows the help when the settings ask for it, then stays in MenuLoop
 * until Esc and hands over to ReturnToMenu. All of it works on the one Xlat object, whose console,
 * keyboard and settings each helper uses.
 */
#include "common/field_entry.h"
#include "common/keys.h"
#include "common/screen_elements.h"
#include "xlat/xlat.h"

namespace numora::xlat {

namespace {

constexpr std::uint8_t kLightGreyOnBlack = 0x07;
constexpr int kFieldForeground = 15, kFieldBackground = 1;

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
    ShowHints(x, false);
    x.console.SetCursorVisible(false);
    // Repeats only after a refused key, so the menu stays on screen. After a function or the help,
    // control falls back to the outer loop, which draws everything again.
    for (bool again = true; again;) {
      again = false;
      const Key key = ReadUpperKey(x.ctx.keyboard);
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

void DrawFrame(Xlat& x, std::string_view title) {
  x.console.SetTextColour(7, 0);
  ClearScreen(x.console, kLightGreyOnBlack);
  // Read from the settings at every redraw, so a lottery that has just become current shows in the
  // next frame.
  std::string name = x.settings.displayName;
  DrawCurrentFileBox(x.console, name, x.ColourOn());
  DrawTitleBox(x.console, title, x.ColourOn());
}

void PrintText(Xlat& x, int row, int column, std::string_view text, int foreground, int background) {
  // Columns count from 1, so the start column itself is included: with 80 columns, column 59
  // leaves room for 22 characters. A column beyond kColumns + 1 would wrap to a huge count and cut
  // nothing.
  const auto room = static_cast<std::size_t>(kColumns - column + 1);
  x.console.PrintAt(text.substr(0, room), 0, row, column, x.Colour(foreground, background));
}

void ClearRow(Xlat& x, int row) { x.console.PrintAt(std::string(kColumns, ' '), 0, row, 1, kLightGreyOnBlack); }

void ShowHints(Xlat& x, bool enterContinues) {
  ClearRow(x, 25);
  PrintText(x, 25, 2, " <Esc> = menu ", 0, 7);
  if (enterContinues) PrintText(x, 25, 59, " <Enter> = continue ", 0, 7);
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
  // The key is discarded: Esc and Enter both just return to the caller.
  x.ctx.keyboard.WaitKey();
}

bool AskYesNo(Xlat& x, std::string_view question) {
  x.console.SetCursorVisible(false);
  ClearRow(x, 24);
  PrintText(x, 24, 2, question, 14, 0);
  for (;;) {
    const Key key = ReadUpperKey(x.ctx.keyboard);
    if (key == "Y") return true;
    if (key == "N" || key == Key(1, kEsc)) return false;
    PlayErrorTune(x.ctx);
  }
}

// Edits the caller's string in place, so after Esc it still holds whatever was typed.
bool EnterField(Xlat& x, int row, int column, int maxLength, int type, std::string& text, bool asTyped) {
  const std::uint8_t attribute = x.Colour(kFieldForeground, kFieldBackground);
  x.console.SetCursorVisible(true);
  for (;;) {
    std::string shown = text;
    // Padding blanks out characters just deleted: "NY" in a field of 5 is drawn with three spaces,
    // the cursor at column + 2.
    shown.resize(static_cast<std::size_t>(maxLength), ' ');
    x.console.PrintAt(shown, 0, row, column, attribute);
    x.console.Locate(row, column + static_cast<int>(text.size()));
    const Key key = asTyped ? x.ctx.keyboard.WaitKey() : ReadUpperKey(x.ctx.keyboard);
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
  if (const ExitStatus stop = OpenProgram(x, {ClosingText{kClosedMessage, 1}})) return *stop;
  if (HelpScreensOn(x.settings)) ShowHelp(x);
  MenuLoop(x);
  x.console.SetDrawTarget(nullptr);
  return ReturnToMenu(x);
}

}  // namespace numora::xlat
