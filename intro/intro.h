#pragma once
// ZEVINTRO, the way into the suite: marks the settings file open, shows the four title
// screens with one reveal effect chosen at random for the whole show, and starts the main
// menu program.
#include <array>
#include <cstdint>
#include <string_view>

#include "platform/context.h"

namespace numora {

// The order of the show; each title screen is drawn over the page the one before left.
inline constexpr std::array<std::string_view, 8> kTitleSequence = {"INTRO4", "INTRO3", "INTRO2", "INTRO1",
                                                                   "INTRO4", "INTRO3", "INTRO2", "INTRO1"};
// A reveal that takes longer than this marks the machine slow; when the first one does, the
// show stops after it.
inline constexpr double kSlowRevealSeconds = 0.8;


// The effect number, 1 to 18 equally likely, drawn with random numbers from `seed`.
int ChooseEffectNumber(std::uint64_t seed);
// A seed no two runs share: the system's random source, mixed with the time.
std::uint64_t ShowSeed();

// The reveal delay of the next screen: 20 per cent smaller, rounded to a whole number.
int NextRevealDelay(int delay);

int RunIntro(Context& ctx);
// The same run with the show's effect drawn from `seed`.
int RunIntroSeeded(Context& ctx, std::uint64_t seed);

}  // namespace numora
