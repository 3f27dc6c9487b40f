#include "combo/orbits.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <set>

namespace numora::combo {

GroupTable GroupElements(int v, const Generators& generators) {
  const auto n = static_cast<std::size_t>(v);
  GroupTable elements(1, std::vector<std::uint8_t>(n));
  for (std::size_t x = 0; x < n; ++x) elements[0][x] = static_cast<std::uint8_t>(x);
  // Every element found is multiplied by every generator until nothing new comes.
  std::set<std::vector<std::uint8_t>> known(elements.begin(), elements.end());
  for (std::size_t e = 0; e < elements.size(); ++e) {
    for (const Permutation& generator : generators) {
      std::vector<std::uint8_t> next(n);
      for (std::size_t x = 0; x < n; ++x)
        next[x] = static_cast<std::uint8_t>(generator[elements[e][x]]);
      if (known.insert(next).second) elements.push_back(std::move(next));
    }
  }
  return elements;
}

void AppendImages(PointSet s, const GroupTable& elements, std::vector<PointSet>& out) {
  for (const auto& element : elements) {
    PointSet image;
    for (int w = 0; w < 2; ++w)
      for (std::uint64_t bits = w ? s.hi : s.lo; bits != 0; bits &= bits - 1)
        image.Add(element[static_cast<std::size_t>(64 * w + std::countr_zero(bits))]);
    out.push_back(image);
  }
}

std::vector<PointSet> OrbitOf(PointSet s, const GroupTable& elements) {
  std::vector<PointSet> images;
  AppendImages(s, elements, images);
  std::sort(images.begin(), images.end());
  images.erase(std::unique(images.begin(), images.end()), images.end());
  return images;
}

std::array<std::uint8_t, 8> ColexRanks::Unrank(std::uint64_t rank, int n) const {
  // From the largest number down: each is the largest m with C(m, place) within what is left.
  std::array<std::uint8_t, 8> sorted{};
  std::size_t m = choose_.size() / width_ - 1;
  for (auto place = static_cast<std::size_t>(n); place >= 1; --place) {
    while (Choose(m, place) > rank) --m;
    sorted[place - 1] = static_cast<std::uint8_t>(m);
    rank -= Choose(m, place);
    --m;
  }
  return sorted;
}

ColexRanks::ColexRanks(int v, int largest) : width_(static_cast<std::size_t>(largest) + 2) {
  const auto n = static_cast<std::size_t>(v);
  choose_.assign((n + 1) * width_, 0);
  for (std::size_t m = 0; m <= n; ++m)
    for (std::size_t r = 0; r < width_; ++r) choose_[m * width_ + r] = ChooseSaturated(static_cast<int>(m), static_cast<int>(r));
}

namespace {

// The colex ranks of the images of one p-subset under the elements of a group.
class ImageRanks {
 public:
  ImageRanks(int v, int p, const ColexRanks& ranks) : v_(v), p_(p), ranks_(ranks) {
    // Ranks beyond 32 bits are made bit by bit; no search lists that many subsets.
    if (v > 64 || ChooseSaturated(v, p) > std::numeric_limits<std::uint32_t>::max()) return;
    // What each byte of an image's bits adds to its rank, for each count of bits below that byte.
    bytes_ = (v + 7) / 8;
    byteRank_.assign(static_cast<std::size_t>(bytes_ * (p + 1)) << 8, 0);
    for (int byte = 0; byte < bytes_; ++byte)
      for (int below = 0; below <= p; ++below)
        for (unsigned bits = 0; bits < 256; ++bits) {
          // No image has more than p numbers, nor any beyond the pool.
          if (below + std::popcount(bits) > p || 8 * byte + static_cast<int>(std::bit_width(bits)) > v) continue;
          std::uint64_t rank = 0;
          std::size_t place = static_cast<std::size_t>(below);
          for (unsigned b = bits; b != 0; b &= b - 1)
            rank += ranks_.Choose(static_cast<std::size_t>(8 * byte + std::countr_zero(b)), ++place);
          byteRank_[Entry(byte, below, bits)] = static_cast<std::uint32_t>(rank);
        }
  }
  // Up to 64 numbers an image is ranked from its bits a byte at a time, with no sorting: the
  // images of every subset under every element are what listing the orbits costs.
  std::uint64_t Rank(const std::uint8_t* element, const std::array<std::uint8_t, 8>& a) const {
    if (v_ > 64) {
      std::array<std::uint8_t, 8> image{};
      for (int j = 0; j < p_; ++j) image[static_cast<std::size_t>(j)] = element[a[static_cast<std::size_t>(j)]];
      SortSmall(image.data(), p_);
      return ranks_.Rank(image.data(), p_);
    }
    std::uint64_t bits = 0;
    for (int j = 0; j < p_; ++j) bits |= std::uint64_t{1} << element[a[static_cast<std::size_t>(j)]];
    std::uint64_t rank = 0;
    if (byteRank_.empty()) {
      for (std::size_t j = 1; bits != 0; ++j, bits &= bits - 1)
        rank += ranks_.Choose(static_cast<std::size_t>(std::countr_zero(bits)), j);
      return rank;
    }
    for (int byte = 0, below = 0; byte < bytes_; ++byte) {
      const auto b = static_cast<unsigned>(bits >> (8 * byte) & 0xff);
      rank += byteRank_[Entry(byte, below, b)];
      below += std::popcount(b);
    }
    return rank;
  }

