#pragma once
// The state of one run of the calculator and the procedures its parts share.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calc_file.h"
#include "common/keys.h"
#include "common/program_frame.h"

namespace numora {

inline constexpr std::string_view kCalcMainScreen = "zev-calc3";
inline constexpr std::string_view kCalcPattern = "*.CLC";

// Where the calculator goes next: the loop of RunCalculator follows these.
enum class CalcStep { kStartQuestion, kChooser, kCreate, kOpen, kLeave };

// The settings of the frame are read once at the start and never written.
struct CalcRun : ProgramFrame {
  explicit CalcRun(Context& context) : ProgramFrame(context) {}

  Lottery lottery;           // d (the 6-or-7 answer when one was given) and N
  std::string drawSizeText;  // field 4 as read, or the answer "6" or "7"
  std::string currentName;   // the current calculation file

  // The open calculation file.
  RecordFile file;
  std::vector<TestTexts> tests;  // every test of the file, in order
  long pastCount = 0;            // m: the tests when the file was opened
  TestTotals totals;
  int nextListRow = 2;
  bool keepBackup = false;  // a damaged length: the original is kept before the first write

  long TestNumber() const { return static_cast<long>(tests.size()); }
};

// Colours of the calculator.
namespace calc_colour {
inline constexpr int kBlack = 0, kBlue = 1, kGreen = 2, kRed = 4, kLightGrey = 7, kDarkGrey = 8;
inline constexpr int kLightBlue = 9, kLightCyan = 11, kLightRed = 12, kLightMagenta = 13, kYellow = 14;
inline constexpr int kBrightWhite = 15;
}  // namespace calc_colour

// Whether help screens are on: field 9 has the numeric value 1.
bool CalcHelpOn(const Settings& settings);
// The two help screens with a dark grey drop shadow; Esc after the first ends the help.
void ShowHelpScreens(CalcRun& run);

// --- The calculation file and its screen (calculator.cpp) ---
// Opens the current file with its list and summary, then takes tests until the user leaves;
// gives the step that follows.
CalcStep OpenAndEnterTests(CalcRun& run);
void PrintReport(CalcRun& run);
// "6/49": the draw size as used, "/", field 3 without leading blanks.
std::string RatioText(const CalcRun& run);

}  // namespace numora
