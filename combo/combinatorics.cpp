#include "combo/combinatorics.h"

#include <limits>

namespace numora::combo {

namespace {
__extension__ using Wide = unsigned __int128;
}  // namespace

std::optional<std::uint64_t> Choose(int n, int r) {
  if (r < 0 || n < 0 || r > n) return 0;
  if (r > n - r) r = n - r;
  Wide value = 1;
  for (int i = 1; i <= r; ++i) {
    // value * (n - r + i) / i stays whole at every step.
    value = value * static_cast<unsigned>(n - r + i) / static_cast<unsigned>(i);
    if (value > std::numeric_limits<std::uint64_t>::max()) return std::nullopt;
  }
  return static_cast<std::uint64_t>(value);
}

std::uint64_t ChooseSaturated(int n, int r) {
  return Choose(n, r).value_or(std::numeric_limits<std::uint64_t>::max());
}

std::uint64_t SchoenheimBound(int v, int k, int t) {
  if (t <= 0 || v <= 0) return t <= 0 ? 0 : 1;
  if (k >= v) return 1;
  // Innermost first: ceil((v-t+1)/(k-t+1)), then outwards.
  std::uint64_t bound = 1;
  for (int i = t - 1; i >= 0; --i) {
    const std::uint64_t num = static_cast<std::uint64_t>(v - i) * bound;
    const auto den = static_cast<std::uint64_t>(k - i);
    bound = (num + den - 1) / den;
  }
  return bound;
}

std::uint64_t SubsetsMetByOneSet(int v, int k, int p, int t) {
  std::uint64_t total = 0;
  for (int j = t; j <= k && j <= p; ++j)
    total += ChooseSaturated(k, j) * ChooseSaturated(v - k, p - j);
  return total;
}

std::uint64_t WheelLowerBound(int v, int k, int p, int t) {
  if (t <= 0) return 0;
  if (p == t) return SchoenheimBound(v, k, t);
  const std::uint64_t all = ChooseSaturated(v, p);
  const std::uint64_t one = SubsetsMetByOneSet(v, k, p, t);
  if (one == 0) return 1;
  const std::uint64_t counting = (all + one - 1) / one;
  return counting > 0 ? counting : 1;
}

}  // namespace numora::combo
