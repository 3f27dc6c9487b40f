#pragma once
// Every write of the file layer passes through here. A terminating signal that arrives while a
// write is under way waits until the write has finished, so a closed window or Ctrl+C never
// ends the program with half a record on disk. Tests put in a gate that cuts the n-th write,
// as a kill at that moment would.
#include <signal.h>

#include <exception>

namespace numora {

// Thrown by a test gate in place of a write that a kill would have cut.
class WriteCut : public std::exception {
 public:
  const char* what() const noexcept override { return "write cut"; }
};

class WriteGate {
 public:
  virtual ~WriteGate() = default;
  // Called before each step that changes a file (a record written, a temporary file filled, a
  // rename, a delete).
  virtual void BeforeWrite() = 0;
};

// Blocks INT, TERM, HUP and QUIT for its lifetime; a signal that came meanwhile is acted on when
// the old mask comes back.
class SignalsHeld {
 public:
  SignalsHeld();
  ~SignalsHeld();
  SignalsHeld(const SignalsHeld&) = delete;
  SignalsHeld& operator=(const SignalsHeld&) = delete;

 private:
  sigset_t previous_;
};

}  // namespace numora
