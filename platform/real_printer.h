#pragma once
// The printer as the system's print spooler (CUPS: lpstat and lp), with a report file in the
// current directory when no printer is ready. Also the runner of outside commands that the
// printer and the speaker share.
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/printer.h"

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

inline constexpr std::string_view kReportFileName = "PRINTOUT.TXT";

// A report in code page 437 as UTF-8; CR, LF and form feed stay control codes.
std::string ReportToUtf8(std::string_view report);

// The default destination named by the output of `lpstat -d`, when it names a usable one.
std::optional<std::string> DefaultDestination(std::string_view lpstatOutput);

class RealPrinter final : public Printer {
 public:
  // Reports that find no printer ready are appended to PRINTOUT.TXT in `reportFolder`.
  explicit RealPrinter(std::filesystem::path reportFolder);
  RealPrinter(std::filesystem::path reportFolder, std::unique_ptr<CommandRunner> runner);
  ~RealPrinter() override;
  RealPrinter(const RealPrinter&) = delete;
  RealPrinter& operator=(const RealPrinter&) = delete;

  int Status() override;
  void Send(std::string_view text) override;
  void EndReport() override;

 private:
  std::optional<std::string> ReadyDestination();
  std::optional<std::string> AskSpooler();
  bool PrintJob(const std::string& text);
  void AppendToReportFile(const std::string& text);

  std::filesystem::path folder_;
  std::unique_ptr<CommandRunner> runner_;
  std::string report_;
  bool reportOpen_ = false;
  // The spooler's answer is kept a few seconds: the programs may ask in a loop.
  std::optional<std::string> destination_;
  std::optional<std::chrono::steady_clock::time_point> askedAt_;
};

}  // namespace numora
