#pragma once
// The program-wide state of one run of the wheeling program ZEV-WHL, shared by the wheel menu
// and every feature it starts: the key numbers and pool screens, the generation of the wheel
// list, and viewing, printing and checking that list.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/program_frame.h"

namespace numora {

inline constexpr int kWheelMostKeys = 4;
inline constexpr int kWheelHighestNumber = 80;  // the grid has room for 1..80
inline constexpr int kWheelFieldCount = 9;       // whl.dat holds nine quoted fields

// What the user chose on the key-number, pool and amount screens; handed to the generation.
struct WheelChoice {
  int keyCount = 0;                            // K: 0..4 key fields asked for
  std::array<int, kWheelMostKeys> keys{};      // entry order; 0 is a blank key
  int nonBlankKeys = 0;                        // n: keys above 0
  std::array<bool, kWheelHighestNumber + 1> inPool{};  // index 1..80
  std::vector<int> pool;                       // the pool numbers in ascending order
  int poolCount = 0;                           // P
  int freeCount = 0;                           // k = S - K
  double combinations = 0;                     // T = C(P, k), a whole number
  std::string combinationsText;                // T with its thousands commas
  double amount = 0;                           // A: sets to buy, may have a fraction
  long startSeconds = 0;                       // time of day at the hand-over to the generation
};

// ctx, console and settings (the twelve shared fields, field 4 S's text) come with the frame; the
// colour flag is the frame's ColourOn().
struct WheelSession : ProgramFrame {
  explicit WheelSession(Context& context) : ProgramFrame(context) {}

  long high = 0;                 // H
  bool startedFromMenu = false;  // settings field 12 was "OPEN"
  std::array<std::string, kWheelFieldCount> wheelFields{};  // whl.dat as last read or written
  bool wheelFieldsRead = false;  // whl.dat has been read in this run
  WheelChoice choice;            // rebuilt each time the wheel is chosen from the menu

  // S: the numeric value of settings field 4, rounded, taken afresh at each use.
  long SetSize() const;
};

// The features the wheel menu starts; each returns to the menu, which is then drawn afresh.
// Generation reads session.choice as the amount screen left it.
void RunGeneration(WheelSession& session);
void ViewWheelList(WheelSession& session);
void PrintWheelList(WheelSession& session);
void CheckWheelList(WheelSession& session);

}  // namespace numora
