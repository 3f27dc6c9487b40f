#pragma once
// What the wheel's own procedures share: colours under the wheel's monochrome pairs, keys, the
// prompts of the wheel menu and the screens of choice 1.
#include <cstdint>
#include <string_view>

#include "common/keys.h"
#include "wheel/wheel_session.h"

namespace numora {

inline constexpr std::string_view kCardConverter = "ZEV-CARD";
inline constexpr std::string_view kCardConverterFile = "ZEV-CARD.EXE";

// A pair of the colour rule: in monochrome light grey on black, or black on light grey where the
// wheel highlights.
struct WheelColour {
  int foreground;
  int background;
  bool highlighted = false;
};

std::uint8_t Attribute(const WheelSession& session, WheelColour pair);
// The console's own colour for Print and the field input.
void SetTextColour(WheelSession& session, WheelColour pair);
void PrintAt(WheelSession& session, std::string_view text, int row, int column, WheelColour pair);
// Normal colour and the whole screen blank.
void ClearWheelScreen(WheelSession& session);

void Beep(WheelSession& session);

// The set-size prompt (D), the highest-number prompt (P and at start), the colour toggle.
void AskSetSize(WheelSession& session);
void AskHighestNumber(WheelSession& session);
void ToggleColour(WheelSession& session);
// The box shown before another program starts.
void DrawLoadingBox(WheelSession& session);

// Choice 1 up to the hand-over: key numbers, pool and amount. True when the generation is to
// run with session.choice.
bool ChooseWheel(WheelSession& session);

}  // namespace numora
