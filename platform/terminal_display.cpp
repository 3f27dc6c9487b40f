#include "platform/terminal_display.h"

namespace numora {

TerminalDisplay::TerminalDisplay(SharedScreen& shared, Terminal& terminal) : shared_(shared), terminal_(terminal) {
  options_.trueColour = TerminalHasTrueColour();
  options_.repeat = TerminalOffersRepeat();
}

void TerminalDisplay::Invalidate() {
  shared_.shown.valid = false;
  shared_.shown.cursorKnown = false;
  shared_.shown.attribute = -1;
}

void TerminalDisplay::WaitForRoom() {
  Terminal::Size asked{0, 0};
  for (;;) {
    const Terminal::Size size = terminal_.WindowSize();
    if (size.columns >= kColumns && size.rows >= kRows) {
      // Keys typed at the request were typed at no screen of the program's: they are dropped.
      if (asked.columns != 0) terminal_.DiscardInput();
      return;
    }
    if (size.columns != asked.columns || size.rows != asked.rows) {
      terminal_.Write("\x1B[0m\x1B[H\x1B[2JPlease make the window at least 80 x 25 (it is " +
                      std::to_string(size.columns) + " x " + std::to_string(size.rows) + ").");
      asked = size;
      Invalidate();
    }
    terminal_.WaitForResize(std::chrono::milliseconds(500));
  }
}

void TerminalDisplay::Present() {
  WaitForRoom();
  // A window that changed size may have moved or cleared what it showed: draw everything.
  ShownScreen& shown = shared_.shown;
  const Terminal::Size size = terminal_.WindowSize();
  if (size.columns != shown.windowColumns || size.rows != shown.windowRows) Invalidate();
  shown.windowColumns = size.columns;
  shown.windowRows = size.rows;
  out_.clear();
  // A terminal whose content is unknown is cleared first, so nothing stale stays beside the picture.
  RenderDifference(shared_.video, shared_.shown, options_, out_);
  if (!out_.empty()) terminal_.Write(out_);
}

}  // namespace numora
