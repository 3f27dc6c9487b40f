#pragma once
// Starting another program of the suite by name: on DOS the running program ends at that moment.
#include <string_view>

namespace numora {

class Launcher {
 public:
  virtual ~Launcher() = default;
  // Starts the named program ("ZEVMNU2") in the current directory with the screen as it is.
  // Returns only when the start failed, with an error code (the real launcher execs; the test
  // launcher ends the program run and records the name).
  virtual int Start(std::string_view programName) = 0;
};

}  // namespace numora
