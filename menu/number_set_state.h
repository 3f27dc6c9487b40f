#pragma once
// What the player's number-set features keep for one run of the main menu program.
#include <array>
#include <random>
#include <string>
#include <vector>

#include "menu/number_sets.h"
#include "platform/clock.h"

namespace numora {

// The random numbers of the random draws. Tests hand in an engine with a fixed seed.
using DrawEngine = std::mt19937_64;

// An engine seeded from the clock, mixed with the system's own entropy.
DrawEngine SeededDrawEngine(Clock& clock);

// `size` different numbers, each from 1 to `highest` equally likely (highest >= size), in the
// order drawn.
std::vector<long> RandomDraw(DrawEngine& engine, int size, long highest);

struct NumberSetState {
  NumberSetIndex index;       // reread on every pick
  bool noFiles = false;       // the last listing found an empty index
  std::string chosenName;     // the file the user picked
  NumberSetFile current;      // the file shown or being filled
  int drawSize = 0;           // of the current file
  // The winning numbers of the last check: a later check starts from them.
  std::array<long, kMostDrawNumbers> winning{};
  DrawEngine engine;
  bool engineSeeded = false;
};

}  // namespace numora
