#pragma once
// Matching one line of the wheel list against the winning numbers, by text as the list holds
// them ("05" matches no set: sets hold "5").
#include <span>
#include <string>
#include <string_view>

namespace numora {

inline constexpr int kWinningFields = 7;

// Field j (1 to 7) of a set line, trimmed: field 1 is characters 1 to 4, field j characters
// 3j - 1 and 3j; empty past the end of the line.
std::string SetField(std::string_view line, int field);

// How many of the set's first `winningCount` fields equal one of the first `winningCount`
// winning texts (each trimmed); an empty field matches nothing. `marks` (when given) gets
// "  $" for each matched field and "   " for the others.
int MatchCount(std::string_view line, std::span<const std::string> winning, int winningCount,
               std::string* marks = nullptr);

}  // namespace numora
