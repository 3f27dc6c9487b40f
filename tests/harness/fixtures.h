#pragma once
// Files the programs read, made in code for tests and benchmarks: a settings file of an open
// suite and draw histories of any length.
#include <string>
#include <string_view>
#include <vector>

#include "common/drawfile.h"
#include "common/settings.h"

namespace numora::testing {

// The settings of an open suite on drive C: with `drawFile` current, colour and sound on, help
// screens off.
Settings OpenSuiteSettings(std::string_view drawFile);

// One draw as a fixture gives it.
struct FixtureDraw {
  std::vector<long> numbers;
  std::string date;
};
// A draw history file of these draws, oldest first, under a header that counts them.
std::string DrawHistoryBytes(long drawSize, long highest, std::string_view name, const std::vector<FixtureDraw>& draws);

// A draw history of `draws` draws of `drawSize` numbers from 1 to `numbersUpTo` (the header says
// `highest`), oldest first, every number spread evenly, all dated `date`.
std::vector<DrawRecord> DrawHistoryRecords(long draws, long drawSize, long highest, std::string_view name,
                                           long numbersUpTo, std::string_view date = "12/25/99");
// The same as the bytes of a draw history file.
std::string DrawHistoryBytes(long draws, long drawSize, long highest, std::string_view name);

}  // namespace numora::testing
