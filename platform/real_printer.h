#pragma once
// The printer as the system's print spooler (CUPS: lpstat and lp), with a report file in the
// current directory when no printer is ready.
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/command_runner.h"
#include "platform/printer.h"

namespace numora {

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
  ReportDestination LastReportDestination() const override { return last_; }

 private:
  std::optional<std::string> ReadyDestination();
  std::optional<std::string> AskSpooler();
  bool PrintJob(const std::string& text);
  bool AppendToReportFile(const std::string& text);

  std::filesystem::path folder_;
  std::unique_ptr<CommandRunner> runner_;
  std::string report_;
  bool reportOpen_ = false;
  ReportDestination last_;
  // The spooler's answer is kept a few seconds: the programs may ask in a loop.
  std::optional<std::string> destination_;
  std::optional<std::chrono::steady_clock::time_point> askedAt_;
};

}  // namespace numora
