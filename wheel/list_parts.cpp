/*
 * Console helpers working through the session; the problem message also holds the program until a
 * key is pressed.
 */
#include "wheel/list_parts.h"

#include <string>

namespace numora {

void PrintText(WheelSession& session, int row, int column, std::string_view text) {
  session.console.Locate(row, column);
  session.console.Print(text);
}

void ShowListProblem(WheelSession& session, std::string_view message) {
  session.ctx.speaker.Beep();
  session.console.SetCursorVisible(false);
  // The whole row is blanked first so a shorter message leaves no old text.
  session.console.PrintAt(std::string(80, ' '), 0, 25, 1, session.Colour(7, 0));
  session.console.PrintAt(message.substr(0, 80), 0, 25, 1, session.Colour(12, 0));
  // Keys typed ahead must not dismiss the message unread.
  session.ctx.keyboard.Flush();
  session.ctx.keyboard.WaitKey();
}

}  // namespace numora
