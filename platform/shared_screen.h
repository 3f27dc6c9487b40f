#pragma once
// Video memory that outlives a program start. On DOS the next program finds the screen as the
// last one left it; here the memory is a shared segment whose descriptor stays open across exec
// and whose number travels in the environment of the started program.
#include <termios.h>

#include <cstdint>

#include "platform/renderer.h"
#include "platform/video_memory.h"

namespace numora {

struct SharedScreen {
  std::uint32_t magic;
  std::uint32_t size;
  VideoMemory video;
  ShownScreen shown;  // what the terminal shows, so the next program sends only differences
  bool haveOriginalModes;
  termios originalModes;  // the terminal as the chain's first program found it
};

// The name of the environment entry that carries the descriptor to the next program.
inline constexpr const char* kSharedScreenVariable = "NUMORA_SCREEN_FD";

// Maps the segment handed down by the previous program, or makes a new one with a cleared
// screen when this program is the first of a chain. Null when no memory could be had.
SharedScreen* AttachSharedScreen();

}  // namespace numora
