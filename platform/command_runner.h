#pragma once
// The runner of outside commands that the printer and the speaker share.
#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace numora {

struct CommandResult {
  bool finished = false;  // started and ended by itself within the time allowed
  int exitStatus = -1;
  std::string output;  // standard output (the first 64 KiB)
};

// Starts outside programs by name, never through a shell: argv[0] is looked up on PATH and the
// arguments reach it exactly as given.
class CommandRunner {
 public:
  virtual ~CommandRunner() = default;
  // Runs the command with `input` as its standard input and waits for its end; past `timeout`
  // it is killed.
  virtual CommandResult Run(const std::vector<std::string>& argv, std::string_view input,
                            std::chrono::milliseconds timeout) = 0;
  // The same without waiting: the call returns at once and nothing is left to reap.
  virtual void Start(const std::vector<std::string>& argv, std::string_view input,
                     std::chrono::milliseconds timeout) = 0;
};

// Runs commands as child processes (fork and execvp). Standard error goes to /dev/null and
// messages come in the C locale, so that their text can be read.
class SystemCommandRunner final : public CommandRunner {
 public:
  CommandResult Run(const std::vector<std::string>& argv, std::string_view input,
                    std::chrono::milliseconds timeout) override;
  void Start(const std::vector<std::string>& argv, std::string_view input,
             std::chrono::milliseconds timeout) override;
};

}  // namespace numora
