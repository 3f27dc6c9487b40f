#include "wheel/wheel_screen.h"

#include <cctype>

#include "common/closing_line.h"

namespace numora {

std::uint8_t Attribute(const WheelSession& session, WheelColour pair) {
  const ColourPair shown = session.colourOn ? pair.colour : pair.mono;
  return static_cast<std::uint8_t>(MakeAttribute(shown.foreground, shown.background));
}

void SetTextColour(WheelSession& session, WheelColour pair) {
  const ColourPair shown = session.colourOn ? pair.colour : pair.mono;
  session.console.SetTextColour(shown.foreground, shown.background);
}

void PrintAt(WheelSession& session, std::string_view text, int row, int column, WheelColour pair) {
  session.console.PrintAt(text, 0, row, column, Attribute(session, pair));
}

void ClearWheelScreen(WheelSession& session) {
  session.console.SetTextColour(7, 0);
  ClearScreen(session.console, 0x07);
}

bool IsKey(const Key& key, char c) { return key.size() == 1 && key[0] == c; }

Key ReadKeyUpper(WheelSession& session) {
  Key key = session.ctx.keyboard.WaitKey();
  if (key.size() == 1) key[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
  return key;
}

void Beep(WheelSession& session) { session.ctx.speaker.Beep(); }

}  // namespace numora
