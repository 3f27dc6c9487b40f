#pragma once
// The screen as the programs see it: video memory they write, and the moment it is shown.
#include "platform/video_memory.h"

namespace numora {

class Display {
 public:
  virtual ~Display() = default;
  virtual VideoMemory& Video() = 0;
  // Bring page 0 and the cursor to the terminal; sends only what changed since the last present.
  virtual void Present() = 0;
};

}  // namespace numora
