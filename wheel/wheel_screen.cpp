/*
 * Turns the wheel's colour pairs into attributes and passes printing, clearing and beeping on to
 * the session's console and speaker. The highlighted flag selects the reversed form, both for
 * single prints and for the console's standing text colour.
 */
#include "wheel/wheel_screen.h"


namespace numora {

std::uint8_t Attribute(const WheelSession& session, WheelColour pair) {
  return pair.highlighted ? session.Reverse(pair.foreground, pair.background)
                          : session.Colour(pair.foreground, pair.background);
}

void SetTextColour(WheelSession& session, WheelColour pair) {
  session.SetTextColour(pair.foreground, pair.background, pair.highlighted ? kColourReverse : kColourNormal);
}

void PrintAt(WheelSession& session, std::string_view text, int row, int column, WheelColour pair) {
  session.console.PrintAt(text, 0, row, column, Attribute(session, pair));
}

void ClearWheelScreen(WheelSession& session) {
  session.console.SetTextColour(7, 0);
  // 0x07 is the same pair as above, 7 on 0, written as one attribute byte.
  ClearScreen(session.console, 0x07);
}

void Beep(WheelSession& session) { session.ctx.speaker.Beep(); }

}  // namespace numora
