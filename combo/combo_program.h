#pragma once
// ZEV-CMBO, the guaranteed-wheel program: the pool picked on a grid, the set size, the guarantee
// t if p and a time budget; the search with its live progress line, stopped by Esc with the best
// wheel kept; the wheel checked exhaustively and saved as the wheel list; and the table of what
// the current wheel list promises. Started from the analysis menu, it returns to the main menu.
#include <array>
#include <string_view>

#include "common/program_frame.h"
#include "platform/context.h"

namespace numora {

inline constexpr std::string_view kComboClosedMessage = "  Type ZEV to run Numora";
inline constexpr std::string_view kComboMenuScreen = "CMBO-MENU";
inline constexpr std::string_view kComboPoolScreen = "CMBO-POOL";
inline constexpr std::string_view kComboTableScreen = "CMBO-TABLE";
inline constexpr std::array<int, 6> kTimeBudgets = {5, 10, 20, 30, 60, 120};

// The program-wide state of one run.
struct ComboRun : ProgramFrame {
  explicit ComboRun(Context& context) : ProgramFrame(context) {}

  int high = 49;                  // highest number of the current lottery
  int setSize = 6;                // numbers per set, 5 to 7
  int t = 3, p = 3;               // the guarantee t if p
  int seconds = 10;               // the time budget
  std::array<bool, 81> inPool{};  // by number, 1 to high
  int cursor = 1;                 // the number under the cursor
};

int RunCombo(Context& ctx);

}  // namespace numora
