#pragma once
// Starts another program of the suite by replacing this process, as DOS ended one program when
// it started the next.
#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/launcher.h"

namespace numora {

// The folder the suite's programs are installed in: the running executable's.
std::filesystem::path InstallFolder();

// The installed program of that name in `installFolder` (an executable file, its name matched
// case-insensitively, ".EXE" optional), or nullopt. Nothing else is looked at: not the working
// folder, not PATH.
std::optional<std::filesystem::path> FindProgram(std::string_view programName,
                                                 const std::filesystem::path& installFolder);

// The signals that end a program, and Ctrl+Z. They stay blocked across the start of the next
// program, so none can end it before its terminal handlers are installed; the terminal layer
// unblocks them once its handlers are in place.
void BlockTerminatingSignals();
void UnblockTerminatingSignals();

class ExecLauncher : public Launcher {
 public:
  // `beforeStart` brings the screen up to date; the terminal stays raw for the next program.
  ExecLauncher(std::filesystem::path installFolder, void (*beforeStart)(void*), void* beforeStartData)
      : install_(std::move(installFolder)), beforeStart_(beforeStart), beforeStartData_(beforeStartData) {}
  int Start(std::string_view programName) override;
  bool IsInstalled(std::string_view programName) const override;

 private:
  std::filesystem::path install_;
  void (*beforeStart_)(void*);
  void* beforeStartData_;
};

}  // namespace numora
