#include "platform/exec_launcher.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/harness/harness.h"

namespace numora {
namespace {

namespace fs = std::filesystem;

void MakeProgram(const testing::TempDir& dir, const std::string& name, const std::string& script = "exit 0\n") {
  dir.Write(name, "#!/bin/sh\n" + script);
  chmod((dir.path() / name).c_str(), 0755);
}

// Runs `body` in a child process with `folder` as its working folder and first on PATH; its exit
// status.
template <typename Body>
int InChild(const fs::path& folder, Body body) {
  const pid_t pid = fork();
  if (pid == 0) {
    if (chdir(folder.c_str()) != 0) _exit(90);
    setenv("PATH", (folder.string() + ":/usr/bin:/bin").c_str(), 1);
    _exit(body());
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

TEST(FindProgram, LooksOnlyInTheInstallFolderIgnoringCaseAndExtension) {
  testing::TempDir install;
  MakeProgram(install, "ZEV-XLAT");
  install.Write("ZEV-DOC", "not executable");
  EXPECT_EQ(FindProgram("zev-xlat", install.path()), install.path() / "ZEV-XLAT");
  EXPECT_EQ(FindProgram("ZEV-XLAT.EXE", install.path()), install.path() / "ZEV-XLAT");
  EXPECT_EQ(FindProgram("ZEV-DOC", install.path()), std::nullopt);
  EXPECT_EQ(FindProgram("ZEV-NONE", install.path()), std::nullopt);
  EXPECT_EQ(FindProgram("ZEV-XLAT", fs::path()), std::nullopt);
}

TEST(FindProgram, InstallFolderIsTheRunningProgramsFolder) {
  const auto self = fs::read_symlink("/proc/self/exe");
  EXPECT_EQ(InstallFolder(), self.parent_path());
  EXPECT_EQ(FindProgram(self.filename().string(), InstallFolder()), self);
}

TEST(FindProgram, RefusesNamesWithAPath) {
  testing::TempDir dir;
  MakeProgram(dir, "X");
  for (const char* name : {"", ".", "..", "../X", "./X", "A\\X", "/bin/sh", ".EXE"}) {
    EXPECT_EQ(FindProgram(name, dir.path()), std::nullopt) << name;
  }
}

// A sibling planted in the working folder (or on PATH) is not the suite's: it is not installed,
// and starting it fails without running it.
TEST(ExecLauncher, ASiblingOutsideTheInstallFolderIsNotInstalledAndNeverRuns) {
  testing::TempDir install;
  testing::TempDir work;
  MakeProgram(install, "ZEV-XLAT");
  MakeProgram(work, "zev-whl", "touch ran\n");
  MakeProgram(work, "ZEV-WHL.EXE", "touch ran\n");
  const int status = InChild(work.path(), [&] {
    int presents = 0;
    ExecLauncher launcher(install.path(), [](void* count) { ++*static_cast<int*>(count); }, &presents);
    if (!launcher.IsInstalled("ZEV-XLAT.EXE") || !launcher.IsInstalled("zev-xlat")) return 1;
    if (launcher.IsInstalled("ZEV-WHL") || launcher.IsInstalled("ZEV-WHL.EXE")) return 2;
    if (launcher.Start("ZEV-WHL") != ENOENT) return 3;
    return presents == 0 ? 0 : 4;
  });
  EXPECT_EQ(status, 0);
  EXPECT_FALSE(fs::exists(work.path() / "ran"));
}

// The bit of a signal in a SigBlk line of /proc/PID/status.
bool Blocked(const std::string& sigBlk, int signal) {
  const unsigned long long mask = std::stoull(sigBlk, nullptr, 16);
  return (mask >> (signal - 1)) & 1u;
}

// The started program is cat reading its own /proc status (opened before the start: the same
// process), so nothing between the start and the program can change the signal mask.
TEST(ExecLauncher, TheStartedProgramBeginsWithTheTerminatingSignalsBlocked) {
  testing::TempDir install;
  const fs::path out = install.path() / "status";
  fs::create_symlink("/bin/cat", install.path() / "ZEV-NEXT");
  const int status = InChild(install.path(), [&] {
    const int in = open("/proc/self/status", O_RDONLY);
    const int file = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (in < 0 || file < 0 || dup2(in, STDIN_FILENO) < 0 || dup2(file, STDOUT_FILENO) < 0) return 1;
    ExecLauncher launcher(install.path(), nullptr, nullptr);
    launcher.Start("ZEV-NEXT");
    return 2;
  });
  EXPECT_EQ(status, 0);
  std::ifstream file(out);
  std::string line, mask;
  while (std::getline(file, line)) {
    if (line.rfind("SigBlk:", 0) == 0) mask = line.substr(7);
  }
  ASSERT_FALSE(mask.empty());
  for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP}) EXPECT_TRUE(Blocked(mask, signal)) << strsignal(signal);
}

TEST(ExecLauncher, AFailedStartLeavesTheSignalsAsTheyWere) {
  testing::TempDir install;
  MakeProgram(install, "ZEV-NEXT");
  chmod((install.path() / "ZEV-NEXT").c_str(), 0644);  // no longer executable: not installed
  MakeProgram(install, "ZEV-BROKEN");
  install.Write("ZEV-BROKEN", "#!/nonexistent/interpreter\n");  // found, but execv fails
  const int status = InChild(install.path(), [&] {
    ExecLauncher launcher(install.path(), nullptr, nullptr);
    if (launcher.Start("ZEV-NEXT") == 0 || launcher.Start("ZEV-BROKEN") == 0) return 1;
    sigset_t now;
    sigprocmask(SIG_BLOCK, nullptr, &now);
    return sigismember(&now, SIGINT) ? 2 : 0;
  });
  EXPECT_EQ(status, 0);
}

}  // namespace
}  // namespace numora
