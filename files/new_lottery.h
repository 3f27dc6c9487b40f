#pragma once
// Creating a new lottery file: four questions (name, highest number, numbers drawn, code), the
// file name made of the answers, the header written, and the new lottery made current.
#include <string>
#include <string_view>

#include "common/field_entry.h"
#include "common/new_lottery.h"
#include "files/file_manager_run.h"

namespace numora {

// Keys upper-cased, refusals beeped; the code takes letters alone, since a blank, a comma or a
// full stop cannot stand in a DOS file name.
inline constexpr FieldEntryRules kCodeFieldEntry{true, true, false, " ,."};
// The display name takes digits, "/" and "-" besides letters ("CAN 6/49"): it is text in the
// header's name field and never part of a file name.
inline constexpr FieldEntryRules kDisplayNameEntry{true, true, false, {}, "0123456789/-"};

struct NewLotteryAnswers {
  std::string displayName;    // 1 to 8 characters
  std::string highestNumber;  // as typed, 30 to 60
  std::string numbersDrawn;   // as typed, 5 to 7
  std::string code;           // 1 or 2 letters
};

// Code + numbers drawn + "-" + highest number + ".ZEV" ("NY6-49.ZEV").
std::string NewLotteryFileName(const NewLotteryAnswers& answers);

void CreateLottery(FileManager& fm);

}  // namespace numora
