#pragma once
// Everything a program of the suite talks to, handed to its run function. main() builds the
// real platform; tests build the doubles.
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/dos_files.h"
#include "platform/keyboard.h"
#include "platform/launcher.h"
#include "platform/printer.h"
#include "platform/speaker.h"

namespace numora {

struct Context {
  Display& display;
  Keyboard& keyboard;
  Clock& clock;
  Speaker& speaker;
  Printer& printer;
  DosFiles& files;
  Launcher& launcher;

  VideoMemory& video() { return display.Video(); }
};

// A program's run function; its result is the process exit status.
using ProgramMain = int (*)(Context&);

}  // namespace numora
