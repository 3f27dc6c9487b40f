#pragma once
// Exact counts of combinations and the lower bounds on the size of a guaranteed wheel.
#include <array>
#include <cstdint>
#include <optional>

namespace numora::combo {

// C(n, r) exactly, or nullopt when it does not fit in 64 bits. C(n, r) = 0 for r < 0 or r > n.
std::optional<std::uint64_t> Choose(int n, int r);
// C(n, r), saturating at the largest 64-bit value.
std::uint64_t ChooseSaturated(int n, int r);

// The Schönheim bound on the number of k-sets needed to cover every t-subset of v numbers:
// ceil(v/k * ceil((v-1)/(k-1) * ... ceil((v-t+1)/(k-t+1)))), in exact integer arithmetic.
std::uint64_t SchoenheimBound(int v, int k, int t);

// How many p-subsets of v numbers one k-set meets in t or more numbers.
std::uint64_t SubsetsMetByOneSet(int v, int k, int p, int t);

// A lower bound on the number of k-sets of v numbers such that every p-subset meets one of them
// in t or more numbers: the Schönheim bound when p = t; otherwise the larger of the counting
// bound (all p-subsets over what one set meets) and 1.
std::uint64_t WheelLowerBound(int v, int k, int p, int t);

// Calls f(indices) for every r-subset of 0..n-1 (r at most 8), indices ascending, in
// lexicographic order.
template <typename F>
void ForEachCombination(int n, int r, F&& f) {
  if (r < 0 || r > n) return;
  std::array<int, 8> idx{};
  for (int i = 0; i < r; ++i) idx[static_cast<std::size_t>(i)] = i;
  while (true) {
    f(idx.data());
    int i = r - 1;
    while (i >= 0 && idx[static_cast<std::size_t>(i)] == n - r + i) --i;
    if (i < 0) return;
    ++idx[static_cast<std::size_t>(i)];
    for (int j = i + 1; j < r; ++j) idx[static_cast<std::size_t>(j)] = idx[static_cast<std::size_t>(j - 1)] + 1;
  }
}

// Sorts a few small numbers in place.
inline void SortSmall(std::uint8_t* a, int n) {
  for (int i = 1; i < n; ++i) {
    const std::uint8_t x = a[i];
    int j = i - 1;
    while (j >= 0 && a[j] > x) {
      a[j + 1] = a[j];
      --j;
    }
    a[j + 1] = x;
  }
}

}  // namespace numora::combo
