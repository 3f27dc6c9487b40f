#pragma once
// Small pieces the wheel list's features share: colours by the colour rule, the cursor and
// its colour, the one-line message for a list that cannot be read or written, and keys.
#include <cstdint>
#include <string_view>

#include "common/console.h"
#include "wheel/wheel_session.h"

namespace numora {

// fg on bg, or on a monochrome display light grey on black (kColourNormal) or black on light
// grey (kColourReverse).
std::uint8_t ListColour(const WheelSession& session, int foreground, int background, int mode = kColourNormal);
// The console's text colour by the same rule.
void SetListTextColour(WheelSession& session, int foreground, int background, int mode = kColourNormal);
// Text at the cursor position (row, column) in the console's colour.
void PrintText(WheelSession& session, int row, int column, std::string_view text);
// A beep, the message on row 25 in light red, one key; the caller goes back to the wheel menu.
void ShowListProblem(WheelSession& session, std::string_view message);

inline constexpr std::string_view kListUnreadableMessage =
    " The wheel list DRW-SIX.DAT is missing or cannot be read. Press a key. ";

}  // namespace numora
