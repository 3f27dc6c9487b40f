#pragma once
// The dry-spell computation: for every number of the lottery the draws since it was last drawn,
// the longest dry spell, each spell as a percentage of the longest, and the ranking by that
// percentage. Nothing here draws or reads a file, so the scan can be driven from the draw
// file or from a table in memory.
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace numora {

// One place of the ranked order: a number with its spell and percent.
struct RankedSpell {
  long number = 0;
  long spell = 0;
  long percent = 0;
  bool operator==(const RankedSpell&) const = default;
};

// The working tables, indexed by lottery number 1 to high (index 0 is not used).
struct DrySpellTables {
  long high = 0;
  std::vector<long> spell;    // 1 = drawn in the latest draw; 0 = not met yet during the scan
  std::vector<long> percent;  // spell as a rounded percentage of the longest
  std::vector<RankedSpell> order;
  long longest = 0;  // L
  long unmet = 0;    // numbers still at spell 0
};

enum class ScanEnd {
  kEveryNumberMet,  // stopped early: the last number has been found
  kHistoryRead,     // every draw but the oldest was read
  kEscape,          // the user pressed Esc
};

// Sizes the tables for numbers 1 to high (none when high is below 1) and sets every spell to 0.
void ResetSpells(DrySpellTables& tables, long high);

// Meets the numbers of the draw k records back from the latest (k = 1 is the latest draw).
// A number outside 1 to high has no effect. True when every number has now been met.
bool MeetDraw(DrySpellTables& tables, std::span<const long> numbers, long k);

// The scan from the latest draw backwards, k = 1 to recordCount - 2 (record recordCount + 1 - k;
// the oldest draw, record 2, is never read). `escPressed()` is asked before every record;
// `readNumbers(record, numbers)` fills in the drawn numbers of a record. Records past the
// `recordsHeld` records of the file read as zero bytes and meet no number, so the scan starts
// at the last record held: a damaged count such as "9E18" then costs nothing, with the same
// results.
template <typename EscPressed, typename ReadNumbers>
ScanEnd ScanDrySpells(DrySpellTables& tables, long recordCount, long recordsHeld, EscPressed&& escPressed,
                      ReadNumbers&& readNumbers) {
  if (recordCount < 3) return ScanEnd::kHistoryRead;
  std::vector<long> numbers;
  // back = k - 1 draws back from the latest; counted this way no sum can pass the range of long.
  for (long back = recordCount > recordsHeld ? recordCount - recordsHeld : 0; back < recordCount - 2; ++back) {
    if (escPressed()) return ScanEnd::kEscape;
    numbers.clear();
    readNumbers(recordCount - back, numbers);
    if (MeetDraw(tables, numbers, back + 1)) return ScanEnd::kEveryNumberMet;
  }
  return ScanEnd::kHistoryRead;
}

// The longest dry spell after the scan, and that spell for every number not met. False when
// there is nothing to analyse: fewer than two draws, or a lottery without numbers.
bool SettleLongest(DrySpellTables& tables, ScanEnd end, long recordCount);

// percent(n) = 100 x spell(n) / L, halves to even; the order table in number order.
void ComputePercentages(DrySpellTables& tables);

// Bubble passes over the order, highest percent first; an exchange only on a strictly smaller
// percent, so equal percentages keep ascending number order and ranking again changes nothing.
void RankDrySpells(DrySpellTables& tables);

// Whether a spell reaches chart row s (1 at the top to 20 at the bottom): its ratio to the
// longest spell is greater than (21 - s) x 4 x 0.01 with 0.01 in single precision, so a ratio
// exactly at a multiple of 0.04 passes.
bool ReachesChartRow(long spell, long longest, int chartRow);

// The step between the chart's date labels: L / 4, halves to even.
long LabelStep(long longest);

// A draw date as shown and printed: trimmed of blanks, and one leading "0" removed.
std::string ShownDate(std::string_view dateField);

}  // namespace numora
