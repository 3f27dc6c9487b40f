#pragma once
// The odds of a lottery as the main menu shows them.
#include <cstddef>
#include <string>

namespace numora {

// The odds as the screens show them, never longer than `width`: the number text of the count of
// draws with its commas (" 13,983,816") where it fits, else the value in powers of ten
// (" 2.6E+23"), as a hand-made header beyond 64 bits asks for.
std::string ShownOddsText(long drawSize, long highestNumber, std::size_t width);

}  // namespace numora
