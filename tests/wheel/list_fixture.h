#pragma once
// A wheel session on the test harness, for driving the list features one at a time.
#include <string>
#include <vector>

#include "common/number_text.h"
#include "common/screen_library.h"
#include "common/wheel_list.h"
#include "tests/harness/harness.h"
#include "wheel/wheel_generation.h"
#include "wheel/wheel_session.h"

namespace numora::testing {

class ListFixture {
 public:
  ListFixture() {
    h.InstallScreenLibrary();
    session.console.OpenScreenLibrary(kScreenLibraryName);
    session.settings.drawSize = " 6";
    session.high = 49;
    session.UseColour(true);
    session.console.SetColour();
  }

  // Runs one feature until it returns or the keys run out; false when it was still waiting.
  template <typename Feature>
  bool Run(Feature feature) {
    try {
      feature(session);
    } catch (const KeysExhausted&) {
      return false;
    }
    return true;
  }

  // The amount screen's hand-over for a wheel of `pool` with `keys` and `amount` sets.
  void Choose(long setSize, const std::vector<int>& pool, const std::vector<int>& keys, double amount) {
    session.settings.drawSize = NumberText(setSize);
    WheelChoice& c = session.choice;
    c = WheelChoice{};
    c.keyCount = static_cast<int>(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) c.keys[i] = keys[i];
    c.pool = pool;
    c.poolCount = static_cast<int>(pool.size());
    c.freeCount = static_cast<int>(setSize) - c.keyCount;
    c.amount = amount;
    c.startSeconds = static_cast<long>(h.clock.Now());
  }

  // A list file of `sets` sets written the way a generation writes it.
  void WriteList(const std::vector<int>& pool, const std::vector<std::vector<int>>& sets, int keyCount = 0,
                 const std::vector<int>& keys = {}) {
    std::string bytes = WheelListHeadBytes(static_cast<double>(sets.size()), 1000, 6, pool, keyCount, keys);
    for (const auto& set : sets) bytes += WheelListQuotedLine(WheelListSetLine(set));
    h.dir.Write("DRW-SIX.DAT", bytes);
  }

  Harness h;
  WheelSession session{h.context};
};

inline WheelPlan PlanOf(long setSize, std::vector<int> pool, std::vector<int> keys, double amount) {
  WheelPlan plan;
  plan.setSize = setSize;
  plan.pool = std::move(pool);
  plan.keyCount = static_cast<int>(keys.size());
  for (std::size_t i = 0; i < keys.size(); ++i) plan.keys[i] = keys[i];
  plan.amount = amount;
  return plan;
}

inline std::vector<int> Numbers(int first, int last) {
  std::vector<int> numbers;
  for (int n = first; n <= last; ++n) numbers.push_back(n);
  return numbers;
}

}  // namespace numora::testing
