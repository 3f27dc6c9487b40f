#pragma once
// The state of one run of the main menu program: the current lottery, the off-screen page of its
// reveals, the open draw file, and the menu's tunes.
#include <optional>
#include <string>
#include <string_view>

#include "common/drawfile.h"
#include "common/program_frame.h"
#include "menu/number_set_state.h"

namespace numora {

inline constexpr std::string_view kSelectionChime = "MS O4 C8P18C18C18G1";
// Played by checking the player's draws on a big win.
inline constexpr std::string_view kWinFanfare =
    "MB T 180MN O3 G4 G8 G8 O4 C8 O3 G8 O4 C8 E8 C8 E8 G2MLG8G#32A32B32O5C2";

// The odds text fits the CURRENT LOTTERY box with a blank either side of it.
inline constexpr std::size_t kShownOddsWidth = 17;

// The current lottery as the header of its draw history file describes it.
struct CurrentLottery {
  long recordCount = 1;
  long drawSize = 0;
  long highestNumber = 0;
  std::string name;                              // header field 11 trimmed; empty when it has none
  std::string latestDate{kNoDrawsDate};          // field 11 of the latest draw as stored
  std::string oddsText = "0";
  long DrawCount() const { return recordCount - 1; }
};

struct MenuRun : ProgramFrame {
  explicit MenuRun(Context& context) : ProgramFrame(context) {}

  CurrentLottery lottery;
  OffScreenPage page;
  int revealDelay = 0;
  // A toggled colour setting is drawn at once but waits here until the main menu procedure next
  // returns a choice or starts a program.
  std::optional<std::string> pendingColour;
  bool mainMenuShown = false;  // the split-open reveal plays only the first time
  DrawFile drawFile;
  std::string featureTitle;
  NumberSetState numberSets;
};

}  // namespace numora
