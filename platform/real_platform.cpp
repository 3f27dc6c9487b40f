/*
 * Builds the real devices as locals, lends them to the program through one Context and turns its
 * outcome into an exit status. The terminal check and the shared screen come first, because the
 * terminal and display are built on that screen. A normal return and a std::exception both present
 * the last screen before the terminal is restored.
 */
#include "platform/real_platform.h"

#include <cstdio>
#include <exception>
#include <filesystem>

#include "platform/exec_launcher.h"
#include "platform/real_clock.h"
#include "platform/real_printer.h"
#include "platform/real_speaker.h"
#include "platform/shared_screen.h"
#include "platform/terminal.h"
#include "platform/terminal_display.h"
#include "platform/terminal_keyboard.h"

namespace numora {

namespace {

// The launcher hands back an untyped pointer, so it must be given a TerminalDisplay and nothing
// else.
void PresentBeforeStart(void* display) { static_cast<TerminalDisplay*>(display)->Present(); }

}  // namespace

int RunOnTerminal(ProgramMain program, const char* programName) {
  if (!Terminal::StandardStreamsAreTerminals()) {
    std::fprintf(stderr, "%s: needs a terminal; standard input and output must be a terminal.\n", programName);
    return 1;
  }
  SharedScreen* shared = AttachSharedScreen();
  if (shared == nullptr) {
    std::fprintf(stderr, "%s: cannot set up the screen memory.\n", programName);
    return 1;
  }
  const std::filesystem::path current = std::filesystem::current_path();
  Terminal terminal(*shared);
  TerminalDisplay display(*shared, terminal);
  TerminalKeyboard keyboard(terminal, display);
  RealClock clock(display);
  RealSpeaker speaker(1);
  RealPrinter printer(current);
  DosFiles files(current);
  ExecLauncher launcher(InstallFolder(), PresentBeforeStart, &display);
  Context context{display, keyboard, clock, speaker, printer, files, launcher};
  int status = 1;
  try {
    status = program(context);
    display.Present();
  } catch (const std::exception& error) {
    display.Present();
    // Restored before the message, so that the text is not written while the program's screen is
    // still up.
    terminal.Restore(Terminal::Ending::kAbnormal);
    std::fprintf(stderr, "%s: %s\n", programName, error.what());
    return 1;
  }
  terminal.Restore();
  return status;
}

}  // namespace numora
