#pragma once
// The wheel list as the plain enumeration makes it: every combination of the pool visited one
// by one in lexicographic order, every d-th selected, completed with the keys, sorted by
// neighbour exchanges and written unless it repeats the set before. Slow on purpose: it is the
// reference the generation by unranking must match byte for byte.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace numora::testing {

struct EnumeratedWheel {
  long setSize;
  std::vector<int> pool;
  int keyCount;
  std::vector<int> keys;  // entry order, 0 a blank key
  double amount;
};

inline std::string EnumerationNumberText(long long value) {
  return (value < 0 ? "-" : " ") + std::to_string(value < 0 ? -value : value);
}

inline std::string EnumeratedWheelList(const EnumeratedWheel& w) {
  const int P = static_cast<int>(w.pool.size());
  const int k = static_cast<int>(w.setSize) - w.keyCount;
  std::uint64_t T = 1;
  for (int i = 1; i <= k; ++i) T = T * static_cast<std::uint64_t>(P - k + i) / static_cast<std::uint64_t>(i);

  // A' rounded half to even.
  const double nearest = std::nearbyint(w.amount);  // the default rounding mode is to even
  std::uint64_t d = T / static_cast<std::uint64_t>(nearest);
  if (d == T) d = T / 2 + 1;

  long n = 0;
  for (int key : w.keys) n += key > 0;
  std::string out = "\"Wheeling " + EnumerationNumberText(static_cast<long long>(std::trunc(w.amount))) + " out of " +
                    EnumerationNumberText(static_cast<long long>(T)) + " possible sets of" +
                    EnumerationNumberText(w.setSize) + " numbers" +
                    (n > 0 ? " plus" + EnumerationNumberText(n) + " keys." : std::string(".")) + "\"\r\n";
  out += "\"POOL:  ";
  for (int p : w.pool) out += EnumerationNumberText(p) + " ";
  out += "\"\r\n";
  if (w.keyCount > 0) {
    out += "\"Key numbers are: ";
    for (int key : w.keys)
      if (key > 0) out += EnumerationNumberText(key);
    out += "\"\r\n";
  } else {
    out += "\r\n";
  }

  std::vector<int> index(static_cast<std::size_t>(k));
  for (int j = 0; j < k; ++j) index[j] = j + 1;
  index[k - 1] = k - 1;  // one short of the first combination
  bool ranOut = false;
  auto advance = [&] {
    ++index[k - 1];
    if (index[k - 1] <= P) return;
    int j = k - 2;
    while (j >= 0 && !(index[j] < P - k + j + 1)) --j;
    if (j < 0) {
      ranOut = true;
      return;
    }
    ++index[j];
    for (int m = j + 1; m < k; ++m) index[m] = index[m - 1] + 1;
  };

  std::uint64_t generated = 0;
  std::string previous;
  for (;;) {
    std::uint64_t counter = 0;
    do {
      advance();
      if (ranOut) return out;
      ++counter;
    } while (counter < d);
    std::vector<int> set(static_cast<std::size_t>(w.setSize));
    for (int j = 0; j < k; ++j) set[j] = w.pool[index[j] - 1];
    for (int j = k; j < w.setSize; ++j) set[j] = w.keys[j - k];
    ++generated;
    for (bool exchanged = true; exchanged;) {
      exchanged = false;
      for (std::size_t j = 0; j + 1 < set.size(); ++j)
        if (set[j] > set[j + 1]) {
          std::swap(set[j], set[j + 1]);
          exchanged = true;
        }
    }
    std::string text;
    for (int v : set) text += EnumerationNumberText(v);
    if (text == previous) continue;
    previous = text;
    out += '"';
    for (int v : set) {
      if (v <= 0) continue;
      std::string t = EnumerationNumberText(v);
      out += std::string(3 - t.size(), ' ') + t;
    }
    out += "\"\r\n";
    if (static_cast<double>(generated) == w.amount) return out;
  }
}

}  // namespace numora::testing
