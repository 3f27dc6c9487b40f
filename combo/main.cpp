#include <iostream>
#include <string>
#include <vector>

#include "combo/combo_program.h"
#include "combo/script.h"
#include "platform/real_platform.h"

// With arguments the search runs for scripts, without a screen; without, the full-screen program.
int main(int argc, char** argv) {
  if (argc > 1) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return numora::combo::RunScript(args, std::cout, std::cerr);
  }
  return numora::RunOnTerminal(numora::RunCombo, "ZEV-CMBO");
}
