#include "platform/exec_launcher.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>

#include "tests/harness/harness.h"

namespace numora {
namespace {

void MakeProgram(const testing::TempDir& dir, const std::string& name) {
  dir.Write(name, "#!/bin/sh\nexit 0\n");
  chmod((dir.path() / name).c_str(), 0755);
}

TEST(FindProgram, LooksInTheCurrentDirectoryIgnoringCase) {
  testing::TempDir dir;
  MakeProgram(dir, "zev-user");
  dir.Write("ZEV-DOC", "not executable");
  EXPECT_EQ(FindProgram("ZEV-USER", dir.path()), dir.path() / "zev-user");
  EXPECT_EQ(FindProgram("ZEV-DOC", dir.path()), std::nullopt);
  EXPECT_EQ(FindProgram("ZEV-NONE", dir.path()), std::nullopt);
}

TEST(FindProgram, PrefersTheFolderOfTheRunningProgram) {
  testing::TempDir dir;
  const auto self = std::filesystem::read_symlink("/proc/self/exe");
  MakeProgram(dir, self.filename().string());
  EXPECT_EQ(FindProgram(self.filename().string(), dir.path()), self);
}

TEST(FindProgram, RefusesNamesWithAPath) {
  testing::TempDir dir;
  MakeProgram(dir, "X");
  for (const char* name : {"", ".", "..", "../X", "./X", "A\\X", "/bin/sh"}) {
    EXPECT_EQ(FindProgram(name, dir.path()), std::nullopt) << name;
  }
}

TEST(ExecLauncher, AStartThatFailsComesBackWithoutPresenting) {
  testing::TempDir dir;
  int presents = 0;
  ExecLauncher launcher(dir.path(), [](void* count) { ++*static_cast<int*>(count); }, &presents);
  EXPECT_NE(launcher.Start("ZEV-NOT-INSTALLED"), 0);
  EXPECT_EQ(presents, 0);
}

}  // namespace
}  // namespace numora
