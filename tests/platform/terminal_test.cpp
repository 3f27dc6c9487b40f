// The real terminal layer on a pseudo-terminal: a child process runs a small program through
// RunOnTerminal with the pty's slave side as its terminal; the test holds the master side.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <stdexcept>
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
PtyChild StartOnPty(ProgramMain program, int pendingSignal = 0) {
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
    if (pendingSignal != 0) {
      // As the program that started this one leaves it: the signal blocked and already sent.
      sigset_t signals;
      sigemptyset(&signals);
      sigaddset(&signals, pendingSignal);
      sigprocmask(SIG_BLOCK, &signals, nullptr);
      raise(pendingSignal);
    }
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

// Ends with the first key as its exit status.
int ExitWithTheFirstKey(Context& context) { return static_cast<unsigned char>(context.keyboard.WaitKey()[0]); }

int ThrowAfterTheFirstScreen(Context& context) {
  context.video().Put(1, 1, 'X', 0x07);
  context.display.Present();
  throw std::runtime_error("broken");
}

// What the terminal is left showing after an abnormal end: the cursor is moved below the
// picture's 25 rows and a new line started, so the shell's prompt does not land inside it.
constexpr std::string_view kBelowScreen = "\x1B[25;1H\r";  // then a line feed (through ONLCR: CR LF)

void Resize(const PtyChild& child, unsigned short columns, unsigned short rows) {
  const winsize size{rows, columns, 0, 0};
  ioctl(child.master, TIOCSWINSZ, &size);
  kill(child.pid, SIGWINCH);  // the pty is not the child's controlling terminal
}

void Type(int master, std::string_view bytes) {
  [[maybe_unused]] const ssize_t written = write(master, bytes.data(), bytes.size());
}

TEST(TerminalOnPty, KeysTypedWhileTheWindowIsTooSmallAreDropped) {
  const PtyChild child = StartOnPty(ExitWithTheFirstKey);
  ASSERT_GE(child.pid, 0);
  std::string seen;
  ASSERT_TRUE(ReadUntil(child.master, "\x1B[2J", milliseconds(5000), seen));
  ASSERT_TRUE(ReadUntil(child.master, "\x1B[?25h", milliseconds(2000), seen));
  Resize(child, 40, 10);
  ASSERT_TRUE(ReadUntil(child.master, "Please make the window", milliseconds(3000), seen));
  Type(child.master, "x");
  std::this_thread::sleep_for(milliseconds(100));
  seen.clear();
  Resize(child, 80, 25);
  ASSERT_TRUE(ReadUntil(child.master, "\x1B[2J", milliseconds(3000), seen)) << "the screen was not drawn again";
  Type(child.master, "y");
  const auto status = WaitForEnd(child.pid, milliseconds(3000));
  ASSERT_TRUE(status.has_value());
  ASSERT_TRUE(WIFEXITED(*status));
  EXPECT_EQ(WEXITSTATUS(*status), 'y');
  close(child.master);
}

TEST(TerminalOnPty, AFailingProgramLeavesThePromptBelowTheScreen) {
  const PtyChild child = StartOnPty(ThrowAfterTheFirstScreen);
  ASSERT_GE(child.pid, 0);
  std::string seen;
  ASSERT_TRUE(ReadUntil(child.master, "broken", milliseconds(5000), seen));
  const auto status = WaitForEnd(child.pid, milliseconds(3000));
  ASSERT_TRUE(status.has_value());
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 1);
  const std::size_t message = seen.find("broken");
  EXPECT_NE(seen.rfind(kBelowScreen, message), std::string::npos) << "the message is not below the screen";
  EXPECT_TRUE(Cooked(child.master));
  close(child.master);
}

// Ctrl+C pressed while one program started the next waits, blocked, for the new program's
// handlers, which put the terminal back.
TEST(TerminalOnPty, ASignalThatCameDuringTheStartIsActedOnOnceTheHandlersAreIn) {
  const PtyChild child = StartOnPty(WaitForKeysForever, SIGINT);
  ASSERT_GE(child.pid, 0);
  const auto status = WaitForEnd(child.pid, milliseconds(3000));
  ASSERT_TRUE(status.has_value()) << "the signal was never acted on";
  EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == SIGINT);
  EXPECT_TRUE(Cooked(child.master)) << "the terminal was left raw";
  close(child.master);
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
    if (!stuck) {
      EXPECT_TRUE(ReadUntil(child.master, kBelowScreen, milliseconds(2000), seen))
          << "the cursor was left inside the picture";
    }
    close(child.master);
  }
}

}  // namespace
}  // namespace numora
