#pragma once
// A set of pool positions 0..127 as two machine words: the sets of a wheel and the subsets it
// must meet are compared with one AND and a population count.
#include <bit>
#include <cstdint>
#include <vector>

namespace numora::combo {

inline constexpr int kMaxPoints = 128;

struct PointSet {
  std::uint64_t lo = 0, hi = 0;

  void Add(int x) { (x < 64 ? lo : hi) |= std::uint64_t{1} << (x & 63); }
  void Remove(int x) { (x < 64 ? lo : hi) &= ~(std::uint64_t{1} << (x & 63)); }
  bool Has(int x) const { return (((x < 64 ? lo : hi) >> (x & 63)) & 1) != 0; }
  int Size() const { return std::popcount(lo) + std::popcount(hi); }
  bool Empty() const { return (lo | hi) == 0; }
  friend PointSet operator&(PointSet a, PointSet b) { return {a.lo & b.lo, a.hi & b.hi}; }
  friend PointSet operator|(PointSet a, PointSet b) { return {a.lo | b.lo, a.hi | b.hi}; }
  friend bool operator==(PointSet a, PointSet b) = default;
  friend auto operator<=>(PointSet a, PointSet b) {
    return a.hi != b.hi ? a.hi <=> b.hi : a.lo <=> b.lo;
  }
  // Calls f with each point in ascending order, with nothing to allocate: the searches' moves
  // list the numbers of a subset every time.
  template <typename F>
  void ForEachPoint(F&& f) const {
    for (int w = 0; w < 2; ++w) {
      for (std::uint64_t bits = w ? hi : lo; bits != 0; bits &= bits - 1) f(64 * w + std::countr_zero(bits));
    }
  }
  // Points in ascending order.
  std::vector<int> Points() const {
    std::vector<int> out;
    ForEachPoint([&](int x) { out.push_back(x); });
    return out;
  }
  static PointSet Of(const std::vector<int>& points) {
    PointSet s;
    for (int x : points) s.Add(x);
    return s;
  }
};

inline int CommonCount(PointSet a, PointSet b) { return (a & b).Size(); }

}  // namespace numora::combo
