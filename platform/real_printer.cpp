/*
 * Collects a report's bytes and, when it ends, passes them as UTF-8 to the lp command, or appends
 * them to the report file when no destination is ready or the job fails. Readiness takes two
 * lpstat queries, one for the default destination and one for whether it accepts requests. Status
 * and EndReport share that answer for a few seconds, and a report still open at destruction is
 * ended there.
 */
#include "platform/real_printer.h"

#include <fstream>

#include "platform/cp437.h"

namespace numora {
namespace {

constexpr auto kStatusTimeout = std::chrono::seconds(2);
// Keeps repeated Status calls from running lpstat each time; one fresh answer can take two queries
// of up to kStatusTimeout each.
constexpr auto kStatusKeptFor = std::chrono::seconds(5);
constexpr auto kPrintTimeout = std::chrono::seconds(30);

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The result is a view into the caller's text, so it must not outlive it.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

// A name that reaches lpstat as one destination, never as an option or several names.
bool IsPlainDestination(std::string_view name) {
  if (name.empty() || name.front() == '-') return false;
  for (const char c : name) {
    if (static_cast<unsigned char>(c) <= ' ' || c == ',' || c == 127) return false;
  }
  return true;
}

// `lpstat -a NAME` answers "NAME accepting requests since ..." (or "not accepting").
bool AcceptsRequests(std::string_view lpstatOutput, std::string_view destination) {
  const std::string expected = std::string(destination) + " accepting requests";
  // The name is part of the prefix, so "LP1 not accepting requests" already differs from "LP1
  // accepting requests" right after "LP1".
  return Trimmed(lpstatOutput).substr(0, expected.size()) == expected;
}

}  // namespace

std::string ReportToUtf8(std::string_view report) {
  std::string text;
  text.reserve(report.size());
  for (const char c : report) {
    // These three lay out the page, so they pass unchanged instead of becoming the table's text
    // for their codes.
    if (c == '\r' || c == '\n' || c == '\f') {
      text.push_back(c);
    } else {
      text += kCp437ToUtf8[static_cast<unsigned char>(c)];
    }
  }
  return text;
}

std::optional<std::string> DefaultDestination(std::string_view lpstatOutput) {
  // "system default destination: NAME" (or "no system default destination").
  const std::string_view firstLine = lpstatOutput.substr(0, lpstatOutput.find('\n'));
  // "system default destination: LP1" gives "LP1"; an answer without a colon names no destination.
  const std::size_t colon = firstLine.rfind(':');
  if (colon == std::string_view::npos) return std::nullopt;
  const std::string_view name = Trimmed(firstLine.substr(colon + 1));
  if (!IsPlainDestination(name)) return std::nullopt;
  return std::string(name);
}

RealPrinter::RealPrinter(std::filesystem::path reportFolder)
    : RealPrinter(std::move(reportFolder), std::make_unique<SystemCommandRunner>()) {}

RealPrinter::RealPrinter(std::filesystem::path reportFolder, std::unique_ptr<CommandRunner> runner)
    : folder_(std::move(reportFolder)), runner_(std::move(runner)) {}

RealPrinter::~RealPrinter() {
  if (!reportOpen_) return;
  try {
    EndReport();
  } catch (...) {
    // Nothing may escape a destructor; the report file is the best that could be done.
  }
}

int RealPrinter::Status() { return ReadyDestination() ? kPrinterReady : kNoPrinter; }

void RealPrinter::Send(std::string_view text) {
  report_.append(text);
  reportOpen_ = true;
}

void RealPrinter::EndReport() {
  const std::string text = ReportToUtf8(report_);
  // Cleared before anything is sent, so that a throw further down cannot make the destructor send
  // the same report again.
  report_.clear();
  reportOpen_ = false;
  if (text.empty()) {
    last_ = {};
    return;
  }
  // PrintJob runs only with a ready destination; a failed job falls through to the report file.
  if (const auto destination = ReadyDestination(); destination && PrintJob(text)) {
    last_ = {ReportDestination::Kind::kPrinter, *destination};
    return;
  }
  last_ = {AppendToReportFile(text) ? ReportDestination::Kind::kReportFile : ReportDestination::Kind::kLost, {}};
}

std::optional<std::string> RealPrinter::ReadyDestination() {
  const auto now = std::chrono::steady_clock::now();
  // A nullopt answer is kept as long as a good one, because askedAt_ and not destination_ tells
  // whether the spooler was asked.
  if (!askedAt_ || now - *askedAt_ >= kStatusKeptFor) {
    destination_ = AskSpooler();
    askedAt_ = now;
  }
  return destination_;
}

std::optional<std::string> RealPrinter::AskSpooler() {
  const auto timeout = std::chrono::duration_cast<std::chrono::milliseconds>(kStatusTimeout);
  const CommandResult defaultQuery = runner_->Run({"lpstat", "-d"}, "", timeout);
  if (!defaultQuery.finished || defaultQuery.exitStatus != 0) return std::nullopt;
  auto destination = DefaultDestination(defaultQuery.output);
  if (!destination) return std::nullopt;
  const CommandResult acceptQuery = runner_->Run({"lpstat", "-a", *destination}, "", timeout);
  if (!acceptQuery.finished || acceptQuery.exitStatus != 0) return std::nullopt;
  if (!AcceptsRequests(acceptQuery.output, *destination)) return std::nullopt;
  return destination;
}

bool RealPrinter::PrintJob(const std::string& text) {
  const auto timeout = std::chrono::duration_cast<std::chrono::milliseconds>(kPrintTimeout);
  const CommandResult job = runner_->Run({"lp"}, text, timeout);
  if (job.finished && job.exitStatus == 0) return true;
  askedAt_.reset();  // the spooler let us down: ask afresh next time
  return false;
}

bool RealPrinter::AppendToReportFile(const std::string& text) {
  // Append mode keeps earlier reports, and binary mode keeps the CR LF line ends as they are.
  std::ofstream file(folder_ / std::string(kReportFileName), std::ios::binary | std::ios::app);
  file.write(text.data(), static_cast<std::streamsize>(text.size()));
  // Flushed before the stream is tested, so that a write error still hidden by buffering counts; a
  // failed open also gives false.
  file.flush();
  return static_cast<bool>(file);
}

}  // namespace numora
