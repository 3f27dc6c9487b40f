#include "platform/terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

#include "platform/exec_launcher.h"

namespace numora {

namespace {

// What a signal handler needs, kept where the handler can reach it without allocating.
struct EmergencyState {
  termios originalModes;
  termios rawModes;
  volatile std::sig_atomic_t active = 0;
  int wakeRead = -1;
  int wakeWrite = -1;
};
EmergencyState emergency;

// Reset colours and show the cursor in its normal shape.
constexpr char kResetBytes[] = "\x1B[0m\x1B[0 q\x1B[?25h";
// After an abnormal end the cursor may be anywhere in the picture: the shell's prompt goes on
// a clean line below its 25 rows.
constexpr char kBelowScreenBytes[] = "\x1B[0m\x1B[0 q\x1B[?25h\x1B[25;1H\r\n";

void WriteAll(int fd, const char* bytes, std::size_t length) {
  while (length > 0) {
    const ssize_t written = write(fd, bytes, length);
    if (written < 0) {
      if (errno == EINTR) continue;
      if (errno == EAGAIN) {
        pollfd out{fd, POLLOUT, 0};
        poll(&out, 1, 100);
        continue;
      }
      return;
    }
    bytes += written;
    length -= static_cast<std::size_t>(written);
  }
}

void Wake() {
  if (emergency.wakeWrite >= 0) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t ignored = write(emergency.wakeWrite, &byte, 1);
  }
}

// Writes what the terminal takes at once: a handler that blocked on a terminal that stopped
// reading would keep the program from ever ending. Async-signal-safe.
void WriteWithoutWaiting(int fd, const char* bytes, std::size_t length) {
  const int flags = fcntl(fd, F_GETFL);
  if (flags >= 0) fcntl(fd, F_SETFL, flags | O_NONBLOCK);
  while (length > 0) {
    const ssize_t written = write(fd, bytes, length);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) break;
    bytes += written;
    length -= static_cast<std::size_t>(written);
  }
  // The open file is shared with the shell, which expects it blocking again.
  if (flags >= 0) fcntl(fd, F_SETFL, flags);
}

// Only async-signal-safe calls: modes first (TCSANOW never waits for output to drain), typed
// input left unread thrown away, then a fixed byte string.
void EmergencyRestore() {
  if (!emergency.active) return;
  tcsetattr(STDIN_FILENO, TCSANOW, &emergency.originalModes);
  tcflush(STDIN_FILENO, TCIFLUSH);
  WriteWithoutWaiting(STDOUT_FILENO, kBelowScreenBytes, sizeof kBelowScreenBytes - 1);
}

void OnFatalSignal(int signal) {
  const int savedErrno = errno;
  EmergencyRestore();
  emergency.active = 0;
  struct sigaction fallback {};
  fallback.sa_handler = SIG_DFL;
  sigemptyset(&fallback.sa_mask);
  sigaction(signal, &fallback, nullptr);
  errno = savedErrno;
  raise(signal);
}

void OnSuspend(int) {
  const int savedErrno = errno;
  EmergencyRestore();
  raise(SIGSTOP);
  // Resumed: raw again, and the waiting loop redraws everything.
  if (emergency.active) tcsetattr(STDIN_FILENO, TCSAFLUSH, &emergency.rawModes);
  Wake();
  errno = savedErrno;
}

void OnWindowChange(int) {
  const int savedErrno = errno;
  Wake();
  errno = savedErrno;
}

void Install(int signal, void (*handler)(int), int flags) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = flags;
  sigaction(signal, &action, nullptr);
}

termios RawFrom(termios modes) {
  modes.c_iflag &= ~static_cast<tcflag_t>(BRKINT | ICRNL | INPCK | ISTRIP | IXON);
  modes.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  modes.c_cflag |= CS8;
  // ISIG stays on: Ctrl+C breaks off the suite as Ctrl+Break did, and the handler restores.
  modes.c_lflag &= ~static_cast<tcflag_t>(ECHO | ICANON | IEXTEN);
  modes.c_cc[VMIN] = 1;
  modes.c_cc[VTIME] = 0;
  return modes;
}

}  // namespace

bool Terminal::StandardStreamsAreTerminals() { return isatty(STDIN_FILENO) && isatty(STDOUT_FILENO); }

