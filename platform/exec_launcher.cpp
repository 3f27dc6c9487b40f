#include "platform/exec_launcher.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

#include "platform/text_case.h"

namespace numora {

namespace {

std::optional<std::filesystem::path> ExecutableIn(const std::filesystem::path& folder, std::string_view name) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string entryName = entry.path().filename().string();
    if (!EqualsIgnoringCase(entryName, name)) continue;
    if (entry.is_regular_file(error) && access(entry.path().c_str(), X_OK) == 0) return entry.path();
  }
  return std::nullopt;
}

sigset_t TerminatingSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP}) sigaddset(&signals, signal);
  return signals;
}

}  // namespace

std::filesystem::path InstallFolder() {
  std::error_code error;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : self.parent_path();
}

std::optional<std::filesystem::path> FindProgram(std::string_view programName,
                                                 const std::filesystem::path& installFolder) {
  // The programs name each other as DOS did, with or without the extension.
  if (EndsWithIgnoringCase(programName, ".EXE")) programName.remove_suffix(4);
  // A program name is a plain name; anything with a path in it is not ours to run.
  if (programName.empty() || programName.find('/') != std::string_view::npos ||
      programName.find('\\') != std::string_view::npos || programName == "." || programName == "..") {
    return std::nullopt;
  }
  if (installFolder.empty()) return std::nullopt;
  return ExecutableIn(installFolder, programName);
}

void BlockTerminatingSignals() {
  const sigset_t signals = TerminatingSignals();
  sigprocmask(SIG_BLOCK, &signals, nullptr);
}

void UnblockTerminatingSignals() {
  const sigset_t signals = TerminatingSignals();
  sigprocmask(SIG_UNBLOCK, &signals, nullptr);
}

bool ExecLauncher::IsInstalled(std::string_view programName) const {
  return FindProgram(programName, install_).has_value();
}

int ExecLauncher::Start(std::string_view programName) {
  const auto program = FindProgram(programName, install_);
  if (!program) return ENOENT;
  if (beforeStart_) beforeStart_(beforeStartData_);
  // From here to the next program's terminal handlers, Ctrl+C waits: it must find a handler
  // that puts the terminal back, not end a program that holds it raw.
  BlockTerminatingSignals();
  const std::string name(programName);
  char* const arguments[] = {const_cast<char*>(name.c_str()), nullptr};
  // The terminal layer ignores SIGPIPE; a program started from here begins with the default.
  struct sigaction pipeDefault {};
  struct sigaction pipeBefore {};
  pipeDefault.sa_handler = SIG_DFL;
  sigemptyset(&pipeDefault.sa_mask);
  sigaction(SIGPIPE, &pipeDefault, &pipeBefore);
  execv(program->c_str(), arguments);
  const int error = errno;
  sigaction(SIGPIPE, &pipeBefore, nullptr);
  UnblockTerminatingSignals();
  return error;
}

}  // namespace numora
