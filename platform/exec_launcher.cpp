#include "platform/exec_launcher.h"

#include <signal.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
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

}  // namespace

std::optional<std::filesystem::path> FindProgram(std::string_view programName,
                                                 const std::filesystem::path& currentDirectory) {
  // A program name is a plain name; anything with a path in it is not ours to run.
  if (programName.empty() || programName.find('/') != std::string_view::npos ||
      programName.find('\\') != std::string_view::npos || programName == "." || programName == "..") {
    return std::nullopt;
  }
  std::error_code error;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) {
    if (auto found = ExecutableIn(self.parent_path(), programName)) return found;
  }
  if (auto found = ExecutableIn(currentDirectory, programName)) return found;
  if (const char* path = std::getenv("PATH")) {
    std::string_view rest = path;
    while (!rest.empty()) {
      const auto colon = rest.find(':');
      const std::string_view folder = rest.substr(0, colon);
      if (!folder.empty()) {
        if (auto found = ExecutableIn(std::filesystem::path(folder), programName)) return found;
      }
      if (colon == std::string_view::npos) break;
      rest.remove_prefix(colon + 1);
    }
  }
  return std::nullopt;
}

int ExecLauncher::Start(std::string_view programName) {
  const auto program = FindProgram(programName, current_);
  if (!program) return ENOENT;
  if (beforeStart_) beforeStart_(beforeStartData_);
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
  return error;
}

}  // namespace numora
