#pragma once
// Exact counts of combinations and the lower bounds on the size of a guaranteed wheel.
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

}  // namespace numora::combo
