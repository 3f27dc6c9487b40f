#include "intro/intro.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

#include "common/keys.h"
#include "common/number_text.h"
#include "common/program_frame.h"
#include "common/settings.h"
#include "intro/intro_reveal.h"

namespace numora {

namespace {

constexpr double kOpeningWait = 1.0;   // on the cleared screen, before anything else
constexpr double kClosingPause = 2.5;  // on the last title screen of a whole show
constexpr double kLastWait = 1.0;      // before the main menu starts, cut short by Enter
constexpr double kSecondsPerDay = 24 * 3600.0;
constexpr int kHalvedDelayEffect = 3;  // the block mosaic runs at half the delay
constexpr std::uint8_t kShadowAttribute = 0x08;   // dark grey on black
// Keys are looked at at least this often while the show waits, so that Enter acts at once.
constexpr double kKeyPollSeconds = 1.0 / 30;

struct IntroState : ProgramFrame {
  explicit IntroState(Context& context) : ProgramFrame(context) {}

  // Reserved once for the whole show: each title screen is drawn over what the one before left.
  OffScreenPage page;
  int effectNumber = 1;
  int delay = 0;
  bool slow = false;
};

// Seconds from `start` (seconds since midnight) to now, also across midnight.
double SecondsSince(Clock& clock, double start) {
  double elapsed = clock.SecondsSinceMidnight() - start;
  if (elapsed < 0) elapsed += kSecondsPerDay;
  return elapsed;
}

// What stops the program after marking the settings open, or "" when the mark was written.
// A missing file is not created; a damaged one is read as the main menu reads it, its text
// kept as AN-4.BAK.
std::string_view MarkOpenFailure(const MarkResult& mark) {
  if (mark.written) return {};
  if (mark.state == SettingsState::kMissing) return kSettingsMissingMessage;
  return kSettingsNotWrittenMessage;
}

int FirstRevealDelay(const IntroState& state) {
  const int delay = state.console.MachineSpeed().delay;
  if (state.effectNumber == kHalvedDelayEffect) return static_cast<int>(RoundHalfEven(delay / 2.0));
  return delay;
}

void UseColourSetting(IntroState& state) {
  state.settings = ReadSettings(state.ctx.files).settings;
  state.UseColour(ColourOn(state.settings));
}

// Pauses `seconds` in short slices, looking at the keys after each; true when Enter came (the
// pause then ends). Other keys are dropped.
bool PauseUntilEnter(Context& ctx, double seconds) {
  while (seconds > 0) {
    const double slice = std::min(seconds, kKeyPollSeconds);
    ctx.clock.Pause(slice);
    seconds -= slice;
    if (PolledKeyIs(ctx.keyboard, kEnter)) return true;
  }
  return false;
}

// Draws the title screen at its stored position into the page and reveals it step by step; a
// reveal that takes too long marks the machine slow. Enter shows the rest of the title at once
// and ends the show: false.
bool RevealTitle(IntroState& state, std::string_view name) {
  Clock& clock = state.ctx.clock;
  const double start = clock.SecondsSinceMidnight();
  state.console.SetDrawTarget(&state.page);
  state.console.ShowScreen(0, 0, name);
  state.console.SetDrawTarget(nullptr);
  const ShowEffect effect = ShowEffectNumbered(state.effectNumber);
  const int steps = RevealStepCount(effect);
  const double pause = RevealPause(effect, state.delay);
  for (int step = 1; step <= steps; ++step) {
    RevealStep(effect, step, state.page, PageZero(state.ctx));
    if (PauseUntilEnter(state.ctx, pause)) {
      for (int rest = step + 1; rest <= steps; ++rest) RevealStep(effect, rest, state.page, PageZero(state.ctx));
      return false;
    }
  }
  if (SecondsSince(clock, start) > kSlowRevealSeconds) state.slow = true;
  return true;
}

// True when every title screen was shown; false when Enter or a slow first reveal cut the show
// short. Only the first reveal judges the machine: a later one that runs late (the delays only
// shrink) does not end the show.
bool PlayShow(IntroState& state) {
  for (std::size_t i = 0; i < kTitleSequence.size(); ++i) {
    // Enter ends the show; any other waiting key is dropped.
    if (PolledKeyIs(state.ctx.keyboard, kEnter)) return false;
    if (i > 0) state.delay = NextRevealDelay(state.delay);
    if (!RevealTitle(state, kTitleSequence[i])) return false;
    if (i == 0 && state.slow) return false;
  }
  return true;
}

// Waits `seconds` by the clock or until Enter comes; other keys are dropped.
void WaitForEnter(Context& ctx, double seconds) {
  const double start = ctx.clock.SecondsSinceMidnight();
  for (;;) {
    const double left = seconds - SecondsSince(ctx.clock, start);
    if (left <= 0) return;
    const auto timeout = std::chrono::milliseconds(static_cast<long long>(std::ceil(left * 1000.0)));
    const Key key = ctx.keyboard.WaitKeyFor(timeout);
    if (key.empty() || IsKey(key, kEnter)) return;
  }
}

int StartMenu(IntroState& state) {
  Console& console = state.console;
  console.SetShadow(0, kShadowAttribute);
  WaitForEnter(state.ctx, kLastWait);
  console.Locate(1, 1);
  console.SetCursorVisible(true);
  console.ShadowOff();
  StartProgram(state, kMenuProgramName);
  return EndWithLine(state, {kMenuStartFailedMessage}, 1);
}

}  // namespace

int ChooseEffectNumber(std::uint64_t seed) {
  std::mt19937_64 random(seed);
  std::uniform_int_distribution<int> pick(1, kShowEffectCount);
  return pick(random);
}

std::uint64_t ShowSeed() {
  std::random_device device;
  const std::uint64_t drawn = (std::uint64_t{device()} << 32) ^ device();
  // Where the random source is not truly random, the time still tells runs apart.
  const auto now = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  return drawn ^ (now * 0x9E3779B97F4A7C15ull);
}

int NextRevealDelay(int delay) { return static_cast<int>(RoundHalfEven(delay - delay / 5.0)); }

int RunIntro(Context& ctx) { return RunIntroSeeded(ctx, ShowSeed()); }

int RunIntroSeeded(Context& ctx, std::uint64_t seed) {
  IntroState state(ctx);
  ClearScreen(state.console, state.console.textAttribute);
  // A cursor blinking over the title screens would spoil them; the main menu gets it back.
  state.console.SetCursorVisible(false);
  ctx.clock.Pause(kOpeningWait);
  state.effectNumber = ChooseEffectNumber(seed);
  state.settings = ReadSettings(ctx.files).settings;
  RemoveLeftovers(state);
  const std::string_view failure = MarkOpenFailure(MarkOpen(ctx.files));
  if (!failure.empty()) return EndWithLine(state, {failure}, 1);
  state.console.OpenScreenLibrary(kScreenLibraryName);
  state.delay = FirstRevealDelay(state);
  UseColourSetting(state);
  if (PlayShow(state)) PauseUntilEnter(ctx, kClosingPause);
  return StartMenu(state);
}

}  // namespace numora
