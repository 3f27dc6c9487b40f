#pragma once
// The PC speaker on a Linux machine: tunes as a square wave handed to a sound player found on
// PATH (pw-play, paplay, aplay), the terminal bell when there is none.
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/music.h"
#include "platform/command_runner.h"
#include "platform/speaker.h"

namespace numora {

// The sound players tried in this order, each with the arguments that make it read a WAV file
// from its standard input.
std::vector<std::vector<std::string>> SoundPlayerCommands();

// Whether `name` is an executable file in one of the folders of `searchPath` (PATH's form).
bool IsOnPath(const std::string& name, const std::string& searchPath);

class RealSpeaker final : public Speaker {
 public:
  // The bell is written to `bellFd` (the terminal); players are looked up on PATH.
  explicit RealSpeaker(int bellFd);
  RealSpeaker(int bellFd, std::unique_ptr<CommandRunner> runner, std::string searchPath);

  void Play(std::string_view music) override;
  void Beep() override;

 private:
  const std::vector<std::string>* Player();
  void PlayThrough(const std::vector<std::string>& player, const Tune& tune);

  int bellFd_;
  std::unique_ptr<CommandRunner> runner_;
  std::string searchPath_;
  MusicState music_;
  // Players found on the search path, looked for once; one that fails is dropped.
  std::optional<std::vector<std::vector<std::string>>> players_;
  // When the tune already handed over ends: the next one waits for it, as the speaker's queue did.
  std::chrono::steady_clock::time_point busyUntil_{};
};

}  // namespace numora
