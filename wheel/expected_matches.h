#pragma once
// The table of expected matches on the amount screen: for w of the drawn numbers in the pool
// and m of them in a set's pool part (4 <= m <= w <= 7), how many of the bought sets can be
// expected to hold exactly m of the w.
#include <array>

namespace numora {

inline constexpr int kFewestMatches = 4;
inline constexpr int kMostMatches = 7;

// F(w, m) as figures[w][m]; cells the free count does not reach stay 0.
struct ExpectedMatches {
  std::array<std::array<float, kMostMatches + 1>, kMostMatches + 1> figures{};
  float At(int w, int m) const { return figures[static_cast<std::size_t>(w)][static_cast<std::size_t>(m)]; }
};

// F(w, m) = A / T * C(w, m) * C(P - w, k - m) for 4 <= m <= w <= k, k = S - K, the
// combination counts exact and only the share A / T in floating point. A set size outside 5..7
// fills nothing.
ExpectedMatches ComputeExpectedMatches(long keyCount, long setSize, double amount, double combinations, long poolCount);

// The screen cell of F(w, m): rows 15 to 18 for w = 4 to 7, columns 29, 36, 43, 50 for m = 7 to 4.
inline int ExpectedMatchRow(int w) { return 11 + w; }
inline int ExpectedMatchColumn(int m) { return 78 - 7 * m; }

}  // namespace numora
