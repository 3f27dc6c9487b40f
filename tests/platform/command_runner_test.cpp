/*
 * Runs real commands to pin down how the runner treats them. Run feeds the input, collects the
 * output and waits no longer than the timeout; Start hands over the input and lets the command go
 * on alone. Both take the program and its arguments as separate strings.
 */
#include "platform/command_runner.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace numora {
namespace {

TEST(CommandRunner, RunsWithoutShellAndNeverHangs) {
  SystemCommandRunner runner;
  const auto timeout = std::chrono::milliseconds(5000);
  const CommandResult echoed = runner.Run({"cat"}, "CR LF\r\n\f", timeout);
  EXPECT_TRUE(echoed.finished);
  EXPECT_EQ(echoed.exitStatus, 0);
  EXPECT_EQ(echoed.output, "CR LF\r\n\f");
  // Arguments arrive as they are: no shell reads them.
  EXPECT_EQ(runner.Run({"echo", "$HOME; `id`"}, "", timeout).output, "$HOME; `id`\n");
  EXPECT_EQ(runner.Run({"sh", "-c", "echo $LC_ALL; exit 3"}, "", timeout).exitStatus, 3);
  EXPECT_EQ(runner.Run({"sh", "-c", "echo $LC_ALL"}, "", timeout).output, "C\n");
  // 127 is the status a shell also gives for an unknown command.
  EXPECT_EQ(runner.Run({"no-such-command-numora"}, "", timeout).exitStatus, 127);
  EXPECT_FALSE(runner.Run({}, "", timeout).finished);
  EXPECT_FALSE(runner.Run({"sleep", "10"}, "", std::chrono::milliseconds(100)).finished);
}

TEST(CommandRunner, CommandsGetNoneOfTheProgramsOpenFiles) {
  // Like the screen segment, which stays open without close-on-exec for the next program.
  const int inheritable = open("/dev/null", O_RDONLY);
  ASSERT_GE(inheritable, 0);
  // dup2 leaves close-on-exec off on the copy, so descriptor 200 would reach the command unless
  // the runner closes it.
  ASSERT_EQ(dup2(inheritable, 200), 200);
  SystemCommandRunner runner;
  const auto answer =
      runner.Run({"sh", "-c", "[ -e /proc/self/fd/200 ] && echo open || echo closed"}, "", std::chrono::seconds(5));
  EXPECT_EQ(answer.output, "closed\n");
  close(200);
  close(inheritable);
}

TEST(CommandRunner, StartedCommandRunsOnItsOwn) {
  const auto file = std::filesystem::temp_directory_path() / ("numora-start-" + std::to_string(getpid()));
  SystemCommandRunner runner;
  // With sh -c the first argument after the script becomes $0, here the file to write.
  runner.Start({"sh", "-c", "cat > \"$0\"", file.string()}, "tune", std::chrono::milliseconds(5000));
  std::string text;
  // Polls for up to 500 times 10 ms, about 5 seconds.
  for (int i = 0; i < 500 && text != "tune"; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(file);
    std::getline(in, text);
  }
  EXPECT_EQ(text, "tune");
  std::filesystem::remove(file);
}

}  // namespace
}  // namespace numora
