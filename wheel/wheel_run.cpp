#include <string>

#include "common/number_text.h"
#include "wheel/wheel.h"
#include "wheel/wheel_screen.h"

namespace numora {

namespace {

constexpr std::string_view kHelpPages[] = {"WHL-HELP1", "WHL-HLP2", "WHL-HLP3"};

// The wheel runs closed and without a settings file too (then the highest number is asked first).
constexpr StartChecks kWheelStartChecks{std::nullopt, true, false};

// From the settings the frame has read: H, and whether the main menu started the program.
void TakeSharedSettings(WheelSession& session) {
  if (!session.ctx.files.Exists(kSettingsFileName)) return;
  session.high = HighestNumber(session.settings);
  session.startedFromMenu = MenuOpen(session.settings);
  // Started on its own: the help pages come first.
  if (!session.startedFromMenu) session.settings.Field(9) = "1";
}

constexpr int kLeaveHelp = -1;

void ShowHelpPage(WheelSession& session, int page) {
  const int result = session.console.ShowScreen(0, 0, kHelpPages[page]);
  if (page == 0 && result != 0) PrintAt(session, NumberText(result), 1, 1, {7, 0});
  if (page == 2) {
    PrintAt(session, "    You must tell the program how many numbers are drawn in the lottery  ", 19, 3, {2, 0});
    PrintAt(session, " before you begin wheeling using the Main Menu <D>raw size function.     ", 20, 3, {2, 0});
  }
}

// Keys on help page `page` (0 to 2) until one turns the page or leaves the help.
int NextHelpPage(WheelSession& session, int page) {
  for (;;) {
    const Key key = ReadUpperKey(session.ctx.keyboard);
    if (page < 2 && (IsKey(key, kEnter) || IsKey(key, 'N'))) return page + 1;
    if (page > 0 && IsKey(key, 'P')) return page - 1;
    // The last page leaves on any other key, even those the first two refuse.
    if (page == 2 || IsKey(key, kEsc)) return kLeaveHelp;
    Beep(session);
  }
}

// The three help pages; leaving them re-reads the shared settings, so H and S come back from it.
void ShowHelpPages(WheelSession& session) {
  for (int page = 0; page != kLeaveHelp; page = NextHelpPage(session, page)) ShowHelpPage(session, page);
  const SettingsRead read = ReadSettings(session.ctx.files);
  if (read.state == SettingsState::kMissing) return;
  session.settings = read.settings;
  session.high = HighestNumber(session.settings);
}

bool CardConverterPresent(const WheelSession& session) {
  return session.ctx.launcher.IsInstalled(kCardConverterFile);
}

// The wheel menu and its values; whether the card converter is there.
bool DrawWheelMenu(WheelSession& session) {
  session.console.SetTextColour(7, 0);
  session.console.SetCursorVisible(false);
  session.console.ShowScreen(0, 0, "WHL-MAIN-MENU");
  const bool cards = CardConverterPresent(session);
  const WheelColour white{15, 0};
  if (cards) PrintAt(session, "<T>ranslate to cards", 23, 10, white);
  PrintAt(session, " " + std::string(TrimBlanks(session.settings.Field(4))) + " ", 17, 56, white);
  PrintAt(session, " " + NumberItem(session.high) + " ", 17, 10, white);
  SetTextColour(session, {7, 1});
  return cards;
}

// The loading box, then the program; comes back only when it could not be started.
void StartAfterLoadingBox(WheelSession& session, std::string_view name) {
  DrawLoadingBox(session);
  StartProgram(session, name);
}

// Esc at the wheel menu: back to the main menu when started from it, else an empty screen.
int Leave(WheelSession& session) {
  if (MenuOpen(session.settings)) {
    StartAfterLoadingBox(session, kMenuProgramName);
    return EndWithLine(session, {kMenuStartFailedMessage}, 1);
  }
  DrawLoadingBox(session);
  session.console.CloseScreenLibrary();
  ClearWheelScreen(session);
  session.console.Locate(1, 1);
  session.console.SetCursorVisible(true);
  return 0;
}

enum class MenuAnswer { kRedraw, kLeave };

// Keys at the wheel menu until one leads somewhere.
MenuAnswer AnswerMenuKey(WheelSession& session, bool cards) {
  session.ctx.keyboard.Flush();
  for (;;) {
    Key key = ReadUpperKey(session.ctx.keyboard);
    if (IsKey(key, kEnter)) key = "1";
    if (IsKey(key, kEsc)) return MenuAnswer::kLeave;
    if (key.size() == 1) {
      switch (key[0]) {
        case 'T':
          if (!cards) break;
          StartAfterLoadingBox(session, kCardConverter);
          session.console.OpenScreenLibrary(kScreenLibraryName);
          return MenuAnswer::kRedraw;
        case 'D': AskSetSize(session); return MenuAnswer::kRedraw;
        case 'P': AskHighestNumber(session); return MenuAnswer::kRedraw;
        case ' ':
          if (session.startedFromMenu) break;
          ToggleColour(session);
          return MenuAnswer::kRedraw;
        case '1':
          if (ChooseWheel(session)) RunGeneration(session);
          return MenuAnswer::kRedraw;
        case '2': PrintWheelList(session); return MenuAnswer::kRedraw;
        case '3': ViewWheelList(session); return MenuAnswer::kRedraw;
        case '4': CheckWheelList(session); return MenuAnswer::kRedraw;
        default: break;
      }
    }
    Beep(session);
  }
}

}  // namespace

int RunWheel(Context& ctx) {
  WheelSession session(ctx);
  if (const ExitStatus stop = OpenProgram(session, kWheelStartChecks)) return *stop;
  TakeSharedSettings(session);
  session.console.SetCursorVisible(false);
  if (session.high < 1) AskHighestNumber(session);
  if (NumericValue(session.settings.Field(9)) >= 1) ShowHelpPages(session);
  for (;;) {
    const bool cards = DrawWheelMenu(session);
    if (AnswerMenuKey(session, cards) == MenuAnswer::kLeave) return Leave(session);
  }
}

}  // namespace numora
