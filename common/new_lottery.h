#pragma once
// The rules of a new lottery file, kept by every program that makes one: the limits of its
// highest number and draw size, the file name built from the answers, and the texts of the
// replace question and the confirmation.
#include <string>
#include <string_view>

namespace numora {

inline constexpr int kLowestHighNumber = 30, kHighestHighNumber = 60;
inline constexpr int kFewestDrawn = 5, kMostDrawn = 7;

inline constexpr std::string_view kReplaceQuestion =
    " Substitute this new file for previous file with same name? (y/n) ";
inline constexpr std::string_view kConfirmation = " <ENTER> if correct, otherwise type any key.";

// Code + numbers drawn + "-" + highest number + ".ZEV" ("NY6-49.ZEV"), the numbers trimmed of
// blanks.
std::string LotteryFileName(std::string_view code, std::string_view numbersDrawn, std::string_view highestNumber);

}  // namespace numora