 private:
  std::size_t Entry(int byte, int below, unsigned bits) const {
    return (static_cast<std::size_t>(byte * (p_ + 1) + below) << 8) + bits;
  }
  int v_, p_;
  const ColexRanks& ranks_;
  int bytes_ = 0;
  std::vector<std::uint32_t> byteRank_;
};

// Calls f(rank, subset) for every p-subset of 0..v-1 in colex order, so that the ranks come as
// 0, 1, 2, ...
template <typename F>
void ForEachInColexOrder(int v, int p, F&& f) {
  std::array<std::uint8_t, 8> a{};
  for (int j = 0; j < p; ++j) a[static_cast<std::size_t>(j)] = static_cast<std::uint8_t>(j);
  const std::uint64_t subsets = ChooseSaturated(v, p);
  for (std::uint64_t rank = 0; rank < subsets; ++rank) {
    f(rank, a);
    int j = 0;
    while (j + 1 < p && a[static_cast<std::size_t>(j)] + 1 == a[static_cast<std::size_t>(j) + 1]) ++j;
    ++a[static_cast<std::size_t>(j)];
    for (int i = 0; i < j; ++i) a[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
  }
}

}  // namespace

SubsetOrbits ListSubsetOrbits(int v, int p, const GroupTable& elements, const ColexRanks& ranks) {
  constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();
  SubsetOrbits orbits;
  orbits.orbitOf.assign(ChooseSaturated(v, p), kNone);
  const ImageRanks images(v, p, ranks);
  ForEachInColexOrder(v, p, [&](std::uint64_t rank, const std::array<std::uint8_t, 8>& a) {
    if (orbits.orbitOf[rank] != kNone) return;
    const auto id = static_cast<std::uint32_t>(orbits.representative.size());
    orbits.representative.push_back(a);
    for (const auto& element : elements) orbits.orbitOf[images.Rank(element.data(), a)] = id;
  });
  return orbits;
}

namespace {

// One bit a set, none marked, those past the last set marked already.
std::vector<std::uint64_t> Unmarked(std::uint64_t sets) {
  std::vector<std::uint64_t> marks((sets + 63) / 64, 0);
  if (sets % 64 != 0) marks.back() = ~std::uint64_t{0} << (sets % 64);
  return marks;
}

// Marks the sets of these ranks; how many were not marked before.
std::uint64_t MarkNew(const std::vector<std::uint64_t>& setRanks, std::vector<std::uint64_t>& marks) {
  std::uint64_t marked = 0;
  for (const std::uint64_t rank : setRanks) {
    std::uint64_t& word = marks[rank / 64];
    const std::uint64_t bit = std::uint64_t{1} << (rank % 64);
    if ((word & bit) == 0) word |= bit, ++marked;
  }
  return marked;
}

// Every set's orbit found from its images under every element, the sets taken in colex order.
SetOrbits SetOrbitsByImages(int v, int k, const GroupTable& elements, const ColexRanks& ranks) {
  // One bit a set, so that the marks of a million sets stay in the cache. The sets are taken in
  // colex order by scanning the marks for the next set not yet met, a word at a time, rather than
  // stepping through every set: all but one set in an orbit are met before they come up.
  std::vector<std::uint64_t> seen = Unmarked(ChooseSaturated(v, k));
  SetOrbits orbits;
  const ImageRanks images(v, k, ranks);
  // The ranks of an orbit's images are all made before any is marked, so that the marks, far
  // apart, are looked up together rather than one after the other.
  std::vector<std::uint64_t> imageRanks(elements.size());
  // The elements one after the other, read in one sweep for each orbit.
  const auto n = static_cast<std::size_t>(v);
  std::vector<std::uint8_t> flat(elements.size() * n);
  for (std::size_t e = 0; e < elements.size(); ++e) std::copy(elements[e].begin(), elements[e].end(), flat.begin() + static_cast<std::ptrdiff_t>(e * n));
  for (std::size_t w = 0; w < seen.size(); ++w)
    while (~seen[w] != 0) {
      const std::array<std::uint8_t, 8> a = ranks.Unrank(w * 64 + static_cast<std::size_t>(std::countr_zero(~seen[w])), k);
      for (std::size_t e = 0; e < elements.size(); ++e) imageRanks[e] = images.Rank(&flat[e * n], a);
      orbits.representative.push_back(a);
      orbits.size.push_back(static_cast<std::uint32_t>(MarkNew(imageRanks, seen)));
    }
  return orbits;
}

// The orbits of the sets within the numbers `inside` (ascending), which the group maps onto
// themselves: listed under the group as it moves those numbers alone (elements that move them
// alike repeat, which costs a little and changes nothing).
SetOrbits SetOrbitsWithin(const std::vector<std::uint8_t>& inside, int k, const GroupTable& elements) {
  const auto n = static_cast<int>(inside.size());
  if (n < k) return {};
  std::vector<int> place(256, -1);
  for (int i = 0; i < n; ++i) place[inside[static_cast<std::size_t>(i)]] = i;
  GroupTable moved;
  for (const auto& element : elements) {
    std::vector<std::uint8_t> within(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) within[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(place[element[inside[static_cast<std::size_t>(i)]]]);
    moved.push_back(std::move(within));
  }
  SetOrbits orbits = ListSetOrbits(n, k, moved, ColexRanks(n, k));
  for (auto& representative : orbits.representative)
    for (int j = 0; j < k; ++j) representative[static_cast<std::size_t>(j)] = inside[representative[static_cast<std::size_t>(j)]];
  return orbits;
}

}  // namespace

SetOrbits ListSetOrbits(int v, int k, const GroupTable& elements, const ColexRanks& ranks) {
  // Every orbit of sets meeting the orbit of the last number holds sets through that number, and
  // those are found from one of them by the elements keeping the last number, after one element
  // taking each of its numbers there: about k / v of the images of every set under every
  // element, which the listing of the largest pools spent a fifth of the ten seconds on.
  const int last = v - 1;
  if (k < 1 || k > v) return SetOrbitsByImages(v, k, elements, ranks);
  std::vector<std::size_t> toLast(static_cast<std::size_t>(v), SIZE_MAX);  // an element taking x there
  std::vector<std::size_t> keeping;  // the elements keeping it
  for (std::size_t e = 0; e < elements.size(); ++e) {
    std::size_t from = 0;
    while (elements[e][from] != last) ++from;
    if (toLast[from] == SIZE_MAX) toLast[from] = e;
    if (from == static_cast<std::size_t>(last)) keeping.push_back(e);
  }
  const auto reach = static_cast<std::uint64_t>(std::count_if(toLast.begin(), toLast.end(), [](std::size_t e) { return e != SIZE_MAX; }));
  if (reach < 2) return SetOrbitsByImages(v, k, elements, ranks);
  // The sets through the last number, ranked among themselves: past the C(v - 1, k) without it.
  const std::uint64_t through = ChooseSaturated(v - 1, k - 1), before = ChooseSaturated(v - 1, k);
  std::vector<std::uint64_t> seen = Unmarked(through);
  SetOrbits orbits;
  const ImageRanks images(v, k, ranks);
  std::vector<std::uint64_t> imageRanks;
  for (std::size_t w = 0; w < seen.size(); ++w)
    while (~seen[w] != 0) {
      std::array<std::uint8_t, 8> a = ranks.Unrank(w * 64 + static_cast<std::size_t>(std::countr_zero(~seen[w])), k - 1);
      a[static_cast<std::size_t>(k - 1)] = static_cast<std::uint8_t>(last);
      imageRanks.clear();
      std::uint64_t meeting = 0;  // numbers of the set in the last number's orbit
      for (int j = 0; j < k; ++j) {
        const std::size_t to = toLast[a[static_cast<std::size_t>(j)]];
        if (to == SIZE_MAX) continue;
        ++meeting;
        std::array<std::uint8_t, 8> moved{};
        for (int i = 0; i < k; ++i) moved[static_cast<std::size_t>(i)] = elements[to][a[static_cast<std::size_t>(i)]];
        for (const std::size_t e : keeping) imageRanks.push_back(images.Rank(elements[e].data(), moved) - before);
      }
      const std::uint64_t marked = MarkNew(imageRanks, seen);
      // Each number of the orbit lies in as many sets of the set's orbit as the last one does.
      orbits.representative.push_back(a);
      orbits.size.push_back(static_cast<std::uint32_t>(marked * reach / meeting));
    }
  // The sets missing that orbit altogether.
  std::vector<std::uint8_t> rest;
  for (int x = 0; x < v; ++x)
    if (toLast[static_cast<std::size_t>(x)] == SIZE_MAX) rest.push_back(static_cast<std::uint8_t>(x));
  SetOrbits within = SetOrbitsWithin(rest, k, elements);
  orbits.representative.insert(orbits.representative.end(), within.representative.begin(), within.representative.end());
  orbits.size.insert(orbits.size.end(), within.size.begin(), within.size.end());
  return orbits;
}

}  // namespace numora::combo
