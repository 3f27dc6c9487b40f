#pragma once
// main() of every program: the real terminal, clock, speaker, printer, files and launcher,
// handed to the program's run function.
#include "platform/context.h"

namespace numora {

// Runs `program` on the terminal; its result is the exit status. Stops with a message on
// standard error and status 1 when standard input or output is not a terminal.
int RunOnTerminal(ProgramMain program, const char* programName);

}  // namespace numora
