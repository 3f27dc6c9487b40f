/*
 * Works out each number's dry spell from draws handed in latest first, then derives percentages, a
 * ranking and chart heights. The state is held in DrySpellTables and the steps build on each
 * other: ResetSpells, MeetDraw with rising k, SettleLongest, ComputePercentages, RankDrySpells.
 * The chart and date helpers at the end keep no state.
 */
#include "dryspell/dry_spells.h"

#include <algorithm>
#include <utility>

#include "common/number_text.h"

namespace numora {

namespace {

// The constant the chart thresholds are built from, as the single-precision value it is.
constexpr float kHundredth = 0.01f;

std::size_t Index(long number) { return static_cast<std::size_t>(number); }

}  // namespace

void ResetSpells(DrySpellTables& tables, long high) {
  tables.high = std::max(high, 0L);
  // One entry more than high, so that a number is its own index. Even with no numbers entry 0
  // exists, which SettleLongest needs to take a maximum.
  tables.spell.assign(Index(tables.high) + 1, 0);
  tables.percent.assign(Index(tables.high) + 1, 0);
  tables.order.clear();
  tables.longest = 0;
  tables.unmet = tables.high;
}

bool MeetDraw(DrySpellTables& tables, std::span<const long> numbers, long k) {
  for (const long number : numbers) {
    if (number < 1 || number > tables.high) continue;
    long& spell = tables.spell[Index(number)];
    // The first meeting is the most recent draw, so later ones must not replace it. The test also
    // keeps a number repeated within a draw from lowering unmet twice.
    if (spell == 0) {
      spell = k;
      --tables.unmet;
    }
  }
  return tables.unmet == 0;
}

bool SettleLongest(DrySpellTables& tables, ScanEnd end, long recordCount) {
  if (end == ScanEnd::kEveryNumberMet) {
    tables.longest = *std::max_element(tables.spell.begin(), tables.spell.end());
  } else if (recordCount < 3) {
    return false;
  } else {
    // The scan's last k is C - 2, so a number not met gets one more: with C = 101 it was sought up
    // to k = 99 and gets 100.
    tables.longest = recordCount - 1;
  }
  // A lottery without numbers "meets" them all at once and leaves nothing to measure against.
  if (tables.longest < 1) return false;
  for (long n = 1; n <= tables.high; ++n) {
    if (tables.spell[Index(n)] == 0) tables.spell[Index(n)] = tables.longest;
  }
  tables.unmet = 0;
  return true;
}

void ComputePercentages(DrySpellTables& tables) {
  tables.order.clear();
  tables.order.reserve(Index(tables.high));
  for (long n = 1; n <= tables.high; ++n) {
    const long spell = tables.spell[Index(n)];
    // Needs a longest spell of at least 1, which SettleLongest ensures when it returns true. 1 of
    // 8 is 12.5 and becomes 12; 3 of 8 is 37.5 and becomes 38.
    const long percent = RoundHalfEven(100.0 * static_cast<double>(spell) / static_cast<double>(tables.longest));
    tables.percent[Index(n)] = percent;
    tables.order.push_back({n, spell, percent});
  }
}

void RankDrySpells(DrySpellTables& tables) {
  std::vector<RankedSpell>& order = tables.order;
  const std::size_t count = order.size();
  for (std::size_t pass = 1; pass < count; ++pass) {
    bool exchanged = false;
    for (std::size_t j = 0; j + 1 < count; ++j) {
      // Compares rounded percentages, not spells: 199 and 200 of 200 both round to 100 and stay in
      // number order.
      if (order[j].percent < order[j + 1].percent) {
        std::swap(order[j], order[j + 1]);
        exchanged = true;
      }
    }
    // A pass without an exchange leaves the rest of the passes nothing to do.
    if (!exchanged) break;
  }
}

bool ReachesChartRow(long spell, long longest, int chartRow) {
  if (longest < 1) return false;
  // The single-precision 0.01 lies slightly below 0.01. A spell of 10 of 50 is 0.2 and so just
  // passes the threshold of row 16, 20 times that value.
  const double threshold = static_cast<double>((21 - chartRow) * 4) * static_cast<double>(kHundredth);
  return static_cast<double>(spell) / static_cast<double>(longest) > threshold;
}

long LabelStep(long longest) { return RoundHalfEven(static_cast<double>(longest) / 4.0); }

std::string ShownDate(std::string_view dateField) {
  std::string_view date = TrimBlanks(dateField);
  if (!date.empty() && date.front() == '0') date.remove_prefix(1);
  return std::string(date);
}

}  // namespace numora
