#pragma once
// The translation program without its screens, for scripts:
//   ZEV-XLAT import FILE.CSV [INTO.ZEV | --new CODE]
//   ZEV-XLAT export NAME.ZEV [OUT.CSV]
// Each prints a one-line summary and ends with status 0, or says why not and ends non-zero.
#include <ostream>
#include <string>
#include <vector>

#include "platform/dos_files.h"

namespace numora::xlat {

// `args` without the program's name; the working folder is `files`' current directory.
int CommandLine(const DosFiles& files, const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
// main()'s arguments, in the process's working folder.
int RunCommandLine(int argc, char** argv);

}  // namespace numora::xlat
