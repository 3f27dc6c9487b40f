#pragma once
// Video memory shown on the real terminal.
#include <string>

#include "platform/display.h"
#include "platform/renderer.h"
#include "platform/shared_screen.h"
#include "platform/terminal.h"

namespace numora {

class TerminalDisplay : public Display {
 public:
  TerminalDisplay(SharedScreen& shared, Terminal& terminal);
  VideoMemory& Video() override { return shared_.video; }
  void Present() override;
  // The terminal's content is no longer known (resized, resumed): the next present draws all.
  void Invalidate();

 private:
  // Blocks with a one-line request until the window holds 80 x 25 cells.
  void WaitForRoom();
  SharedScreen& shared_;
  Terminal& terminal_;
  RenderOptions options_;
  std::string out_;
};

}  // namespace numora
