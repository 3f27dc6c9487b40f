/*
 * Arguments choose the command line for scripts; without them the screens run.
 */
#include "platform/real_platform.h"
#include "xlat/xlat.h"

int main(int argc, char** argv) {
  if (argc > 1) return numora::xlat::RunCommandLine(argc, argv);
  return numora::RunOnTerminal(numora::xlat::RunXlat, "ZEV-XLAT");
}
