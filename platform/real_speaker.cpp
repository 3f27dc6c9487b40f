#include "platform/real_speaker.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

namespace numora {
namespace {

constexpr PcmFormat kWaveFormat{22050, 16};
// A player gets this long beyond its tune before it counts as hung and is killed.
constexpr auto kPlayerGrace = std::chrono::seconds(2);
// Where execvp looks when PATH is not set.
constexpr const char* kDefaultSearchPath = "/bin:/usr/bin";

std::string SearchPathOfEnvironment() {
  const char* path = std::getenv("PATH");
  return path ? path : kDefaultSearchPath;
}

bool IsExecutableFile(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(path.c_str(), X_OK) == 0;
}

bool HasSound(const Tune& tune) {
  return std::any_of(tune.tones.begin(), tune.tones.end(), [](const Tone& tone) { return tone.frequencyHz > 0; });
}

}  // namespace

std::vector<std::vector<std::string>> SoundPlayerCommands() {
  return {{"pw-play", "-"}, {"paplay"}, {"aplay", "-q"}};
}

bool IsOnPath(const std::string& name, const std::string& searchPath) {
  if (name.empty() || name.find('/') != std::string::npos) return false;
  const std::string_view folders(searchPath);
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = folders.find(':', start);
    const std::string_view folder = folders.substr(start, end == std::string_view::npos ? end : end - start);
    // An empty entry is the current directory, as execvp reads it.
    const std::string candidate = (folder.empty() ? std::string(".") : std::string(folder)) + "/" + name;
    if (IsExecutableFile(candidate)) return true;
    if (end == std::string_view::npos) return false;
    start = end + 1;
  }
}

RealSpeaker::RealSpeaker(int bellFd)
    : RealSpeaker(bellFd, std::make_unique<SystemCommandRunner>(), SearchPathOfEnvironment()) {}

RealSpeaker::RealSpeaker(int bellFd, std::unique_ptr<CommandRunner> runner, std::string searchPath)
    : bellFd_(bellFd), runner_(std::move(runner)), searchPath_(std::move(searchPath)) {}

void RealSpeaker::Play(std::string_view music) {
  const Tune tune = ParseMusic(music, music_);
  if (!HasSound(tune)) return;
  if (const auto* player = Player()) {
    PlayThrough(*player, tune);
  } else {
    Beep();
  }
}

void RealSpeaker::Beep() {
  if (write(bellFd_, "\a", 1) < 0) {
    // A bell that cannot be rung is no reason to stop the program.
  }
}

const std::vector<std::string>* RealSpeaker::Player() {
  if (!players_) {
    players_.emplace();
    for (auto& command : SoundPlayerCommands()) {
      if (IsOnPath(command.front(), searchPath_)) players_->push_back(std::move(command));
    }
  }
  return players_->empty() ? nullptr : &players_->front();
}

void RealSpeaker::PlayThrough(const std::vector<std::string>& player, const Tune& tune) {
  const auto now = std::chrono::steady_clock::now();
  const std::chrono::duration<double> wait = std::max(busyUntil_, now) - now;
  std::vector<Tone> tones;
  if (wait.count() > 0) tones.push_back({0.0, wait.count()});
  tones.insert(tones.end(), tune.tones.begin(), tune.tones.end());
  const std::chrono::duration<double> length(wait.count() + TuneSeconds(tune));
  busyUntil_ = now + std::chrono::duration_cast<std::chrono::steady_clock::duration>(length);

  const auto timeout = std::chrono::ceil<std::chrono::milliseconds>(length) + kPlayerGrace;
  const std::string wav = RenderWav(tones, kWaveFormat);
  if (tune.background) {
    runner_->Start(player, wav, timeout);
    return;
  }
  const CommandResult result = runner_->Run(player, wav, timeout);
  if (result.finished && result.exitStatus == 0) return;
  // The player is there but cannot play (no sound server, a hang): ring the bell instead, and
  // from now on try the next player.
  players_->erase(players_->begin());
  busyUntil_ = now;
  Beep();
}

}  // namespace numora
