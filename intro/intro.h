#pragma once
// ZEVINTRO, the way into the suite: marks the settings file open, shows the four title
// screens with one reveal effect chosen at random for the whole show, and starts the main
// menu program.
#include <array>
#include <string_view>

#include "platform/context.h"

namespace numora {

// The order of the show; each title screen is drawn over the page the one before left.
inline constexpr std::array<std::string_view, 8> kTitleSequence = {"INTRO4", "INTRO3", "INTRO2", "INTRO1",
                                                                   "INTRO4", "INTRO3", "INTRO2", "INTRO1"};
// A reveal that takes longer than this marks the machine slow; when the first one does, the
// show stops after it.
inline constexpr double kSlowRevealSeconds = 0.8;

// The one-line messages the program ends with when it cannot go on.
inline constexpr std::string_view kSettingsDamagedMessage =
    " The settings file AN-4.DAT is damaged; it was left as it is ";
inline constexpr std::string_view kSettingsNotWrittenMessage = " The settings file AN-4.DAT could not be written ";

// The effect number, 1 to 18 equally likely, for random numbers seeded from the clock.
int ChooseEffectNumber(double secondsSinceMidnight);

// The reveal delay of the next screen: 20 per cent smaller, rounded to a whole number.
int NextRevealDelay(int delay);

int RunIntro(Context& ctx);

}  // namespace numora
