#pragma once
// The three setting lines of the settings menu: help menus, sound and colour, each ON or OFF.
#include <string_view>

#include "common/console.h"

namespace numora {

// Whether a setting field is on in the sense the setting lines use: its numeric value is 1.
bool SettingOn(std::string_view field);

// The setting lines at column 10: help menus on row 10, sound on row 12, colour on row 14.
void ShowHelpIndicator(Console& console, bool helpOn, bool colourOn);
void ShowSoundIndicator(Console& console, bool soundOn, bool colourOn);
void ShowColourIndicator(Console& console, bool colourOn);

}  // namespace numora
