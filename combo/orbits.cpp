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

std::vector<PointSet> OrbitOf(PointSet s, const GroupTable& elements) {
  std::vector<PointSet> images;
  for (const auto& element : elements) {
    PointSet image;
    for (int x : s.Points()) image.Add(element[static_cast<std::size_t>(x)]);
    images.push_back(image);
  }
  std::sort(images.begin(), images.end());
  images.erase(std::unique(images.begin(), images.end()), images.end());
  return images;
}

ColexRanks::ColexRanks(int v, int largest) {
  const auto n = static_cast<std::size_t>(v);
  choose_.assign(n + 1, std::vector<std::uint64_t>(static_cast<std::size_t>(largest) + 2, 0));
  for (std::size_t m = 0; m <= n; ++m)
    for (int r = 0; r <= largest + 1; ++r) choose_[m][static_cast<std::size_t>(r)] = ChooseSaturated(static_cast<int>(m), r);
}

SubsetOrbits ListSubsetOrbits(int v, int p, const GroupTable& elements, const ColexRanks& ranks) {
  constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();
  const std::uint64_t subsets = ChooseSaturated(v, p);
  SubsetOrbits orbits;
  orbits.orbitOf.assign(subsets, kNone);
  // Up to 64 numbers an image is ranked from its bits, lowest first, with no sorting: the images
  // of every subset under every element are what listing the orbits costs.
  const auto width = static_cast<std::size_t>(p) + 1;
  std::vector<std::uint64_t> choose(static_cast<std::size_t>(v) * width);
  for (std::size_t x = 0; x < static_cast<std::size_t>(v); ++x)
    for (std::size_t j = 0; j < width; ++j) choose[x * width + j] = ranks.Choose(x, j);
  std::array<std::uint8_t, 8> a{}, image{};
  const auto rankOfImage = [&](const std::vector<std::uint8_t>& element) {
    if (v > 64) {
      for (int j = 0; j < p; ++j) image[static_cast<std::size_t>(j)] = element[a[static_cast<std::size_t>(j)]];
      SortSmall(image.data(), p);
      return ranks.Rank(image.data(), p);
    }
    std::uint64_t bits = 0;
    for (int j = 0; j < p; ++j) bits |= std::uint64_t{1} << element[a[static_cast<std::size_t>(j)]];
    std::uint64_t rank = 0;
    for (std::size_t j = 1; bits != 0; ++j, bits &= bits - 1)
      rank += choose[static_cast<std::size_t>(std::countr_zero(bits)) * width + j];
    return rank;
  };
  for (int j = 0; j < p; ++j) a[static_cast<std::size_t>(j)] = static_cast<std::uint8_t>(j);
  // Walks the p-subsets in colex order, so that their ranks come as 0, 1, 2, ...
  for (std::uint64_t rank = 0; rank < subsets; ++rank) {
    if (orbits.orbitOf[rank] == kNone) {
      const auto id = static_cast<std::uint32_t>(orbits.representative.size());
      orbits.representative.push_back(a);
      for (const auto& element : elements) orbits.orbitOf[rankOfImage(element)] = id;
    }
    int j = 0;
    while (j + 1 < p && a[static_cast<std::size_t>(j)] + 1 == a[static_cast<std::size_t>(j) + 1]) ++j;
    ++a[static_cast<std::size_t>(j)];
    for (int i = 0; i < j; ++i) a[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
  }
  return orbits;
}

}  // namespace numora::combo
