#pragma once
// Turns page 0 of video memory into terminal output, sending only what differs from what the
// terminal already shows: runs of blanks as erase sequences in their background colour (the
// terminal erases with the current background, as xterm, tmux and every modern terminal do), a
// repeated character as one character and a repeat, and the cheapest cursor move.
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
  bool repeat = false;      // the terminal repeats the last character (REP, "ESC [ n b")
};

// The SGR parameters (without "\x1B[" and "m") that switch the terminal from attribute `from`
// (-1 unknown) to `to`.
std::string SgrChange(int from, int to, bool blinkEnabled, const RenderOptions& options);

// Appends to `out` what brings the terminal from `shown` to page 0 and the cursor of `video`,
// and records the new state in `shown`. Sends nothing when nothing changed. When the terminal's
// content is unknown it is cleared first (in the screen's commonest background when the window
// is the screen's size, so that the blanks in it cost nothing).
void RenderDifference(const VideoMemory& video, ShownScreen& shown, const RenderOptions& options, std::string& out);

// Whether the terminal says it takes 24-bit colour (COLORTERM).
bool TerminalHasTrueColour();

// Whether the terminal is one known to repeat characters: tmux, xterm, foot, kitty.
bool TerminalOffersRepeat();

}  // namespace numora
