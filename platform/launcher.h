#pragma once
// Starting another program of the suite by name: on DOS the running program ends at that moment.
#include <string_view>

namespace numora {

class Launcher {
 public:
  virtual ~Launcher() = default;
  // Starts the named program ("ZEVMNU2") of the suite's installed programs with the screen as it
  // is. Returns only when the start failed, with an error code (the real launcher execs; the
  // test launcher ends the program run and records the name).
  virtual int Start(std::string_view programName) = 0;
  // Whether the named program ("ZEV-XLAT" or "ZEV-XLAT.EXE") is installed with the suite, so
  // that Start can start it.
  virtual bool IsInstalled(std::string_view programName) const = 0;
};

}  // namespace numora
