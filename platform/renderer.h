#pragma once
// Turns page 0 of video memory into terminal output, sending only what differs from what the
// terminal already shows.
#include <cstdint>
#include <string>

#include "platform/video_memory.h"

namespace numora {

// What the terminal shows now. Kept with video memory so the next program of the chain knows it.
struct ShownScreen {
  bool valid = false;  // false: the terminal's content is unknown, draw everything
  std::uint8_t cells[kScreenBytes];
  CursorState cursor;
  bool cursorKnown = false;
  int terminalRow = 0;  // where the terminal's own cursor stands; 0 = unknown
  int terminalColumn = 0;
  int attribute = -1;  // the SGR state last sent, as a PC attribute; -1 unknown
  bool blinkEnabled = false;
  int windowColumns = 0;  // the terminal window's size when it was drawn
  int windowRows = 0;
};

struct RenderOptions {
  bool trueColour = false;  // send the exact PC palette as 24-bit colours
};

// The SGR parameters (without "\x1B[" and "m") that switch the terminal from attribute `from`
// (-1 unknown) to `to`.
std::string SgrChange(int from, int to, bool blinkEnabled, const RenderOptions& options);

// Appends to `out` what brings the terminal from `shown` to page 0 and the cursor of `video`,
// and records the new state in `shown`. Sends nothing when nothing changed.
void RenderDifference(const VideoMemory& video, ShownScreen& shown, const RenderOptions& options, std::string& out);

// Whether the terminal says it takes 24-bit colour (COLORTERM).
bool TerminalHasTrueColour();

}  // namespace numora
