#pragma once
// Small pieces the wheel list's features share: text at a place in the console's colour and the
// one-line message for a list that cannot be read or written.
#include <cstdint>
#include <string_view>

#include "common/console.h"
#include "common/keys.h"
#include "wheel/wheel_session.h"

namespace numora {

// Text at the cursor position (row, column) in the console's colour.
void PrintText(WheelSession& session, int row, int column, std::string_view text);
// A beep, the message on row 25 in light red, one key; the caller goes back to the wheel menu.
void ShowListProblem(WheelSession& session, std::string_view message);

inline constexpr std::string_view kListUnreadableMessage =
    " The wheel list DRW-SIX.DAT is missing or cannot be read. Press a key. ";

}  // namespace numora
