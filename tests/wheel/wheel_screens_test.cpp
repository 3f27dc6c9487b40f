// The wheel's library screens leave blank every place the program writes a value, so that no
// value cuts a label, and keep the characters the loading box's shadow re-prints.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/screen_library.h"
#include "tests/harness/harness.h"

namespace numora::testing {
namespace {

struct Place {
  int row, column, width;
};

struct ScreenCase {
  const char* name;
  std::vector<Place> values;  // widths are the widest a value can take
};

class WheelScreens : public ::testing::TestWithParam<ScreenCase> {
 protected:
  std::string TextAt(const ScreenImage& image, int row, int column, int width) {
    std::string text;
    for (int c = column; c < column + width; ++c) {
      const int r = row - image.top, k = c - image.left;
      if (r < 0 || k < 0 || r >= image.height || k >= image.width) {
        text += ' ';
        continue;
      }
      const std::uint8_t ch = image.characters[static_cast<std::size_t>(r * image.width + k)];
      text += static_cast<char>(ch == 0 ? ' ' : ch);
    }
    return text;
  }
  ScreenImage Load(std::string_view name) {
    h.InstallScreenLibrary();
    ScreenLibrary library;
    EXPECT_EQ(library.Open(h.files, "ANFIL.SLB"), 0);
    ScreenImage image;
    EXPECT_EQ(library.Load(name, image), 0) << name;
    return image;
  }
  Harness h;
};

TEST_P(WheelScreens, ValuePlacesAreBlank) {
  const ScreenImage image = Load(GetParam().name);
  for (const Place& place : GetParam().values) {
    EXPECT_EQ(TextAt(image, place.row, place.column, place.width), std::string(static_cast<std::size_t>(place.width), ' '))
        << "row " << place.row << ", column " << place.column;
  }
}

std::vector<Place> Rows(int first, int last, int column, int width) {
  std::vector<Place> places;
  for (int row = first; row <= last; ++row) places.push_back({row, column, width});
  return places;
}

std::vector<Place> Join(std::vector<std::vector<Place>> parts) {
  std::vector<Place> all;
  for (auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

INSTANTIATE_TEST_SUITE_P(
    Wheel, WheelScreens,
    ::testing::Values(
        // H and the set size on row 17, the set-size question on rows 20 to 23.
        ScreenCase{"WHL-MAIN-MENU", Join({{{17, 10, 6}, {17, 56, 3}}, Rows(20, 23, 1, 80)})},
        ScreenCase{"WHL-HELP1", {{1, 1, 6}}},
        ScreenCase{"WHL-HLP3", Rows(19, 20, 3, 73)},
        // The entry panel clears rows 7 and 8 from column 13 to 72 and rows 10 to 17 from
        // column 24 to 57: no label may stand half inside; row 9 takes the blank-key line.
        ScreenCase{"KEYMENU", Join({Rows(7, 8, 12, 1), Rows(7, 8, 73, 1), {{9, 13, 53}}, Rows(10, 17, 12, 12),
                                    Rows(10, 17, 58, 16)})},
        // The grids, the key count and the panel (a "%" Difference reaches column 79).
        ScreenCase{"SELECTION-SCREEN",
                   Join({Rows(4, 11, 10, 40), Rows(15, 22, 10, 40), {{3, 65, 8}}, Rows(5, 13, 59, 21)})},
        // Amount, combinations (3176,716,400), counts, and the table with its widest figure.
        ScreenCase{"DOLLAR-SELECT",
                   Join({{{8, 44, 9}, {9, 20, 12}}, Rows(11, 16, 76, 4), Rows(15, 18, 29, 27), Rows(15, 18, 56, 5)})}),
    [](const ::testing::TestParamInfo<ScreenCase>& param) {
      std::string name = param.param.name;
      for (char& c : name)
        if (c == '-') c = '_';
      return name;
    });

TEST_F(WheelScreens, MenuHoldsTheCharactersTheLoadingBoxShadowReprints) {
  const ScreenImage image = Load("WHL-MAIN-MENU");
  EXPECT_EQ(TextAt(image, 11, 50, 1), "t");
  EXPECT_EQ(TextAt(image, 12, 50, 1), " ");
  EXPECT_EQ(TextAt(image, 13, 32, 19), " one screen at a ti");
}

}  // namespace
}  // namespace numora::testing
