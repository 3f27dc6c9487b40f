// The real terminal layer on a pseudo-terminal: a child process runs a small program through
// RunOnTerminal with the pty's slave side as its terminal; the test holds the master side.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <thread>

#include "platform/real_platform.h"

namespace numora {
namespace {

using std::chrono::milliseconds;
using SteadyClock = std::chrono::steady_clock;

struct PtyChild {
  pid_t pid = -1;
  int master = -1;
};

// Runs `program` in a child whose standard streams are a fresh 80 x 25 pty. The pty is not the
// child's controlling terminal, so closing the master sends it no SIGHUP: only the terminal
// itself says it is gone.
PtyChild StartOnPty(ProgramMain program) {
  PtyChild child;
  int slave = -1;
  winsize size{25, 80, 0, 0};
  if (openpty(&child.master, &slave, nullptr, nullptr, &size) != 0) return child;
  child.pid = fork();
  if (child.pid == 0) {
    setsid();
    for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) dup2(slave, fd);
    close(slave);
    close(child.master);
    unsetenv("NUMORA_SCREEN_FD");
    _exit(RunOnTerminal(program, "pty-test"));
  }
  close(slave);
  return child;
}

// Reads what the child wrote until `text` shows up; false after `limit`.
bool ReadUntil(int master, std::string_view text, milliseconds limit, std::string& seen) {
  const auto deadline = SteadyClock::now() + limit;
  while (seen.find(text) == std::string::npos) {
    const auto left = std::chrono::duration_cast<milliseconds>(deadline - SteadyClock::now());
    if (left.count() <= 0) return false;
    pollfd in{master, POLLIN, 0};
    if (poll(&in, 1, static_cast<int>(left.count())) <= 0) continue;
    char buffer[4096];
    const ssize_t got = read(master, buffer, sizeof buffer);
    if (got <= 0) return false;
    seen.append(buffer, static_cast<std::size_t>(got));
  }
  return true;
}

// The child's wait status, or nullopt when it did not end within `limit` (it is then killed).
std::optional<int> WaitForEnd(pid_t pid, milliseconds limit) {
  const auto deadline = SteadyClock::now() + limit;
  int status = 0;
  while (SteadyClock::now() < deadline) {
    if (waitpid(pid, &status, WNOHANG) == pid) return status;
    std::this_thread::sleep_for(milliseconds(10));
  }
  kill(pid, SIGKILL);
  waitpid(pid, &status, 0);
  return std::nullopt;
}

bool Cooked(int master) {
  termios modes{};
  // On Linux the master side reports the modes of the slave.
  return tcgetattr(master, &modes) == 0 && (modes.c_lflag & ICANON) && (modes.c_lflag & ECHO);
}

int WaitForKeysForever(Context& context) {
  for (;;) context.keyboard.WaitKey();
}

int DrawForever(Context& context) {
  for (unsigned char frame = 0;; ++frame) {
    for (int row = 1; row <= kRows; ++row) {
      for (int column = 1; column <= kColumns; ++column) {
        context.video().Put(row, column, static_cast<std::uint8_t>('A' + (row + column + frame) % 26),
                            static_cast<std::uint8_t>((row + frame) & 0x7F));
      }
    }
    context.display.Present();
  }
}

TEST(TerminalOnPty, HungUpTerminalEndsTheProgram) {
  const PtyChild child = StartOnPty(WaitForKeysForever);
  ASSERT_GE(child.pid, 0);
  std::string seen;
  ASSERT_TRUE(ReadUntil(child.master, "\x1B[2J", milliseconds(5000), seen)) << "the first screen never came";
  close(child.master);
  const auto status = WaitForEnd(child.pid, milliseconds(3000));
  ASSERT_TRUE(status.has_value()) << "the program kept waiting on a terminal that is gone";
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 1);
}

// Each way out by a signal: the terminal is cooked again and the program ends by that signal,
// also when the terminal has stopped reading and the program's output is stuck.
TEST(TerminalOnPty, SignalsRestoreTheTerminalAndEndTheProgram) {
  struct Case {
    int signal;
    ProgramMain program;
    const char* what;
  } cases[] = {
      {SIGINT, WaitForKeysForever, "waiting for a key"},
      {SIGHUP, WaitForKeysForever, "waiting for a key"},
      {SIGTERM, DrawForever, "with output the terminal does not take"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(strsignal(c.signal)) + " " + c.what);
    const PtyChild child = StartOnPty(c.program);
    ASSERT_GE(child.pid, 0);
    std::string seen;
    ASSERT_TRUE(ReadUntil(child.master, "\x1B[2J", milliseconds(5000), seen));
    const bool stuck = c.program == DrawForever;
    if (stuck) {
      std::this_thread::sleep_for(milliseconds(300));  // long enough to fill the pty's buffer
    } else {
      ReadUntil(child.master, "\x1B[?25h", milliseconds(2000), seen);
      EXPECT_FALSE(Cooked(child.master)) << "the program should run with the terminal raw";
    }
    kill(child.pid, c.signal);
    const auto status = WaitForEnd(child.pid, milliseconds(3000));
    ASSERT_TRUE(status.has_value()) << "the program did not end";
    EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == c.signal);
    EXPECT_TRUE(Cooked(child.master)) << "the terminal was left raw";
    close(child.master);
  }
}

}  // namespace
}  // namespace numora
