#include "wheel/list_parts.h"

#include <string>

namespace numora {

std::uint8_t ListColour(const WheelSession& session, int foreground, int background, int mode) {
  return RuleAttribute({foreground, background}, mode, session.colourOn);
}

void SetListTextColour(WheelSession& session, int foreground, int background, int mode) {
  const ColourPair pair = ApplyColourRule({foreground, background}, mode, session.colourOn);
  session.console.SetTextColour(pair.foreground, pair.background);
}

void PrintText(WheelSession& session, int row, int column, std::string_view text) {
  session.console.Locate(row, column);
  session.console.Print(text);
}

void ShowListProblem(WheelSession& session, std::string_view message) {
  session.ctx.speaker.Beep();
  session.console.SetCursorVisible(false);
  session.console.PrintAt(std::string(80, ' '), 0, 25, 1, ListColour(session, 7, 0));
  session.console.PrintAt(message.substr(0, 80), 0, 25, 1, ListColour(session, 12, 0));
  session.ctx.keyboard.Flush();
  session.ctx.keyboard.WaitKey();
}

}  // namespace numora
