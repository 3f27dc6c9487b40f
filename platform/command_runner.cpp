#include "platform/command_runner.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

extern char** environ;

namespace numora {
namespace {

using SteadyTime = std::chrono::steady_clock::time_point;

constexpr std::size_t kOutputLimit = 64 * 1024;
constexpr int kExecFailed = 127;

// Everything the child needs, built before fork: after fork the child makes only
// async-signal-safe calls.
class PreparedCommand {
 public:
  PreparedCommand(const std::vector<std::string>& argv, std::string_view input)
      : arguments_(argv), inputFd_(InputFile(input)), openFileLimit_(OpenFileLimit()) {
    for (auto& argument : arguments_) argumentPointers_.push_back(argument.data());
    argumentPointers_.push_back(nullptr);
    for (char** entry = environ; entry && *entry; ++entry) {
      if (std::strncmp(*entry, "LC_ALL=", 7) != 0) environment_.push_back(*entry);
    }
    environment_.push_back(const_cast<char*>("LC_ALL=C"));
    environment_.push_back(nullptr);
  }
  ~PreparedCommand() {
    if (inputFd_ >= 0) close(inputFd_);
  }
  PreparedCommand(const PreparedCommand&) = delete;
  PreparedCommand& operator=(const PreparedCommand&) = delete;

  bool Usable() const { return inputFd_ >= 0 && !arguments_.empty(); }

  // Forks the command with `outputFd` (or /dev/null when -1) as its standard output.
  pid_t Spawn(int outputFd) const {
    const pid_t pid = fork();
    if (pid == 0) ExecInChild(outputFd);
    return pid;
  }

 private:
  static int OpenFileLimit() {
    const long limit = sysconf(_SC_OPEN_MAX);
    return limit > 0 && limit < 65536 ? static_cast<int>(limit) : 65536;
  }

  // The input lives in an anonymous file rather than a pipe, so a command that is slow to
  // read (or never reads) cannot make the program wait on a full pipe.
  static int InputFile(std::string_view input) {
    const int fd = memfd_create("numora-input", MFD_CLOEXEC);
    if (fd < 0) return -1;
    std::size_t done = 0;
    while (done < input.size()) {
      const ssize_t written = write(fd, input.data() + done, input.size() - done);
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) {
        close(fd);
        return -1;
      }
      done += static_cast<std::size_t>(written);
    }
    if (lseek(fd, 0, SEEK_SET) != 0) {
      close(fd);
      return -1;
    }
    return fd;
  }

  [[noreturn]] void ExecInChild(int outputFd) const {
    const int devNull = open("/dev/null", O_RDWR);
    dup2(inputFd_, STDIN_FILENO);
    dup2(outputFd >= 0 ? outputFd : devNull, STDOUT_FILENO);
    dup2(devNull, STDERR_FILENO);
    CloseInheritedFiles();
    execvpe(argumentPointers_[0], argumentPointers_.data(), environment_.data());
    _exit(kExecFailed);
  }

  // The command gets its three standard streams and nothing else: not the screen segment
  // (kept open without close-on-exec for the next program) nor any file the program has open.
  void CloseInheritedFiles() const {
    if (close_range(3, ~0U, 0) == 0) return;
    for (int fd = 3; fd < openFileLimit_; ++fd) close(fd);
  }

  std::vector<std::string> arguments_;
  std::vector<char*> argumentPointers_;
  std::vector<char*> environment_;
  int inputFd_;
  int openFileLimit_;  // read before fork: sysconf is not safe in the child
};

// Sleeps until the child ends or the deadline passes: on the child's pidfd when the kernel
// offers one, else in short steps.
void SleepUntilChildEnds(int pidfd, SteadyTime deadline) {
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
  if (left.count() <= 0) return;
  if (pidfd >= 0) {
    pollfd ended{pidfd, POLLIN, 0};
    poll(&ended, 1, static_cast<int>(std::min<std::chrono::milliseconds::rep>(left.count(), 60'000)));
    return;
  }
  const timespec step{0, 5'000'000};
  nanosleep(&step, nullptr);
}

enum class ChildEnd { kEnded, kGone, kOverdue };

ChildEnd AwaitChild(pid_t pid, SteadyTime deadline, int& status) {
  const int pidfd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
  ChildEnd end;
  for (;;) {
    const pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) {
      end = ChildEnd::kEnded;
      break;
    }
    if (done < 0 && errno != EINTR) {
      end = ChildEnd::kGone;
      break;
    }
    if (std::chrono::steady_clock::now() >= deadline) {
      end = ChildEnd::kOverdue;
      break;
    }
    SleepUntilChildEnds(pidfd, deadline);
  }
  if (pidfd >= 0) close(pidfd);
  return end;
}

// The child's wait status once it ended; past the deadline it is killed and nothing is
// returned. Never spins.
std::optional<int> WaitUntil(pid_t pid, SteadyTime deadline) {
  int status = 0;
  const ChildEnd end = AwaitChild(pid, deadline, status);
  if (end == ChildEnd::kEnded) return status;
  if (end == ChildEnd::kGone) return std::nullopt;
  kill(pid, SIGKILL);
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return std::nullopt;
}

// Reads the child's output until it closes it or the deadline passes.
std::string ReadOutput(int fd, SteadyTime deadline) {
  std::string output;
  char buffer[4096];
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    pollfd watch{fd, POLLIN, 0};
    const int ready = poll(&watch, 1, static_cast<int>(left.count()));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) break;
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    const std::size_t room = kOutputLimit - std::min(kOutputLimit, output.size());
    output.append(buffer, std::min(room, static_cast<std::size_t>(got)));
  }
  return output;
}

CommandResult RunPrepared(const PreparedCommand& command, std::chrono::milliseconds timeout) {
  CommandResult result;
  int output[2];
  if (!command.Usable() || pipe2(output, O_CLOEXEC) != 0) return result;
  const SteadyTime deadline = std::chrono::steady_clock::now() + timeout;
  const pid_t pid = command.Spawn(output[1]);
  close(output[1]);
  if (pid < 0) {
    close(output[0]);
    return result;
  }
  result.output = ReadOutput(output[0], deadline);
  close(output[0]);
  const auto status = WaitUntil(pid, deadline);
  if (status && WIFEXITED(*status)) {
    result.finished = true;
    result.exitStatus = WEXITSTATUS(*status);
  }
  return result;
}

}  // namespace

CommandResult SystemCommandRunner::Run(const std::vector<std::string>& argv, std::string_view input,
                                       std::chrono::milliseconds timeout) {
  const PreparedCommand command(argv, input);
  return RunPrepared(command, timeout);
}

void SystemCommandRunner::Start(const std::vector<std::string>& argv, std::string_view input,
                                std::chrono::milliseconds timeout) {
  const PreparedCommand command(argv, input);
  if (!command.Usable()) return;
  // Two forks: the middle process ends at once and is reaped here, so the watcher that waits
  // for the command (and kills it when overdue) belongs to init and never becomes a zombie of
  // ours, even after this program has started the next one.
  const pid_t middle = fork();
  if (middle == 0) {
    if (fork() == 0) {
      const pid_t pid = command.Spawn(-1);
      if (pid > 0) WaitUntil(pid, std::chrono::steady_clock::now() + timeout);
    }
    _exit(0);
  }
  if (middle > 0) {
    while (waitpid(middle, nullptr, 0) < 0 && errno == EINTR) {
    }
  }
}

}  // namespace numora