Terminal::Terminal(SharedScreen& shared) : shared_(shared) {
  if (!shared_.haveOriginalModes) {
    tcgetattr(STDIN_FILENO, &shared_.originalModes);
    shared_.haveOriginalModes = true;
  }
  emergency.originalModes = shared_.originalModes;
  emergency.rawModes = RawFrom(shared_.originalModes);
  int pipeEnds[2];
  if (pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) == 0) {
    emergency.wakeRead = pipeEnds[0];
    emergency.wakeWrite = pipeEnds[1];
  }
  // Handlers before raw mode, so that no signal can end the program between the two.
  emergency.active = 1;
  for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) {
    Install(signal, OnFatalSignal, SA_RESETHAND);
  }
  Install(SIGTSTP, OnSuspend, SA_RESTART);
  Install(SIGWINCH, OnWindowChange, SA_RESTART);
  Install(SIGPIPE, SIG_IGN, 0);
  tcsetattr(STDIN_FILENO, TCSAFLUSH, &emergency.rawModes);
  // The program that started this one blocked them across the start; one that came meanwhile
  // is acted on now, by the handlers above.
  UnblockTerminatingSignals();
}

Terminal::~Terminal() { Restore(); }

void Terminal::Restore(Ending ending) {
  if (restored_) return;
  restored_ = true;
  emergency.active = 0;
  for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP, SIGWINCH}) Install(signal, SIG_DFL, 0);
  if (ending == Ending::kAbnormal) {
    WriteAll(STDOUT_FILENO, kBelowScreenBytes, sizeof kBelowScreenBytes - 1);
  } else {
    WriteAll(STDOUT_FILENO, kResetBytes, sizeof kResetBytes - 1);
  }
  tcsetattr(STDIN_FILENO, TCSADRAIN, &shared_.originalModes);
}

void Terminal::DiscardInput() const { tcflush(STDIN_FILENO, TCIFLUSH); }

Terminal::Size Terminal::WindowSize() const {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_col == 0) return {kColumns, kRows};
  return {size.ws_col, size.ws_row};
}

void Terminal::Write(std::string_view bytes) const { WriteAll(STDOUT_FILENO, bytes.data(), bytes.size()); }

Terminal::Wait Terminal::WaitForInput(std::chrono::milliseconds timeout) const {
  pollfd watched[2] = {{STDIN_FILENO, POLLIN, 0}, {emergency.wakeRead, POLLIN, 0}};
  const int count = emergency.wakeRead >= 0 ? 2 : 1;
  const int limit = timeout.count() < 0 ? -1 : static_cast<int>(timeout.count());
  int ready;
  do {
    ready = poll(watched, static_cast<nfds_t>(count), limit);
  } while (ready < 0 && errno == EINTR && limit < 0);
  if (ready <= 0) return Wait::kTimeout;
  if (count == 2 && (watched[1].revents & POLLIN)) {
    char drain[64];
    while (read(emergency.wakeRead, drain, sizeof drain) > 0) {
    }
    return Wait::kResized;
  }
  if ((watched[0].revents & (POLLHUP | POLLERR | POLLNVAL)) && !(watched[0].revents & POLLIN)) return Wait::kClosed;
  return Wait::kInput;
}

void Terminal::WaitForResize(std::chrono::milliseconds timeout) const {
  if (emergency.wakeRead < 0) {
    poll(nullptr, 0, static_cast<int>(timeout.count()));
    return;
  }
  pollfd wake{emergency.wakeRead, POLLIN, 0};
  if (poll(&wake, 1, static_cast<int>(timeout.count())) > 0) {
    char drain[64];
    while (read(emergency.wakeRead, drain, sizeof drain) > 0) {
    }
  }
}

std::optional<std::string> Terminal::ReadInput() const {
  std::string bytes;
  char buffer[256];
  for (;;) {
    pollfd in{STDIN_FILENO, POLLIN, 0};
    if (poll(&in, 1, 0) <= 0 || !(in.revents & POLLIN)) break;
    const ssize_t got = read(STDIN_FILENO, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0 && errno == EAGAIN) break;
    // A terminal that hung up reads as the end of input (or EIO) while poll says readable.
    if (got <= 0) return bytes.empty() ? std::nullopt : std::optional<std::string>(bytes);
    bytes.append(buffer, static_cast<std::size_t>(got));
    if (got < static_cast<ssize_t>(sizeof buffer)) break;
  }
  return bytes;
}

}  // namespace numora
