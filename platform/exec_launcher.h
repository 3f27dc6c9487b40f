#pragma once
// Starts another program of the suite by replacing this process, as DOS ended one program when
// it started the next.
#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/launcher.h"

namespace numora {

// Where a program of that name is: next to the running executable, else in the current
// directory, else on PATH. Names match case-insensitively inside a folder.
std::optional<std::filesystem::path> FindProgram(std::string_view programName,
                                                 const std::filesystem::path& currentDirectory);

class ExecLauncher : public Launcher {
 public:
  // `beforeStart` brings the screen up to date; the terminal stays raw for the next program.
  ExecLauncher(std::filesystem::path currentDirectory, void (*beforeStart)(void*), void* beforeStartData)
      : current_(std::move(currentDirectory)), beforeStart_(beforeStart), beforeStartData_(beforeStartData) {}
  int Start(std::string_view programName) override;

 private:
  std::filesystem::path current_;
  void (*beforeStart_)(void*);
  void* beforeStartData_;
};

}  // namespace numora
